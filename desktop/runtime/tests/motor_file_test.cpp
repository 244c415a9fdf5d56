// The motion file grammar: every section keyword, every message, long lines.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "desktop/runtime/motor_file.h"
#include "loaded_character.h"

namespace {

// The two entries every case starts from; `extra` goes into acST.
std::string File(const std::string& extra, const std::string& more = "")
{
    // The header line is 12 characters with its newline, and the tests' substr(12) calls count on
    // that to put another header in its place. `extra` follows acST's own sections, so a section
    // in it repeats or adds to acST. `more` follows ac16's last next state, so it has to begin
    // with an entry name to open a new entry. Both next state lists are complete as they stand:
    // one line without a probability for acST, 0.5 and 0.5 for ac16.
    return "#main 1.0 8\n"
           "acST\n"
           "\t[tra]\n\t\tstand\n"
           "\t[parameter]\n\t\t0 0\n\t\t0 0 0\n\t\t1.0\n"
           "\t[texture]\n\t\t0 figure\n"
           "\t[nextstate]\n\t\tac16\n" +
           extra +
           "ac16\n"
           "\t[tra]\n\t\twalk\n"
           "\t[parameter]\n\t\t1 1\n\t\t0 0 0.1\n\t\t1.0\n"
           "\t[nextstate]\n\t\tac16 0.5\n\t\tacST 0.5 4\n" +
           more;
}

// A test may call Load many times on the same controller, so a load has to replace whatever the
// one before it left behind.
class MotorFileTest : public ::testing::Test {
protected:
    bool Load(const std::string& text) { return m_loaded.Load(text); }

    // Declared before the references below: members are initialised in declaration order, and
    // those references bind to parts of this object.
    LoadedCharacter m_loaded;
    CMotionController& m_controller = m_loaded.controller;
    CResourceLibrary& m_library = m_loaded.library;
    RecordingCharacter& m_character = m_loaded.character;
};

// A refusal can be silent. With `loads` false and `message` empty the test demands that nothing at
// all was shown, so a case for a refusal that does report must spell out its whole text.
struct GrammarCase {
    const char* name;
    std::string text;
    bool loads;
    std::string message;  // empty: no message at all
};

// Runs every case through one controller in table order. A refused file that follows a good one
// therefore also shows that the good one's entries are gone.
TEST_F(MotorFileTest, EachFormAndEachMessage)
{
    // Sits between the entry name and the offending word. Before any entry the name is empty, and
    // of a data line only the first word is reported: "stray words" ends in "stray".
    const std::string undefined = "\nこのバージョンでは未定義の書式があります。 \n:";
    // If the end of this line were read as a line of its own, [bogus] would count as an unknown
    // tag and the load would fail.
    const std::string longComment = "# " + std::string(400, 'x') + " [bogus]\n";
    // Matches acST's section only. In ac16's section a blank and 0.5 follow the name where this
    // text has its newline.
    const std::string shortData = "\t[nextstate]\n\t\tac16\n";
    // The 1 stands behind 300 blanks and means 100 percent, so the list is still complete.
    const std::string longData = "\t[nextstate]\n\t\tac16" + std::string(300, ' ') + "1\n";
    // The limits are tried from both sides: speeds, turns and frame rates of 10000 load, a frame
    // rate of 10001 and a turn limit of 20000 do not. Auto actions at 0.25 fall short of 100,
    // while 0.5, 0.5 and 0.3 together load. Tips add up per frame, and a group is judged once a
    // line for another frame follows: 0.3 at frame 5 before a tip at frame 20 fails, 0.3 and 0.7
    // at frame 10 pass. A tip at frame 30 with length 11 reaches 41, past the motion's end.
    const std::vector<GrammarCase> cases = {
        {"valid", File(""), true, ""},
        {"duplicate entry", File("", "ac16\n"), false, "エントリが重複しています。[ac16]"},
        {"entry without tra", File("", "lonely\n\t[parameter]\n\t\t0 0\n\t\t0 0 0\n\t\t1\n"), false,
         "エントリ[lonely]に[tra]タグがありません。"},
        {"tra of a missing motion", File("\t[tra]\n\t\tnope\n"), false, "traファイル[nope]が見つかりません"},
        {"last tra wins", File("\t[tra]\n\t\tslide\n\t\twalk\n"), true, ""},
        {"unknown tag", File("\t[bogus]\n"), false, "エントリ :acST" + undefined + "[bogus]"},
        {"stray data line", File("\t[interchangeable]\n\t\tstray words\n"), false, "エントリ :acST" + undefined + "stray"},
        {"section before any entry", "#main 1 0\n\t[tra]\n\t\tstand\n" + File("").substr(12), false,
         "エントリ :" + undefined + "[tra]"},
        {"header line starting with a blank", " main 1.0 8\n" + File("").substr(12), false,
         "エントリ :" + undefined + "main"},
        {"entry without parameter", File("", "idle\n\t[tra]\n\t\tstand\n\t[nextstate]\n\t\tac16\n"), false,
         "エントリ[idle]に[parameter]タグがありません。"},
        {"frame rate 0", File("", "idle\n\t[tra]\n\t\tstand\n\t[parameter]\n\t\t0 0\n\t\t0 0 0\n\t\t0\n"), false,
         "エントリ[idle]の[parameter]のフレームレートが不正です。"},
        {"frame rate beyond any motion",
         File("", "idle\n\t[tra]\n\t\tstand\n\t[parameter]\n\t\t0 0\n\t\t0 0 0\n\t\t10001\n"), false,
         "エントリ[idle]の[parameter]のフレームレートが不正です。"},
        {"speed beyond any desktop",
         File("", "idle\n\t[tra]\n\t\tstand\n\t[parameter]\n\t\t0 1e300\n\t\t0 0 0\n\t\t1\n"), false,
         "エントリ[idle]の[parameter]の値が大きすぎます。"},
        {"turn beyond any heading",
         File("", "idle\n\t[tra]\n\t\tstand\n\t[parameter]\n\t\t0 0\n\t\t-1e307 0 0\n\t\t1\n"), false,
         "エントリ[idle]の[parameter]の値が大きすぎます。"},
        {"turn limit beyond", File("", "idle\n\t[tra]\n\t\tstand\n\t[parameter]\n\t\t0 0\n\t\t0 0 20000\n\t\t1\n"),
         false, "エントリ[idle]の[parameter]の値が大きすぎます。"},
        {"the largest values",
         File("", "idle\n\t[tra]\n\t\tstand\n\t[parameter]\n\t\t-10000 10000\n\t\t10000 -10000 10000\n\t\t10000\n"),
         true, ""},
        {"short parameter line", File("", "idle\n\t[tra]\n\t\tstand\n\t[parameter]\n\t\t0\n\t\t0 0 0\n\t\t1\n"), false,
         ""},
        {"parameter lines past comments and blanks",
         File("", "idle\n\t[tra]\n\t\tstand\n\t[parameter]\n# c\n\n\t\t0 0\n#\n\t\t0 0 0\n\t\t1\n"), true, ""},
        {"next states short of 100", File("", "idle\n\t[tra]\n\t\tstand\n\t[parameter]\n\t\t0 0\n\t\t0 0 0\n\t\t1\n"
                                              "\t[nextstate]\n\t\tac16 0.5\n"),
         false, ""},
        {"next state of a missing entry", File("\t[nextstate]\n\t\tnobody\n"), false, ""},
        {"next state with a bad probability", File("\t[nextstate]\n\t\tac16 0.x\n"), false, ""},
        {"empty next states", File("\t[nextstate]\n"), false, ""},
        {"auto actions", File("\t[autoaction]\n\t\tac16 0.5 2\n\t\tacST 0.5 +3 ac16\n\t\tac16 0.3 -1\n"), true, ""},
        {"auto action line too short", File("\t[autoaction]\n\t\tac16 1\n"), false, ""},
        {"auto actions short of 100", File("\t[autoaction]\n\t\tac16 0.25 2\n"), false, ""},
        {"transitions", File("\t[transition]\n\t\tac16 4\n\t\tacST -1\n\t\tacST +2 ac16\n"), true, ""},
        {"duplicate transition", File("\t[transition]\n\t\tac16 4\n\t\tac16 2 acST\n"), false, "acST:Tra名が重複しています。"},
        {"transition via a missing entry", File("\t[transition]\n\t\tac16 4 nowhere\n"), false, ""},
        {"angle", File("\t[angle]\n\t\t90 D\n"), true, ""},
        {"angle 360", File("\t[angle]\n\t\t360 R\n"), false, "[angle]の角度が不正です。[360]"},
        {"negative angle", File("\t[angle]\n\t\t-5 R\n"), false, "[angle]の角度が不正です。[-5]"},
        {"angle of an unknown mode", File("\t[angle]\n\t\t90 X\n"), false, ""},
        {"sound", File("\t[sound]\n\t\t8 squeak\n"), true, ""},
        {"missing sound", File("\t[sound]\n\t\t8 bang\n"), false, ""},
        {"texture beyond the motion", File("\t[texture]\n\t\t41 figure\n"), false, ""},
        {"missing texture", File("\t[texture]\n\t\t1 fur\n"), false, ""},
        {"tips of one frame adding up", File("\t[tip]\n\t\tbubble 0 0 10 5 0.3\n\t\tbubble 0 0 10 5 0.7 B\n"
                                             "\t\theart 1 1 20 5 0.5\n"),
         true, ""},
        {"tip group short of 100", File("\t[tip]\n\t\tbubble 0 0 5 5 0.3\n\t\theart 0 0 20 5 0.3\n"), false, ""},
        {"tip past the motion's end", File("\t[tip]\n\t\tbubble 0 0 30 11 1\n"), false, ""},
        {"tip of a picture that is not there", File("\t[tip]\n\t\tcloud 0 0 1 1 1\n"), false, ""},
        {"two tip sections in a row", File("\t[tip]\n\t\tbubble 0 0 1 1 1\n\t[tip]\n\t\theart 0 0 2 1 1\n"), true, ""},
        {"interchangeable", File("\t[interchangeable]\n\n# note\n"), true, ""},
        {"plug-in", File("\t[PlugIn]\n\t\tkey Poll 3\n\t\t1 ac16\n\t\t2 acST\n"), true, ""},
        {"plug-in first line short", File("\t[PlugIn]\n\t\tkey Poll\n"), false, ""},
        {"plug-in result line bad", File("\t[PlugIn]\n\t\tkey Poll 3\n\t\tone ac16\n"), false, ""},
        {"no start entry", "#main 1 0\nidle\n\t[tra]\n\t\tstand\n\t[parameter]\n\t\t0 0\n\t\t0 0 0\n\t\t1\n"
                           "\t[nextstate]\n\t\tidle\n",
         false, ""},
        {"a comment longer than any buffer", File(longComment), true, ""},
        {"a data line longer than any buffer", File("").replace(File("").find(shortData), shortData.size(), longData),
         true, ""},
        {"CRLF line ends", [] {
             std::string crlf;
             for (char c : File("")) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
             return crlf;
         }(),
         true, ""},
    };
    for (const GrammarCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The log outlives a case, so without this the count below would include messages of
        // earlier cases.
        m_loaded.messages.ClearLog();
        EXPECT_EQ(Load(c.text), c.loads);
        const std::vector<std::string> shown = m_loaded.Messages();
        if (c.message.empty()) {
            // The streamed part is evaluated only when the expectation fails, so front() is never
            // called on an empty list.
            EXPECT_TRUE(shown.empty()) << shown.front();
        } else {
            // Fatal, because the next line reads the first message.
            ASSERT_EQ(shown.size(), 1u);
            EXPECT_EQ(shown[0], c.message);
        }
        // A refused file leaves nothing half built: no current entry and no entries, even where
        // the fault lies in the last lines of the text.
        if (!c.loads) {
            EXPECT_EQ(m_controller.CurrentEntry(), nullptr);
            EXPECT_EQ(m_controller.EntryCount(), 0);
        }
    }
}

// Loads one acST with its sections out of frame order and some settings given twice, then reads
// the entry back to see what was kept, replaced or sorted.
TEST_F(MotorFileTest, WhatTheSectionsHold)
{
    ASSERT_TRUE(Load(File("\t[sound]\n\t\t8 squeak\n\t\t3 squeak\n"
                          "\t[transition]\n\t\tac16 +4\n"
                          "\t[angle]\n\t\t10 R\n\t\t170 D\n"
                          "\t[tip]\n\t\tbubble 1 2 10 5 0.3\n\t\theart 3 4 10 5 0.7 B\n"
                          "\t[PlugIn]\n\t\tkey Poll 3\n\t\t1 ac16\n\t\t65537 acST\n"
                          "\t[interchangeable]\n")));
    const CMotionEntry* start = m_controller.FindEntry("acST");
    ASSERT_NE(start, nullptr);
    // Loading alone makes acST the current entry; no Step is needed first.
    EXPECT_EQ(m_controller.CurrentEntry(), start);
    EXPECT_EQ(m_controller.HeaderValue(), 8);
    // The second angle line replaces the first: 10 R gives way to 170 D, and D is what sets the
    // direct turn below.
    EXPECT_EQ(start->m_nAngle, 170);
    EXPECT_EQ(start->m_bDirectTurn, 1);
    EXPECT_EQ(start->m_bInterchangeable, 1);
    ASSERT_EQ(start->m_transitions.count("ac16"), 1u);
    // The sign in "+4" is kept apart from the number: 4 frames here, and the plus flag on the next
    // line.
    EXPECT_EQ(start->m_transitions.at("ac16").frames, 4);
    EXPECT_EQ(start->m_transitions.at("ac16").plus, 1);

    // Plug-in first, then by frame, equal frames in file order.
    std::vector<std::pair<std::string, int>> order;
    // Sections were written as sound, tip, plug-in, and sound 8 before sound 3, so this order can
    // only come from sorting. Each tip adds a second event at its frame plus its length: 10 + 5
    // gives the TipEnd at 15.
    for (const auto& event : start->m_events) order.emplace_back(event->Kind(), event->Frame());
    const std::vector<std::pair<std::string, int>> expected = {
        {"PlugIn", 0}, {"Texture", 0}, {"Sound", 3}, {"Sound", 8}, {"Tip", 10},
        {"Tip", 10},   {"TipEnd", 15}, {"TipEnd", 15}};
    EXPECT_EQ(order, expected);
    const auto* plugIn = dynamic_cast<const CPlugInEvent*>(start->m_events[0].get());
    ASSERT_NE(plugIn, nullptr);
    // Results are 16-bit keys: 65537 is 1 and replaces the first line.
    EXPECT_EQ(plugIn->Results().size(), 1u);
    // Key 1 holds the target of the 65537 line, not the ac16 written first.
    EXPECT_EQ(plugIn->Results().at(1), "acST");
    const auto* first = dynamic_cast<const CTipEvent*>(start->m_events[4].get());
    const auto* second = dynamic_cast<const CTipEvent*>(start->m_events[5].get());
    ASSERT_TRUE(first && second);
    // Thresholds are running sums within one frame: 30 for the first tip, 30 + 70 = 100 for the
    // second. They make sense only while equal frames keep their file order.
    EXPECT_EQ(first->Threshold(), 30);
    EXPECT_EQ(second->Threshold(), 100);
    // The start entry's texture is worn at once.
    EXPECT_EQ(m_character.texture, m_library.Texture("figure"));
}

TEST_F(MotorFileTest, HeaderLine)
{
    // A header that is also an entry line defines that entry.
    ASSERT_TRUE(Load("acST 2.5 12\n" + File("").substr(std::string("#main 1.0 8\nacST\n").size())));
    // The text after this header starts with sections and has no entry name of its own. Since a
    // section before any entry is refused, the load succeeds only if the header line opened acST.
    EXPECT_DOUBLE_EQ(m_controller.SpeedFactor(), 2.5);
    EXPECT_EQ(m_controller.HeaderValue(), 12);
    // A factor not above 0 becomes 1.
    ASSERT_TRUE(Load("#main 0 -3\n" + File("").substr(12)));
    EXPECT_DOUBLE_EQ(m_controller.SpeedFactor(), 1.0);
    // Only the factor is replaced; a negative second value is kept as it is.
    EXPECT_EQ(m_controller.HeaderValue(), -3);
    // Values no picture can have (the offset is scaled into an int) keep the defaults.
    ASSERT_TRUE(Load("#main 1e300 2147483647\n" + File("").substr(12)));
    // An excessive factor falls back to 1 and is not cut to the limit of 10000, and the load still
    // succeeds. Entry parameters differ here: one that is too large refuses the file.
    EXPECT_DOUBLE_EQ(m_controller.SpeedFactor(), 1.0);
    EXPECT_EQ(m_controller.HeaderValue(), 0);
    ASSERT_TRUE(Load("#main 10000 -10000\n" + File("").substr(12)));
    EXPECT_DOUBLE_EQ(m_controller.SpeedFactor(), 10000.0);
    EXPECT_EQ(m_controller.HeaderValue(), -10000);
}

// The only next state is acST itself, so the largest values act again on every one of the 2000
// steps and any growth would build up.
TEST_F(MotorFileTest, TheFastestFileKeepsTheCharacterOnTheDesktop)
{
    // Every speed, turn and factor as large as a file may have them.
    ASSERT_TRUE(Load("#main 10000 0\nacST\n\t[tra]\n\t\tstand\n"
                     "\t[parameter]\n\t\t-10000 10000\n\t\t10000 10000 10000\n\t\t0.001\n"
                     "\t[nextstate]\n\t\tacST\n"));
    // The margins grow with the scale. At a scale of 2 the position must stay 20 from the left and
    // right edges and 10 from the top and bottom.
    const double s = Desktop().scale;
    for (int tick = 0; tick < 2000; ++tick) {
        ASSERT_TRUE(m_controller.Step());
        m_controller.ApplyHeading();
        // The heading has no range to be compared with, so an overflow to infinity or NaN would
        // show only here. The assertions are fatal, which makes the reported tick the first bad
        // one.
        ASSERT_TRUE(std::isfinite(m_controller.Heading())) << "tick " << tick;
        ASSERT_GE(m_controller.X(), 10 * s) << "tick " << tick;
        ASSERT_LE(m_controller.X(), Desktop().areaWidth - 10 * s) << "tick " << tick;
        ASSERT_GE(m_controller.Y(), 5 * s) << "tick " << tick;
        ASSERT_LE(m_controller.Y(), Desktop().areaHeight - 5 * s) << "tick " << tick;
    }
}

// The result is a whole percentage, or -1 for a malformed word. One or two digits may follow "0.",
// so 0.5 is 50 and 0.05 is 5. A plain 0 means 100 while 0.0 means 0, so the two must not be
// treated alike.
TEST(ParseProbability, AcceptedForms)
{
    const std::vector<std::pair<std::string, int>> cases = {
        {"1", 100},  {"0", 100},   {"-1", 100}, {"1.0", 100}, {"-1.0", 100}, {"0.5", 50},  {"0.25", 25},
        {"0.05", 5}, {"0.0", 0},   {"0.x", -1}, {"0.-5", -1}, {"0.123", -1}, {"2", -1},    {"50", -1},
        {".5", -1},  {"0.", -1},   {"", -1},    {"1.00", -1}, {"0,5", -1},
    };
    for (const auto& [word, percent] : cases) EXPECT_EQ(ParseProbability(word), percent) << word;
}

}  // namespace
