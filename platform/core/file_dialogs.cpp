/*
 * Answers file dialogs without a screen, either from a queue of prepared answers or with a cancel.
 * The cancelling backend is the fallback when no other is installed.
 */
#include "platform/core/file_dialogs.h"

#include "platform/core/installed_backend.h"

namespace platform {
namespace {

class CancelledFileDialogs final : public FileDialogs {
protected:
    std::optional<std::filesystem::path> Choose(FileDialogKind, const FileDialogRequest&) override { return {}; }
};

}  // namespace

std::optional<std::filesystem::path> ScriptedFileDialogs::Choose(FileDialogKind kind, const FileDialogRequest& request)
{
    // Logged before the queue is looked at, so a dialog shown after the script ran out is recorded
    // too.
    m_log.push_back({kind, request});
    if (m_answers.empty()) return std::nullopt;
    std::optional<std::filesystem::path> answer = std::move(m_answers.front());
    m_answers.pop_front();
    return answer;
}

FileDialogs& ProgramFileDialogs()
{
    static CancelledFileDialogs cancelled;
    return InstalledBackend<FileDialogs>::Get(cancelled);
}

void SetProgramFileDialogs(FileDialogs* dialogs) { InstalledBackend<FileDialogs>::Set(dialogs); }

}  // namespace platform
