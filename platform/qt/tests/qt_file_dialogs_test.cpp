/*
 * Checks the dialogs that QtFileDialogs builds from a request, then runs them for real. The first
 * two tests call BuildDialog and inspect the result, the second after showing it and waiting for
 * its folder to load. The last test goes through Choose, which queues an answer on a timer before
 * entering the blocking call, so that the dialog's own event loop delivers it.
 */
#include "platform/qt/qt_file_dialogs.h"

#include <QApplication>
#include <QEventLoop>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QTreeView>
#include <QTimer>
#include <gtest/gtest.h>

#include "platform/core/tests/scoped_environment.h"
#include "platform/core/tests/temp_folder.h"
#include "platform/qt/modal_scope.h"

namespace platform {
namespace {

// The description already carries its pattern in brackets, and the start folder is empty; tests
// that need a folder fill in their own copy.
const FileDialogRequest kRequest{"Pelliwink", {{"Hamster Files(*.pip)", {"*.pip"}}}, "", "pip"};

TEST(QtFileDialogs, OpenAndSaveDialogsAsAsked)
{
    TempFolder folder;
    FileDialogRequest request = kRequest;
    request.startFolder = folder.Path();

    std::unique_ptr<QFileDialog> open = QtFileDialogs::BuildDialog(FileDialogKind::Open, request, nullptr);
    EXPECT_EQ(open->windowTitle(), QString("Pelliwink"));
    // Qt's own widget dialog is needed for the details test below, which looks inside it for a
    // child view.
    EXPECT_TRUE(open->testOption(QFileDialog::DontUseNativeDialog));
    EXPECT_EQ(open->acceptMode(), QFileDialog::AcceptOpen);
    EXPECT_EQ(open->fileMode(), QFileDialog::ExistingFile);
    EXPECT_EQ(open->nameFilters(), QStringList{"Hamster Files(*.pip)"});
    EXPECT_EQ(open->directory().absolutePath(), QString::fromStdString(folder.Path().string()));

    std::unique_ptr<QFileDialog> save = QtFileDialogs::BuildDialog(FileDialogKind::Save, request, nullptr);
    EXPECT_EQ(save->acceptMode(), QFileDialog::AcceptSave);
    EXPECT_EQ(save->defaultSuffix(), QString("pip"));
    EXPECT_FALSE(save->testOption(QFileDialog::DontConfirmOverwrite));

    // Without a start folder, the player's home: the program's current
    // folder is the game's own.
    {
        TempFolder home;
        ScopedEnvironment homeVariable("HOME", home.Path().c_str());
        request.startFolder.clear();
        EXPECT_EQ(QtFileDialogs::BuildDialog(FileDialogKind::Save, request, nullptr)->directory().absolutePath(),
                  QString::fromStdString(home.Path().string()));
    }

    // A description without its patterns gets them appended: "Pictures" with *.bmp and *.png
    // becomes "Pictures (*.bmp *.png)", while "Hamster Files(*.pip)" above came through unchanged.
    request.filters = {{"Pictures", {"*.bmp", "*.png"}}};
    EXPECT_EQ(QtFileDialogs::BuildDialog(FileDialogKind::Open, request, nullptr)->nameFilters(),
              QStringList{"Pictures (*.bmp *.png)"});
}

// The details leave no column cut short: the size, the type and the date
// take what their words need, the name the rest.
TEST(QtFileDialogs, TheDetailsShowEveryColumnWhole)
{
    TempFolder folder;
    // A type of a long description.
    WriteText(folder / "slides.pptx", "slides");
    std::filesystem::create_directory(folder / "Pictures");
    FileDialogRequest request = kRequest;
    request.filters = {{"Everything", {"*"}}};
    request.startFolder = folder.Path();
    std::unique_ptr<QFileDialog> dialog = QtFileDialogs::BuildDialog(FileDialogKind::Save, request, nullptr);
    // The name is the one Qt gives the detail view inside its file dialog.
    auto* details = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
    ASSERT_NE(details, nullptr);
    auto* files = qobject_cast<QFileSystemModel*>(details->model());
    ASSERT_NE(files, nullptr);
    QEventLoop loading;
    // The model reads the folder in the background and reports through the event loop. Connecting
    // before any events are processed means the signal cannot be missed, which would leave exec()
    // waiting.
    QObject::connect(files, &QFileSystemModel::directoryLoaded, &loading, &QEventLoop::quit);
    dialog->setViewMode(QFileDialog::Detail);
    // As narrow as the game's windows leave it.
    dialog->resize(560, 400);
    dialog->show();
    loading.exec();
    // Whatever the load left queued runs here, before the columns are measured.
    QCoreApplication::processEvents();
    // The two rows are the file and the subfolder made above.
    ASSERT_EQ(files->rowCount(details->rootIndex()), 2);
    const QHeaderView* header = details->header();
    for (int row = 0; row < 2; ++row) {
        // Column 0, the name, is skipped because it gets only the width left over. The others must
        // be strictly wider than their text, since a cell also needs room for its margins.
        for (int column = 1; column < header->count(); ++column) {
            const QString words = files->index(row, column, details->rootIndex()).data().toString();
            EXPECT_GT(header->sectionSize(column), details->fontMetrics().horizontalAdvance(words))
                << words.toStdString();
        }
    }
    EXPECT_LE(header->length(), details->viewport()->width()) << "no sideways scrolling";
}

// Runs a dialog on the offscreen screen, and from its own loop either
// chooses the name or cancels.
std::optional<std::filesystem::path> Choose(FileDialogKind kind, const FileDialogRequest& request,
                                            std::optional<QString> name, int* depthSeen)
{
    // The timer is queued first because the call below blocks until the dialog ends. The lambda
    // copies the name and the pointer, so the depth still lands in the caller's variable.
    QTimer::singleShot(0, [=] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        *depthSeen = ModalScope::Depth();
        if (!name) return dialog->reject();
        dialog->selectFile(*name);
        // QFileDialog keeps accept() protected, so it is invoked by name as a slot.
        QMetaObject::invokeMethod(dialog, "accept");   // as the dialog's own button does
    });
    QtFileDialogs dialogs;
    return kind == FileDialogKind::Open ? dialogs.ChooseOpenFile(request) : dialogs.ChooseSaveFile(request);
}

TEST(QtFileDialogs, GivesTheChosenFileOrNothingWhenCancelled)
{
    TempFolder folder;
    WriteText(folder / "Hamu.pip", "record");
    FileDialogRequest request = kRequest;
    request.startFolder = folder.Path();
    // No open scope has a negative depth, so reading 1 later proves that the timer ran while the
    // dialog was up.
    int depth = -1;

    EXPECT_EQ(Choose(FileDialogKind::Open, request, QString("Hamu.pip"), &depth), folder / "Hamu.pip");
    EXPECT_EQ(depth, 1);
    // "Kuri" has no suffix and gets the request's default one, giving Kuri.pip. The file does not
    // exist yet, so no overwrite question interrupts the run.
    EXPECT_EQ(Choose(FileDialogKind::Save, request, QString("Kuri"), &depth), folder / "Kuri.pip");
    EXPECT_EQ(Choose(FileDialogKind::Open, request, std::nullopt, &depth), std::nullopt);
    EXPECT_EQ(ModalScope::Depth(), 0);
}

}  // namespace
}  // namespace platform
