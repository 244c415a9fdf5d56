/*
 * Runs GiveSnack against a small food table and reads back what it changed. The fixture fills the
 * first entries of the global g_ObjectTypes with consecutive snack types. Each test then sets a
 * stock and gives a snack, and compares the stock, the calls recorded in m_ui and, where a real
 * feed callback is passed, the hamster's and the room's values.
 */
#include <gtest/gtest.h>

#include "game/rules/snack.h"
#include "pet/object_catalogue.h"
#include "rules_fixture.h"

namespace {

class SnackTest : public RulesTest {
 protected:
  void SetUp() override {
    RulesTest::SetUp();
    // The table is global, so it is emptied before filling and again in TearDown; no entry passes
    // from one test to the next.
    g_ObjectTypes = {};
    for (int i = 0; i < kSnackCount; ++i) {
      ObjectTypeEntry& food = g_ObjectTypes[static_cast<std::size_t>(i)];
      food.m_nClass = kFoodClass;
      food.m_nType = kFirstSnackType + i;
      food.m_strFolder = ".\\3d\\object\\food\\";
    }
  }
  void TearDown() override {
    g_ObjectTypes = {};
    RulesTest::TearDown();
  }
};

TEST_F(SnackTest, ASnackUsesItsStockPlaysItsSceneAndFeedsOnce) {
  CHamsterRecord& hamster = AddHamster(Room(0), 1, "a");
  Room(0).SetSanitation(50);
  SetObjectStock(104, 1);
  const int hunger = hamster.GetHunger(), intimacy = hamster.GetIntimacy();
  const auto feed = [&] { m_events.ApplyEvent(CareEvent::Snack, hamster, Room(0), false); };
  EXPECT_TRUE(GiveSnack(104, "c3", feed));
  // The last digit of type 104 shows in the names: sound f_4.wav and picture food4.
  EXPECT_EQ(m_ui.Count("scene 2000 f_4.wav food4"), 1);
  EXPECT_EQ(m_ui.Count("worn food4_mask eater eater_c3"), 1) << "the scene shows the hamster's own coat";
  EXPECT_EQ(GetObjectStock(104), 0);
  EXPECT_EQ(hamster.GetHunger(), hunger + 10);
  EXPECT_EQ(hamster.GetIntimacy(), intimacy + 5);
  EXPECT_EQ(Room(0).GetSanitation(), 48) << "the snack's sanitation delta";

  // The one snack is used up, so this call must fail without running feed; a second run would make
  // hunger +20.
  EXPECT_FALSE(GiveSnack(104, "c3", feed));
  EXPECT_EQ(ShownTexts(), std::vector<std::string>{"沒有點心了，請到商店購買。"});
  EXPECT_EQ(m_ui.Count("scene 2000 f_4.wav food4"), 1) << "no scene without stock";
  EXPECT_EQ(GetObjectStock(104), 0);
  EXPECT_EQ(hamster.GetHunger(), hunger + 10);
}

TEST_F(SnackTest, AStemThatIsNoneOfTheGamesShowsThePaintedCoat) {
  SetObjectStock(101, 4);
  for (const char* coat : {"", "..\\x", "c3/../a", "zz"}) {
    EXPECT_TRUE(GiveSnack(101, coat, [] {})) << coat;
  }
  EXPECT_EQ(m_ui.Count("scene 2000 f_1.wav food1"), 4);
  // rfind with position 0 matches only at the start of the string, so no recorded call may begin
  // with "worn".
  for (const std::string& call : m_ui.calls) EXPECT_NE(call.rfind("worn", 0), 0u) << call;
}

}  // namespace
