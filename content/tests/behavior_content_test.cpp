// The behaviour content as the build writes it: the common, pair and sound
// tables in dat/ and the action motions in 3d/action/. Every name the tables
// can give a hamster has its entry and its motion; the motions keep the room's
// rules (whole periods of 39 frames, facings by the last digit, moves ending at
// the centre of the cell moved into, play motions carrying the play thing's
// bones); and the weights do what they were designed to do.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <initializer_list>
#include <map>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "engine/matrix3.h"
#include "engine/model.h"
#include "engine/motion.h"
#include "pet/behavior_tables.h"
#include "pet/hamster_brain.h"
#include "platform/core/game_path.h"
#include "platform/core/messages.h"
#include "posed_model.h"

namespace {

const std::filesystem::path kGameFolder = COZUMO_GAME_DIR;
const std::filesystem::path kActionFolder = kGameFolder / "3d" / "action";
constexpr float kRoomTurn = 1.57f;

// The three tables, read once through the game's own loaders.
struct LoadedTables {
    LoadedTables()
    {
        platform::GamePath::SetProgramFolder(COZUMO_GAME_DIR);
        platform::RecordingMessages messages;
        platform::SetProgramMessages(&messages);
        loaded = LoadCommonActions() && LoadPairActions() && LoadSoundTable() && messages.Log().empty();
        platform::SetProgramMessages(nullptr);
    }
    bool loaded = false;
};

bool TablesLoaded()
{
    static const LoadedTables tables;
    return tables.loaded;
}

// The candidate rows of a common-table entry; empty when there is none.
std::span<const BehaviorRow> RowsOf(const std::string& action)
{
    return g_CommonActions.Find(action).value_or(std::span<const BehaviorRow>());
}

const PairActionTable& Pair(int mode) { return g_PairActions.at(static_cast<size_t>(mode - 1)); }

bool StartsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

// Every name the tables can make a hamster's action.
std::set<std::string> ActionNames()
{
    std::set<std::string> names{"stand-1", "stand-2", "stand-3", "stand-4"};
    for (int k = 1; k <= 5; ++k)
        names.insert("h-in" + std::to_string(k));
    for (const BehaviorRow& row : g_CommonActions.rows)
        names.insert(row.name);
    for (const PairActionTable& table : g_PairActions) {
        for (const PairBehaviorRow& row : table.rows) {
            names.insert(row.ownName);
            names.insert(row.partnerName);
        }
    }
    return names;
}

// 0 for a motion that cannot be read.
int FrameCount(const std::string& action)
{
    static std::map<std::string, int> counts;
    const auto found = counts.find(action);
    if (found != counts.end())
        return found->second;
    CMotion motion;
    const int count = read_tra_file(motion, (kActionFolder / (action + ".TRA")).string()) == 0 ? motion.GetFrameCount() : 0;
    counts[action] = count;
    return count;
}

TEST(BehaviorContent, EveryActionHasItsEntryAndWholePeriodsOfMotion)
{
    ASSERT_TRUE(TablesLoaded());
    // A later entry of the same name would never be found.
    std::set<std::string> entries;
    for (const BehaviorEntry& entry : g_CommonActions.entries)
        EXPECT_TRUE(entries.insert(entry.name).second) << entry.name << " twice";
    const std::set<std::string> names = ActionNames();
    EXPECT_GT(names.size(), 60u);
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(name.empty());
        for (char c : name)
            EXPECT_FALSE(c >= 'A' && c <= 'Z');
        EXPECT_LE(name.size(), 31u);
        EXPECT_FALSE(RowsOf(name).empty()) << "no entry with rows in PIPBEH";
        const int frames = FrameCount(name);
        EXPECT_GE(frames, 39);
        EXPECT_EQ(frames % 39, 0);
        if (StartsWith(name, "h-d")) {
            EXPECT_GE(frames, 30);
        }
    }
}

TEST(BehaviorContent, EveryMeetingActionHasItsEntryInEveryPairTable)
{
    ASSERT_TRUE(TablesLoaded());
    for (int m = 1; m <= 10; ++m) {
        SCOPED_TRACE(m);
        std::set<std::string> own;
        for (int k = 1; k <= 5; ++k)
            own.insert("h-in" + std::to_string(k));
        for (const PairBehaviorRow& row : Pair(m).rows) {
            own.insert(row.ownName);
            // Both hamsters start their joint actions together and must end
            // them together to go on deciding together.
            EXPECT_EQ(FrameCount(row.ownName), FrameCount(row.partnerName)) << row.ownName;
        }
        for (const std::string& name : own)
            EXPECT_TRUE(Pair(m).Find(name)) << name;
    }
}

TEST(BehaviorContent, EverySoundNamesAnActionAndAWaveFile)
{
    ASSERT_TRUE(TablesLoaded());
    ASSERT_FALSE(g_SoundTable.empty());
    for (const SoundTableRow& row : g_SoundTable) {
        SCOPED_TRACE(row.action);
        EXPECT_FALSE(RowsOf(row.action).empty());
        EXPECT_TRUE(std::filesystem::exists(kGameFolder / "sound" / "se" / row.file));
    }
}

class ActionMotions : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(m_hamster.Load((kGameFolder / "3d" / "hamster" / "hamster.bac").string(), ModelVariant::Game), 0);
        ASSERT_EQ(m_play.Load((kGameFolder / "3d" / "object" / "play" / "play.bac").string(), ModelVariant::Game), 0);
        CTransform turn;
        turn.m = RotationY(kRoomTurn);
        m_hamster.m_root.SetLocal(turn);
    }

    static std::set<std::string> BoneNames(const CModel& model)
    {
        std::set<std::string> names;
        for (int i = 0; i < model.GetBoneCount(); ++i)
            names.insert(model.GetBone(i).m_name);
        return names;
    }

    CModel m_hamster;
    CModel m_play;
};

TEST_F(ActionMotions, TracksNameBonesAndPlayCarriesThePlayThing)
{
    ASSERT_TRUE(TablesLoaded());
    const std::set<std::string> hamsterBones = BoneNames(m_hamster);
    const std::set<std::string> playBones = BoneNames(m_play);
    for (const std::string& name : ActionNames()) {
        SCOPED_TRACE(name);
        CMotion motion;
        ASSERT_EQ(read_tra_file(motion, (kActionFolder / (name + ".TRA")).string()), 0);
        std::set<std::string> tracks;
        for (int t = 0; t < motion.GetTrackCount(); ++t) {
            const std::string& track = motion.GetTrack(t).m_name;
            EXPECT_TRUE(hamsterBones.count(track) || playBones.count(track)) << track;
            tracks.insert(track);
        }
        const bool play = StartsWith(name, "p-spin") || StartsWith(name, "p-sway");
        for (const std::string& bone : playBones)
            EXPECT_EQ(tracks.count(bone) == 1, play) << bone;
        if (play) {
            CMotion onPlayThing;
            ASSERT_EQ(read_tra_file(onPlayThing, (kActionFolder / (name + ".TRA")).string()), 0);
            EXPECT_EQ(refresh(onPlayThing, &m_play), 0);
        }
    }
}

TEST_F(ActionMotions, ActionsEndFacingTheirDigitAndMovesEndAtTheCentre)
{
    const int body = BoneIndex(m_hamster, "body");
    const int head = BoneIndex(m_hamster, "head");
    ASSERT_GE(body, 0);
    ASSERT_GE(head, 0);
    const CVector3 pivot = RigidInverse(m_hamster.GetBone(body).m_rest).t;
    const CVector3 nose = RigidInverse(m_hamster.GetBone(head).m_rest).t + CVector3{0, 0, 150};
    const CVector3 restPivot = TransformPoint(m_hamster.m_root.GetLocal(), pivot);
    ASSERT_TRUE(TablesLoaded());
    std::set<std::string> moves;
    for (const BehaviorRow& row : g_CommonActions.rows)
        if (row.StayFlag() == 0)
            moves.insert(row.name);
    ASSERT_TRUE(moves.count("walk-1"));
    for (const std::string& name : ActionNames()) {
        SCOPED_TRACE(name);
        CMotion motion;
        ASSERT_EQ(read_tra_file(motion, (kActionFolder / (name + ".TRA")).string()), 0);
        ASSERT_EQ(refresh(motion, &m_hamster), 0);
        const float last = static_cast<float>(motion.GetFrameCount() - 1);
        const CVector3 end = PosedPoint(m_hamster, motion, body, pivot, last);
        const int facing = name == "h-in5" ? 2 : FacingAfterAction(name);
        ASSERT_GE(facing, 1);
        CVector3 look = PosedPoint(m_hamster, motion, head, nose, last) - end;
        look.y = 0;
        EXPECT_GT(Dot(Normalized(look), FacingDirection(facing)), 0.97f);
        if (!moves.count(name))
            continue;
        if (StartsWith(name, "h-u")) {
            // The climb ends on the ladder's top, a level up; the room lifts the
            // hamster there and the step onto the landing follows.
            EXPECT_NEAR(end.y - restPivot.y, 700.0f, 2.0f);
            continue;
        }
        EXPECT_NEAR(end.x, restPivot.x, 1.0f);
        EXPECT_NEAR(end.y, restPivot.y, 1.0f);
        EXPECT_NEAR(end.z, restPivot.z, 1.0f);
    }
}

// Scores a common row the way the brain does, for a hamster of character 1.
struct Situation {
    std::map<int, int> slots;
    Situation& Set(int slot, int value = 1)
    {
        slots[slot] = value;
        return *this;
    }
};

long long Score(const BehaviorRow& row, const Situation& s, int character = 1)
{
    long long score = row.words[static_cast<size_t>(10 + character)];
    for (const auto& [slot, value] : s.slots)
        score += static_cast<long long>(value) * row.words[static_cast<size_t>(slot)];
    return score;
}

std::set<std::string> Choices(const std::string& action, const Situation& s)
{
    std::set<std::string> names;
    for (const BehaviorRow& row : RowsOf(action))
        if (Score(row, s) > 0)
            names.insert(row.name);
    return names;
}

// A hamster of sex 1 with middling parameters; the kinds ahead and under
// default to "nothing".
Situation Plain(int ahead = 76, int under = 78)
{
    Situation s;
    s.Set(21).Set(ahead).Set(under);
    const int params[7] = {50, 60, 50, 20, 80, 50, 60};
    for (int i = 0; i < 7; ++i)
        s.Set(55 + i, params[i]);
    return s;
}

TEST(BehaviorWeights, EveryEntryHasAPositiveRowAndImpossibleActionsAreVetoed)
{
    ASSERT_TRUE(TablesLoaded());
    // (current action, situation, an action that must be possible, one that must not)
    struct Case {
        const char* what;
        std::string action;
        Situation situation;
        std::string possible;
        std::string impossible;
    };
    // Facing 1 is the facing after a digit-3 action; slot 48 marks an object
    // ahead facing 1, slot 52 one under facing 1.
    const std::vector<Case> cases = {
        {"open floor", "stand-3", Plain(), "walk-3", "t-eat-3"},
        {"edge ahead", "walk-3", Plain(24), "turnl-2", "walk-3"},
        {"ladder ahead climbing our way", "stand-3", Plain(27).Set(48), "h-up-3", "walk-3"},
        {"ladder ahead climbing across", "stand-3", Plain(27).Set(49), "stand-3", "h-up-3"},
        {"way down ahead", "stand-3", Plain(74).Set(50), "h-down-1", "walk-3"},
        {"no footing ahead", "stand-3", Plain(73), "turnr-4", "walk-3"},
        {"rock ahead", "stand-3", Plain(33).Set(48), "turnl-2", "walk-3"},
        {"full tray under", "walk-3", Plain(76, 42).Set(53), "t-eat-3", "sleep-3"},
        {"empty tray under", "walk-3", Plain(76, 42).Set(53).Set(43), "walk-3", "t-eat-3"},
        {"house door ahead", "stand-3", Plain(28).Set(48), "walk-3", "h-up-3"},
        {"house wall ahead", "stand-3", Plain(28).Set(50), "stand-3", "walk-3"},
        {"in a house facing its back", "walk-3", Plain(76, 39).Set(52), "sleep-3", "walk-3"},
        {"in a house facing its door", "turnl-3", Plain(76, 39).Set(54), "walk-3", "t-eat-3"},
        {"on the wheel, facing its way", "walk-3", Plain(76, 37).Set(52), "p-spin-3", "t-eat-3"},
        {"on the wheel, facing across", "walk-3", Plain(76, 37).Set(53), "stand-3", "p-spin-3"},
        {"on the wheel, facing the other way along it", "walk-3", Plain(76, 37).Set(54), "p-spin-3", "t-eat-3"},
        {"running, facing across the wheel", "p-spin-3", Plain(76, 37).Set(53), "stand-3", "p-spin-3"},
        {"the wheel ahead, along it", "stand-3", Plain(26).Set(48), "walk-3", "t-eat-3"},
        {"the wheel ahead, the other way along it", "stand-3", Plain(26).Set(50), "walk-3", "t-eat-3"},
        {"the wheel's side ahead", "stand-3", Plain(26).Set(49), "stand-3", "walk-3"},
        {"the swing's side ahead", "stand-3", Plain(26).Set(47), "stand-3", "walk-3"},
        {"partner ahead", "stand-3", Plain().Set(25), "stand-3", "walk-3"},
        {"meet flag", "stand-3", Plain().Set(72), "h-in3", "sleep-3"},
        {"no meet flag", "stand-3", Plain(), "stand-3", "h-in3"},
        {"after a meeting", "bye-3", Plain(), "w-out-3", "walk-3"},
        {"on the ladder's top", "h-up-3", Plain(), "u-off-3", "stand-3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::set<std::string> choices = Choices(c.action, c.situation);
        EXPECT_TRUE(choices.count(c.possible));
        EXPECT_FALSE(choices.count(c.impossible));
    }
    // Whatever the situation, every entry but the ladder's top can stay put.
    for (const BehaviorEntry& entry : g_CommonActions.entries) {
        if (StartsWith(entry.name, "h-u"))
            continue;
        SCOPED_TRACE(entry.name);
        bool stays = false;
        for (const BehaviorRow& row : RowsOf(entry.name)) {
            if (row.StayFlag() != 1)
                continue;
            bool everywhere = true;
            for (int word = 8; word < kSituationSlots; ++word) {
                const int weight = row.words[static_cast<size_t>(word)];
                const bool bias = word >= 11 && word <= 20;
                const bool weighsSlot = word <= 61 || word == 72 || word == 73 || word == 74 || word == 76 || word == 78;
                everywhere = everywhere && (bias ? weight > 0 : !weighsSlot || weight >= 0);
            }
            stays = stays || everywhere;
        }
        EXPECT_TRUE(stays);
    }
}

TEST(BehaviorWeights, CareDrivesEatingPlayAndRest)
{
    ASSERT_TRUE(TablesLoaded());
    const auto rowOf = [](const std::string& action) {
        for (const BehaviorRow& row : RowsOf("walk-3"))
            if (row.name == action)
                return row;
        ADD_FAILURE() << action << " is no choice after walk-3";
        return BehaviorRow{};
    };
    const auto scoreOf = [&](const std::string& action, const Situation& s) { return Score(rowOf(action), s); };
    Situation fed = Plain(76, 42).Set(53).Set(56, 90);
    Situation hungry = Plain(76, 42).Set(53).Set(56, 10);
    EXPECT_GT(scoreOf("t-eat-3", hungry), 2 * scoreOf("t-eat-3", fed));
    Situation lively = Plain(76, 37).Set(52).Set(57, 95);
    Situation idle = Plain(76, 37).Set(52).Set(57, 5);
    EXPECT_GT(scoreOf("p-spin-3", idle), scoreOf("p-spin-3", lively));
    Situation calm = Plain(76, 39).Set(52).Set(58, 5).Set(59, 95);
    Situation stressed = Plain(76, 39).Set(52).Set(58, 80).Set(59, 40);
    EXPECT_GT(scoreOf("sleep-3", stressed), scoreOf("sleep-3", calm));

    // Deltas: eating fills, play exercises, a restful sleep calms.
    const auto deltaOf = [&](const std::string& action, int param) {
        return rowOf(action).words[static_cast<size_t>(kWordFirstDelta + param)];
    };
    EXPECT_GT(deltaOf("t-eat-3", 1), 0);
    EXPECT_GT(deltaOf("p-spin-3", 2), 0);
    bool calms = false;
    for (const BehaviorRow& row : RowsOf("walk-3"))
        calms = calms || (row.name == "sleep-3" && row.words[static_cast<size_t>(kWordFirstDelta + 3)] < 0);
    EXPECT_TRUE(calms);

    // Only eating fills a hamster, and nothing it does empties it: hunger
    // falls with the days. A hamster decides every second or two, so even a
    // unit per climb kept a cage left running hungry beside an empty tray.
    for (const BehaviorRow& row : g_CommonActions.rows) {
        SCOPED_TRACE(row.name);
        const int hunger = row.words[static_cast<size_t>(kWordFirstDelta + 1)];
        EXPECT_GE(hunger, 0);
        EXPECT_TRUE(hunger == 0 || StartsWith(row.name, "t-eat"));
    }
    // Health is the day's reckoning of the cage and the care: no action
    // moves it, or a cage left running would read healthy by its drinks.
    for (const BehaviorRow& row : g_CommonActions.rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.words[static_cast<size_t>(kWordFirstDelta + 4)], 0);
    }
}

// The share of a decision's draw that goes to the rows whose action begins
// with one of the stems.
double ShareOf(const std::string& action, const Situation& s, int character, std::initializer_list<const char*> stems)
{
    long long total = 0, chosen = 0;
    for (const BehaviorRow& row : RowsOf(action)) {
        const long long score = Score(row, s, character);
        if (score <= 0)
            continue;
        total += score;
        for (const char* stem : stems)
            chosen += StartsWith(row.name, stem) ? score : 0;
    }
    return total > 0 ? static_cast<double>(chosen) / static_cast<double>(total) : 0.0;
}

// Small talk stays small: on open floor grooming and turning each take a tenth
// of the choices or less, grooming a little more in a filthy cage, while where
// the way ahead is shut turning is how the hamster goes on.
TEST(BehaviorWeights, GroomingAndTurningStaySmallTalk)
{
    ASSERT_TRUE(TablesLoaded());
    for (int character = 1; character <= 10; ++character) {
        SCOPED_TRACE(character);
        const Situation clean = Plain().Set(61, 90);
        const Situation filthy = Plain().Set(61, 0);
        const double groomClean = ShareOf("walk-3", clean, character, {"groom"});
        const double groomFilthy = ShareOf("walk-3", filthy, character, {"groom"});
        const double turning = ShareOf("walk-3", clean, character, {"turnl", "turnr"});
        EXPECT_LE(groomClean, 0.10);
        EXPECT_LE(groomFilthy, 0.15);
        EXPECT_GT(groomFilthy, groomClean);
        EXPECT_LE(turning, 0.10);
        for (const int shut : {24, 32, 33, 73}) {
            SCOPED_TRACE(shut);
            EXPECT_GT(ShareOf("walk-3", Plain(shut).Set(61, 90), character, {"turnl", "turnr"}), 3 * turning);
        }
    }
}

// A run in the wheel is followed by more, in bouts of several whichever way
// along the wheel the hamster runs and however much exercise it has had:
// with a single run per visit, kept by the need of exercise alone, which the
// player's walks keep met, hamsters were seen running well under a hundredth
// of the time.
TEST(BehaviorWeights, RunningInTheWheelComesInBouts)
{
    ASSERT_TRUE(TablesLoaded());
    for (int character = 1; character <= 10; ++character) {
        for (const int facing : {52, 54}) {
            for (const int motion : {60, 90}) {
                SCOPED_TRACE(std::to_string(character) + " facing slot " + std::to_string(facing) + " motion " +
                             std::to_string(motion));
                const Situation running = Plain(76, 37).Set(facing).Set(57, motion);
                EXPECT_GE(ShareOf("p-spin-3", running, character, {"p-spin"}), 0.75);
            }
        }
    }
}

// A hungry hamster goes after food: it wakes sooner, falls asleep less
// readily, roams more and walks onto a tray ahead, while a fed one keeps to
// its rest; a full one does not go to the tray at all. Before, hunger
// weighed only the step onto a tray ahead and the eating, so a hungry
// hamster slept as long as a full one and seldom came upon food.
TEST(BehaviorWeights, HungerSendsAHamsterAfterFoodAndKeepsItFromBed)
{
    ASSERT_TRUE(TablesLoaded());
    const auto at = [](Situation s, int hunger) { return s.Set(56, hunger); };
    const Situation asleep = Plain(76, 39).Set(52);
    const Situation inHouse = Plain(76, 39).Set(52);
    const Situation openFloor = Plain();
    const Situation trayAhead = Plain(31).Set(48);
    for (int character = 1; character <= 10; ++character) {
        SCOPED_TRACE(character);
        const auto wakes = [&](int hunger) { return 1.0 - ShareOf("sleep-3", at(asleep, hunger), character, {"sleep"}); };
        EXPECT_GT(wakes(10), 2 * wakes(80));
        EXPECT_LT(ShareOf("walk-3", at(inHouse, 10), character, {"sleep"}),
                  ShareOf("walk-3", at(inHouse, 80), character, {"sleep"}) - 0.1);
        const auto staysOnOpenFloor = [&](int hunger) {
            return 1.0 - ShareOf("walk-3", at(openFloor, hunger), character, {"walk"});
        };
        EXPECT_LT(staysOnOpenFloor(10), 0.8 * staysOnOpenFloor(80));
        EXPECT_GT(ShareOf("walk-3", at(trayAhead, 10), character, {"walk"}), 0.75);
        // Full, the tray ahead is no more inviting than open floor.
        EXPECT_LE(ShareOf("walk-3", at(trayAhead, 90), character, {"walk"}),
                  ShareOf("walk-3", at(openFloor, 90), character, {"walk"}) + 0.01);
    }
}

// A pair row's score for the initiator's own facing f, the partner's facing g
// and the two sexes, with middling parameters and a partner of character 5.
long long PairScore(const PairBehaviorRow& row, int f, int g, int ownSex, int partnerSex)
{
    const auto word = [&](int i) { return static_cast<long long>(row.words[static_cast<size_t>(i)]); };
    long long score = word(18 + 5) + word(37 + f % 4) + word(41 + g % 4);
    for (int i = 0; i < 7; ++i)
        score += 50 * (word(45 + i) + word(52 + i));
    static const std::map<std::pair<int, int>, int> bonus = {{{1, 1}, 29}, {{1, 0}, 30}, {{1, 2}, 31},
                                                             {{0, 1}, 32}, {{0, 0}, 33}, {{0, 2}, 34},
                                                             {{2, 1}, 35}, {{2, 0}, 36}};
    const auto found = bonus.find({ownSex, partnerSex});
    if (found != bonus.end())
        score += word(found->second);
    return score;
}

TEST(BehaviorWeights, EveryMeetingCanEndAndBreedingPairsGetOn)
{
    ASSERT_TRUE(TablesLoaded());
    for (int m = 1; m <= 10; ++m) {
        SCOPED_TRACE(m);
        const std::span<const PairBehaviorRow> rows = Pair(m).Find("h-in1").value_or(std::span<const PairBehaviorRow>());
        ASSERT_FALSE(rows.empty());
        for (int f = 1; f <= 4; ++f) {
            for (int g = 1; g <= 4; ++g) {
                for (int ownSex : {0, 1, 2}) {
                    for (int partnerSex : {0, 1, 2}) {
                        bool ends = false;
                        for (const PairBehaviorRow& row : rows) {
                            const long long score = PairScore(row, f, g, ownSex, partnerSex);
                            ends = ends || (row.EndsMeeting() && score > 0);
                            // Joint actions suit both facings: nothing else scores.
                            if (score > 0) {
                                EXPECT_EQ(FacingAfterAction(row.ownName), row.EndsMeeting() ? (f + 1) % 4 + 1 : f);
                                EXPECT_EQ(FacingAfterAction(row.partnerName), row.EndsMeeting() ? (g + 1) % 4 + 1 : g);
                            }
                        }
                        EXPECT_TRUE(ends) << f << g << ownSex << partnerSex;
                    }
                }
            }
        }
        // Face to face, a male and a female nuzzle more than two males.
        long long mixed = 0, males = 0;
        for (const PairBehaviorRow& row : rows) {
            if (StartsWith(row.ownName, "nuzzle")) {
                mixed = std::max(mixed, PairScore(row, 1, 3, 1, 0));
                males = std::max(males, PairScore(row, 1, 3, 1, 1));
            }
        }
        EXPECT_GT(mixed, males);
    }
}

}  // namespace
