/*
 * Runs cleaning, refilling, walks and returns on the fixture's cages and checks the outcome
 * together with its effects on records, stock, messages and files. The object catalogue and the
 * walking hamster are globals, so the state each test starts from matters. A window channel stands
 * in for the desktop program; counting its closes also empties it, so each count covers only what
 * arrived since the last one.
 */
#include <gtest/gtest.h>

#include <optional>

#include "game/rules/care_commands.h"
#include "pet/object_catalogue.h"
#include "pet/string_table.h"
#include "platform/core/clock.h"
#include "platform/core/program_names.h"
#include "platform/core/tests/scoped_environment.h"
#include "platform/core/tests/temp_folder.h"
#include "platform/core/window_channel.h"
#include "rules_fixture.h"

namespace {

class CareCommandsTest : public RulesTest {
 protected:
  void SetUp() override {
    RulesTest::SetUp();
    // A catalogue of the seeds alone.
    g_ObjectTypes = {};
    // Gives the seeds a catalogue entry, so that the tests can set and read their stock.
    g_ObjectTypes[0].m_nClass = kFoodClass;
    g_ObjectTypes[0].m_nType = kSunflowerSeedType;
  }
  void TearDown() override {
    g_ObjectTypes = {};
    RulesTest::TearDown();
  }

  // The closes the desktop program has been sent so far.
  int Closes() { return static_cast<int>(m_desktop.TakeCommands().size()); }

  // A runtime folder of the test's own, so no other program hears the close.
  TempFolder m_runtime;
  // Member order matters: the folder must exist before the variable names it, and the variable
  // must be set before the channel below is constructed.
  ScopedEnvironment m_xdg{"XDG_RUNTIME_DIR", m_runtime.Path().c_str()};
  platform::WindowChannel m_desktop{platform::kDesktopWindowTitle, {platform::WindowCommand::Close}};
};

TEST_F(CareCommandsTest, CleaningChangesTheCageOnceHoweverManyHamstersLiveInIt) {
  CHamsterRecord& first = AddHamster(Room(3), 1, "a");
  CHamsterRecord& second = AddHamster(Room(3), 0, "b");
  Room(3).SetSanitation(20);
  EXPECT_TRUE(CleanRoom(Room(3), m_events));
  // One cleaning adds 40; applying it to the cage once per hamster would give 100. Both hamsters
  // still lose 5 stress.
  EXPECT_EQ(Room(3).GetSanitation(), 60);
  EXPECT_EQ(first.GetStress(), 45);
  EXPECT_EQ(second.GetStress(), 45);

  // The hamster of slot 1 alone still cleans the cage.
  Room(3).TakeHamster(0);
  Room(3).SetSanitation(20);
  EXPECT_TRUE(CleanRoom(Room(3), m_events));
  EXPECT_EQ(Room(3).GetSanitation(), 60);

  // An empty cage is not cleaned at all.
  Room(5).SetSanitation(20);
  EXPECT_FALSE(CleanRoom(Room(5), m_events));
  EXPECT_EQ(Room(5).GetSanitation(), 20);
}

TEST_F(CareCommandsTest, RefillIsAllOrNothingAndEachHamsterCountsForTheCage) {
  CHamsterRecord& first = AddHamster(Room(1), 1, "a");
  AddHamster(Room(1), 0, "b");
  CRoomObject* full = Place(Room(1), kFoodTrayType, 0, 0, 0, 4);
  CRoomObject* empty1 = Place(Room(1), kFoodTrayType, 1, 0, 0, 0);
  CRoomObject* empty2 = Place(Room(1), kFoodTrayType, 2, 0, 0, 0);
  // Set by hand so that the refill can be seen to clear it.
  empty1->m_bEmptyModel = true;
  Room(1).SetSanitation(50);

  // One seed for two empty trays: neither is filled and the seed is kept.
  SetObjectStock(kSunflowerSeedType, 1);
  EXPECT_EQ(RefillFoodTrays(Room(1), m_events), RefillOutcome::NoSeeds);
  EXPECT_EQ(ShownTexts(), std::vector<std::string>{"沒有葵瓜子了，請到商店購買。"});
  EXPECT_TRUE(empty1->IsEmpty());
  EXPECT_TRUE(empty2->IsEmpty());
  EXPECT_EQ(GetObjectStock(kSunflowerSeedType), 1);
  EXPECT_EQ(first.GetHunger(), 50);
  EXPECT_EQ(Room(1).GetSanitation(), 50);

  SetObjectStock(kSunflowerSeedType, 3);
  EXPECT_EQ(RefillFoodTrays(Room(1), m_events), RefillOutcome::Refilled);
  // Two trays use two of the three seeds, and the tray that still had food uses none.
  EXPECT_EQ(GetObjectStock(kSunflowerSeedType), 1);
  EXPECT_EQ(empty1->m_nFood, kFullTrayFood);
  EXPECT_EQ(empty2->m_nFood, kFullTrayFood);
  EXPECT_FALSE(empty1->m_bEmptyModel);
  EXPECT_EQ(full->m_nFood, 4);
  // Hunger rises by 30 once, not once per tray, while the cage loses 3 for each of the two
  // hamsters: 50 to 44.
  EXPECT_EQ(first.GetHunger(), 80);
  EXPECT_EQ(Room(1).GetSanitation(), 44);

  // Nothing empty: nothing happens and nothing is said.
  m_messages.ClearLog();
  EXPECT_EQ(RefillFoodTrays(Room(1), m_events), RefillOutcome::NothingEmpty);
  EXPECT_EQ(GetObjectStock(kSunflowerSeedType), 1);
  EXPECT_EQ(first.GetHunger(), 80);
  EXPECT_TRUE(ShownTexts().empty());
}

TEST_F(CareCommandsTest, RefillWithoutATrayOrWithoutHamstersDoesNothing) {
  SetObjectStock(kSunflowerSeedType, 5);
  // The tray is empty and seeds are in stock, so only the lack of a hamster stops this refill, and
  // it does so without a message.
  Place(Room(6), kFoodTrayType, 1, 1, 0, 0);
  EXPECT_EQ(RefillFoodTrays(Room(6), m_events), RefillOutcome::NoHamster);
  EXPECT_TRUE(ShownTexts().empty());

  AddHamster(Room(2), 1, "a");
  EXPECT_EQ(RefillFoodTrays(Room(2), m_events), RefillOutcome::NoTray);
  EXPECT_EQ(ShownTexts(), std::vector<std::string>{StringTableText(2202)});
  EXPECT_EQ(GetObjectStock(kSunflowerSeedType), 5);
}

TEST_F(CareCommandsTest, AWalkIsRefusedWhileAnotherHamsterIsOut) {
  AddHamster(Room(0), 1, "a");
  CHamsterRecord& walker = AddHamster(Room(4), 0, "b");
  ASSERT_EQ(StartWalk(Room(4), 0, m_events), WalkOutcome::Started);
  // The same address shows that the figure itself was handed over, not a copy, so `walker` stays
  // valid during the walk.
  EXPECT_EQ(&g_pWalkingHamster->GetRecord(), &walker);
  EXPECT_EQ(walker.GetMotion(), 70);
  EXPECT_EQ(m_processes.Log().size(), 1u);

  EXPECT_EQ(StartWalk(Room(0), 0, m_events), WalkOutcome::AnotherOut);
  EXPECT_EQ(ShownTexts(), std::vector<std::string>{StringTableText(2252)});
  EXPECT_EQ(Room(0).GetHamsterCount(), 1);
  EXPECT_EQ(m_processes.Log().size(), 1u);

  // The empty slot is reported even though another hamster is out, so that check comes first.
  EXPECT_EQ(StartWalk(Room(0), 1, m_events), WalkOutcome::NoHamster);
}

TEST_F(CareCommandsTest, AWalkTheCageRefusesAppliesNoEvent) {
  CHamsterRecord& record = AddHamster(Room(4), 0, "a");
  // Without this path the cage refuses the walk. Motion must then stay at 50, since the event
  // belongs only to a walk that started.
  std::filesystem::remove(Path("sl/pip"));
  EXPECT_EQ(StartWalk(Room(4), 0, m_events), WalkOutcome::Refused);
  EXPECT_EQ(Room(4).GetHamsterCount(), 1);
  EXPECT_EQ(record.GetMotion(), 50);
  EXPECT_FALSE(g_pWalkingHamster);
}

TEST_F(CareCommandsTest, AReturnIntoAnEmptyCageIsAtOnce) {
  AddHamster(Room(4), 0, "a");
  ASSERT_EQ(StartWalk(Room(4), 0, m_events), WalkOutcome::Started);
  // Drops the calls made by the start of the walk, so that the count below covers the return
  // alone.
  m_ui.calls.clear();

  // Only the cage it came from can call it back.
  EXPECT_EQ(ReturnWalkingHamster(Room(2)), ReturnOutcome::NoneOut);
  EXPECT_EQ(Closes(), 0);

  EXPECT_EQ(ReturnWalkingHamster(Room(4)), ReturnOutcome::BackNow);
  EXPECT_EQ(Room(4).GetHamsterCount(), 1);
  EXPECT_FALSE(g_pWalkingHamster);
  EXPECT_EQ(g_nWalkingCage, -1);
  EXPECT_EQ(Closes(), 1);
  EXPECT_EQ(ReadBytes("sl/data/figure.t"), "the default coat");
  EXPECT_EQ(m_ui.Count("cage 4"), 1);

  // With nobody out any more, a second call sends no further close.
  EXPECT_EQ(ReturnWalkingHamster(Room(4)), ReturnOutcome::NoneOut);
  EXPECT_EQ(Closes(), 0);
}

TEST_F(CareCommandsTest, AReturnIntoACageWithAHamsterWaitsForItsMotion) {
  AddHamster(Room(4), 1, "a");
  AddHamster(Room(4), 0, "b");
  ASSERT_EQ(StartWalk(Room(4), 1, m_events), WalkOutcome::Started);

  // The hamster in slot 0 is at home, so the walker stays in the global for now, yet the close is
  // sent and the default coat restored at once.
  EXPECT_EQ(ReturnWalkingHamster(Room(4)), ReturnOutcome::Pending);
  EXPECT_TRUE(Room(4).m_bReturnPending);
  EXPECT_TRUE(g_pWalkingHamster);
  EXPECT_EQ(Closes(), 1);
  EXPECT_EQ(ReadBytes("sl/data/figure.t"), "the default coat");

  // Pressing again changes nothing.
  EXPECT_EQ(ReturnWalkingHamster(Room(4)), ReturnOutcome::AlreadyPending);
  EXPECT_EQ(Closes(), 0);

  // The cage's own hamster leaves; the walker need wait no longer, and takes
  // the slot it left.
  Room(4).TakeHamster(0);
  EXPECT_FALSE(g_pWalkingHamster);
  // GetHamster counts slots from 1, while StartWalk and TakeHamster count from 0, so 2 is the slot
  // the walker left.
  ASSERT_NE(Room(4).GetHamster(2), nullptr);
  EXPECT_EQ(Room(4).GetHamster(2)->GetRecord().GetFolder(), "b");
}

TEST_F(CareCommandsTest, AWalkEndedAtExitGivesTheDesktopProgramTimeBeforeAndAfterItHearsTheClose) {
  platform::TestClock clock;
  platform::SetProgramClock(&clock);
  struct Case {
    std::uint32_t wait;
    bool listening;
    std::uint64_t slept;
  };
  // The wait comes once before the close and again only if somebody heard it: 1000 gives 2000 with
  // a listener and 1000 without, and 0 gives no sleep.
  for (const Case& c : {Case{0, true, 0}, Case{1000, true, 2000}, Case{1000, false, 1000}}) {
    SCOPED_TRACE(c.wait);
    SCOPED_TRACE(c.listening);
    TempFolder elsewhere;
    std::optional<ScopedEnvironment> unheard;
    // Sends the close to another folder, where m_desktop does not hear it. `elsewhere` is declared
    // first so that it outlives the variable naming it.
    if (!c.listening) unheard.emplace("XDG_RUNTIME_DIR", elsewhere.Path().c_str());
    // Written anew for each case, because the previous one left the default coat in place.
    WriteBytes("sl/data/figure.t", "the walking hamster's coat");
    // The clock's total runs on through all the cases, so only the difference counts.
    const std::uint64_t before = clock.SleptMilliseconds();
    EndDesktopWalk(c.wait);
    EXPECT_EQ(clock.SleptMilliseconds() - before, c.slept);
    EXPECT_EQ(ReadBytes("sl/data/figure.t"), "the default coat");
    EXPECT_EQ(Closes(), c.listening ? 1 : 0);
  }
  // The clock is a local of this test; leaving it installed would leave a dangling pointer behind.
  platform::SetProgramClock(nullptr);
}

}  // namespace
