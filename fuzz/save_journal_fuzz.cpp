// The journal a save killed between its renames leaves in rooms/: any journal
// is finished without harm and goes; nothing outside rooms/ changes, and each
// file under it is still its old or its new self.
#include "fuzz/support/fuzz_support.h"
#include "platform/core/archive.h"
#include "platform/core/files.h"
#include "platform/core/write_batch.h"

namespace {

constexpr const char* kTemp = ".tmp-abc123";

// The journal of a save that wrote both files.
void WriteSeeds(const std::filesystem::path& folder) {
  platform::ArchiveWriter journal;
  journal.WriteU32(0x314A5A43);
  journal.WriteU32(2);
  for (const char* name : {"one.dat", "a/two.dat"}) {
    journal.WriteString(name);
    journal.WriteString(std::filesystem::path(name).filename().string() + kTemp);
  }
  fuzz::WriteFile(folder / "journal", journal.Bytes());
}

std::string Read(const std::filesystem::path& path) { return platform::Files::ReadFile(path).value_or("(none)"); }

bool OldOrNew(const std::string& text) { return text == "old" || text == "new"; }

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Initialize(WriteSeeds);
  std::filesystem::create_directories(fuzz::GamePath("rooms/a"));
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  for (const char* name : {"rooms/one.dat", "rooms/a/two.dat"}) {
    fuzz::WriteGameFile(name, "old");
    fuzz::WriteGameFile(std::string(name) + kTemp, "new");
  }
  fuzz::WriteGameFile("outside.dat", "kept");
  fuzz::WriteGameFile(std::string("outside.dat") + kTemp, "evil");
  const std::filesystem::path journal = fuzz::GamePath("rooms/save.journal");
  fuzz::WriteFile(journal, fuzz::Bytes(data, size));
  platform::FinishWriteBatch(journal);
  FUZZ_CHECK(!platform::Files::Exists(journal));
  FUZZ_CHECK(Read(fuzz::GamePath("outside.dat")) == "kept");
  FUZZ_CHECK(OldOrNew(Read(fuzz::GamePath("rooms/one.dat"))));
  FUZZ_CHECK(OldOrNew(Read(fuzz::GamePath("rooms/a/two.dat"))));
  return 0;
}
