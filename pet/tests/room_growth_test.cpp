/*
 * Follows babies until they have a record folder of their own, and hamsters to their death, with a
 * clock that the tests set. GrowBabies turns babies of 48 hours or more into hamsters on the
 * pending list, and BabyToHamster does so for one of them; CheckDeath removes hamsters, their
 * folders and, with a mother, her babies. Sex 2 marks a female with babies, 1 a male and 0 a
 * female, and the room has to set 2 back to 0 once the last baby has grown.
 */
#include <gtest/gtest.h>

#include "life_fixture.h"
#include "pet/folders.h"
#include "pet/hamster_record.h"

namespace {

constexpr std::int64_t kHour = 3600;

class GrowthTest : public LifeTest {
 protected:
  CRoom m_room{2};
};

// The second baby is one second younger: 172799 / 3600 is 47 in whole hours, so it is left, and
// the cage is updated once for the one that grew.
TEST_F(GrowthTest, ABabyGrowsUpAtFortyEightHoursNotAtFortySeven) {
  AddHamster(m_room, 1, "a");
  CHamsterRecord& mother = AddHamster(m_room, 2, "b");
  m_room.AddBaby(m_clock.Now() - 48 * kHour, 4);
  m_room.AddBaby(m_clock.Now() - 48 * kHour + 1, 6);  // 47 whole hours

  m_room.GrowBabies();
  ASSERT_EQ(m_room.GetBabyCount(), 1);
  EXPECT_EQ(m_room.GetBaby(0)->coat, 6);
  ASSERT_EQ(m_ui.pending.size(), 1u);
  EXPECT_EQ(m_ui.calls, std::vector<std::string>{"cage 2"});
  EXPECT_EQ(mother.GetSex(), 2) << "a baby is left";

  // The new hamster: a folder of its own with its record, the baby's birth
  // and coat, a stem of that coat, a sex and a character, and first values.
  const CHamsterRecord& young = m_ui.pending[0]->GetRecord();
  EXPECT_TRUE(IsHamsterIdLetter(young.GetFolder()));
  EXPECT_NE(young.GetFolder(), "a");
  EXPECT_NE(young.GetFolder(), "b");
  EXPECT_EQ(young.GetBirth(), m_clock.Now() - 48 * kHour);
  EXPECT_EQ(young.GetCoat(), 4);
  EXPECT_EQ(young.GetTexture()[0], 'c');
  EXPECT_TRUE(IsValidTextureStem(young.GetTexture()));
  EXPECT_TRUE(young.GetSex() == 0 || young.GetSex() == 1);
  EXPECT_GE(young.GetCharacter(), 1);
  EXPECT_LE(young.GetCharacter(), 10);
  EXPECT_GE(young.GetVitality(), 40);
  EXPECT_LE(young.GetVitality(), 60);
  // It belongs to its parents' cage until the player puts it elsewhere: a
  // game ended before that finds it there again.
  EXPECT_EQ(young.GetCageIndex(), 2);
  // The pending hamster must already be on disk: a second record, given only the folder letter,
  // has to load the same bytes.
  CHamsterRecord onDisk;
  onDisk.SetFolder(young.GetFolder());
  ASSERT_TRUE(onDisk.Load());
  EXPECT_EQ(onDisk.ToBytes(), young.ToBytes());
  EXPECT_EQ(onDisk.GetCageIndex(), 2);

  // An hour later the second one grows, and the mother is a female again.
  m_clock.SetNow(m_clock.Now() + kHour);
  m_room.GrowBabies();
  EXPECT_EQ(m_room.GetBabyCount(), 0);
  ASSERT_EQ(m_ui.pending.size(), 2u);
  EXPECT_NE(m_ui.pending[1]->GetRecord().GetFolder(), young.GetFolder());
  EXPECT_EQ(mother.GetSex(), 0);
}

TEST_F(GrowthTest, BabiesKeepTheirBirthOrderAndARemovedOneClosesTheGap) {
  EXPECT_EQ(m_room.GetBaby(0), nullptr);
  EXPECT_FALSE(m_room.RemoveBaby(0));
  for (int coat = 0; coat < 3; ++coat) m_room.AddBaby(m_clock.Now() + coat, coat);
  ASSERT_EQ(m_room.GetBabyCount(), 3);
  EXPECT_EQ(m_room.GetBaby(2)->birth, m_clock.Now() + 2);
  // -1 and 3 lie just past either end of three babies. A refused index must change neither the
  // list nor the pending hamsters.
  for (int outside : {-1, 3}) {
    EXPECT_EQ(m_room.GetBaby(outside), nullptr) << outside;
    EXPECT_FALSE(m_room.RemoveBaby(outside)) << outside;
    EXPECT_FALSE(m_room.BabyToHamster(outside)) << outside;
  }
  EXPECT_EQ(m_room.GetBabyCount(), 3);
  EXPECT_TRUE(m_ui.pending.empty());

  // Coats 0, 1 and 2 become 0 and 2: the later baby moves down one index, so an index kept across
  // a removal can name another baby.
  EXPECT_TRUE(m_room.RemoveBaby(1));
  ASSERT_EQ(m_room.GetBabyCount(), 2);
  EXPECT_EQ(m_room.GetBaby(0)->coat, 0);
  EXPECT_EQ(m_room.GetBaby(1)->coat, 2);
}

TEST_F(GrowthTest, AFullPendingListKeepsTheBabiesWaiting) {
  for (int i = 0; i < 3; ++i) m_room.AddBaby(m_clock.Now() - 100 * kHour, 0);
  m_ui.extraPending = 6;
  m_room.GrowBabies();
  EXPECT_EQ(m_room.GetBabyCount(), 3);
  EXPECT_TRUE(m_ui.pending.empty());
  EXPECT_TRUE(m_ui.calls.empty());

  // Room for one more: the last born goes first, then the list is full.
  m_ui.extraPending = 5;
  m_room.AddBaby(m_clock.Now() - 100 * kHour, 8);
  m_room.GrowBabies();
  // 5 + 1 reaches the limit of six, so the three babies born earlier stay although they are old
  // enough.
  EXPECT_EQ(m_room.GetBabyCount(), 3);
  ASSERT_EQ(m_ui.pending.size(), 1u);
  EXPECT_EQ(m_ui.pending[0]->GetRecord().GetCoat(), 8);
}

TEST_F(GrowthTest, AMotherOutWalkingIsAFemaleAgainWhenHerLastBabyGrows) {
  AddHamster(m_room, 1, "a");
  AddHamster(m_room, 2, "b");
  // TakeHamster counts slots from 0 while GetHamster counts from 1. The test sets the walk's cage
  // itself, since GrowBabies tells by that number whose mother is out.
  g_pWalkingHamster = m_room.TakeHamster(1);
  g_nWalkingCage = 2;
  g_nWalkingSlot = 1;
  m_room.AddBaby(m_clock.Now() - 48 * kHour, 0);
  m_room.GrowBabies();
  EXPECT_EQ(m_room.GetBabyCount(), 0);
  EXPECT_EQ(g_pWalkingHamster->GetRecord().GetSex(), 0);

  // A mother walking from another cage is not this cage's.
  g_pWalkingHamster->GetRecord().SetSex(2);
  g_nWalkingCage = 4;
  m_room.AddBaby(m_clock.Now() - 48 * kHour, 0);
  m_room.GrowBabies();
  EXPECT_EQ(g_pWalkingHamster->GetRecord().GetSex(), 2);
}

struct AllLetters : HamsterFoldersHook {
  std::vector<std::string> FoldersInUse() const override {
    std::vector<std::string> folders;
    for (char c = 'a'; c <= 'z'; ++c) folders.emplace_back(1, c);
    return folders;
  }
};

// Having no free letter is an ordinary wait: no message, unlike a folder that cannot be made, and
// nothing on disk. rooms/hamster.dat is where a record with an empty folder name would land.
TEST_F(GrowthTest, WithoutAFreeLetterTheBabyWaitsAndNothingIsWritten) {
  AllLetters letters;
  SetHamsterFoldersHook(&letters);
  m_room.AddBaby(m_clock.Now() - 48 * kHour, 3);
  EXPECT_FALSE(m_room.BabyToHamster(0));
  m_room.GrowBabies();
  EXPECT_EQ(m_room.GetBabyCount(), 1);
  EXPECT_TRUE(m_ui.pending.empty());
  EXPECT_TRUE(ShownTexts().empty());
  EXPECT_FALSE(std::filesystem::exists(Path("rooms/hamster.dat")));
  EXPECT_TRUE(std::filesystem::is_empty(Path("rooms")));
}

TEST_F(GrowthTest, AFolderThatCannotBeMadeIsReportedAndTheBabyWaits) {
  std::filesystem::remove_all(Path("rooms"));
  // A plain file named rooms makes each attempt to create a folder under it fail, whatever rights
  // the test runs with.
  WriteBytes("rooms", "a file where the folder should be");
  m_room.AddBaby(m_clock.Now() - 48 * kHour, 3);
  EXPECT_FALSE(m_room.BabyToHamster(0));
  EXPECT_EQ(ShownTexts(), std::vector<std::string>{"can't create directory"});
  EXPECT_EQ(m_room.GetBabyCount(), 1);
  EXPECT_TRUE(m_ui.pending.empty());
  EXPECT_FALSE(m_room.BabyToHamster(1));

  // A growth of several babies says so once.
  m_room.AddBaby(m_clock.Now() - 48 * kHour, 5);
  m_room.AddBaby(m_clock.Now() - 48 * kHour, 7);
  m_room.GrowBabies();
  // One text came from BabyToHamster above and one from GrowBabies for all three babies; a report
  // for each would make 1 + 3 = 4. The index outside the list reported nothing.
  EXPECT_EQ(ShownTexts().size(), 2u);
  EXPECT_EQ(m_room.GetBabyCount(), 3);
}

class DeathTest : public LifeTest {
 protected:
  CRoom m_room{6};
};

TEST_F(DeathTest, AHamsterDiesOnlyWhenTheTruncatedSumIsBelowZero) {
  struct DeathCase {
    double factor;
    int vitality;
    int health;
    bool dies;
  };
  const DeathCase cases[] = {
      {-0.5, 0, 1, false},  // -0.5 truncates to 0
      {-0.5, 0, 2, true},   // -1
      {0.5, -1, 2, false},  // 0
      {0.5, -1, 1, false},  // -0.5
      {0.5, -2, 1, true},   // -1.5 truncates to -1
      {0.5, -5, 0, true},
  };
  for (const DeathCase& c : cases) {
    g_fDeathFactor = c.factor;
    CRoom room(6);
    CHamsterRecord& record = AddHamster(room, 1, "c");
    record.SetVitality(c.vitality);
    record.SetHealth(c.health);
    room.CheckDeath();
    EXPECT_EQ(room.GetHamsterCount(), c.dies ? 0 : 1) << c.factor << " " << c.vitality << " " << c.health;
    EXPECT_EQ(std::filesystem::exists(Path("rooms/c")), !c.dies);
  }
}

TEST_F(DeathTest, ADeathIsToldWithANoticeAndAScene) {
  AddHamster(m_room, 1, "a");
  CHamsterRecord& dying = AddHamster(m_room, 0, "b");
  dying.SetVitality(-100);
  // A joint action is set up as running with table 3, so that the reset to table 7 can be seen.
  m_room.m_bPairBusy = true;
  m_room.m_bPairStarted = true;
  m_room.m_nPairMode = 3;
  m_room.CheckDeath();

  EXPECT_EQ(m_room.GetHamsterCount(), 1);
  EXPECT_EQ(m_room.GetHamster(2), nullptr);
  EXPECT_FALSE(std::filesystem::exists(Path("rooms/b")));
  EXPECT_TRUE(std::filesystem::exists(Path("rooms/a/hamster.dat")));
  // The partner is no longer held in a joint action.
  EXPECT_FALSE(m_room.m_bPairBusy);
  EXPECT_FALSE(m_room.m_bPairStarted);
  EXPECT_EQ(m_room.m_nPairMode, 7);
  EXPECT_EQ(m_ui.calls, (std::vector<std::string>{"names", "cage 6", "notice ハムbが死んでしまいました。",
                                                  "scene 2000 death.wav death", "cage 6"}));
  ASSERT_EQ(m_ui.noticePictures.size(), 1u);
  EXPECT_EQ(platform::GamePath::Resolve(m_ui.noticePictures[0]), Path("2d/deceased.qd"));
}

TEST_F(DeathTest, ADyingMotherTakesTheBabiesWithHerAndAFatherDoesNot) {
  AddHamster(m_room, 1, "a").SetVitality(-100);
  AddHamster(m_room, 2, "b");
  m_room.AddBaby(m_clock.Now(), 0);
  m_room.AddBaby(m_clock.Now(), 1);
  m_room.CheckDeath();
  EXPECT_EQ(m_room.GetBabyCount(), 2);
  EXPECT_EQ(m_room.GetHamsterCount(), 1);

  // The father's death left the other slot as it was, so the mother is still hamster 2.
  m_room.GetHamster(2)->GetRecord().SetVitality(-100);
  m_room.CheckDeath();
  EXPECT_EQ(m_room.GetHamsterCount(), 0);
  EXPECT_EQ(m_room.GetBabyCount(), 0);
}

// One death must not end the check: the second slot is still looked at, and each death gets its
// own scene.
TEST_F(DeathTest, BothHamstersCanDieInOneCheck) {
  AddHamster(m_room, 1, "a").SetVitality(-100);
  AddHamster(m_room, 0, "b").SetVitality(-100);
  m_room.CheckDeath();
  EXPECT_EQ(m_room.GetHamsterCount(), 0);
  EXPECT_EQ(m_ui.Count("scene 2000 death.wav death"), 2);
}

}  // namespace
