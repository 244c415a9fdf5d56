#include <gtest/gtest.h>

#include "game_folder_fixture.h"
#include "pet/hamster_figure.h"
#include "pet/life_constants.h"
#include "pet/room.h"
#include "pet/room_sample.h"

namespace {

class RoomSampleTest : public GameFolderTest {};

// A mother would take the mother's pair bonuses, not a female's.
TEST_F(RoomSampleTest, TheSamplePairIsAMaleAndAFemaleWhoIsNoMother) {
  CRoom room(0);
  AddSampleHamsters(room);
  ASSERT_EQ(room.GetHamsterCount(), 2);
  EXPECT_EQ(room.GetHamster(1)->GetRecord().GetSex(), kSexMale);
  EXPECT_EQ(room.GetHamster(2)->GetRecord().GetSex(), kSexFemale);
  EXPECT_FALSE(room.IsMother(1));
}

}  // namespace
