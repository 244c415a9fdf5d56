/*
 * Writes hamster records under rooms/, runs LoadHamsters on an empty room table and checks where
 * each record ended up. A record is caged, held in memory as unhoused, kept on disk, or its whole
 * folder is renamed out of the way when it can't be read. The tests compare the result's lists
 * with the table and with the bytes on disk, so a scan that reports one thing and does another
 * fails.
 */
#include "game/app/hamster_scan.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>

#include "app_fixture.h"
#include "game/app/room_table.h"
#include "pet/hamster_figure.h"

namespace {

class HamsterScanTest : public AppFolderTest {
 protected:
  // An empty slot gives an empty name, so a hamster missing from its cage shows up as a failed
  // comparison and not as a null access.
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

// Records the scan cannot cage. One naming a full cage is held for the player
// to place, as long as the game has room for another hamster (seven waiting,
// sixteen in all); beyond that, and for a cage outside 0..7, the record stays
// on disk as it is.
struct UncagedCase {
  const char* what;
  std::vector<std::pair<std::string, int>> records;  // folder, cage, in scan order
  std::vector<std::string> held;
  std::vector<std::string> keptOnDisk;
  // Cage 9 also keeps its record on disk, but there the flag stays false, because the cage doesn't
  // exist and room is not the question.
  bool gameFull = false;  // some kept for want of room
};

// GoogleTest finds this through the argument's namespace and labels a failing case with its text.
void PrintTo(const UncagedCase& c, std::ostream* os) { *os << c.what; }

std::vector<std::pair<std::string, int>> FullCagesThen(int fullCages, std::vector<std::pair<std::string, int>> more) {
  std::vector<std::pair<std::string, int>> records = FullCages(fullCages);
  records.insert(records.end(), more.begin(), more.end());
  return records;
}

// A full cage has two hamsters. In the row of seven, cage 0 takes two of the ten records, seven
// are held and "y" is left. In the last case 14 and "o" make 15 caged, "r" is held as the
// sixteenth, and "s" finds no room.
const UncagedCase kUncagedCases[] = {
    {"a third for a full cage", {{"a", 2}, {"b", 2}, {"c", 2}}, {"c"}, {}},
    {"a cage outside the game", {{"a", 2}, {"d", 9}}, {}, {"d"}},
    {"the waiting row takes seven",
     FullCagesThen(1, {{"r", 0}, {"s", 0}, {"t", 0}, {"u", 0}, {"v", 0}, {"w", 0}, {"x", 0}, {"y", 0}}),
     {"r", "s", "t", "u", "v", "w", "x"},
     {"y"},
     true},
    {"sixteen caged leave no room", FullCagesThen(8, {{"r", 3}}), {}, {"r"}, true},
    {"fifteen caged leave room for one", FullCagesThen(7, {{"o", 7}, {"r", 6}, {"s", 0}}), {"r"}, {"s"}, true},
};

class UncagedRecordsTest : public HamsterScanTest, public ::testing::WithParamInterface<UncagedCase> {};

TEST_P(UncagedRecordsTest, RecordsNamingAFullCageAreHeldWhileTheGameHasRoom) {
  const UncagedCase& c = GetParam();
  std::map<std::string, std::string> written;
  for (const auto& [folder, cage] : c.records) {
    WriteHamster(folder, cage, "Hamu " + folder);
    // Read back before the scan, so that the comparison at the end shows whether loading rewrote
    // any record, including the caged ones.
    written[folder] = ReadBytes("rooms/" + folder + "/hamster.dat");
  }
  const HamsterScanResult result = LoadHamsters(m_rooms);
  std::vector<std::string> held;
  for (const auto& hamster : result.unhoused) held.push_back(hamster->GetRecord().GetFolder());
  EXPECT_EQ(held, c.held);
  EXPECT_EQ(result.keptOnDisk, c.keptOnDisk);
  EXPECT_EQ(result.gameFull, c.gameFull);
  // No record may be lost or counted twice: the row of seven gives 2 + 7 + 1 = 10.
  EXPECT_EQ(result.loaded + held.size() + c.keptOnDisk.size(), c.records.size());
  // Held hamsters are not in the table's count until they get a cage.
  EXPECT_EQ(m_rooms.CountHamsters(), result.loaded);
  for (const auto& [folder, bytes] : written) {
    EXPECT_EQ(ReadBytes("rooms/" + folder + "/hamster.dat"), bytes) << folder << " untouched";
  }
  EXPECT_TRUE(ShownTexts().empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, UncagedRecordsTest, ::testing::ValuesIn(kUncagedCases));

TEST_F(HamsterScanTest, UnreadableFoldersAreSetAsideAndThePlayerToldOnce) {
  WriteHamster("a", 0, "Ann");
  WriteBytes("rooms/b/hamster.dat", "short");
  WriteBytes("rooms/c/hamster.dat", std::string(40, '\xFF'));
  // The name c.bad is taken, so the new damaged folder must become c.bad1 and leave the older copy
  // as it was.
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
  // One box covers all the folders. This has to be an ASSERT, as the next line reads the first
  // text.
  ASSERT_EQ(ShownTexts().size(), 1u);
  const std::string text = ShownTexts()[0];
  EXPECT_NE(text.find("rooms\\b\\hamster.dat"), std::string::npos) << text;
  EXPECT_NE(text.find("rooms\\c\\hamster.dat"), std::string::npos) << text;
  // Folder d is set aside like the others, but it had no record file to name to the player.
  EXPECT_EQ(text.find("rooms\\d"), std::string::npos) << text;
}

TEST_F(HamsterScanTest, NamesThatAreNoHamsterLetterAreLeftAlone) {
  WriteBytes("rooms/photos/hamster.dat", "not ours");
  // A single letter is not enough to be taken: r to y are hamster folders in the cases above, q is
  // not.
  WriteBytes("rooms/q/hamster.dat", "not ours either");
  WriteBytes("rooms/Carivo.ini", "[STATUS]\r\n");
  const HamsterScanResult result = LoadHamsters(m_rooms);
  EXPECT_EQ(result.loaded, 0);
  EXPECT_TRUE(result.setAside.empty());
  EXPECT_EQ(ReadBytes("rooms/photos/hamster.dat"), "not ours");
  EXPECT_EQ(ReadBytes("rooms/q/hamster.dat"), "not ours either");
}

}  // namespace
