// The game's whole save (every caged hamster's record, the eight room files,
// the settings, the stock) killed at each of its writes in turn, or on a disk
// that fills at each write in turn, then the game's own start-up load: every
// hamster, room and setting is there, old or new, never torn or gone, and a
// full disk is told once.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <map>
#include <vector>

#include "game/app/torn_writes.h"
#include "pet/object_catalogue.h"
#include "platform/core/write_faults.h"
#include "started_game_fixture.h"

namespace {

constexpr int kOld = 1;
constexpr int kNew = 2;
const std::vector<std::string> kFolders = {"a", "b", "c"};

class SaveFaultsTest : public StartedGameTest {
 protected:
  void SetUp() override {
    StartedGameTest::SetUp();
    SaveHamster("a", 0, 1);
    SaveHamster("b", 0, 2);
    SaveHamster("c", 5, 1);
  }
  void TearDown() override {
    platform::WriteFaults::Clear();
    StartedGameTest::TearDown();
  }

  // The start-up's own load: the settings (and the stock), the cages' room
  // files, the hamster scan.
  void StartAgain() {
    theApp.m_bStarted = false;
    theApp.ExitInstance();
    ASSERT_TRUE(theApp.LoadSettings());
    ASSERT_TRUE(theApp.CreateCages());
    ASSERT_TRUE(theApp.LoadHamsters());
  }

  // Every saved thing, marked: the hamsters' vitality, the rooms'
  // sanitation, the shop level, the first catalogue row's stock.
  void Mark(int mark) {
    for (int cage = 0; cage < kRoomCount; ++cage) {
      for (int slot = 0; slot < kRoomSlots; ++slot) {
        if (CHamsterFigure* hamster = theApp.GetRoomHamster(cage, slot)) {
          hamster->GetRecord().SetVitality(5000 + mark);
        }
      }
      theApp.GetRoom(cage)->SetSanitation(10 + mark);
    }
    g_nShopLevel = mark;
    g_ObjectTypes[0].m_nStock = 30 + mark;
  }

  // The marks found, in the save's order; 0 for a hamster not in its cage
  // or a value that is neither old nor new.
  std::vector<int> Marks() const {
    std::map<std::string, int> byFolder;
    for (int cage = 0; cage < kRoomCount; ++cage) {
      for (int slot = 0; slot < kRoomSlots; ++slot) {
        if (const CHamsterFigure* hamster = theApp.GetRoomHamster(cage, slot)) {
          byFolder[hamster->GetRecord().GetFolder()] = hamster->GetRecord().GetVitality() - 5000;
        }
      }
    }
    std::vector<int> marks;
    for (const std::string& folder : kFolders) marks.push_back(byFolder[folder]);
    for (int cage = 0; cage < kRoomCount; ++cage) marks.push_back(theApp.GetRoom(cage)->GetSanitation() - 10);
    marks.push_back(g_nShopLevel);
    marks.push_back(g_ObjectTypes[0].m_nStock - 30);
    for (int& mark : marks) {
      if (mark != kOld && mark != kNew) mark = 0;
    }
    return marks;
  }

  // New marks up to some point, old ones after it: what a save in that
  // order leaves when it stops.
  static bool NewThenOld(const std::vector<int>& marks) {
    const auto firstOld = std::find(marks.begin(), marks.end(), kOld);
    return std::all_of(marks.begin(), firstOld, [](int m) { return m == kNew; }) &&
           std::all_of(firstOld, marks.end(), [](int m) { return m == kOld; });
  }

  std::vector<std::string> LeftOver() const {
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Game("rooms"))) {
      const std::string name = entry.path().filename().string();
      if (IsTornWriteName(name) || name.find(".bad") != std::string::npos) found.push_back(name);
    }
    return found;
  }

  std::vector<std::string> ShownTexts() const {
    std::vector<std::string> shown;
    for (const auto& box : m_messages.Log()) shown.push_back(box.request.text);
    return shown;
  }

  // Starts, saves the old state whole, then the new one under the fault
  // plan; how many writes the plan counted.
  int SaveOldThenNew(const std::function<void()>& plan) {
    StartAgain();
    Mark(kOld);
    theApp.SaveSettings();
    Mark(kNew);
    plan();
    theApp.SaveSettings();
    const int counted = platform::WriteFaults::Count();
    platform::WriteFaults::Clear();
    return counted;
  }

  int WritesOfASave() {
    StartAgain();
    platform::WriteFaults::Clear();
    theApp.SaveSettings();
    return platform::WriteFaults::Count();
  }
};

TEST_F(SaveFaultsTest, AKillAnywhereInTheSaveLeavesEveryHamsterRoomAndSettingAllOldOrAllNew) {
  // Three records, eight rooms, the settings, the stock, the journal.
  ASSERT_GE(WritesOfASave(), 3 + 8 + 1 + 1 + 1);
  const std::vector<int> allOld(kFolders.size() + kRoomCount + 2, kOld);
  const std::vector<int> allNew(kFolders.size() + kRoomCount + 2, kNew);
  // A kill at each write, then at each rename that lands them, until the
  // kill would come after the save.
  bool landed = false;
  int n = 1;
  for (; SaveOldThenNew([n] { platform::WriteFaults::StopAt(n); }) >= n; ++n) {
    StartAgain();
    const std::vector<int> marks = Marks();
    // Old until the journal is whole, new from then on.
    EXPECT_EQ(marks, landed || marks == allNew ? allNew : allOld) << "kill at write " << n;
    landed = marks == allNew;
    EXPECT_EQ(theApp.CountHamsters(), 3) << "kill at write " << n;
    // Start-up finished the journal, took away the torn temp files and set nothing aside.
    EXPECT_TRUE(LeftOver().empty()) << "kill at write " << n << ": " << LeftOver().front();
    EXPECT_FALSE(std::filesystem::exists(Game("rooms/save.journal"))) << "kill at write " << n;
    m_messages.ClearLog();
  }
  EXPECT_TRUE(landed) << "a kill between the renames lands the save";
  EXPECT_GT(n, WritesOfASave() + 1) << "the kills reached the renames";
  SaveOldThenNew([] {});
  StartAgain();
  EXPECT_EQ(Marks(), allNew);
}

// A start on a day not yet counted, killed at any write of its day (or
// between the renames that land them), then started again: every hamster has
// the day counted once, as a start that was never killed gives it.
TEST_F(SaveFaultsTest, AStartKilledAnywhereInItsDayCountsTheDayOnce) {
  const auto startTwoDaysOn = [this] {
    theApp.m_bStarted = false;
    theApp.ExitInstance();
    std::filesystem::remove_all(Game("rooms"));
    for (const std::string& folder : kFolders) SaveHamster(folder, folder == "c" ? 5 : 0, 1);
    WriteBytes("rooms/Carivo.ini", "[STATUS]\r\nlt=" + std::to_string(m_clock.Now() - 2 * 24 * 3600) + "\r\n");
  };
  const auto stresses = [] {
    std::vector<int> found;
    for (int cage = 0; cage < kRoomCount; ++cage) {
      for (int slot = 0; slot < kRoomSlots; ++slot) {
        if (const CHamsterFigure* hamster = theApp.GetRoomHamster(cage, slot)) {
          found.push_back(hamster->GetRecord().GetStress());
        }
      }
    }
    return found;
  };
  startTwoDaysOn();
  ASSERT_TRUE(theApp.InitInstance());
  const std::vector<int> counted = stresses();
  ASSERT_EQ(counted.size(), kFolders.size());
  ASSERT_NE(counted, std::vector<int>(kFolders.size(), 50)) << "the days change the hamsters";

  int n = 1;
  for (;; ++n) {
    startTwoDaysOn();
    platform::WriteFaults::StopAt(n);
    theApp.InitInstance();
    const int writes = platform::WriteFaults::Count();
    platform::WriteFaults::Clear();
    if (writes < n) break;
    // Killed: nothing more of this run is saved.
    theApp.m_bStarted = false;
    theApp.ExitInstance();
    ASSERT_TRUE(theApp.InitInstance()) << "kill at write " << n;
    EXPECT_EQ(stresses(), counted) << "kill at write " << n;
    EXPECT_EQ(Setting("lt"), std::to_string(m_clock.Now())) << "kill at write " << n;
  }
  EXPECT_GT(n, 3 + 8 + 1 + 1 + 1) << "the kills reached the day's save";
}

TEST_F(SaveFaultsTest, AFullDiskFromAnyWriteOnKeepsEverythingAndTellsThePlayerOnce) {
  const int writes = WritesOfASave();
  for (int n = 1; n <= writes; ++n) {
    m_messages.ClearLog();
    SaveOldThenNew([this, n] {
      m_messages.ClearLog();
      platform::WriteFaults::NoSpaceFrom(n);
    });
    const std::vector<std::string> shown = ShownTexts();
    ASSERT_EQ(shown.size(), 1u) << "full from write " << n;
    EXPECT_NE(shown.front().find("file write error!"), std::string::npos) << shown.front();
    StartAgain();
    const std::vector<int> marks = Marks();
    EXPECT_TRUE(NewThenOld(marks)) << "full from write " << n << ": " << ::testing::PrintToString(marks);
    EXPECT_EQ(theApp.CountHamsters(), 3) << "full from write " << n;
    EXPECT_TRUE(LeftOver().empty()) << "full from write " << n << ": " << LeftOver().front();
  }
  // Room for the files again: the next save writes them all.
  SaveOldThenNew([] {});
  StartAgain();
  EXPECT_EQ(Marks(), std::vector<int>(kFolders.size() + kRoomCount + 2, kNew));
}

// A real full disk where the test may mount one: rooms/ on a small tmpfs,
// filled to the last page before the save.
class FullTmpfsTest : public SaveFaultsTest {
 protected:
  void TearDown() override {
    if (m_mounted) ::umount2(Game("rooms").c_str(), MNT_DETACH);
    SaveFaultsTest::TearDown();
  }

  bool MountRoomsOnTmpfs() {
    const std::filesystem::path rooms = Game("rooms");
    const std::filesystem::path kept = m_folder / "rooms-kept";
    std::filesystem::rename(rooms, kept);
    std::filesystem::create_directory(rooms);
    m_mounted = ::mount("tmpfs", rooms.c_str(), "tmpfs", 0, "size=512k") == 0;
    std::filesystem::copy(kept, rooms, std::filesystem::copy_options::recursive);
    return m_mounted;
  }

  // Writes to a filler file until the disk refuses; its descriptor.
  int FillTheDisk() const {
    const int fd = ::open(Game("rooms/filler").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const std::string page(4096, 'f');
    while (::write(fd, page.data(), page.size()) > 0) {
    }
    while (::write(fd, page.data(), 1) > 0) {
    }
    return fd;
  }

  bool m_mounted = false;
};

TEST_F(FullTmpfsTest, ASaveOnAFullDiskKeepsEveryOldFileAndTellsOnceThenTheNextSaveGoesThrough) {
  if (!MountRoomsOnTmpfs()) GTEST_SKIP() << "no tmpfs may be mounted here";
  StartAgain();
  Mark(kOld);
  theApp.SaveSettings();
  ASSERT_TRUE(ShownTexts().empty());
  Mark(kNew);
  const int filler = FillTheDisk();
  ASSERT_GE(filler, 0);
  theApp.SaveSettings();
  const std::vector<std::string> shown = ShownTexts();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_NE(shown.front().find("file write error!"), std::string::npos) << shown.front();
  StartAgain();
  const std::vector<int> marks = Marks();
  EXPECT_TRUE(NewThenOld(marks)) << ::testing::PrintToString(marks);
  EXPECT_EQ(theApp.CountHamsters(), 3);

  // Room again: everything new.
  ::close(filler);
  std::filesystem::remove(Game("rooms/filler"));
  m_messages.ClearLog();
  Mark(kNew);
  theApp.SaveSettings();
  EXPECT_TRUE(ShownTexts().empty());
  StartAgain();
  EXPECT_EQ(Marks(), std::vector<int>(kFolders.size() + kRoomCount + 2, kNew));
  EXPECT_TRUE(LeftOver().empty()) << LeftOver().front();
}

}  // namespace
