#pragma once

#include <memory>

#include <QFileDialog>

#include "platform/core/file_dialogs.h"

namespace platform {

// Open and save dialogs as Qt's own (non-native) file dialog, run through a
// ModalScope; the current folder of the program never changes.
//   QtFileDialogs dialogs;  SetProgramFileDialogs(&dialogs);   // at start
class QtFileDialogs final : public FileDialogs {
public:
    explicit QtFileDialogs(QWidget* parent = nullptr) : m_parent(parent) {}

    // The dialog a request shows, not yet shown (tests look at it).
    static std::unique_ptr<QFileDialog> BuildDialog(FileDialogKind kind, const FileDialogRequest& request,
                                                    QWidget* parent);

protected:
    std::optional<std::filesystem::path> Choose(FileDialogKind kind, const FileDialogRequest& request) override;

private:
    QWidget* m_parent;
};

}  // namespace platform
