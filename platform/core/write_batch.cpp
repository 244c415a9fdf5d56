#include "platform/core/write_batch.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "platform/core/archive.h"
#include "platform/core/files.h"
#include "platform/core/write_faults.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr std::uint32_t kJournalMagic = 0x314A5A43;  // "CZJ1"
// A save names a few dozen files; a journal far beyond that is damage.
constexpr std::uintmax_t kMaxJournalBytes = 1 << 20;
constexpr std::size_t kMaxJournalPath = 4096;
// The file layer's temp names: "<target's name>.tmp-" and six characters.
constexpr std::string_view kTempInfix = ".tmp-";
constexpr std::size_t kTempSuffixChars = 6;

WriteBatch* g_open = nullptr;

// The path below the folder, or nothing for one that leaves it.
std::optional<fs::path> Below(const fs::path& folder, const fs::path& path)
{
    const fs::path relative = path.lexically_normal().lexically_relative(folder.lexically_normal());
    if (relative.empty() || relative.is_absolute() || *relative.begin() == "..") return std::nullopt;
    for (const fs::path& part : relative)
        if (part == ".." || part == ".") return std::nullopt;
    return relative;
}

bool IsTempOf(const std::string& temp, const std::string& targetName)
{
    const std::string prefix = targetName + std::string(kTempInfix);
    return temp.size() == prefix.size() + kTempSuffixChars && temp.compare(0, prefix.size(), prefix) == 0 &&
           temp.find('/') == std::string::npos;
}

}  // namespace

WriteBatch::WriteBatch(fs::path journal) : m_journal(std::move(journal))
{
    if (g_open)
        m_pOuter = g_open;
    else
        g_open = this;
}

WriteBatch::~WriteBatch()
{
    if (!m_pOuter && !m_bDone) Discard();
}

void WriteBatch::Discard()
{
    for (const auto& [temp, target] : m_writes) Files::RemoveFile(temp);
    m_writes.clear();
    if (g_open == this) g_open = nullptr;
}

bool WriteBatch::Take(const fs::path& temp, const fs::path& target)
{
    // A file outside the journal's folder is no part of the save: it lands at once.
    if (!g_open || !Below(g_open->m_journal.parent_path(), target)) return false;
    auto& writes = g_open->m_writes;
    // A file written twice lands once, as last written.
    const auto earlier = std::find_if(writes.begin(), writes.end(), [&](const auto& w) { return w.second == target; });
    if (earlier != writes.end()) {
        Files::RemoveFile(earlier->first);
        writes.erase(earlier);
    }
    writes.emplace_back(temp, target);
    return true;
}

bool WriteBatch::Commit()
{
    m_bDone = true;
    if (m_pOuter) return true;
    g_open = nullptr;  // the journal itself is an ordinary write
    if (m_writes.empty()) return true;
    const fs::path folder = m_journal.parent_path();
    ArchiveWriter journal;
    journal.WriteU32(kJournalMagic);
    journal.WriteU32(static_cast<std::uint32_t>(m_writes.size()));
    for (const auto& [temp, target] : m_writes) {
        journal.WriteString(Below(folder, target)->string());
        journal.WriteString(temp.filename().string());
    }
    if (!journal.SaveTo(m_journal)) {
        Discard();
        return false;
    }
    bool landed = true;
    for (const auto& [temp, target] : m_writes) {
        if (WriteFaults::NextRename() != WriteFaults::Fault::None) return false;  // killed between the renames
        landed = Files::RenameDurably(temp, target) && landed;
    }
    m_writes.clear();
    // A rename that failed is tried again from the journal at the next start.
    if (landed) Files::RemoveFile(m_journal);
    return landed;
}

void FinishWriteBatch(const fs::path& journal)
{
    if (!Files::Exists(journal)) return;
    const fs::path folder = journal.parent_path();
    std::vector<std::pair<fs::path, fs::path>> renames;
    if (const std::optional<std::string> bytes = Files::ReadFile(journal, kMaxJournalBytes)) {
        ArchiveReader in(*bytes);
        const bool known = in.ReadU32() == kJournalMagic;
        const std::uint32_t count = in.ReadU32();
        for (std::uint32_t i = 0; known && !in.Failed() && i < count; ++i) {
            const fs::path target = in.ReadString(kMaxJournalPath);
            const std::string temp = in.ReadString(kMaxJournalPath);
            if (in.Failed() || !Below(folder, folder / target) || !IsTempOf(temp, target.filename().string())) {
                renames.clear();
                break;
            }
            renames.emplace_back((folder / target).parent_path() / temp, folder / target);
        }
        if (!known || in.Failed() || !in.AtEnd() || renames.size() != count) renames.clear();
    }
    for (const auto& [temp, target] : renames) {
        std::error_code error;
        if (fs::is_regular_file(fs::symlink_status(temp, error))) Files::RenameDurably(temp, target);
    }
    Files::RemoveFile(journal);
}

}  // namespace platform
