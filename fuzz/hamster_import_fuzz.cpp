// Hamster files (*.pip) imported into the game: any file is refused with a
// message and leaves rooms/ as it was, or comes in as one new folder whose
// saved record reads back as the hamster that came in; the source file is
// never changed.
#include <set>

#include "fuzz/support/fuzz_support.h"
#include "game/rules/hamster_import.h"
#include "pet/hamster_figure.h"
#include "pet/hamster_record.h"
#include "platform/core/files.h"

namespace {

namespace fs = std::filesystem;

// The imported file lies outside the game's folders, as the player's does.
fs::path g_source;

void RemoveSource() {
  std::error_code ignored;
  fs::remove_all(g_source.parent_path(), ignored);
}

void WriteSeeds(const fs::path& folder) {
  CHamsterRecord record;
  record.SetName("Hamu");
  record.SetSex(1);
  record.SetCharacter(3);
  record.SetTexture("b2");
  record.SetCage(2);
  fuzz::WriteFile(folder / "hamster.pip", record.ToBytes());
}

std::set<std::string> RoomsListing() {
  std::set<std::string> names;
  for (const auto& entry : fs::recursive_directory_iterator(fuzz::GamePath("rooms")))
    names.insert(entry.path().lexically_relative(fuzz::GameFolder()).string());
  return names;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Initialize(WriteSeeds);
  // The coats a record may name.
  fs::create_directories(fuzz::GamePath("3d/hamster"));
  for (const char* stem : {"0", "a1", "b2", "c3", "d4", "e5"}) fuzz::WriteGameFile(std::string("3d/hamster/") + stem + ".qd", "coat");
  g_source = fs::path(fuzz::GameFolder().string() + "-import") / "hamster.pip";
  fs::create_directories(g_source.parent_path());
  std::atexit(RemoveSource);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::ForgetMessages();
  const std::string bytes = fuzz::Bytes(data, size);
  fuzz::WriteFile(g_source, bytes);
  const std::set<std::string> before = RoomsListing();
  const std::unique_ptr<CHamsterFigure> hamster = ImportHamsterFile(g_source, {});
  FUZZ_CHECK(platform::Files::ReadFile(g_source) == bytes);
  if (!hamster) {
    FUZZ_CHECK(!fuzz::Messages().Log().empty());
    FUZZ_CHECK(RoomsListing() == before);
    return 0;
  }
  FUZZ_CHECK(fuzz::Messages().Log().empty());
  const std::string folder = hamster->GetRecord().GetFolder();
  CHamsterRecord saved;
  saved.SetFolder(folder);
  FUZZ_CHECK(saved.Load());
  FUZZ_CHECK(saved.ToBytes() == hamster->GetRecord().ToBytes());
  // Gone again, for the next input.
  fs::remove_all(fuzz::GamePath("rooms/" + folder));
  FUZZ_CHECK(RoomsListing() == before);
  return 0;
}
