// The key file: the scrambler's round trip, the bindings it gives, and
// damaged files.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "plugins/key/key_file.h"
#include "plugins/key/key_line_scrambler.h"

namespace {

// Gives each test its own folder and writes key.zqc there, from text lines that it scrambles or
// from raw bytes, so that damage can be set up byte by byte.
class KeyFileTest : public ::testing::Test {
protected:
    void SetUp() override { std::filesystem::create_directories(m_folder); }
    void TearDown() override { std::filesystem::remove_all(m_folder); }

    // Each line scrambled; the last one without a line break when `lastBreak` is false.
    KeyFileResult Read(const std::vector<std::string>& lines, bool lastBreak = true)
    {
        std::string bytes;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            bytes += keyfile::ScrambleKeyLine(lines[i]);
            if (lastBreak || i + 1 < lines.size()) bytes += "\n";
        }
        return ReadBytes(bytes);
    }
    KeyFileResult ReadBytes(const std::string& bytes)
    {
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before ReadKeyFile opens the same path.
        std::ofstream(m_folder / "key.zqc", std::ios::binary) << bytes;
        return ReadKeyFile(m_folder / "key.zqc");
    }

    // Evaluated when the fixture object is built, when gtest already knows the current test; its
    // name keeps the folders of different tests apart.
    std::filesystem::path m_folder =
        std::filesystem::temp_directory_path() / ("key_file_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
};

TEST(KeyLineScramblerTest, RoundTripsAndRefusesDamage)
{
    // The empty text still gives a line, the lone check digit "0", and the UTF-8 text has bytes
    // above 0x7F.
    for (const std::string text : {"acGR G Ctrl", "SPEED", "", "\xe3\x81\x82 1"}) {
        const std::string line = keyfile::ScrambleKeyLine(text);
        EXPECT_NE(line, text);
        EXPECT_EQ(keyfile::UnscrambleKeyLine(line), text);
    }
    std::string line = keyfile::ScrambleKeyLine("acGR G");
    // Six text bytes give 13 digits; without the check digit 12 are left, and an even count is
    // refused.
    EXPECT_EQ(keyfile::UnscrambleKeyLine(line.substr(0, line.size() - 1)), std::nullopt);
    // Digit 2 holds the high half of 'c': 6 ^ 0xC = 'A'. Making it '0' lowers the sum by 10, so
    // the check digit no longer fits.
    line[2] = line[2] == '0' ? '1' : '0';
    EXPECT_EQ(keyfile::UnscrambleKeyLine(line), std::nullopt);
    EXPECT_EQ(keyfile::UnscrambleKeyLine("acGR G"), std::nullopt);
    EXPECT_EQ(keyfile::HexDigitValue('f'), 15);
    EXPECT_EQ(keyfile::HexDigitValue('g'), -1);
}

TEST_F(KeyFileTest, BindingsKeypadDigitsAndBuiltIns)
{
    const KeyFileResult r = Read({"acGR G Ctrl", "acRR R Shift", "acRS 5", "SPEED", "SIZE"});
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_TRUE(r.message.empty());
    EXPECT_TRUE(r.keys.speedKeys);
    EXPECT_TRUE(r.keys.sizeKeys);
    const auto& b = r.keys.bindings;
    EXPECT_EQ(b.at('G').action, "acGR");
    EXPECT_EQ(b.at('G').modifier, 0);
    EXPECT_EQ(b.at('R').modifier, 1);
    EXPECT_EQ(b.at('5').modifier, 3);
    EXPECT_EQ(b.at(0x65).action, "acRS");
    for (const auto& [key, action] : std::vector<std::pair<unsigned, std::string>>{
             {'L', "SIZE_LL"}, {'M', "SIZE_MM"}, {'S', "SIZE_SS"}, {'F', "SPEED_F"}, {'N', "SPEED_N"}, {'W', "SPEED_W"}, {'Q', "QUIT"}}) {
        EXPECT_EQ(b.at(key).action, action);
        EXPECT_EQ(b.at(key).modifier, 0);
    }
}

TEST_F(KeyFileTest, TheLastLineKeepsItsLastCharacter)
{
    // "SIZE" is stored as 9 digits; losing the last would leave 8, which neither unscrambles nor
    // reads as a switch.
    const KeyFileResult r = Read({"acGR G", "SIZE"}, false);
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_TRUE(r.keys.sizeKeys);
}

TEST_F(KeyFileTest, DamagedFilesFailWithNoBindings)
{
    struct Case {
        const char* what;
        std::string bytes;
        const char* message;
    };
    // '5' comes first so that its keypad copy is in the map at 0x65 when 'e', also 0x65, is looked
    // up.
    const std::string twice = keyfile::ScrambleKeyLine("acGR 5") + "\n" + keyfile::ScrambleKeyLine("acRR e") + "\n";
    // The garbage needs its length given, as the zero byte would otherwise end the string early;
    // sscanf stops there too, with one field read.
    const Case cases[] = {
        {"a line that is no binding", keyfile::ScrambleKeyLine("FAST") + "\n", "キー設定ファイルにエラーがあります。\n"},
        {"an empty line", "\n", "キー設定ファイルにエラーがあります。\n"},
        {"a key bound twice (the keypad 5 is e's code)", twice, "キーが重複しています。\n"},
        {"a line too long for the reader", std::string(300, 'A') + "\n", "キー設定ファイルにエラーがあります。\n"},
        {"binary garbage", std::string("\x01\x02\xff\0zz", 6), "キー設定ファイルにエラーがあります。\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const KeyFileResult r = ReadBytes(c.bytes);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.message, c.message);
        EXPECT_TRUE(r.keys.bindings.empty());
    }
    const KeyFileResult missing = ReadKeyFile(m_folder / "nothing.zqc");
    EXPECT_FALSE(missing.ok);
    EXPECT_EQ(missing.message, "キー設定ファイルが開けません。");
}

TEST_F(KeyFileTest, AUserKeyOnABuiltInInUseDropsTheUserBindings)
{
    const KeyFileResult clash = Read({"acGR G", "acRR L", "SIZE"});
    ASSERT_TRUE(clash.ok);
    EXPECT_EQ(clash.message, "終了キーまたはサイズ・スピード変更キーが、ユーザ定義キーと重複しています。\n");
    // G clashes with nothing, yet one clash drops the whole user set.
    EXPECT_EQ(clash.keys.bindings.count('G'), 0u);
    EXPECT_EQ(clash.keys.bindings.at('L').action, "SIZE_LL");
    // With the size keys off, L is the user's until the built-in takes it.
    const KeyFileResult off = Read({"acRR L"});
    ASSERT_TRUE(off.ok);
    EXPECT_TRUE(off.message.empty());
    EXPECT_EQ(off.keys.bindings.at('L').action, "SIZE_LL");
    // No switch line is needed here: Q is checked whatever the file turns on.
    EXPECT_EQ(Read({"acRR Q"}).message, clash.message);
}

}  // namespace
