#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "life_fixture.h"
#include "pet/coat_texture.h"
#include "pet/random_range.h"
#include "platform/core/random.h"

namespace {

class BreedingTest : public LifeTest {
 protected:
  void SetUp() override {
    LifeTest::SetUp();
    g_nBreedLow = 300;
    g_nBreedHigh = 400;
    g_fBreedFactor = 0.5;
  }

  // Two hamsters whose affinity is exactly `affinity` (health 100 each adds
  // 100 at the breeding factor 0.5), in a cage with a house.
  void PreparePair(CRoom& room, int sexA, int sexB, int affinity) {
    CHamsterRecord& a = AddHamster(room, sexA, "a");
    CHamsterRecord& b = AddHamster(room, sexB, "b");
    a.SetHealth(100);
    b.SetHealth(100);
    a.SetVitality(affinity / 2 - 50);
    b.SetVitality(affinity - affinity / 2 - 50);
    Place(room, kHouseType, 0, 0);
  }

  // Seeds the generator so that the breeding draw (1..100, taken modulo 100)
  // gives a value that passes the test.
  static void SeedForDraw(const std::function<bool(int)>& wanted) {
    for (std::uint32_t seed = 1; seed < 100000; ++seed) {
      platform::SeedRand(seed);
      if (wanted(RandomInRange(1, 100) % 100)) {
        platform::SeedRand(seed);
        return;
      }
    }
    FAIL() << "no seed gives the draw";
  }

  CRoom m_room{3};
};

struct SexCase {
  int a;
  int b;
  bool breeds;
};

TEST_F(BreedingTest, OnlyAMaleWithAFemaleOrAMotherBreeds) {
  const SexCase cases[] = {{1, 0, true},  {0, 1, true},  {1, 2, true},  {2, 1, true}, {0, 0, false},
                           {1, 1, false}, {2, 2, false}, {0, 2, false}, {2, 0, false}};
  for (const SexCase& c : cases) {
    CRoom room(0);
    CHamsterRecord& a = AddHamster(room, c.a, "a");
    CHamsterRecord& b = AddHamster(room, c.b, "b");
    a.SetVitality(1000);
    Place(room, kHouseType, 1, 1);
    EXPECT_EQ(room.TryBreed(), c.breeds) << c.a << "," << c.b;
    EXPECT_EQ(room.GetBabyCount() > 0, c.breeds);
    if (c.breeds) {
      // The female side is a mother now; the male stays a male.
      EXPECT_EQ(a.GetSex(), c.a == 1 ? 1 : 2);
      EXPECT_EQ(b.GetSex(), c.b == 1 ? 1 : 2);
      EXPECT_EQ(room.IsMother(0), c.a != 1);
      EXPECT_EQ(room.IsMother(1), c.b != 1);
    } else {
      EXPECT_EQ(a.GetSex(), c.a);
      EXPECT_EQ(b.GetSex(), c.b);
    }
  }
}

TEST_F(BreedingTest, NeedsAHouseOfEitherKindTwoHamstersAndNoBabies) {
  struct HouseCase {
    int type;
    bool breeds;
  };
  for (const HouseCase& c : {HouseCase{0, false}, HouseCase{kFoodTrayType, false}, HouseCase{kHouseType, true},
                             HouseCase{kBigHouseType, true}}) {
    CRoom room(0);
    AddHamster(room, 1, "a").SetVitality(1000);
    AddHamster(room, 0, "b");
    if (c.type != 0) Place(room, c.type, 2, 2);
    EXPECT_EQ(room.TryBreed(), c.breeds) << c.type;
  }

  CRoom alone(0);
  AddHamster(alone, 1, "a").SetVitality(1000);
  Place(alone, kHouseType, 0, 0);
  EXPECT_FALSE(alone.TryBreed());

  PreparePair(m_room, 1, 0, 1000);
  m_room.AddBaby(m_clock.Now(), 0);
  EXPECT_FALSE(m_room.TryBreed());
  EXPECT_EQ(m_room.GetBabyCount(), 1);
}

TEST_F(BreedingTest, AffinityBelowLowNeverBreedsAtLowAndHighAlwaysDoes) {
  struct AffinityCase {
    int affinity;
    bool breeds;
  };
  for (const AffinityCase& c : {AffinityCase{299, false}, AffinityCase{300, true}, AffinityCase{400, true},
                                AffinityCase{401, true}}) {
    for (std::uint32_t seed : {1u, 2u, 3u, 77u}) {
      CRoom room(0);
      PreparePair(room, 1, 0, c.affinity);
      platform::SeedRand(seed);
      EXPECT_EQ(room.TryBreed(), c.breeds) << c.affinity << " seed " << seed;
    }
  }
}

TEST_F(BreedingTest, OneAboveLowBreedsOnlyForDrawsZeroAndOne) {
  struct DrawCase {
    int draw;
    bool breeds;
  };
  // With H = L + 100 the chance is (a - L) = 1 in 100: draws 0 (from 100)
  // and 1 pass.
  for (const DrawCase& c : {DrawCase{0, true}, DrawCase{1, true}, DrawCase{2, false}, DrawCase{99, false}}) {
    CRoom room(0);
    PreparePair(room, 1, 0, 301);
    SeedForDraw([&](int draw) { return draw == c.draw; });
    EXPECT_EQ(room.TryBreed(), c.breeds) << "draw " << c.draw;
  }
}

TEST_F(BreedingTest, AffinityTruncatesTowardZero) {
  // 149 + 0.5 x 1 + 150 + 0 = 299.5, truncated to 299: below L.
  CHamsterRecord& a = AddHamster(m_room, 1, "a");
  CHamsterRecord& b = AddHamster(m_room, 0, "b");
  a.SetVitality(149);
  a.SetHealth(1);
  b.SetVitality(150);
  b.SetHealth(0);
  Place(m_room, kHouseType, 0, 0);
  EXPECT_FALSE(m_room.TryBreed());
  a.SetHealth(2);
  EXPECT_TRUE(m_room.TryBreed());
}

TEST_F(BreedingTest, ALitterHoldsOneToFiveBabiesBornNowAndTellsTheCageList) {
  std::set<int> sizes;
  for (std::uint32_t seed = 1; seed <= 60; ++seed) {
    CRoom room(5);
    AddHamster(room, 1, "a").SetVitality(1000);
    AddHamster(room, 0, "b");
    Place(room, kHouseType, 0, 0);
    platform::SeedRand(seed);
    m_ui.calls.clear();
    ASSERT_TRUE(room.TryBreed());
    sizes.insert(room.GetBabyCount());
    EXPECT_EQ(room.GetBaby(0)->birth, m_clock.Now());
    EXPECT_EQ(m_ui.calls, std::vector<std::string>{"cage 5"});
  }
  EXPECT_EQ(sizes, (std::set<int>{1, 2, 3, 4, 5}));
}

// After a litter its mother rests: no litter in the rest days after the
// birth, counted from the day the try is for.
TEST_F(BreedingTest, AMotherRestsTheRestDaysAfterHerLitter) {
  constexpr std::int64_t kDay = 86'400;
  struct RestCase {
    const char* what;
    int restDays;
    std::int64_t later;  // seconds from the litter to the next try
    int daysBack;        // the try is for the day this many days before then
    bool otherMother;    // the mother is swapped for another female first
    bool breeds;
  } const cases[] = {
      {"the day after", 14, kDay, 0, false, false},
      {"a day short of the rest", 14, 13 * kDay, 0, false, false},
      {"the rest over", 14, 14 * kDay, 0, false, true},
      {"a try for a day inside the rest", 14, 20 * kDay, 7, false, false},
      {"another female", 14, kDay, 0, true, true},
      {"no rest in the table", 0, kDay, 0, false, true},
      {"a clock set back before the litter", 14, -3 * kDay, 0, false, true},
  };
  const std::int64_t start = m_clock.Now();
  for (const RestCase& c : cases) {
    g_nMotherRestDays = c.restDays;
    m_clock.SetNow(start);
    CRoom room(0);
    PreparePair(room, 1, 0, 1000);
    ASSERT_TRUE(room.TryBreed()) << c.what;
    EXPECT_EQ(room.GetLastLitter().birth, start);
    EXPECT_EQ(room.GetLastLitter().mother, "b");
    while (room.GetBabyCount() > 0) room.RemoveBaby(0);
    room.GetHamster(2)->GetRecord().SetSex(0);
    if (c.otherMother) {
      room.RemoveHamster(1);
      AddHamster(room, 0, "c").SetHealth(100);
    }
    m_clock.SetNow(start + c.later);
    EXPECT_EQ(room.TryBreed(c.daysBack), c.breeds) << c.what;
  }
  g_nMotherRestDays = 0;
}

// Her rest goes with her out of the game, not onto a newcomer who is given
// her folder letter.
TEST_F(BreedingTest, AMotherWhoLeavesTheGameTakesHerRestWithHer) {
  g_nMotherRestDays = 14;
  PreparePair(m_room, 1, 0, 1000);
  ASSERT_TRUE(m_room.TryBreed());
  while (m_room.GetBabyCount() > 0) m_room.RemoveBaby(0);
  m_room.RemoveHamster(1);
  EXPECT_TRUE(m_room.GetLastLitter().mother.empty());
  AddHamster(m_room, 0, "b").SetHealth(100);
  EXPECT_TRUE(m_room.TryBreed());
  g_nMotherRestDays = 0;
}

// The rest outlasts a save and a start; a file written before rooms kept it
// reads as a room with no litter, and a damaged tail is reported.
TEST_F(BreedingTest, TheLastLitterIsKeptInTheRoomFile) {
  PreparePair(m_room, 1, 0, 1000);
  ASSERT_TRUE(m_room.TryBreed());
  while (m_room.GetBabyCount() > 0) m_room.RemoveBaby(0);
  ASSERT_TRUE(m_room.Save());
  const std::string path = "rooms/room3.dat";
  const std::string saved = ReadBytes(path);
  CRoom copy(3);
  ASSERT_TRUE(copy.Load());
  EXPECT_EQ(copy.GetLastLitter().birth, m_clock.Now());
  EXPECT_EQ(copy.GetLastLitter().mother, "b");

  // Sanitation, no babies, a house, no floors: the file of a room that
  // never bred, and the same bytes with a cut or garbled tail.
  const std::string tail = saved.substr(saved.size() - 4 - 2);
  const std::string old = saved.substr(0, saved.size() - tail.size());
  struct FileCase {
    const char* what;
    std::string bytes;
    bool damaged;
    bool litterRead;
  } const files[] = {
      {"written before the litter was kept", old, false, false},
      {"cut inside the litter", old + tail.substr(0, 3), true, false},
      {"a mother who is no folder", old + tail.substr(0, 4) + std::string("\x01?"), true, false},
      {"bytes after the litter", saved + "x", true, true},
  };
  for (const FileCase& f : files) {
    WriteBytes(path, f.bytes);
    m_messages.ClearLog();
    CRoom read(3);
    EXPECT_TRUE(read.Load()) << f.what;
    EXPECT_EQ(read.GetLastLitter().mother, f.litterRead ? "b" : "") << f.what;
    EXPECT_EQ(m_messages.Log().size(), f.damaged ? 1u : 0u) << f.what;
    EXPECT_NE(read.GetGrid().GetObjectAt(0, 0, 0), nullptr) << f.what << ": the house is read";
  }
}

// Coats of many babies of one pair.
class BabyCoatTest : public LifeTest {
 protected:
  std::set<int> CoatsOf(int coatA, int intimacyA, int coatB, int intimacyB, int babies = 300) {
    CRoom room(0);
    AddHamster(room, 1, "a", coatA).SetIntimacy(intimacyA);
    AddHamster(room, 0, "b", coatB).SetIntimacy(intimacyB);
    std::set<int> coats;
    for (int i = 0; i < babies; ++i) room.MakeBaby();
    for (int i = 0; i < room.GetBabyCount(); ++i) coats.insert(room.GetBaby(i)->coat);
    EXPECT_EQ(room.GetBabyCount(), babies);
    return coats;
  }
};

TEST_F(BabyCoatTest, ChildTextureGivesTheParentsCoatsAndTheNextRarerOneForCloseParents) {
  struct CoatCase {
    int coatA, intimacyA, coatB, intimacyB;
    std::set<int> coats;
  };
  const CoatCase cases[] = {
      {0, 0, 0, 0, {0}},              // nobody close: the parents' coat
      {0, 50, 1, 50, {0, 1}},         // at the threshold (50 for e) is not above it
      {0, 51, 1, 0, {0, 1, 2}},       // one close e parent may pass on d
      {1, 51, 1, 51, {1, 3}},         // coat 1 shares coat 0's row and steps to 3
      {4, 71, 6, 80, {4, 6}},         // c steps above 70; b needs above 80
      {6, 81, 6, 0, {6, 8}},
      {8, 100, 9, 100, {8, 9}},       // no coat above the highest
  };
  for (const CoatCase& c : cases) {
    std::set<int> expected = c.coats;
    EXPECT_EQ(CoatsOf(c.coatA, c.intimacyA, c.coatB, c.intimacyB), expected)
        << c.coatA << "/" << c.intimacyA << " " << c.coatB << "/" << c.intimacyB;
  }
}

TEST_F(BabyCoatTest, TheShopLevelRisesToTheRarestCoatBorn) {
  g_nShopLevel = 3;
  CoatsOf(0, 0, 1, 0, 20);
  EXPECT_EQ(g_nShopLevel, 3);
  CoatsOf(6, 81, 6, 81, 200);
  EXPECT_EQ(g_nShopLevel, 8);
}

class WeightlessCoatTest : public BabyCoatTest {
 protected:
  void WriteLifeTables() const override {
    LifeTest::WriteLifeTables();
    WriteTable("ChildTexture", {"letter,coats,weight,next", "a,8-9,0,0", "b,6-7,0,0", "c,4-5,0,0", "d,2-3,0,0",
                                "e,0-1,0,0"});
  }
};

TEST_F(WeightlessCoatTest, WithoutWeightsABabyTakesAParentsCoat) {
  EXPECT_EQ(CoatsOf(2, 100, 7, 100, 100), (std::set<int>{2, 7}));
}

TEST_F(LifeTest, TextureNameGivesTheCoatsLetterAndANumberFromItsRow) {
  struct StemCase {
    int coat;
    std::set<std::string> stems;
  };
  const StemCase cases[] = {
      {0, {"e1", "e2", "e3"}}, {1, {"e4", "e5", "e6"}}, {4, {"c1", "c2", "c3"}},
      {5, {"c4", "c5", "c6"}}, {8, {"a1", "a2", "a3"}}, {9, {"a4", "a5", "a6"}},
      {10, {"0"}},             {-1, {"0"}},
  };
  for (const StemCase& c : cases) {
    std::set<std::string> stems;
    for (int i = 0; i < 200; ++i) stems.insert(TextureName(c.coat));
    EXPECT_EQ(stems, c.stems) << c.coat;
  }
}

TEST_F(LifeTest, TextureNameWithoutItsTableGivesThePlainCoat) {
  std::filesystem::remove(Path("dat/Texture.qd"));
  EXPECT_EQ(TextureName(4), "0");
}

}  // namespace
