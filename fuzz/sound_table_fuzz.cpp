// The sound table: a refused file leaves the loaded table as it was; a read
// one has a row for each line, which look-ups find.
#include <algorithm>

#include "fuzz/table_fuzz_support.h"

namespace {

std::vector<std::string> Describe() {
  std::vector<std::string> lines;
  for (const SoundTableRow& row : g_SoundTable) lines.push_back(row.action + "," + row.file);
  return lines;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) { return fuzz::Initialize(nullptr); }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::ForgetMessages();
  fuzz::WriteGameFile("dat/SOUND.qd", fuzz::TableFile({"walk,walk.wav", "eat,eat.wav"}));
  FUZZ_CHECK(LoadSoundTable());
  const auto before = Describe();

  const std::string bytes = fuzz::Bytes(data, size);
  fuzz::WriteGameFile("dat/SOUND.qd", bytes);
  if (!LoadSoundTable()) {
    FUZZ_CHECK(Describe() == before);
    FUZZ_CHECK(fuzz::Messages().Log().size() == 1);
    return 0;
  }
  // One row a line: every LF ends one, and a last line may go without.
  const auto ends = static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n'));
  const std::size_t lines = ends + (!bytes.empty() && bytes.back() != '\n');
  FUZZ_CHECK(g_SoundTable.size() == lines);
  if (!g_SoundTable.empty()) FUZZ_CHECK(FindSoundRow(g_SoundTable.front().action) == &g_SoundTable.front());
  return 0;
}
