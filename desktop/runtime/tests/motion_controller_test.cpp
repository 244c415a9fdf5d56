// The state machine on a scripted run: steps, next states, blends, requests,
// events, rolls and the walking area.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "loaded_character.h"
#include "platform/core/random.h"

namespace {

// Builds motion files from short text entries, loads them into the real state machine through
// LoadedCharacter, and steps it a known number of times to see which entry and frame it reaches.
// Entry and kStill supply the text, the fixture's Load adds the header line, and Steps runs single
// steps, so motion lengths can be counted out: at one frame a step, stand takes 40 steps and walk
// 20. Where chance matters, SeedRolling fixes the first draw.
constexpr double kPi = std::numbers::pi;

// An entry of `motion` with its movement and the sections in `extra`.
std::string Entry(const std::string& name, const std::string& motion, const std::string& parameter,
                  const std::string& extra)
{
    // parameter and extra must bring their own tabs and line ends, as kStill does; several entries
    // are joined by plain concatenation.
    return name + "\n\t[tra]\n\t\t" + motion + "\n\t[parameter]\n" + parameter + extra;
}

// Speed 0 at both ends, no turn, and one frame per step.
const std::string kStill = "\t\t0 0\n\t\t0 0 0\n\t\t1\n";

// The seed whose first draw of the program's generator gives `roll` mod 100.
std::uint32_t SeedRolling(int roll)
{
    // roll must lie in 0 to 99, or the search has no end. A local generator is used, so the
    // program's own is not advanced.
    for (std::uint32_t seed = 1;; ++seed)
        if (platform::Random(seed).Next() % 100 == roll) return seed;
}

class MotionControllerTest : public ::testing::Test {
protected:
    // A failed assertion here leaves only this helper; the calling test goes on.
    void Load(const std::string& text) { ASSERT_TRUE(m_loaded.Load("#main 1 0\n" + text)) << m_loaded.Messages().size(); }
    void Steps(int count)
    {
        Desktop().frameStep = 1;
        for (int i = 0; i < count; ++i) ASSERT_TRUE(m_controller.Step());
    }
    std::string Current() const { return m_controller.CurrentEntry()->m_name; }

    LoadedCharacter m_loaded;
    CMotionController& m_controller = m_loaded.controller;
};

TEST_F(MotionControllerTest, FrameStepStepsPerTick)
{
    Load(Entry("acST", "slide", "\t\t1 1\n\t\t0.01 0.01 0\n\t\t1\n", "\t[nextstate]\n\t\tacST\n"));
    Desktop().frameStep = 5;
    const double x = m_controller.X(), heading = m_controller.Heading();
    ASSERT_TRUE(m_controller.Step());
    EXPECT_DOUBLE_EQ(m_controller.Frame(), 5.0);
    EXPECT_NEAR(m_controller.Heading(), heading + 0.05, 1e-12);
    // Speed 1 at scale 2 moves 2.5 x 2 pixels a step, mostly to the right.
    EXPECT_GT(m_controller.X() - x, 24.0);
    // Five steps of 5 pixels make a path of 25, and the turn keeps its horizontal part below that.
    EXPECT_LT(m_controller.X() - x, 25.0);
}

TEST_F(MotionControllerTest, SpeedRunsLinearlyOverTheMotion)
{
    // 41 frames at 2 frames a step: the entry ends after 20 steps.
    Load(Entry("acST", "slide", "\t\t1 3\n\t\t0 0 0\n\t\t2\n", "\t[nextstate]\n\t\tac16\n") +
         Entry("ac16", "stand", kStill, "\t[nextstate]\n\t\tac16\n"));
    Steps(10);
    EXPECT_EQ(Current(), "acST");
    // Frame 20 is halfway to the last frame, 40, so the speed is halfway from 1 to 3.
    EXPECT_DOUBLE_EQ(m_controller.Speed(), 2.0);
    Steps(9);
    EXPECT_EQ(Current(), "acST");
    Steps(1);
    EXPECT_EQ(Current(), "ac16");
    EXPECT_DOUBLE_EQ(m_controller.Frame(), 0.0);
}

TEST_F(MotionControllerTest, NextStateDrawFollowsTheWeights)
{
    Load(Entry("acST", "stand", kStill, "\t[nextstate]\n\t\tac16 0.25\n\t\tac10 0.75\n") +
         Entry("ac16", "stand", kStill, "\t[nextstate]\n\t\tac16\n") +
         Entry("ac10", "stand", kStill, "\t[nextstate]\n\t\tac10\n"));
    const CMotionEntry* start = m_controller.FindEntry("acST");
    // Choices in name order: ac10 takes 0..74, ac16 75..99.
    EXPECT_EQ(start->PickNextState(74)->entry->m_name, "ac10");
    // The roll is taken modulo 100: 175 counts as 75, the first value of ac16's share.
    EXPECT_EQ(start->PickNextState(175)->entry->m_name, "ac16");
    EXPECT_EQ(start->PickNextState(99)->entry->m_name, "ac16");
    // 80 falls in ac16's share. Only the first draw is fixed, so the seed is set right before the
    // steps that lead to it.
    platform::SeedRand(SeedRolling(80));
    Steps(40);
    EXPECT_EQ(Current(), "ac16");
}

TEST_F(MotionControllerTest, EntryWithoutNextStatesStartsAgain)
{
    Load(Entry("acST", "stand", kStill, ""));
    Steps(39);
    EXPECT_DOUBLE_EQ(m_controller.Frame(), 39.0);
    Steps(1);
    EXPECT_EQ(Current(), "acST");
    EXPECT_DOUBLE_EQ(m_controller.Frame(), 0.0);
}

TEST_F(MotionControllerTest, BlendIntoTheNextState)
{
    // A next state of frame 4 blends for 12 frames into the target at frame 0.
    Load(Entry("acST", "stand", kStill, "\t[nextstate]\n\t\tac16 1 4\n") +
         Entry("ac16", "walk", "\t\t2 2\n\t\t0 0 0\n\t\t1\n", "\t[nextstate]\n\t\tac16\n"));
    Steps(40);
    EXPECT_EQ(Current(), kInterpolationEntry);
    // Twelve frames are numbered 0 to 11, so the eleventh step reaches the last one and lands in
    // the target.
    EXPECT_EQ(m_controller.Interpolation().LastFrame(), 11);
    EXPECT_DOUBLE_EQ(m_controller.Interpolation().m_dSpeedEnd, 2.0);
    Steps(10);
    EXPECT_EQ(Current(), kInterpolationEntry);
    Steps(1);
    EXPECT_EQ(Current(), "ac16");
    EXPECT_DOUBLE_EQ(m_controller.Frame(), 0.0);
}

TEST_F(MotionControllerTest, PlusBlendLandsWhereItsFramesLead)
{
    // From frame 30 into a target of last frame 20 over 12 frames: frame 2.
    Load(Entry("acST", "stand", kStill, "\t[nextstate]\n\t\tacST\n\t[autoaction]\n\t\tac16 1 +4\n") +
         Entry("ac16", "walk", kStill, "\t[nextstate]\n\t\tac16\n"));
    Steps(30);
    m_controller.RequestAutoAction("ac16", 0);
    EXPECT_EQ(Current(), kInterpolationEntry);
    // 30 + 12 = 42, and two rounds of the target's 20 frames taken off leave 2.
    EXPECT_DOUBLE_EQ(m_controller.Interpolation().m_dLandingFrame, 2.0);
    Steps(11);
    EXPECT_EQ(Current(), "ac16");
    EXPECT_DOUBLE_EQ(m_controller.Frame(), 2.0);
    // A second auto action waits for the next motion.
    m_controller.RequestAutoAction("ac16", 0);
    EXPECT_EQ(Current(), "ac16");
}

TEST_F(MotionControllerTest, RequestsThroughTransitions)
{
    // A transition line gives the requested action, its blend value and, if present, the entry to
    // go through: ac11 is asked for by way of ac10, ac16 directly.
    Load(Entry("acST", "stand", kStill, "\t[nextstate]\n\t\tacST\n\t[transition]\n\t\tac11 2 ac10\n\t\tac16 0\n") +
         Entry("ac16", "walk", kStill, "\t[nextstate]\n\t\tac16\n") +
         Entry("ac10", "walk", kStill, "\t[nextstate]\n\t\tac10\n") +
         Entry("ac11", "walk", kStill, "\t[nextstate]\n\t\tac11\n"));
    // A direct transition at the motion's end.
    m_controller.RequestMotion("ac16", 0);
    Steps(39);
    EXPECT_EQ(Current(), "acST");
    Steps(1);
    EXPECT_EQ(Current(), "ac16");
    EXPECT_TRUE(m_controller.RequestedAction().empty());
    // A request the entry has no transition for goes with the next entry.
    m_controller.RequestMotion("ac10", 0);
    Steps(20);
    EXPECT_EQ(Current(), "ac16");
    EXPECT_TRUE(m_controller.RequestedAction().empty());

    // A transition with frames blends from where the motion ended, into its via entry.
    m_controller.ForceMotion("acST", 0);
    m_controller.RequestMotion("ac11", 0);
    Steps(40);
    EXPECT_EQ(Current(), kInterpolationEntry);
    // A value of 2 makes 6 frames, 0 to 5, as 4 makes 12 in the blend tests: three frames for each
    // unit.
    EXPECT_EQ(m_controller.Interpolation().LastFrame(), 5);
    EXPECT_EQ(m_controller.Interpolation().m_nextStates.begin()->second.entry->m_name, "ac10");
    Steps(5);
    EXPECT_EQ(Current(), "ac10");
}

TEST_F(MotionControllerTest, InterchangeableEntrySwitchesAtOnce)
{
    Load(Entry("acST", "stand", kStill, "\t[nextstate]\n\t\tacST\n\t[transition]\n\t\tac16 0\n\t[interchangeable]\n") +
         Entry("ac16", "walk", kStill, "\t[nextstate]\n\t\tac16\n"));
    Steps(3);
    m_controller.RequestMotion("ac16", 0.5);
    // No step ran since the request, and only three of the motion's 40 had, so the switch cannot
    // come from its end. The request stays set, unlike after a change at the end of a motion.
    EXPECT_EQ(Current(), "ac16");
    EXPECT_EQ(m_controller.RequestedAction(), "ac16");
}

TEST_F(MotionControllerTest, RequestHoppingForeverIsFatal)
{
    // X exists, but acST sends the request to ac16 and ac16 sends it back to acST, so the hops
    // cannot end.
    Load(Entry("acST", "short", kStill, "\t[nextstate]\n\t\tacST\n\t[transition]\n\t\tX 0 ac16\n") +
         Entry("ac16", "short", kStill, "\t[nextstate]\n\t\tac16\n\t[transition]\n\t\tX 0 acST\n") +
         Entry("X", "short", kStill, "\t[nextstate]\n\t\tX\n"));
    Desktop().frameStep = 1;
    bool alive = true;
    for (int tick = 0; tick < 100 && alive; ++tick) {
        m_controller.RequestMotion("X", 0);  // the behaviours renew it every tick
        alive = m_controller.Step();
    }
    EXPECT_FALSE(alive);
    EXPECT_EQ(Desktop().exitActionFlag, 0);
    ASSERT_EQ(m_loaded.Messages().size(), 1u);
    EXPECT_EQ(m_loaded.Messages()[0], "要求されたアクション[X]が[TRA]内に見つからず、無限ループに入りました。\n");
}

TEST_F(MotionControllerTest, TricksWaitingForTheUnreachableIsFatal)
{
    struct Tricks final : MotionObserver {
        void EntryEnded(const std::string& name) override { ended.push_back(name); }
        // With this behaviour reported, a request the entry has no transition for is fatal; in
        // RequestsThroughTransitions, without an observer, such a request is just dropped.
        std::string CurrentBehaviorName() const override { return "tricks"; }
        std::vector<std::string> ended;
    } tricks;
    Load(Entry("acST", "short", kStill, "\t[nextstate]\n\t\tacST\n"));
    m_controller.SetObserver(&tricks);
    m_controller.RequestMotion("nowhere", 0);
    // Four steps a tick, enough for the short motion to end within the first tick.
    Desktop().frameStep = 4;
    EXPECT_FALSE(m_controller.Step());
    EXPECT_EQ(tricks.ended, std::vector<std::string>{"acST"});
    ASSERT_EQ(m_loaded.Messages().size(), 1u);
    EXPECT_EQ(m_loaded.Messages()[0], "[acST]が[nowhere]を要求していますが、[TRA]内に見つかりません。\n");
    EXPECT_EQ(Desktop().exitActionFlag, 0);
}

TEST_F(MotionControllerTest, EventsFireInTheTickThatPassesThem)
{
    Load(Entry("acST", "stand", kStill, "\t[nextstate]\n\t\tacST\n\t[sound]\n\t\t8 squeak\n\t\t3 squeak\n"
                                        "\t[PlugIn]\n\t\tkey Poll 7\n\t\t7 ac16\n") +
         Entry("ac16", "stand", kStill, "\t[nextstate]\n\t\tac16\n"));
    Desktop().frameStep = 5;
    ASSERT_TRUE(m_controller.Step());
    // The plug-in's answer 7 maps to ac16: asked for as a plug-in's request.
    EXPECT_EQ(m_loaded.character.log, std::vector<std::string>{"plug-in key"});
    EXPECT_EQ(Desktop().requestedAction, "ac16");
    EXPECT_EQ(Desktop().lastChar, 1);
}

TEST_F(MotionControllerTest, TipGroupSharesOneRoll)
{
    const std::string tips = "\t[nextstate]\n\t\tacST\n\t[tip]\n\t\tbubble 0 0 10 20 0.3\n\t\theart 0 0 10 20 0.7\n";
    for (const auto& [roll, shown] : {std::pair{30, "bubble"}, std::pair{31, "heart"}}) {
        SCOPED_TRACE(roll);
        Load(Entry("acST", "stand", kStill, tips) + Entry("ac16", "stand", kStill, "\t[nextstate]\n\t\tac16\n"));
        // Seeded after loading, so that the first draw is the tip's roll. 30 still shows bubble
        // and 31 heart, so a chance of 0.3 covers 0 to 30, one value more than a next-state weight
        // would.
        platform::SeedRand(SeedRolling(roll));
        Steps(10);
        EXPECT_EQ(m_loaded.character.eventTip, m_loaded.library.Tip(shown));
        // -2 marks a roll already used up, -1 one not drawn yet.
        EXPECT_EQ(m_controller.Rolls().tip, -2);
        // A change of entry takes the tip away and starts the rolls afresh.
        m_controller.ForceMotion("ac16", 0);
        EXPECT_EQ(m_loaded.character.eventTip, nullptr);
        EXPECT_EQ(m_controller.Rolls().tip, -1);
    }
}

TEST_F(MotionControllerTest, TurnsTowardTheEntryAngle)
{
    Load(Entry("acST", "stand", kStill, "\t[nextstate]\n\t\tacST\n\t[angle]\n\t\t170 R\n"));
    m_controller.SetHeading(10 * kPi / 180);
    m_controller.ForceMotion("acST", 0);
    for (int tick = 0; tick < 10; ++tick) {
        m_controller.ApplyHeading();
        // The result is unused: the call is for its effect on the heading, which has to read 350
        // degrees, not -10, for the comparison below.
        m_controller.TargetGeometry(0, 0);  // the mouse sensor's normalisation
    }
    EXPECT_NEAR(m_controller.Heading(), 350 * kPi / 180, 5 * kPi / 180);
}

TEST_F(MotionControllerTest, StaysInsideTheWalkingArea)
{
    // Speed 30 covers 30 x 2.5 x 2 = 150 pixels a step, while the area leaves x only 20 to 280 and
    // y 10 to 190, so the limits are soon met.
    Load(Entry("acST", "stand", "\t\t30 30\n\t\t0.3 0.3 0\n\t\t1\n", "\t[nextstate]\n\t\tacST\n"));
    Desktop().areaWidth = 300;
    Desktop().areaHeight = 200;
    const double s = Desktop().scale;
    Desktop().frameStep = 1;
    for (int i = 0; i < 500; ++i) {
        ASSERT_TRUE(m_controller.Step());
        ASSERT_GE(m_controller.X(), 10 * s);
        ASSERT_LE(m_controller.X(), 300 - 10 * s);
        ASSERT_GE(m_controller.Y(), 5 * s);
        ASSERT_LE(m_controller.Y(), 200 - 5 * s);
    }
}

TEST_F(MotionControllerTest, TargetGeometry)
{
    Load(Entry("acST", "stand", kStill, "\t[nextstate]\n\t\tacST\n"));
    m_controller.SetPosition(100, 100);
    m_controller.SetHeading(kPi / 2);  // facing right
    const TargetGeometryResult right = m_controller.TargetGeometry(160, 100);
    EXPECT_DOUBLE_EQ(right.dx, 60);
    EXPECT_DOUBLE_EQ(right.distance, 30);  // at scale 2
    EXPECT_NEAR(right.relativeAngle, 0, 1e-12);
    // 60 pixels up count as 100, though 60 to the right counted as 60: rows stand for more ground
    // than columns. Up is heading 0, so for a character facing right it lies at minus a quarter
    // turn.
    const TargetGeometryResult above = m_controller.TargetGeometry(100, 40);
    EXPECT_DOUBLE_EQ(above.dy, -100);
    EXPECT_NEAR(above.relativeAngle, -kPi / 2, 1e-12);
}

}  // namespace
