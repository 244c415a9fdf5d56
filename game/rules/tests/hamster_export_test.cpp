/*
 * Sends a hamster out of the game into a file picked in a scripted save dialog and checks that it
 * ends up in exactly one place. Each test starts with two hamsters in one room, in folders a and
 * b, and an empty folder outside the game; the one in b is sent. FakeDisk stands in front of the
 * real disk, so that too little space, a refused write or a failed copy can be produced at will.
 * The dialogs are registered in SetUp and taken out in TearDown, before the fixture that owns them
 * goes.
 */
#include "game/rules/hamster_export.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include "game/rules/hamster_import.h"
#include "pet/hamster_figure.h"
#include "platform/core/file_dialogs.h"
#include "rules_fixture.h"

namespace {

namespace fs = std::filesystem;

// A disk whose answers the test chooses; by default the real one.
class FakeDisk : public ExportDisk {
 public:
  std::optional<std::uint64_t> FreeSpace(const fs::path& folder) const override {
    // The test is on the optional and not on the number, so a free space set to 0 would still
    // count as an answer; only an unset one asks the real disk.
    return free ? free : ExportDisk::FreeSpace(folder);
  }
  bool IsWritable(const fs::path& folder) const override {
    // Counted before the answer is known, so refused probes count too. The method is const, which
    // is why the counter is mutable.
    ++probes;
    return writable && ExportDisk::IsWritable(folder);
  }
  // When copies is false the real copy is not reached, so a failed copy leaves nothing at the
  // target.
  bool Copy(const fs::path& from, const fs::path& to) const override { return copies && ExportDisk::Copy(from, to); }

  std::optional<std::uint64_t> free;
  bool writable = true;
  bool copies = true;
  mutable int probes = 0;
};

class HamsterExportTest : public RulesTest {
 protected:
  void SetUp() override {
    RulesTest::SetUp();
    // The process id and the test name keep runs that go on at the same time out of each other's
    // folder.
    m_outside = fs::temp_directory_path() / ("export_" + std::to_string(::getpid()) + "_" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(m_outside);
    fs::create_directories(m_outside);
    platform::SetProgramFileDialogs(&m_dialogs);
    AddHamster(Room(0), 1, "a");
    m_record = &AddHamster(Room(0), 0, "b");
  }
  void TearDown() override {
    platform::SetProgramFileDialogs(nullptr);
    fs::remove_all(m_outside);
    RulesTest::TearDown();
  }

  std::vector<int> ShownIds() const {
    std::vector<int> ids;
    for (const auto& shown : m_messages.Log()) ids.push_back(shown.request.stringId);
    return ids;
  }

  // The hamster is either still in the game or in the file, never both or
  // neither.
  void ExpectExactlyOneHamster(const fs::path& target, bool exported) const {
    EXPECT_EQ(fs::exists(Path("rooms/b/hamster.dat")), !exported);
    EXPECT_EQ(fs::exists(Path("rooms/b")), !exported);
    EXPECT_EQ(fs::exists(target), exported);
    // No temp file is left beside the target.
    int entries = 0;
    // Counts whatever lies in the outside folder apart from the target itself, so a leftover under
    // another name is found as well.
    for (const auto& entry : fs::directory_iterator(m_outside)) entries += entry.path() != target ? 1 : 0;
    EXPECT_EQ(entries, 0);
  }

  fs::path m_outside;
  platform::ScriptedFileDialogs m_dialogs;
  CHamsterRecord* m_record = nullptr;
  FakeDisk m_disk;
};

TEST_F(HamsterExportTest, TheFileHoldsTheHamsterAsItIsNowAndItsFolderGoes) {
  const fs::path target = m_outside / "pet.pip";
  m_dialogs.QueueAnswer(target);
  // Renamed since the last save: the file gets the new name.
  m_record->SetName("チビ");
  // The record is sent without being saved first, so the new name can reach the file only if the
  // export takes the record as it is in memory.
  ASSERT_TRUE(SendHamsterToFile(*m_record, m_disk));
  ExpectExactlyOneHamster(target, true);
  EXPECT_TRUE(ShownIds().empty());
  ASSERT_EQ(m_dialogs.Log().size(), 1u);
  EXPECT_EQ(m_dialogs.Log()[0].kind, platform::FileDialogKind::Save);
  EXPECT_EQ(m_dialogs.Log()[0].request.title, "Pelliwink");
  EXPECT_EQ(m_dialogs.Log()[0].request.defaultSuffix, "pip");
  EXPECT_EQ(m_disk.probes, 1);
  // The other hamster of the cage keeps its folder.
  EXPECT_TRUE(fs::exists(Path("rooms/a/hamster.dat")));

  // Another game takes it in under a letter of its own.
  std::unique_ptr<CHamsterFigure> back = ImportHamsterFile(target, {"a", "b"});
  // Both letters are passed as taken, so the import settles on c although folder b is gone by now.
  ASSERT_TRUE(back);
  const CHamsterRecord& imported = back->GetRecord();
  EXPECT_EQ(imported.GetFolder(), "c");
  EXPECT_EQ(imported.GetName(), "チビ");
  EXPECT_EQ(imported.GetSex(), m_record->GetSex());
  EXPECT_EQ(imported.GetBirth(), m_record->GetBirth());
  EXPECT_EQ(imported.GetTexture(), m_record->GetTexture());
  // These getters share one signature, so one loop can call each of them on both records through a
  // member pointer.
  for (auto get : {&CHamsterRecord::GetIntimacy, &CHamsterRecord::GetHunger, &CHamsterRecord::GetHealth,
                   &CHamsterRecord::GetCharacter, &CHamsterRecord::GetVitality}) {
    EXPECT_EQ((imported.*get)(), (m_record->*get)());
  }
  EXPECT_TRUE(fs::exists(Path("rooms/c/hamster.dat")));
}

TEST_F(HamsterExportTest, EveryFailureLeavesTheHamsterInTheGameAndNoFile) {
  struct Case {
    const char* what;
    bool chooses;
    std::string file;
    std::optional<std::uint64_t> free;
    bool writable;
    bool copies;
    std::vector<platform::MessageAnswer> answers;
    std::vector<int> shown;
    // Tells how far the export came: 0 means it stopped before it tried to write in the folder, 2
    // that a retry tried again.
    int probes;
  };
  // A missing folder is noticed before the write probe and a full disk after it, hence 0 probes
  // for the one and 1 for the other. 1023 bytes free is already too little.
  const Case cases[] = {
      {"the player cancels the file dialog", false, "pet.pip", {}, true, true, {}, {}, 0},
      {"an unwritable folder, retried and cancelled", true, "pet.pip", {}, false, true,
       {platform::kAnswerRetry, platform::kAnswerCancel}, {kStrDiskReadOnly, kStrDiskReadOnly}, 2},
      {"a full disk", true, "pet.pip", 1023, true, true, {}, {kStrDiskFull}, 1},
      {"the copy fails", true, "pet.pip", {}, true, false, {}, {kStrSaveFailed}, 1},
      {"a folder that is not there, retried and cancelled", true, "gone/pet.pip", {}, true, true,
       {platform::kAnswerRetry, platform::kAnswerCancel}, {kStrDiskNotReady, kStrDiskNotReady}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    m_messages.ClearLog();
    FakeDisk disk;
    disk.free = c.free;
    disk.writable = c.writable;
    disk.copies = c.copies;
    for (platform::MessageAnswer answer : c.answers) m_messages.QueueAnswer(answer);
    const fs::path target = m_outside / c.file;
    // With no answer queued, the scripted dialog behaves as if the player had cancelled it.
    if (c.chooses) m_dialogs.QueueAnswer(target);
    EXPECT_FALSE(SendHamsterToFile(*m_record, disk));
    EXPECT_EQ(ShownIds(), c.shown);
    EXPECT_EQ(disk.probes, c.probes);
    // The next case sends the same record again, so the loop depends on each failure leaving the
    // hamster in place.
    ExpectExactlyOneHamster(target, false);
  }
}

TEST_F(HamsterExportTest, ATargetInsideTheGamesFoldersIsRefused) {
  // The refusal has to cover the rooms folder, the folder of another hamster and the top of the
  // game folder alike.
  for (const fs::path& target : {Path("rooms/pet.pip"), Path("rooms/a/pet.pip"), Path("pet.pip")}) {
    SCOPED_TRACE(target.string());
    m_messages.ClearLog();
    m_dialogs.QueueAnswer(target);
    EXPECT_FALSE(SendHamsterToFile(*m_record, m_disk));
    EXPECT_EQ(ShownIds(), std::vector<int>{kStrSaveFailed});
    EXPECT_FALSE(fs::exists(target)) << "nothing written into the game";
    EXPECT_TRUE(fs::exists(Path("rooms/b/hamster.dat")));
  }
  EXPECT_TRUE(fs::exists(Path("rooms/a/hamster.dat")));
}

TEST_F(HamsterExportTest, FreeSpaceIsCountedInSixtyFourBits) {
  // Four GiB free would be nothing in 32 bits.
  m_disk.free = std::uint64_t{1} << 32;
  const fs::path target = m_outside / "pet.pip";
  m_dialogs.QueueAnswer(target);
  EXPECT_TRUE(SendHamsterToFile(*m_record, m_disk));
  EXPECT_TRUE(ShownIds().empty());
  ExpectExactlyOneHamster(target, true);
}

}  // namespace
