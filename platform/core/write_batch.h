#pragma once

// Whole-file writes that land together or not at all, for a save whose files
// describe one moment (every hamster, room, setting and the stock at the
// time of the save, and the day they were counted for).
//
// While a batch is open, Files::WriteFileAtomic writes and flushes each temp
// file but leaves its rename to Commit. Commit first writes the batch's
// journal, naming each target and its temp file, atomically: from then on the
// batch counts as written. Then it renames every temp file over its target
// and removes the journal. A program killed before the journal is whole keeps
// every old file (its temp files are left for the start-up's clean-up); one
// killed after it has its renames finished by FinishWriteBatch at the next
// start, before that clean-up.

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace platform {

class WriteBatch {
public:
    // The batch holds the writes in the journal's folder and below it;
    // others land at once. A batch opened inside another joins it: the outer
    // one commits both.
    explicit WriteBatch(std::filesystem::path journal);
    // Not committed: its temp files go and every target stays as it was.
    ~WriteBatch();
    WriteBatch(const WriteBatch&) = delete;
    WriteBatch& operator=(const WriteBatch&) = delete;

    // Lands every write that went through (one that failed keeps its old
    // file, as it would outside a batch). False when the journal could not be
    // written (nothing changed) or a rename failed after it (the next
    // FinishWriteBatch completes it). A joined batch gives true and leaves
    // the landing to the outer one.
    bool Commit();

    // For Files alone: an open batch takes a whole, flushed temp file for its
    // target (true); false when no batch is open.
    static bool Take(const std::filesystem::path& temp, const std::filesystem::path& target);

private:
    void Discard();

    std::filesystem::path m_journal;
    WriteBatch* m_pOuter = nullptr;
    std::vector<std::pair<std::filesystem::path, std::filesystem::path>> m_writes;  // temp, target
    bool m_bDone = false;
};

// Renames what a committed journal names and still exists, then removes the
// journal. A journal that does not read whole, or names a file outside its
// folder or a temp file not beside its target, is removed with nothing
// renamed. Nothing happens when there is no journal.
void FinishWriteBatch(const std::filesystem::path& journal);

}  // namespace platform
