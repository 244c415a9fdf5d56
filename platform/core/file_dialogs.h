#pragma once

#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// One line of a file dialog's type list: "Hamster Files(*.pip)" with "*.pip".
struct FileFilter {
    std::string label;
    std::vector<std::string> patterns;
};

enum class FileDialogKind { Open, Save };

struct FileDialogRequest {
    std::string title;
    std::vector<FileFilter> filters;
    std::filesystem::path startFolder;   // empty: the user's home folder
    std::string defaultSuffix;           // saving: added to a name chosen without one ("pip")
};

// Asks the user for a file to open (it must exist) or to save (an existing
// one is confirmed before it is chosen). Nothing when the user cancelled.
//   std::optional<std::filesystem::path> file = ProgramFileDialogs().ChooseOpenFile(request);
class FileDialogs {
public:
    virtual ~FileDialogs() = default;

    std::optional<std::filesystem::path> ChooseOpenFile(const FileDialogRequest& request)
    {
        return Choose(FileDialogKind::Open, request);
    }
    std::optional<std::filesystem::path> ChooseSaveFile(const FileDialogRequest& request)
    {
        return Choose(FileDialogKind::Save, request);
    }

protected:
    virtual std::optional<std::filesystem::path> Choose(FileDialogKind kind, const FileDialogRequest& request) = 0;
};

// A backend for tests: logs each dialog and answers from a script; with the
// script used up the user cancels.
class ScriptedFileDialogs final : public FileDialogs {
public:
    struct Shown {
        FileDialogKind kind;
        FileDialogRequest request;
    };

    // A path is chosen; nothing is a cancel.
    void QueueAnswer(std::optional<std::filesystem::path> answer) { m_answers.push_back(std::move(answer)); }
    const std::vector<Shown>& Log() const { return m_log; }

protected:
    std::optional<std::filesystem::path> Choose(FileDialogKind kind, const FileDialogRequest& request) override;

private:
    std::deque<std::optional<std::filesystem::path>> m_answers;
    std::vector<Shown> m_log;
};

// The backend the program asks through. Until one is installed every dialog
// is cancelled: without a screen nobody can choose.
FileDialogs& ProgramFileDialogs();
void SetProgramFileDialogs(FileDialogs* dialogs);

}  // namespace platform
