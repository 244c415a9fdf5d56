/*
 * Runs the file helpers against real files, folders and links, each test inside a fresh
 * TempFolder. Results are judged from the disk: ReadText shows which bytes landed and NamesIn
 * which names remain, so a leftover temporary file fails a test just as wrong contents do. The
 * deletion tests share a layout with one file outside the permitted root that has to survive.
 * Failing writes are provoked in two ways, by a WriteFaults plan and by a FileSizeLimit. A
 * WriteFaults plan stays in force across calls, so it has to be cleared before ordinary writes
 * work again.
 */
#include "platform/core/files.h"

#include <gtest/gtest.h>

#include "platform/core/write_faults.h"
#include "temp_folder.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

class FilesTest : public ::testing::Test {
protected:
    TempFolder m_temp;
};

// A folder that can't be listed gives the same empty result as an empty folder, so tests that must
// tell the two apart call Files::List themselves.
std::vector<std::string> NamesIn(const fs::path& folder)
{
    std::vector<std::string> names;
    // value_or hands back a vector by value, which the loop keeps alive; looping over the
    // dereferenced temporary optional could leave the loop reading a destroyed vector.
    for (const FolderEntry& entry : Files::List(folder).value_or(std::vector<FolderEntry>{}))
        names.push_back(entry.name);
    return names;
}

TEST_F(FilesTest, ExistsIsAPlainTest)
{
    WriteText(m_temp / "file", "x");
    fs::create_directory(m_temp / "folder");
    // The target is never created. Exists has to count the link itself, where
    // std::filesystem::exists would follow it and answer false.
    fs::create_symlink(m_temp / "nowhere", m_temp / "dangling");
    EXPECT_TRUE(Files::Exists(m_temp / "file"));
    EXPECT_TRUE(Files::Exists(m_temp / "folder"));
    EXPECT_TRUE(Files::Exists(m_temp / "dangling"));
    // As a pattern this would match "file"; it has to be taken literally.
    EXPECT_FALSE(Files::Exists(m_temp / "fi*"));
    EXPECT_FALSE(Files::Exists(m_temp / "missing"));
    EXPECT_FALSE(Files::Exists(""));
}

TEST_F(FilesTest, CreatesAPathOfFolders)
{
    // An empty path asks for no folder at all and counts as success.
    EXPECT_TRUE(Files::CreateFolders(""));
    // The empty last part only adds a trailing slash, which must not turn the result into a
    // failure.
    EXPECT_TRUE(Files::CreateFolders(m_temp / "rooms" / "a" / ""));
    EXPECT_TRUE(Files::IsFolder(m_temp / "rooms" / "a"));
    EXPECT_TRUE(Files::CreateFolders(m_temp / "rooms" / "a"));   // already there
    EXPECT_TRUE(Files::CreateFolders(m_temp / "rooms" / "b" / "c"));
    EXPECT_TRUE(Files::IsFolder(m_temp / "rooms" / "b" / "c"));

    WriteText(m_temp / "rooms" / "plain", "x");
    // A plain file blocks the path both as its last part and on the way to it.
    EXPECT_FALSE(Files::CreateFolders(m_temp / "rooms" / "plain"));
    EXPECT_FALSE(Files::CreateFolders(m_temp / "rooms" / "plain" / "below"));
}

// Lays out rooms/a with a file and a filled subfolder, and beside rooms a folder with one file.
// rooms is the root handed to DeleteFolderTree, so a deletion that escapes it shows up in the
// outside folder.
class DeleteFolderTest : public FilesTest {
protected:
    void SetUp() override
    {
        m_rooms = m_temp / "rooms";
        m_outside = m_temp / "outside";
        fs::create_directories(m_rooms / "a" / "sub");
        fs::create_directories(m_outside);
        WriteText(m_rooms / "a" / "hamster.dat", "h");
        WriteText(m_rooms / "a" / "sub" / "deep", "d");
        WriteText(m_outside / "precious", "p");
    }
    // Compares the contents, so it notices an overwritten file as well as a deleted one.
    bool OutsideIntact() const { return ReadText(m_outside / "precious") == "p"; }

    fs::path m_rooms;
    fs::path m_outside;
};

TEST_F(DeleteFolderTest, DeletesEverythingInside)
{
    EXPECT_TRUE(Files::DeleteFolderTree(m_rooms / "a", m_rooms, DotEntries::Keep));
    EXPECT_FALSE(Files::Exists(m_rooms / "a"));
    EXPECT_TRUE(Files::IsFolder(m_rooms));
    EXPECT_TRUE(Files::DeleteFolderTree(m_rooms / "a", m_rooms, DotEntries::Keep));   // already gone
    // Here even the parent x is missing; that too counts as already gone.
    EXPECT_TRUE(Files::DeleteFolderTree(m_rooms / "x" / "y", m_rooms, DotEntries::Keep));
}

TEST_F(DeleteFolderTest, KeepsOrDeletesDotEntries)
{
    WriteText(m_rooms / "a" / ".hidden", "h");
    EXPECT_TRUE(Files::DeleteFolderTree(m_rooms / "a", m_rooms, DotEntries::Keep));
    // The call succeeded although the folder is still there: with Keep, hamster.dat and sub go,
    // while the dot entry stays and holds its folder.
    EXPECT_EQ(NamesIn(m_rooms / "a"), std::vector<std::string>{".hidden"});
    EXPECT_TRUE(Files::DeleteFolderTree(m_rooms / "a", m_rooms, DotEntries::Delete));
    EXPECT_FALSE(Files::Exists(m_rooms / "a"));
}

TEST_F(DeleteFolderTest, RemovesLinksInsideWithoutFollowingThem)
{
    // Following this link would delete the file called precious; only the link may go.
    fs::create_directory_symlink(m_outside, m_rooms / "a" / "link-to-folder");
    fs::create_symlink(m_outside / "precious", m_rooms / "a" / "sub" / "link-to-file");
    EXPECT_TRUE(Files::DeleteFolderTree(m_rooms / "a", m_rooms, DotEntries::Keep));
    EXPECT_FALSE(Files::Exists(m_rooms / "a"));
    EXPECT_TRUE(OutsideIntact());
}

TEST_F(DeleteFolderTest, RefusesAnythingButAFolderBelowTheRoot)
{
    fs::create_directory_symlink(m_outside, m_rooms / "b");
    // This link leads back to the parent of rooms, so rooms/up/outside really is the outside
    // folder although its text begins with the root.
    fs::create_directory_symlink(m_temp.Path(), m_rooms / "up");
    WriteText(m_rooms / "file", "f");
    // Comparing text alone would let some of these through: rooms/a/../../outside starts with the
    // root, but climbs from a to rooms, then to the parent, and ends in outside. The root with a
    // trailing slash is still the root.
    const fs::path refused[] = {
        m_rooms / "b",                      // the folder itself is a link
        m_rooms / "up" / "outside",         // a link on the way
        m_rooms / "a" / ".." / ".." / "outside",
        m_rooms / "..",
        m_rooms,                            // the root itself
        m_rooms / "",
        m_outside,
        m_rooms / "file",
        "",
    };
    for (const fs::path& path : refused)
        EXPECT_FALSE(Files::DeleteFolderTree(path, m_rooms, DotEntries::Delete)) << path;
    EXPECT_TRUE(OutsideIntact());
    EXPECT_TRUE(Files::Exists(m_rooms / "a" / "hamster.dat"));
    // A refused link is left in place too, not just what it points to.
    EXPECT_TRUE(Files::Exists(m_rooms / "b"));
    // The same folder is deletable with a proper root, so the refusal comes from the empty root
    // alone.
    EXPECT_FALSE(Files::DeleteFolderTree(m_rooms / "a", "", DotEntries::Delete));
}

TEST_F(FilesTest, CopiesOverTheTarget)
{
    WriteText(m_temp / "from", "new bytes");
    WriteText(m_temp / "to", "old");
    EXPECT_TRUE(Files::Copy(m_temp / "from", m_temp / "to"));
    EXPECT_EQ(ReadText(m_temp / "to"), "new bytes");

    EXPECT_FALSE(Files::Copy(m_temp / "missing", m_temp / "to"));
    EXPECT_FALSE(Files::Copy(m_temp.Path(), m_temp / "to"));   // a folder is no file to copy
    EXPECT_EQ(ReadText(m_temp / "to"), "new bytes");
    // Neither the good copy nor the failed ones may leave a temporary file behind.
    EXPECT_EQ(NamesIn(m_temp.Path()), (std::vector<std::string>{"from", "to"}));
}

TEST_F(FilesTest, ListsAFolder)
{
    fs::create_directory(m_temp / "b");
    WriteText(m_temp / "c", "");
    WriteText(m_temp / "a", "");
    // A link to a folder is listed with isFolder false, so code that descends into folders by that
    // flag does not follow links.
    fs::create_directory_symlink(m_temp / "b", m_temp / "d");
    std::optional<std::vector<FolderEntry>> entries = Files::List(m_temp.Path());
    ASSERT_TRUE(entries);
    ASSERT_EQ(entries->size(), 4u);
    // The entries were created in the order b, c, a, d, so this also requires List to sort by
    // name.
    const std::pair<std::string, bool> expected[] = {{"a", false}, {"b", true}, {"c", false}, {"d", false}};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ((*entries)[i].name, expected[i].first);
        EXPECT_EQ((*entries)[i].isFolder, expected[i].second) << expected[i].first;
    }
    // A failed listing gives no value, which keeps it distinct from an empty folder.
    EXPECT_FALSE(Files::List(m_temp / "missing"));
    EXPECT_FALSE(Files::List(m_temp / "a"));
}

TEST_F(FilesTest, ProbesSpaceAndWriting)
{
    std::optional<std::uint64_t> space = Files::FreeSpace(m_temp.Path());
    ASSERT_TRUE(space);
    EXPECT_GT(*space, 0u);
    EXPECT_FALSE(Files::FreeSpace(m_temp / "missing"));

    EXPECT_TRUE(Files::IsWritable(m_temp.Path()));
    EXPECT_FALSE(Files::IsWritable(m_temp / "missing"));
    EXPECT_TRUE(NamesIn(m_temp.Path()).empty());   // the probe cleaned up
}

TEST_F(FilesTest, ReadsWholeFiles)
{
    // The explicit length is needed because the text holds a zero byte; without it the string
    // would end after "a". The bytes also show that line endings are not translated.
    const std::string bytes("a\0b\r\n", 5);
    WriteText(m_temp / "f", bytes);
    EXPECT_EQ(Files::ReadFile(m_temp / "f"), bytes);
    EXPECT_FALSE(Files::ReadFile(m_temp / "missing"));
    EXPECT_FALSE(Files::ReadFile(m_temp.Path()));
    // The limit is inclusive: five bytes pass with 5 and are refused with 4, not cut short.
    EXPECT_EQ(Files::ReadFile(m_temp / "f", 5), bytes) << "a file of exactly the limit";
    EXPECT_FALSE(Files::ReadFile(m_temp / "f", 4)) << "a file over the limit";
}

TEST_F(FilesTest, AtomicWriteReplacesTheFile)
{
    WriteText(m_temp / "save", "old");
    EXPECT_TRUE(Files::WriteFileAtomic(m_temp / "save", "new"));
    EXPECT_EQ(ReadText(m_temp / "save"), "new");
    EXPECT_EQ(NamesIn(m_temp.Path()), std::vector<std::string>{"save"});

    fs::create_directory(m_temp / "folder");
    EXPECT_FALSE(Files::WriteFileAtomic(m_temp / "folder", "x"));
    EXPECT_TRUE(Files::IsFolder(m_temp / "folder"));
    // The missing parent folder is not created on the way.
    EXPECT_FALSE(Files::WriteFileAtomic(m_temp / "missing" / "save", "x"));
}

TEST_F(FilesTest, PlannedWriteFaultsStopOrFillAtTheirWrite)
{
    // Three writes; the second dies half way, so it and the third never land.
    WriteFaults::StopAt(2);
    EXPECT_TRUE(Files::WriteFileAtomic(m_temp / "a", "new a"));
    WriteText(m_temp / "b", "old b");
    // Half of the six bytes of "new b!" is three, so "new" is what the temporary file holds below,
    // while b itself keeps its old text.
    EXPECT_FALSE(Files::WriteFileAtomic(m_temp / "b", "new b!"));
    EXPECT_FALSE(Files::WriteFileAtomic(m_temp / "c", "new c"));
    // The refused third write is counted too, and the WriteText call in between is not.
    EXPECT_EQ(WriteFaults::Count(), 3);
    EXPECT_EQ(ReadText(m_temp / "a"), "new a");
    EXPECT_EQ(ReadText(m_temp / "b"), "old b");
    EXPECT_FALSE(fs::exists(m_temp / "c"));
    const std::vector<std::string> names = NamesIn(m_temp.Path());
    // The size has to hold before names[2] is read. Sorted, the names are a, b and then the
    // temporary file of b.
    ASSERT_EQ(names.size(), 3u) << "the torn temp file stays, as after a kill";
    EXPECT_EQ(names[2].substr(0, 6), "b.tmp-");
    EXPECT_EQ(ReadText(m_temp / names[2]), "new");

    // A full disk from the second write on: nothing is left behind.
    fs::remove(m_temp / names[2]);
    // Planning starts the count afresh, so the write to a is number one and succeeds, and the
    // write to b is the first to fail.
    WriteFaults::NoSpaceFrom(2);
    EXPECT_TRUE(Files::WriteFileAtomic(m_temp / "a", "newer a"));
    EXPECT_FALSE(Files::WriteFileAtomic(m_temp / "b", "newer b"));
    // The cause has to survive the cleanup of the temporary file, since callers read errno after
    // the failed call.
    EXPECT_EQ(errno, ENOSPC);
    // Copy falls under the same plan, and its failure must spare the old target as well.
    EXPECT_FALSE(Files::Copy(m_temp / "a", m_temp / "b"));
    EXPECT_EQ(ReadText(m_temp / "b"), "old b");
    EXPECT_EQ(NamesIn(m_temp.Path()), (std::vector<std::string>{"a", "b"}));

    WriteFaults::Clear();
    EXPECT_TRUE(Files::WriteFileAtomic(m_temp / "b", "newer b"));
    // Clearing resets the count, and writes are still counted when no fault is planned.
    EXPECT_EQ(WriteFaults::Count(), 1);
}

TEST_F(FilesTest, FullDiskLeavesTheOldFileWhole)
{
    WriteText(m_temp / "save", "old contents");
    bool written = true;
    {
        FileSizeLimit full(4096);
        // The 100000 bytes cannot fit under the limit of 4096. The result is kept in a variable so
        // that the checks run after the limit has been lifted.
        written = Files::WriteFileAtomic(m_temp / "save", std::string(100000, 'x'));
    }
    EXPECT_FALSE(written);
    EXPECT_EQ(ReadText(m_temp / "save"), "old contents");
    EXPECT_EQ(NamesIn(m_temp.Path()), std::vector<std::string>{"save"});
}

}  // namespace
}  // namespace platform
