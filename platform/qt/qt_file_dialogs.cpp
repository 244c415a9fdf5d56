#include "platform/qt/qt_file_dialogs.h"

#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QTreeView>

#include "platform/qt/modal_scope.h"

namespace platform {
namespace {

// Qt filters by the patterns in the text's closing parentheses: a label that
// names its patterns that way ("Hamster Files(*.pip)") stands as it is.
QString FilterText(const FileFilter& filter)
{
    QStringList patterns;
    for (const std::string& pattern : filter.patterns) patterns << QString::fromStdString(pattern);
    const QString label = QString::fromStdString(filter.label);
    const QString list = "(" + patterns.join(' ') + ")";
    return label.endsWith(list) ? label : label + " " + list;
}

}  // namespace

std::unique_ptr<QFileDialog> QtFileDialogs::BuildDialog(FileDialogKind kind, const FileDialogRequest& request,
                                                        QWidget* parent)
{
    auto dialog = std::make_unique<QFileDialog>(parent, QString::fromStdString(request.title));
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    QStringList filters;
    for (const FileFilter& filter : request.filters) filters << FilterText(filter);
    if (!filters.isEmpty()) dialog->setNameFilters(filters);
    // The program's current folder is its own (the game's hamsters live
    // there, and nothing is exported into it): the player's files are at home.
    dialog->setDirectory(request.startFolder.empty() ? QDir::homePath()
                                                     : QFile::decodeName(request.startFolder.c_str()));
    // Qt gives the name nearly all the room and cuts the size, the type and
    // the date short; they take what their words need, the name the rest.
    if (auto* details = dialog->findChild<QTreeView*>(QStringLiteral("treeView"))) {
        QHeaderView* header = details->header();
        header->setStretchLastSection(false);
        for (int column = 0; column < header->count(); ++column)
            header->setSectionResizeMode(column, column == 0 ? QHeaderView::Stretch : QHeaderView::ResizeToContents);
    }
    if (kind == FileDialogKind::Open) {
        dialog->setAcceptMode(QFileDialog::AcceptOpen);
        dialog->setFileMode(QFileDialog::ExistingFile);
    } else {
        dialog->setAcceptMode(QFileDialog::AcceptSave);
        dialog->setFileMode(QFileDialog::AnyFile);
        dialog->setDefaultSuffix(QString::fromStdString(request.defaultSuffix));
    }
    return dialog;
}

std::optional<std::filesystem::path> QtFileDialogs::Choose(FileDialogKind kind, const FileDialogRequest& request)
{
    std::unique_ptr<QFileDialog> dialog = BuildDialog(kind, request, m_parent);
    if (ModalScope::Exec(*dialog) != QDialog::Accepted) return std::nullopt;
    const QStringList chosen = dialog->selectedFiles();
    if (chosen.isEmpty()) return std::nullopt;
    return std::filesystem::path(QFile::encodeName(chosen.front()).toStdString());
}

}  // namespace platform
