#include "game/app/hamster_scan.h"

#include <gtest/gtest.h>

#include "app_fixture.h"
#include "game/app/room_table.h"
#include "pet/hamster_figure.h"

namespace {

class HamsterScanTest : public AppFolderTest {
 protected:
  std::string NameIn(int cage, int slot) const {
    const CHamsterFigure* hamster = m_rooms.GetRoomHamster(cage, slot);
    return hamster != nullptr ? hamster->GetRecord().GetName() : "";
  }
  CRoomTable m_rooms;
};

TEST_F(HamsterScanTest, SoundRecordsGoIntoTheirCages) {
  WriteHamster("a", 0, "Ann");
  WriteHamster("b", 0, "Ben");
  WriteHamster("c", 5, "Cid");
  const HamsterScanResult result = LoadHamsters(m_rooms);
  EXPECT_EQ(result.loaded, 3);
  EXPECT_EQ(NameIn(0, 0), "Ann");
  EXPECT_EQ(NameIn(0, 1), "Ben");
  EXPECT_EQ(NameIn(5, 0), "Cid");
  EXPECT_EQ(m_rooms.GetRoomHamster(5, 0)->GetRecord().GetFolder(), "c");
  EXPECT_TRUE(ShownTexts().empty());
}

TEST_F(HamsterScanTest, AThirdHamsterForAFullCageAndACageNineStayOnDiskUnloaded) {
  WriteHamster("a", 2, "Ann");
  WriteHamster("b", 2, "Ben");
  WriteHamster("c", 2, "Cid");
  WriteHamster("d", 9, "Dot");
  const HamsterScanResult result = LoadHamsters(m_rooms);
  EXPECT_EQ(result.loaded, 2);
  EXPECT_EQ(result.keptOnDisk, (std::vector<std::string>{"c", "d"}));
  EXPECT_TRUE(std::filesystem::exists(Path("rooms/c/hamster.dat")));
  EXPECT_TRUE(std::filesystem::exists(Path("rooms/d/hamster.dat")));
  EXPECT_EQ(m_rooms.CountHamsters(), 2);
  EXPECT_TRUE(ShownTexts().empty());
}

TEST_F(HamsterScanTest, UnreadableFoldersAreSetAsideAndThePlayerToldOnce) {
  WriteHamster("a", 0, "Ann");
  WriteBytes("rooms/b/hamster.dat", "short");
  WriteBytes("rooms/c/hamster.dat", std::string(40, '\xFF'));
  WriteBytes("rooms/c.bad/hamster.dat", "an older damaged copy");
  std::filesystem::create_directories(Path("rooms/d"));  // no record at all
  const HamsterScanResult result = LoadHamsters(m_rooms);
  EXPECT_EQ(result.loaded, 1);
  EXPECT_EQ(result.setAside, (std::vector<std::string>{"b", "c", "d"}));
  EXPECT_EQ(ReadBytes("rooms/b.bad/hamster.dat"), "short");
  EXPECT_EQ(ReadBytes("rooms/c.bad1/hamster.dat"), std::string(40, '\xFF'));
  EXPECT_EQ(ReadBytes("rooms/c.bad/hamster.dat"), "an older damaged copy");
  EXPECT_TRUE(std::filesystem::is_directory(Path("rooms/d.bad")));
  EXPECT_FALSE(std::filesystem::exists(Path("rooms/b")));
  ASSERT_EQ(ShownTexts().size(), 1u);
  const std::string text = ShownTexts()[0];
  EXPECT_NE(text.find("rooms\\b\\hamster.dat"), std::string::npos) << text;
  EXPECT_NE(text.find("rooms\\c\\hamster.dat"), std::string::npos) << text;
  EXPECT_EQ(text.find("rooms\\d"), std::string::npos) << text;
}

TEST_F(HamsterScanTest, NamesThatAreNoHamsterLetterAreLeftAlone) {
  WriteBytes("rooms/photos/hamster.dat", "not ours");
  WriteBytes("rooms/q/hamster.dat", "not ours either");
  WriteBytes("rooms/Carivo.ini", "[STATUS]\r\n");
  const HamsterScanResult result = LoadHamsters(m_rooms);
  EXPECT_EQ(result.loaded, 0);
  EXPECT_TRUE(result.setAside.empty());
  EXPECT_EQ(ReadBytes("rooms/photos/hamster.dat"), "not ours");
  EXPECT_EQ(ReadBytes("rooms/q/hamster.dat"), "not ours either");
}

}  // namespace
