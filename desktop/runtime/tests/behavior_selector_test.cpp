// The sensors and the behaviour selector: the scores on a table of sensor
// states, what the winner asks of the state machine, and how a trick starts
// and ends.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "desktop/runtime/behavior_selector.h"
#include "desktop/runtime/desktop_state.h"
#include "desktop/runtime/sensors.h"
#include "loaded_character.h"
#include "platform/core/clock.h"

namespace {

constexpr double kPi = std::numbers::pi;

// The entry plays "stand" and names itself as its next state, so it repeats until something else
// is requested.
std::string StillEntry(const std::string& name)
{
    return name + "\n\t[tra]\n\t\tstand\n\t[parameter]\n\t\t0 0\n\t\t0 0 0\n\t\t1\n\t[nextstate]\n\t\t" + name + "\n";
}

// Gives each test a character with six self-repeating entries, a hand-driven clock and a loaded
// selector. Member order counts: the controller reference needs m_loaded, and the sensors and
// selector are built from members above them.
class BehaviorSelectorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Desktop() = DesktopState{};
        // Set before anything loads, so that times noted during loading come from the test clock.
        // TearDown takes it away again before m_clock is destroyed.
        platform::SetProgramClock(&m_clock);
        std::string text = "#main 1 0\n";
        for (const char* name : {"ac16", "ac10", "ac11", "ac14", "ac15", "acTR"}) text += StillEntry(name);
        ASSERT_TRUE(m_loaded.Load(text));
        ASSERT_TRUE(m_sensors.Load());
        ASSERT_TRUE(m_selector.Load());
    }
    void TearDown() override
    {
        platform::SetProgramClock(nullptr);
        Desktop() = DesktopState{};
    }

    // Evaluating can change a behaviour's stored score, so a caller that wants to start from the
    // same state again has to restore it.
    double Score(const char* name)
    {
        for (const auto& behavior : m_selector.Behaviors())
            if (behavior->Name() == name) return behavior->Evaluate(m_selector);
        ADD_FAILURE() << name;
        return -1;
    }

    platform::TestClock m_clock;
    LoadedCharacter m_loaded;
    CMotionController& m_controller = m_loaded.controller;
    CSensorSet m_sensors{m_controller};
    CBehaviorSelector m_selector{m_controller, m_sensors};
};

// One row: the sensor readings and scores before the evaluation, then the expected results. Stand
// scores a constant 0.001, which approach must beat to win.
struct SensorState {
    const char* what;
    int moved;
    double distance;
    double approachBefore;
    int newestChar;
    const char* request;
    double tricksBefore;
    double approach;  // the scores the behaviours give
    double tricks;
    const char* winner;
};

TEST_F(BehaviorSelectorTest, ScoresOnATableOfSensorStates)
{
    // A still cursor costs approach 0.005 per evaluation: 0.9 falls to 0.895 and still wins, while
    // 0.0055 falls to 0.0005, below stand's 0.001. Tricks at 3.0 beats even a brisk approach at
    // 1.0, but only while a request is pending.
    const SensorState cases[] = {
        {"brisk and far", 100, 300, 0, 0, "", 0, 1.0, 0, "approach"},
        {"moved 90 is not brisk", 90, 300, 0, 0, "", 0, 0.9, 0, "approach"},
        {"200 away is not far", 100, 200, 0, 0, "", 0, 0.9, 0, "approach"},
        {"a still cursor wanes", 0, 300, 0.9, 0, "", 0, 0.895, 0, "approach"},
        {"waned below stand", 0, 300, 0.0055, 0, "", 0, 0.0005, 0, "stand"},
        {"waned below zero", 0, 300, 0.002, 0, "", 0, -0.003, 0, "stand"},
        {"near the target", 100, 49.9, 0.9, 0, "", 0, 0, 0, "stand"},
        {"a pending request", 100, 300, 0, 1, "acTR", 0, 1.0, 3.0, "tricks"},
        {"stays until it ends", 100, 300, 0, 0, "acTR", 3.0, 1.0, 3.0, "tricks"},
        {"a character typed, nothing asked", 100, 300, 0, 'a', "", 0, 1.0, 0, "approach"},
        {"an action of no entry", 100, 300, 0, 1, "noSuchAction", 0, 1.0, 0, "approach"},
        {"the score without a request", 0, 300, 0.9, 0, "", 3.0, 0.895, 0, "approach"},
    };
    for (const SensorState& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(m_selector.Load());
        // The readings are written straight into the sensors; a sensor tick would replace them
        // with values taken from the desktop state.
        CMouseSensor& mouse = *m_sensors.Mouse();
        mouse.m_nSumX = c.moved;
        mouse.m_nSumY = 0;
        mouse.m_geometry.distance = c.distance;
        m_sensors.Key()->m_chars = {c.newestChar, 0, 0};
        Desktop().requestedAction = c.request;

        m_selector.Approach()->m_dScore = c.approachBefore;
        m_selector.Tricks()->m_dScore = c.tricksBefore;
        // A tolerance is needed because 0.9 - 0.005 is not exact in binary.
        EXPECT_NEAR(Score("approach"), c.approach, 1e-12);
        EXPECT_EQ(Score("stand"), 0.001);
        EXPECT_EQ(Score("tricks"), c.tricks);

        // The scoring above may have used up part of the state. Without this reset Tick would
        // evaluate a second time from there, and 0.9 would wane to 0.89 instead of 0.895.
        m_selector.Approach()->m_dScore = c.approachBefore;
        m_selector.Tricks()->m_dScore = c.tricksBefore;
        Desktop().requestedAction = c.request;
        m_selector.Tick();
        EXPECT_EQ(m_selector.GetCurrentName(), c.winner);
    }
    // An action no entry serves is dropped, not kept pending.
    EXPECT_EQ(Desktop().requestedAction, "");
}

TEST_F(BehaviorSelectorTest, RestAfterACalmOfAbout20Seconds)
{
    // Right after approach ran the calm starts again: nothing to rest from.
    m_clock.Advance(50000);
    ASSERT_TRUE(m_selector.Load());
    m_sensors.Mouse()->m_geometry.distance = 300;
    m_selector.Approach()->m_dScore = 1.0;
    m_selector.Tick();
    ASSERT_EQ(m_selector.GetCurrentName(), "approach");
    EXPECT_EQ(Score("rest"), 0.0);

    // The cursor got near: stand runs and the calm is counted from then.
    m_sensors.Mouse()->m_geometry.distance = 10;
    m_selector.Tick();
    ASSERT_EQ(m_selector.GetCurrentName(), "stand");
    // The two steps bracket the limit without fixing it: rest scores nothing at 18999 ms of calm
    // and 0.002 at 21001 ms, enough to beat stand's 0.001.
    m_clock.Advance(18999);
    // Asked many times, so that a score that varied between calls or built up with them would
    // show.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(Score("rest"), 0.0);
    m_clock.Advance(2002);
    EXPECT_EQ(Score("rest"), 0.002);
    m_selector.Tick();
    EXPECT_EQ(m_selector.GetCurrentName(), "rest");
    // Once resting it keeps at it whatever the time.
    EXPECT_EQ(Score("rest"), 0.002);
}

// One row: the motion under way, approach's score and the target's relative angle in radians and
// distance, then the motion and steering expected. A positive angle lies to the left.
struct ApproachCase {
    const char* what;
    const char* current;
    double score;
    double rel;
    double distance;
    const char* request;
    double steer;
};

TEST_F(BehaviorSelectorTest, ApproachAsksForTurnsWalksRunsAndArrival)
{
    // Beyond 30 degrees (about 0.524) the character turns on the spot, so 0.6 turns and exactly pi
    // / 6 still walks. Walking steers by a sixtieth of the angle, running by a thirtieth: 0.3 / 30
    // = 0.01. The run cone ends between 0.3 and 0.4, and a run goes on at distance 51 but stops at
    // 50.
    const ApproachCase cases[] = {
        {"target to the left: turn on the spot", "ac16", 0.9, 0.6, 300, "ac15", 0},
        {"target to the right", "ac16", 0.9, -0.6, 300, "ac14", 0},
        {"exactly 30 degrees steers", "ac16", 0.9, kPi / 6, 300, "ac11", kPi / 6 / 60},
        {"brisk cursor ahead: run", "ac16", 1.0, 0.3, 300, "ac10", 0.01},
        {"brisk cursor off the run cone: walk", "ac16", 1.0, 0.4, 300, "ac11", 0.4 / 60},
        {"running, still far", "ac10", 0.9, 0.3, 51, "ac10", 0.01},
        {"running, at 50: arrived", "ac10", 0.9, 0.3, 50, "ac16", 0},
    };
    for (const ApproachCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The same readings can ask for different motions depending on the current one, so each
        // row forces its own start.
        m_controller.ForceMotion(c.current, 0);
        m_selector.Approach()->m_dScore = c.score;
        m_sensors.Mouse()->m_geometry.relativeAngle = c.rel;
        m_sensors.Mouse()->m_geometry.distance = c.distance;
        // Called directly, without Tick, so that no scoring changes the score set above and no
        // other behaviour can win.
        m_selector.Approach()->Execute(m_selector);
        EXPECT_EQ(m_controller.RequestedAction(), c.request);
        EXPECT_NEAR(m_controller.Steer(), c.steer, 1e-15);
    }
}

TEST_F(BehaviorSelectorTest, ARequestedTrickRunsUntilItsMotionEnds)
{
    // What a plug-in's RequestAction does.
    Desktop().requestedAction = "acTR";
    // The request alone does not start a trick; a character must also arrive, and the sensor tick
    // below moves it into the key history.
    Desktop().lastChar = 1;
    m_sensors.Tick();
    EXPECT_EQ(Desktop().lastChar, 0);
    m_selector.Tick();
    EXPECT_EQ(m_selector.GetCurrentName(), "tricks");
    EXPECT_EQ(m_controller.RequestedAction(), "acTR");
    // Another motion ending changes nothing.
    EXPECT_FALSE(m_selector.NotifyEntryStarted("ac16"));
    // This tick finds the slot empty and the newest character becomes 0, yet the trick goes on
    // because its request is still pending.
    m_sensors.Tick();
    m_selector.Tick();
    EXPECT_EQ(m_selector.GetCurrentName(), "tricks");
    // The state machine tells of the trick's end.
    m_selector.EntryEnded("acTR");
    EXPECT_EQ(Desktop().requestedAction, "");
    EXPECT_EQ(m_selector.Tricks()->m_dScore, 0);

    // A drag's end cancels a pending trick as well.
    Desktop().requestedAction = "acTR";
    Desktop().lastChar = 1;
    m_sensors.Tick();
    m_selector.Tick();
    ASSERT_EQ(m_selector.GetCurrentName(), "tricks");
    // Unlike "ac16" above, "Reset" returns true and drops the request, although the trick's own
    // entry never ended.
    EXPECT_TRUE(m_selector.NotifyEntryStarted("Reset"));
    EXPECT_EQ(Desktop().requestedAction, "");
    m_sensors.Tick();
    m_selector.Tick();
    EXPECT_NE(m_selector.GetCurrentName(), "tricks");
}

// Only a score below zero is lifted to 0; a positive one such as 0.5 passes through a motion's end
// unchanged.
TEST_F(BehaviorSelectorTest, AMotionEndStartsAWanedApproachFromZero)
{
    m_selector.Approach()->m_dScore = -0.003;
    m_selector.EntryEnded("ac16");
    EXPECT_EQ(m_selector.Approach()->m_dScore, 0);
    m_selector.Approach()->m_dScore = 0.5;
    m_selector.EntryEnded("ac16");
    EXPECT_EQ(m_selector.Approach()->m_dScore, 0.5);
}

TEST(SensorsTest, KeyHistoryAndTheTargetsMovementOverTwoTicks)
{
    // Reset before the sensors load, because the mouse sensor fills its whole history with the
    // current target and so begins without movement.
    Desktop() = DesktopState{};
    CMotionController controller;
    CSensorSet sensors(controller);
    ASSERT_TRUE(sensors.Load());
    EXPECT_EQ(sensors.Find("nose"), nullptr);

    Desktop().lastChar = 'A';
    sensors.Tick();
    EXPECT_EQ(sensors.Key()->m_chars, (std::array<int, 3>{'A', 0, 0}));
    EXPECT_EQ(Desktop().lastChar, 0);
    Desktop().lastChar = 'B';

    // The target moves 10 to the right, then 5 down, then stays.
    const int moves[][3] = {{10, 0, 10}, {10, 5, 15}, {10, 5, 5}, {10, 5, 0}};
    for (const auto& m : moves) {
        Desktop().targetX = m[0];
        Desktop().targetY = m[1];
        sensors.Tick();
        EXPECT_EQ(sensors.Mouse()->Moved(), m[2]);
    }
    // 'B' was taken by the first of the four ticks, and the three after it pushed it out of the
    // three-place history.
    EXPECT_EQ(sensors.Key()->m_chars, (std::array<int, 3>{0, 0, 0}));
    // The sensor's stored reading must equal what the controller gives for the last target point.
    const TargetGeometryResult g = controller.TargetGeometry(10, 5);
    EXPECT_EQ(sensors.Mouse()->m_geometry.distance, g.distance);
    Desktop() = DesktopState{};
}

}  // namespace
