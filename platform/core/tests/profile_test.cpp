/*
 * Feeds Profile exact ini bytes and compares both the values it reads and the bytes it leaves.
 * Reading is lenient: case and outer spaces in names don't matter, the first match wins, and what
 * is not found gives the caller's default. Writing touches only the lines concerned, keeps the
 * others with their line endings, and either succeeds as a whole or leaves the file as it was.
 * Several objects can share one file, since each sees what the others wrote.
 */
#include "platform/core/profile.h"

#include <gtest/gtest.h>

#include "temp_folder.h"

namespace platform {
namespace {

class ProfileTest : public ::testing::Test {
protected:
    // The name is the same each time, so a second call replaces the file that an earlier Profile
    // of the same test refers to.
    std::filesystem::path Ini(const std::string& text)
    {
        WriteText(m_folder / "test.ini", text);
        return m_folder / "test.ini";
    }
    TempFolder m_folder;
};

TEST_F(ProfileTest, ReadsWithProfileSemantics)
{
    Profile profile(Ini("top=ignored\n"
                        "; a comment\n"
                        "[Status]\n"
                        "  CageShow =  3  \n"
                        "cageshow=4\n"
                        "name = \"  quoted  \"\n"
                        "empty=\n"
                        "noequals\n"
                        "[status]\n"
                        "later=5\n"
                        "[Settings]\n"
                        "path=.\\data\\\n"));
    EXPECT_EQ(profile.GetString("STATUS", "cageShow", "x"), "3");      // case and first key match
    EXPECT_EQ(profile.GetString("status", "name", "x"), "  quoted  ");  // quotes dropped, inside kept
    // A key with an empty value is found, so the string default is not used. GetInt differs: it
    // returns the default for an empty value.
    EXPECT_EQ(profile.GetString("status", "empty", "x"), "");
    EXPECT_EQ(profile.GetString("status", "later", "x"), "x");          // only the first section counts
    EXPECT_EQ(profile.GetString("status", "noequals", "x"), "x");
    EXPECT_EQ(profile.GetString("status", "top", "x"), "x");
    // Spaces around the section name in the call are ignored, and the backslash at the end of the
    // value is plain text, not a line continuation.
    EXPECT_EQ(profile.GetString(" settings ", "PATH", "x"), ".\\data\\");
    EXPECT_EQ(profile.GetString("missing", "path", "dflt"), "dflt");
}

TEST_F(ProfileTest, MissingFileGivesDefaults)
{
    Profile profile(m_folder / "absent.ini");
    EXPECT_EQ(profile.GetString("a", "b", "c"), "c");
    EXPECT_EQ(profile.GetInt("a", "b", -7), -7);
}

TEST_F(ProfileTest, ReadsIntegers)
{
    struct Case {
        const char* text;
        int expected;
    };
    // Text without digits gives 0, not the default, because the key exists. 0x1F is 16 + 15 = 31,
    // and 4294967295, the largest unsigned 32-bit value, wraps to -1.
    const Case cases[] = {{"42", 42},   {" -17 ", -17}, {"+8", 8},    {"12abc", 12},
                          {"abc", 0},   {"0x1F", 31},   {"-0x10", -16}, {"4294967295", -1}};
    for (const Case& c : cases) {
        Profile profile(Ini(std::string("[s]\nk=") + c.text + "\n"));
        EXPECT_EQ(profile.GetInt("s", "k", 99), c.expected) << c.text;
    }
    Profile empty(Ini("[s]\nk=\n"));
    EXPECT_EQ(empty.GetInt("s", "k", 99), 99);
}

TEST_F(ProfileTest, WriteUpdatesInPlaceAndKeepsOtherLines)
{
    const std::string original = "; settings\r\n[STATUS]\r\nCageShow=1\r\n\r\n; tail comment\r\n[Other]\r\nx=2\r\n";
    std::filesystem::path path = Ini(original);
    Profile profile(path);
    ASSERT_TRUE(profile.WriteInt("status", "cageshow", 25));
    // The key keeps the spelling it has in the file, although the call wrote it in lower case.
    EXPECT_EQ(ReadText(path), "; settings\r\n[STATUS]\r\nCageShow=25\r\n\r\n; tail comment\r\n[Other]\r\nx=2\r\n");

    ASSERT_TRUE(profile.WriteString("Status", "fresh", "v"));   // after the section's last line, before the blank
    // A new section goes to the end, set off by a blank line, with the carriage returns the file
    // already uses.
    ASSERT_TRUE(profile.WriteString("New", "k", "1"));
    EXPECT_EQ(ReadText(path),
              "; settings\r\n[STATUS]\r\nCageShow=25\r\nfresh=v\r\n\r\n; tail comment\r\n[Other]\r\nx=2\r\n"
              "\r\n[New]\r\nk=1\r\n");
    Profile again(path);
    EXPECT_EQ(again.GetInt("new", "K", 0), 1);
    EXPECT_EQ(again.GetString("status", "FRESH", ""), "v");
}

TEST_F(ProfileTest, WriteCreatesTheFile)
{
    Profile profile(m_folder / "made.ini");
    ASSERT_TRUE(profile.WriteInt("Global Settings", "FrameStep", 5));
    // A new file has no line endings to follow and gets plain newlines, with no blank line before
    // its first heading.
    EXPECT_EQ(ReadText(m_folder / "made.ini"), "[Global Settings]\nFrameStep=5\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_folder.Path()), {}), 1);   // no temp file left
}

TEST_F(ProfileTest, RefusesNamesAndValuesThatWouldNotReadBack)
{
    std::filesystem::path path = Ini("[s]\nk=1\n");
    Profile profile(path);
    // The line break would end the value and turn the rest into a section heading.
    EXPECT_FALSE(profile.WriteString("s", "k", "2\n[evil]"));
    EXPECT_FALSE(profile.WriteString("s]x", "k", "2"));
    // The first equals sign ends a key, so this would read back as key a with the value b=2.
    EXPECT_FALSE(profile.WriteString("s", "a=b", "2"));
    // A key line starting so would read back as a section heading or a comment.
    EXPECT_FALSE(profile.WriteString("s", "[k", "2"));
    // The space before the semicolon doesn't help, as it is dropped when the line is read.
    EXPECT_FALSE(profile.WriteString("s", " ;k", "2"));
    EXPECT_EQ(ReadText(path), "[s]\nk=1\n");
    // The same characters are fine further on in a key, where they can't be taken for the start of
    // a heading or comment.
    EXPECT_TRUE(profile.WriteString("s", "k[;", "2"));
    EXPECT_EQ(profile.GetString("s", "k[;", "none"), "2");
}

TEST_F(ProfileTest, FailedWriteIsReportedAndChangesNothing)
{
    // The long comment pushes the file past the limit of 4096 bytes. Changing one digit then
    // fails, because the whole file is written anew.
    const std::string original = "[s]\nk=1\n; " + std::string(5000, 'c') + "\n";
    std::filesystem::path path = Ini(original);
    Profile profile(path);
    {
        FileSizeLimit full(4096);
        EXPECT_FALSE(profile.WriteInt("s", "k", 2));
    }
    EXPECT_EQ(ReadText(path), original);
    // The object must not go on to report the value it failed to store.
    EXPECT_EQ(profile.GetInt("s", "k", 0), 1);
    EXPECT_FALSE(Profile(m_folder.Path()).WriteInt("s", "k", 2));   // a folder is no profile file
}

TEST_F(ProfileTest, SeveralKeysGoInOneWriteOrNotAtAll)
{
    const std::string original = "[s]\r\nb=1\r\n[t]\r\nx=9\r\n";
    std::filesystem::path path = Ini(original);
    Profile profile(path);
    // One refused entry refuses them all.
    EXPECT_FALSE(profile.WriteStrings("s", {{"a", "1"}, {"k=", "2"}}));
    // The first entry is valid and the second is not, so writing entries one by one would leave
    // a=1 behind.
    EXPECT_FALSE(profile.WriteStrings("s", {{"a", "1"}, {"b", "2\n"}}));
    EXPECT_EQ(ReadText(path), original);
    {
        // Four bytes are too few for any version of this file, so here valid entries fail at the
        // write itself.
        FileSizeLimit full(4);
        EXPECT_FALSE(profile.WriteStrings("s", {{"a", "1"}, {"b", "2"}}));
    }
    EXPECT_EQ(ReadText(path), original);
    ASSERT_TRUE(profile.WriteStrings(" S ", {{"B", "2"}, {"a", "3"}, {"c", "4"}}));
    // b is changed where it stands and keeps its lower case; a and c are new and follow the
    // section's last line in the order given, ahead of [t].
    EXPECT_EQ(ReadText(path), "[s]\r\nb=2\r\na=3\r\nc=4\r\n[t]\r\nx=9\r\n");
    ASSERT_TRUE(profile.WriteStrings("new", {{"k", "1"}, {"l", "2"}}));
    EXPECT_EQ(profile.GetString("new", "l", ""), "2");
    EXPECT_EQ(profile.GetString("new", "k", ""), "1");
}

TEST_F(ProfileTest, ObjectsOnOneFileSeeEachOthersWrites)
{
    std::filesystem::path path = Ini("[s]\na=1\n");
    Profile first(path);
    Profile second(path);
    ASSERT_TRUE(first.WriteInt("s", "a", 2));
    // The second object was made before this write, so a copy loaded at construction would still
    // answer 1.
    EXPECT_EQ(second.GetInt("s", "a", 0), 2);
    ASSERT_TRUE(second.WriteInt("s", "b", 3));
    ASSERT_TRUE(first.WriteInt("s", "c", 4));   // keeps b, written through the other object
    EXPECT_EQ(ReadText(path), "[s]\na=2\nb=3\nc=4\n");
}

}  // namespace
}  // namespace platform
