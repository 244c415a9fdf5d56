/*
 * Pins the byte layout of a cage's saved file and what CRoom::Load and Save do with files that are
 * missing, cut short or damaged. Int32s builds the expected or the broken bytes, RoomFileTest
 * reads and writes them in the test's own folder, and each test goes from a filled CRoom to bytes,
 * from bytes to a CRoom, or both. A changed layout would make saved files unreadable, so the
 * literal numbers are to be kept.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>

#include "platform/core/tests/temp_folder.h"
#include "room_fixture.h"

namespace {

// Joins the values as four bytes each, lowest byte first. The cast to unsigned makes the shifts
// take the plain bits of a negative value: -4 becomes FC FF FF FF.
std::string Int32s(std::initializer_list<std::int32_t> values) {
  std::string bytes;
  for (const std::int32_t value : values) {
    const auto v = static_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>((v >> shift) & 0xFF);
  }
  return bytes;
}

class RoomFileTest : public RoomTest {
 protected:
  // Save does not make the rooms folder itself, as the last test shows by removing it, so it has
  // to exist before a test saves.
  void SetUp() override {
    RoomTest::SetUp();
    std::filesystem::create_directories(Path("rooms"));
  }
  std::string RoomFile(int cage) const { return ReadBytes("rooms/room" + std::to_string(cage) + ".dat"); }
  void WriteRoomFile(int cage, const std::string& bytes) const {
    WriteBytes("rooms/room" + std::to_string(cage) + ".dat", bytes);
  }
};

TEST_F(RoomFileTest, FileNameByCage) {
  EXPECT_EQ(CRoom::GetFileName(0), ".\\rooms\\room0.dat");
  EXPECT_EQ(CRoom::GetFileName(7), ".\\rooms\\room7.dat");
}

// Sixteen values of four bytes: sanitation, baby count, object count, then x, y, z, type, facing,
// food and the empty-model flag of the tray, then the plate count and the plate's x, y, z, type
// and facing. Plates carry no food and no flag, so their records are five values long and not
// seven.
TEST_F(RoomFileTest, ATrayAndAFloorPlateGiveTheseSixtyFourBytes) {
  CRoom room(2);
  room.m_nSanitation = 9;
  Place(room, kTrayType, 0, 2, 0, 1, 10);
  Place(room, kFloorType, 2, 2, 1, 3);
  ASSERT_TRUE(room.Save());
  EXPECT_EQ(RoomFile(2), Int32s({9, 0, 1, 0, 2, 0, kTrayType, 1, 10, 0, 1, 2, 2, 1, kFloorType, 3}));
}

// The tray is placed first but has x 1, so the ladder at x 0 is written before it. A birth time is
// written as its low 32 bits.
TEST_F(RoomFileTest, BabiesAndCellsInXThenYThenZOrder) {
  CRoom room(0);
  room.AddBaby(0x80000001LL, 3);
  room.AddBaby(1'700'000'000, 1);
  CRoomObject* late = Place(room, kTrayType, 1, 0, 0, 2, 0);
  late->m_bEmptyModel = true;
  Place(room, kLadderType, 0, 2, 2, 4);
  ASSERT_TRUE(room.Save());
  EXPECT_EQ(RoomFile(0), Int32s({10, 2, static_cast<std::int32_t>(0x80000001u), 3, 1'700'000'000, 1, 2,  //
                                 0, 2, 2, kLadderType, 4, 0, 0,                                           //
                                 1, 0, 0, kTrayType, 2, 0, 1,                                             //
                                 0}));
}

// 0xFFFFFFF0 has its top bit set: read back as a signed number it would be -16, so Load has to
// widen it without the sign.
TEST_F(RoomFileTest, WhatIsSavedIsReadBack) {
  CRoom room(5);
  room.m_nSanitation = -4;
  room.AddBaby(0xFFFFFFF0LL, 2);
  Place(room, kTrayType, 2, 1, 0, 3, 7);
  CRoomObject* empty = Place(room, kTrayType, 0, 0, 0, 1, 0);
  empty->m_bEmptyModel = true;
  Place(room, kFloorType, 1, 1, 2, 2);
  ASSERT_TRUE(room.Save());
  const std::string saved = RoomFile(5);

  CRoom copy(5);
  ASSERT_TRUE(copy.Load());
  EXPECT_EQ(copy.GetSanitation(), -4);
  ASSERT_EQ(copy.GetBabyCount(), 1);
  EXPECT_EQ(copy.GetBaby(0)->birth, 0xFFFFFFF0LL);
  EXPECT_EQ(copy.GetBaby(0)->coat, 2);
  auto* tray = dynamic_cast<CRoomObject*>(copy.GetGrid().GetObjectAt(2, 1, 0));
  ASSERT_NE(tray, nullptr);
  EXPECT_EQ(tray->GetType(), kTrayType);
  EXPECT_EQ(tray->GetFacing(), 3);
  EXPECT_EQ(tray->m_nFood, 7);
  EXPECT_FALSE(tray->m_bEmptyModel);
  EXPECT_EQ(tray->GetPos(), (GridPos{2, 1, 0}));
  auto* emptied = dynamic_cast<CRoomObject*>(copy.GetGrid().GetObjectAt(0, 0, 0));
  ASSERT_NE(emptied, nullptr);
  EXPECT_TRUE(emptied->m_bEmptyModel);
  EXPECT_TRUE(emptied->IsEmpty());
  auto* floor = dynamic_cast<CRoomObject*>(copy.GetGrid().GetFloorAt(1, 1, 2));
  ASSERT_NE(floor, nullptr);
  EXPECT_EQ(floor->GetFacing(), 2);
  // With the first file gone, the comparison can only see bytes that the copy wrote.
  std::filesystem::remove(Path("rooms/room5.dat"));
  ASSERT_TRUE(copy.Save());
  EXPECT_EQ(RoomFile(5), saved);
  EXPECT_EQ(copy.CountFullTrays(), 1);
}

TEST_F(RoomFileTest, AMissingFileChangesNothing) {
  CRoom room(1);
  EXPECT_FALSE(room.Load());
  EXPECT_EQ(room.GetSanitation(), kStartSanitation);
  EXPECT_EQ(room.GetBabyCount(), 0);
}

// Of the 18 values the cut drops four and leaves 14: three leading values, seven of the first
// tray, and only x, y, z and type of the second. The half-read tray must not reach the grid.
TEST_F(RoomFileTest, AFileEndingInsideTheObjectsKeepsTheObjectsReadSoFar) {
  const std::string whole = Int32s({8, 0, 2, 0, 0, 0, kTrayType, 1, 5, 0, 1, 1, 0, kTrayType, 1, 6, 0, 0});
  WriteRoomFile(0, whole.substr(0, whole.size() - 4 * 4));
  CRoom room(0);
  EXPECT_TRUE(room.Load());
  EXPECT_EQ(room.GetSanitation(), 8);
  EXPECT_NE(room.GetGrid().GetObjectAt(0, 0, 0), nullptr);
  EXPECT_EQ(room.GetGrid().GetObjectAt(1, 1, 0), nullptr);
}

// Cells run from 0 to 2 and facings from 1 to 4. A skipped record still has to be read to its full
// length, or the good one after three bad ones would start at the wrong value.
TEST_F(RoomFileTest, RecordsOutsideTheGridOrWithABadFacingAreSkipped) {
  WriteRoomFile(0, Int32s({10, 0, 4,                        //
                           3, 0, 0, kTrayType, 1, 5, 0,     // x outside
                           0, -1, 0, kTrayType, 1, 5, 0,    // y outside
                           0, 0, 0, kTrayType, 5, 5, 0,     // facing 5
                           2, 2, 2, kTrayType, 4, 5, 0,     // kept
                           2,                               //
                           0, 0, 9, kFloorType, 1,          // z outside
                           1, 1, 1, kFloorType, 0}));       // facing 0
  CRoom room(0);
  EXPECT_TRUE(room.Load());
  int objects = 0;
  for (int x = 0; x < 3; ++x) {
    for (int y = 0; y < 3; ++y) {
      for (int z = 0; z < 3; ++z) {
        objects += room.GetGrid().GetObjectAt(x, y, z) != nullptr;
        EXPECT_EQ(room.GetGrid().GetFloorAt(x, y, z), nullptr);
      }
    }
  }
  EXPECT_EQ(objects, 1);
  EXPECT_NE(room.GetGrid().GetObjectAt(2, 2, 2), nullptr);
}

TEST_F(RoomFileTest, ASecondRecordForACellReplacesTheFirst) {
  // The first object must be freed: the leak checker sees it otherwise.
  WriteRoomFile(0, Int32s({10, 0, 2, 1, 1, 0, kTrayType, 1, 5, 0, 1, 1, 0, kLadderType, 2, 0, 0,  //
                           2, 1, 1, 1, kFloorType, 1, 1, 1, 1, kFloorType, 3}));
  CRoom room(0);
  EXPECT_TRUE(room.Load());
  auto* object = dynamic_cast<CRoomObject*>(room.GetGrid().GetObjectAt(1, 1, 0));
  ASSERT_NE(object, nullptr);
  EXPECT_EQ(object->GetType(), kLadderType);
  EXPECT_EQ(dynamic_cast<CRoomObject*>(room.GetGrid().GetFloorAt(1, 1, 1))->GetFacing(), 3);
}

// The count promises 0x7FFFFFFF babies, but only one pair follows, birth 1 and coat 2, so Load
// must stop at the end of the data.
TEST_F(RoomFileTest, HostileCountsReadOnlyWhatTheFileHolds) {
  WriteRoomFile(0, Int32s({10, 0x7FFFFFFF, 1, 2}));
  CRoom room(0);
  EXPECT_TRUE(room.Load());
  EXPECT_EQ(room.GetBabyCount(), 1);
}

// Whatever the damage, the player is told once, what could be read is the
// room's, and the damaged bytes stay beside the file the next save writes.
TEST_F(RoomFileTest, ADamagedFileIsReportedAndKeptAside) {
  const std::string whole = Int32s({8, 0, 2, 0, 0, 0, kTrayType, 1, 5, 0, 1, 1, 0, kTrayType, 1, 6, 0, 0});
  const std::string damaged[] = {
      whole.substr(0, whole.size() - 4 * 4),                                  // ends inside an object
      Int32s({8, 0, 1, 0, 0, 0, kTrayType, 1, 5, 0, 1, 3, 0, 0, kFloorType, 1}),  // a plate outside the grid
      Int32s({8, 0, 1, 0, 0, 0, kTrayType, 9, 5, 0, 0}),                     // a facing of none
      Int32s({8, -1, 1, 0, 0, 0, kTrayType, 1, 5, 0, 0}),                    // a count below zero
      Int32s({8, 0, 1000, 0, 0, 0, kTrayType, 1, 5, 0, 0}),                  // more objects than cells
  };
  for (const std::string& bytes : damaged) {
    WriteRoomFile(0, bytes);
    // A copy left by the round before would let the check below pass without this round having
    // made one.
    std::filesystem::remove(Path("rooms/room0.dat.bad"));
    m_messages.ClearLog();
    CRoom room(0);
    EXPECT_TRUE(room.Load());
    ASSERT_EQ(ShownTexts().size(), 1u);
    EXPECT_EQ(ShownTexts()[0], ".\\rooms\\room0.dat file is damaged!");
    EXPECT_EQ(room.GetSanitation(), 8);
    ASSERT_TRUE(room.Save());
    EXPECT_EQ(ReadBytes("rooms/room0.dat.bad"), bytes) << "the damaged file is kept";
    CRoom again(0);
    EXPECT_TRUE(again.Load());
    // The log is not cleared between the two loads, so a count still at 1 means that the second
    // load said nothing.
    EXPECT_EQ(ShownTexts().size(), 1u) << "the new file is whole";
    EXPECT_EQ(again.GetSanitation(), 8);
    ASSERT_TRUE(again.Save());
    EXPECT_EQ(ReadBytes("rooms/room0.dat.bad"), bytes) << "a whole file is not set aside";
  }
  WriteRoomFile(1, whole);
  CRoom whole1(1);
  m_messages.ClearLog();
  EXPECT_TRUE(whole1.Load());
  EXPECT_TRUE(ShownTexts().empty());
}

TEST_F(RoomFileTest, AFailedSaveKeepsTheOldFileAndSaysSo) {
  CRoom room(0);
  Place(room, kTrayType, 0, 0, 0, 1, 10);
  ASSERT_TRUE(room.Save());
  const std::string before = RoomFile(0);
  // The babies make the new contents differ from the old; without them a file that was overwritten
  // after all would look untouched.
  for (int i = 0; i < 3; ++i) room.AddBaby(i, i);
  {
    FileSizeLimit full(16);
    EXPECT_FALSE(room.Save());
  }
  EXPECT_EQ(RoomFile(0), before);
  std::filesystem::remove_all(Path("rooms"));
  EXPECT_FALSE(room.Save()) << "no rooms folder";
}

}  // namespace
