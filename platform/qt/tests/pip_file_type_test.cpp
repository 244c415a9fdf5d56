/*
 * Registers the .pip type against a temporary XDG_DATA_HOME and reads back what was written there:
 * the MIME package with its names and the icons in three sizes. RecordingProcesses is installed
 * for the length of the call, so its log shows whether a helper program was started. The second
 * test expects a false result when the data folder cannot be made.
 */
#include "platform/qt/pip_file_type.h"

#include <QImage>
#include <gtest/gtest.h>

#include "platform/core/processes.h"
#include "platform/core/tests/scoped_environment.h"
#include "platform/core/tests/temp_folder.h"

namespace platform {
namespace {

TEST(PipFileType, MimeTypeAndIconsGoUnderTheUsersDataFolder)
{
    TempFolder data;
    ScopedEnvironment xdg("XDG_DATA_HOME", data.Path().c_str());
    ScopedEnvironment path("PATH", "");   // no update-mime-database
    RecordingProcesses processes;
    SetProgramProcesses(&processes);

    QImage icon(64, 64, QImage::Format_ARGB32);
    icon.fill(QColor(200, 150, 60));
    EXPECT_TRUE(RegisterPipFileType(icon));
    // The recorder is a local object behind a global pointer, so the pointer is cleared before the
    // object goes.
    SetProgramProcesses(nullptr);

    const std::string package = ReadText(data / "mime/packages/application-x-cozumo-hamster.xml");
    EXPECT_NE(package.find("<glob pattern=\"*.pip\"/>"), std::string::npos);
    // The game's and pip's file dialogs name the type in their own languages.
    EXPECT_NE(package.find("<comment xml:lang=\"zh_TW\">黃金鼠檔案</comment>"), std::string::npos);
    EXPECT_NE(package.find("<comment xml:lang=\"ja\">ハムスターのファイル</comment>"), std::string::npos);
    for (int size : {16, 32, 48}) {
        const std::string edge = std::to_string(size);
        const std::filesystem::path file =
            data / "icons/hicolor" / (edge + "x" + edge) / "mimetypes/application-x-cozumo-hamster.png";
        // A missing or unreadable picture loads as a null image, which fails the size check.
        QImage written(QString::fromStdString(file.string()));
        EXPECT_EQ(written.size(), QSize(size, size)) << size;
        EXPECT_EQ(written.pixelColor(size / 2, size / 2), QColor(200, 150, 60)) << size;
    }
    EXPECT_TRUE(processes.Log().empty());
}

TEST(PipFileType, AnUnwritableDataFolderRefusesNothing)
{
    TempFolder data;
    // A plain file stands where the folder should be, so no subfolder can be created under it
    // whatever rights the user has.
    WriteText(data / "file", "x");
    ScopedEnvironment xdg("XDG_DATA_HOME", (data / "file").c_str());
    EXPECT_FALSE(RegisterPipFileType(QImage()));
    EXPECT_EQ(ReadText(data / "file"), "x");
}

}  // namespace
}  // namespace platform
