// The player's files under a crash or a full disk at every write of a save in
// turn: each hamster record, room file and the stock file is whole afterwards,
// old or new, never torn or gone.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game_folder_fixture.h"
#include "pet/hamster_record.h"
#include "pet/object_catalogue.h"
#include "pet/room.h"
#include "pet/store_info.h"
#include "platform/core/write_faults.h"

namespace {

constexpr int kFoodType = 101;

// One save of everything pet keeps: two records, two room files, the stock.
// Each file's old and new contents differ by one number, marked so.
struct SavedState {
  int mark = 0;

  void Apply(CHamsterRecord& a, CHamsterRecord& b, CRoom& room0, CRoom& room1) const {
    a.SetVitality(100 + mark);
    b.SetVitality(200 + mark);
    room0.SetSanitation(10 + mark);
    room1.SetSanitation(20 + mark);
    FindObjectType(kFoodType)->m_nStock = 30 + mark;
  }
};

class SaveFaultsTest : public GameFolderTest {
 protected:
  void SetUp() override {
    GameFolderTest::SetUp();
    std::filesystem::create_directories(Path("rooms/a"));
    std::filesystem::create_directories(Path("rooms/b"));
    g_ObjectTypes = {};
    g_ObjectTypes[0].m_nType = kFoodType;
    g_ObjectTypes[0].m_nClass = kFoodType / 100 * 100;
    m_a.SetFolder("a");
    m_b.SetFolder("b");
    m_a.SetTexture("a1");
    m_b.SetTexture("b2");
  }
  void TearDown() override {
    platform::WriteFaults::Clear();
    g_ObjectTypes = {};
    GameFolderTest::TearDown();
  }

  // Saves the state; the results of the five writes, in order.
  std::vector<bool> Save(const SavedState& state) {
    state.Apply(m_a, m_b, m_room0, m_room1);
    return {m_a.Save(), m_b.Save(), m_room0.Save(), m_room1.Save(), SaveStoreInfo()};
  }

  // What a fresh start reads of each file: its mark, or -1 for a file that
  // does not read whole.
  std::vector<int> ReadMarks() {
    CHamsterRecord a;
    a.SetFolder("a");
    CHamsterRecord b;
    b.SetFolder("b");
    CRoom room0(0);
    CRoom room1(1);
    FindObjectType(kFoodType)->m_nStock = -1;
    std::vector<int> marks;
    marks.push_back(a.Load() ? a.GetVitality() - 100 : -1);
    marks.push_back(b.Load() ? b.GetVitality() - 200 : -1);
    marks.push_back(room0.Load() ? room0.GetSanitation() - 10 : -1);
    marks.push_back(room1.Load() ? room1.GetSanitation() - 20 : -1);
    marks.push_back(LoadStoreInfo() ? FindObjectType(kFoodType)->m_nStock - 30 : -1);
    return marks;
  }

  CHamsterRecord m_a;
  CHamsterRecord m_b;
  CRoom m_room0{0};
  CRoom m_room1{1};
};

constexpr int kWrites = 5;
constexpr SavedState kOld{1};
constexpr SavedState kNew{2};

TEST_F(SaveFaultsTest, AKillAtAnyWriteLeavesEveryFileWholeOldOrNew) {
  for (int n = 1; n <= kWrites; ++n) {
    ASSERT_EQ(Save(kOld), std::vector<bool>(kWrites, true));
    platform::WriteFaults::StopAt(n);
    const std::vector<bool> written = Save(kNew);
    platform::WriteFaults::Clear();
    std::vector<int> expected(kWrites, kOld.mark);
    for (int w = 0; w < n - 1; ++w) {
      EXPECT_TRUE(written[static_cast<std::size_t>(w)]) << "kill at write " << n;
      expected[static_cast<std::size_t>(w)] = kNew.mark;
    }
    EXPECT_EQ(ReadMarks(), expected) << "kill at write " << n;
    m_messages.ClearLog();
  }
  // After the kills the next save goes through, torn temp files or not.
  EXPECT_EQ(Save(kNew), std::vector<bool>(kWrites, true));
  EXPECT_EQ(ReadMarks(), std::vector<int>(kWrites, kNew.mark));
}

TEST_F(SaveFaultsTest, AFullDiskFromAnyWriteOnKeepsTheOldFilesAndEachSaverSaysSo) {
  for (int n = 1; n <= kWrites; ++n) {
    ASSERT_EQ(Save(kOld), std::vector<bool>(kWrites, true));
    m_messages.ClearLog();
    platform::WriteFaults::NoSpaceFrom(n);
    const std::vector<bool> written = Save(kNew);
    platform::WriteFaults::Clear();
    std::vector<bool> expectedWritten(kWrites, false);
    std::vector<int> expected(kWrites, kOld.mark);
    for (int w = 0; w < n - 1; ++w) {
      expectedWritten[static_cast<std::size_t>(w)] = true;
      expected[static_cast<std::size_t>(w)] = kNew.mark;
    }
    EXPECT_EQ(written, expectedWritten) << "full from write " << n;
    EXPECT_EQ(ReadMarks(), expected) << "full from write " << n;
    // The records and the stock tell the player; a room file's failure is a trace.
    int boxes = 0;
    for (const int w : {0, 1, 4}) boxes += w >= n - 1;
    EXPECT_EQ(static_cast<int>(m_messages.Log().size()), boxes) << "full from write " << n;
    for (const auto& shown : m_messages.Log()) {
      EXPECT_NE(shown.request.text.find("file write error!"), std::string::npos) << shown.request.text;
    }
    m_messages.ClearLog();
  }
  std::vector<std::string> leftovers;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(Path("rooms"))) {
    if (entry.path().filename().string().find(".tmp-") != std::string::npos) leftovers.push_back(entry.path());
  }
  EXPECT_TRUE(leftovers.empty()) << leftovers.front();
}

}  // namespace
