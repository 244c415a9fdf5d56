/*
 * Checks that the writes of a WriteBatch land together or not at all, even when the process dies
 * half way. While a batch is open, Files::WriteFileAtomic holds back writes below the journal's
 * folder in temp files, without being handed the batch. Commit writes the journal and then renames
 * the temp files into place; FinishWriteBatch completes that from the journal at the next start.
 * WriteFaults makes a chosen step fail and is shared by the whole process, so it has to be cleared
 * after use.
 */
#include "platform/core/write_batch.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/core/archive.h"
#include "platform/core/files.h"
#include "platform/core/write_faults.h"
#include "temp_folder.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// Gives every test three files that hold "old", one of them in a subfolder. Their number fixes the
// step numbers used with WriteFaults: steps 1 to 3 are the temp files, 4 is the journal and 5 to 7
// are the renames.
class WriteBatchTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The subfolder has to exist first, since WriteText opens a plain stream and creates no
        // folders.
        fs::create_directories(m_folder / "save" / "a");
        for (const char* name : kFiles) WriteText(File(name), "old");
    }
    // A failed ASSERT leaves a test early, and its fault would otherwise carry over into the next
    // one.
    void TearDown() override { WriteFaults::Clear(); }

    fs::path File(const std::string& name) const { return m_folder / "save" / name; }
    fs::path Journal() const { return File("save.journal"); }

    // What the files hold: "old", "new" or anything else.
    std::set<std::string> Contents() const
    {
        std::set<std::string> found;
        // Equal contents collapse in the set, so a single element means all files agree. A missing
        // file reads as an empty string and shows up as an element of its own.
        for (const char* name : kFiles) found.insert(ReadText(File(name)));
        return found;
    }
    // Every entry of the folder, below it too.
    std::set<std::string> Entries() const
    {
        std::set<std::string> found;
        for (const auto& entry : fs::recursive_directory_iterator(m_folder.Path()))
            found.insert(entry.path().lexically_relative(m_folder.Path()).string());
        return found;
    }
    // The batch's writes of "new"; the commit's result.
    bool WriteNew()
    {
        WriteBatch batch(Journal());
        // Results are dropped because the fault tests make some of these writes fail; what counts
        // is the commit's answer.
        for (const char* name : kFiles) Files::WriteFileAtomic(File(name), "new");
        return batch.Commit();
    }
    // Must run after FinishWriteBatch: the journal refers to these files by name, and sweeping
    // them first would leave it nothing to rename.
    void RemoveTempFiles() const
    {
        for (const auto& entry : fs::recursive_directory_iterator(m_folder.Path()))
            if (entry.path().filename().string().find(".tmp-") != std::string::npos) fs::remove(entry.path());
    }

    static constexpr const char* kFiles[] = {"one.dat", "a/two.dat", "three.ini"};
    TempFolder m_folder;
};

TEST_F(WriteBatchTest, NothingLandsBeforeTheCommitAndAnUncommittedBatchLeavesNoTrace)
{
    const std::set<std::string> before = Entries();
    {
        WriteBatch batch(Journal());
        for (const char* name : kFiles) ASSERT_TRUE(Files::WriteFileAtomic(File(name), "new"));
        EXPECT_EQ(Contents(), std::set<std::string>{"old"});
        // A file outside the batch's folder is no part of it.
        ASSERT_TRUE(Files::WriteFileAtomic(m_folder / "elsewhere", "now"));
        EXPECT_EQ(ReadText(m_folder / "elsewhere"), "now");
    }
    EXPECT_EQ(Contents(), std::set<std::string>{"old"});
    std::set<std::string> after = Entries();
    after.erase("elsewhere");
    // Equal listings show that the batch, ending without a commit, took its temp files with it.
    EXPECT_EQ(after, before);
}

TEST_F(WriteBatchTest, ACommitLandsEveryWriteOnceAsLastWrittenAndLeavesNoJournal)
{
    const std::set<std::string> before = Entries();
    {
        WriteBatch batch(Journal());
        // Written again by the inner batch below. Only the later text may land, so "first" must
        // never appear.
        ASSERT_TRUE(Files::WriteFileAtomic(File("one.dat"), "first"));
        {
            // A second batch on the same journal joins the open one. Its commit succeeds but
            // renames nothing.
            WriteBatch joined(Journal());
            for (const char* name : kFiles) ASSERT_TRUE(Files::WriteFileAtomic(File(name), "new"));
            EXPECT_TRUE(joined.Commit());
            EXPECT_EQ(Contents(), std::set<std::string>{"old"}) << "the outer batch lands it";
        }
        EXPECT_TRUE(batch.Commit());
    }
    EXPECT_EQ(Contents(), std::set<std::string>{"new"});
    EXPECT_EQ(Entries(), before);
    // Writes after the commit go straight through again.
    ASSERT_TRUE(Files::WriteFileAtomic(File("one.dat"), "later"));
    EXPECT_EQ(ReadText(File("one.dat")), "later");
}

TEST_F(WriteBatchTest, AKillAnywhereLeavesAllOldOrAllNewAfterTheNextStart)
{
    bool landed = false;
    int n = 1;
    for (;; ++n) {
        // Reset in every round, because a round that ended in "new" would make the next one pass
        // without doing anything.
        for (const char* name : kFiles) WriteText(File(name), "old");
        WriteFaults::StopAt(n);
        WriteNew();
        const int counted = WriteFaults::Count();
        WriteFaults::Clear();
        // Fewer steps than n means the fault was never reached, so every step has had its kill.
        // With seven steps this happens at n = 8.
        if (counted < n) break;
        // The next start: the journal first, then the temp files go.
        FinishWriteBatch(Journal());
        RemoveTempFiles();
        const std::set<std::string> contents = Contents();
        ASSERT_EQ(contents.size(), 1u) << "kill at " << n;
        // Old until the journal is whole, new from then on.
        const std::string now = *contents.begin();
        // Once a kill at some step ends in "new", a kill at any later step must too; going back to
        // "old" would mean a whole journal had been ignored.
        EXPECT_TRUE(now == "new" || (now == "old" && !landed)) << "kill at " << n << ": " << now;
        landed = now == "new";
        EXPECT_FALSE(fs::exists(Journal())) << "kill at " << n;
    }
    // Three temp files and the journal, then three renames.
    EXPECT_EQ(n, 3 + 1 + 3 + 1);
    // Set last by the kill at step 7. Without this check, a recovery that always fell back to
    // "old" would pass the loop.
    EXPECT_TRUE(landed);
}

TEST_F(WriteBatchTest, AFullDiskAtTheJournalLandsNothing)
{
    // The three temp files fit and the journal doesn't, so the commit has to fail before the first
    // rename.
    WriteFaults::NoSpaceFrom(4);
    EXPECT_FALSE(WriteNew());
    WriteFaults::Clear();
    EXPECT_EQ(Contents(), std::set<std::string>{"old"});
    EXPECT_FALSE(fs::exists(Journal()));
    // A write that failed keeps its old file (here its folder became a
    // file); the others land.
    fs::remove_all(File("a"));
    WriteText(File("a"), "in the way");
    // Still true although a/two.dat could not be written: the commit covers the writes that got
    // their temp file.
    EXPECT_TRUE(WriteNew());
    EXPECT_EQ(ReadText(File("one.dat")), "new");
    EXPECT_EQ(ReadText(File("three.ini")), "new");
    EXPECT_EQ(ReadText(File("a")), "in the way");
}

TEST_F(WriteBatchTest, AJournalThatIsDamagedOrPointsElsewhereRenamesNothing)
{
    const fs::path outside = m_folder / "outside.dat";
    WriteText(outside, "kept");
    // The temp files really exist, so a refusal below comes from the journal's content and not
    // from a missing source.
    WriteText(File("one.dat.tmp-abc123"), "new");
    WriteText(m_folder / "outside.dat.tmp-abc123", "evil");
    // The count is passed apart from the entries so that a case can make the two disagree.
    const auto journal = [](std::vector<std::pair<std::string, std::string>> entries, std::uint32_t count) {
        ArchiveWriter out;
        out.WriteU32(0x314A5A43);
        out.WriteU32(count);
        for (const auto& [target, temp] : entries) {
            out.WriteString(target);
            out.WriteString(temp);
        }
        return out.Bytes();
    };
    // The first case puts a sound entry ahead of the bad one: the whole journal has to be checked
    // before anything is renamed, or one.dat would change.
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"a target above the folder", journal({{"one.dat", "one.dat.tmp-abc123"}, {"../outside.dat", "outside.dat.tmp-abc123"}}, 2)},
        {"an absolute target", journal({{outside.string(), "outside.dat.tmp-abc123"}}, 1)},
        {"a temp file not beside its target", journal({{"one.dat", "../one.dat.tmp-abc123"}}, 1)},
        {"a temp file of another name", journal({{"three.ini", "one.dat.tmp-abc123"}}, 1)},
        {"fewer entries than counted", journal({{"one.dat", "one.dat.tmp-abc123"}}, 2)},
        {"bytes after the entries", journal({{"one.dat", "one.dat.tmp-abc123"}}, 1) + "x"},
        {"another magic", "CZJ2" + journal({{"one.dat", "one.dat.tmp-abc123"}}, 1).substr(4)},
        {"cut short", journal({{"one.dat", "one.dat.tmp-abc123"}}, 1).substr(0, 12)},
    };
    for (const auto& c : cases) {
        WriteText(Journal(), c.bytes);
        FinishWriteBatch(Journal());
        // A refused journal is deleted too, so it isn't tried again at each start.
        EXPECT_FALSE(fs::exists(Journal())) << c.name;
        EXPECT_EQ(Contents(), std::set<std::string>{"old"}) << c.name;
        EXPECT_EQ(ReadText(outside), "kept") << c.name;
    }
    // The same entry in a sound journal lands.
    WriteText(Journal(), journal({{"one.dat", "one.dat.tmp-abc123"}}, 1));
    // Works only because the eight refusals above left the temp file of one.dat in place.
    FinishWriteBatch(Journal());
    EXPECT_EQ(ReadText(File("one.dat")), "new");
    EXPECT_FALSE(fs::exists(Journal()));
}

}  // namespace
}  // namespace platform
