/*
 * Runs the scripted dialogs through the program-wide accessor, as a caller would, and then checks
 * the log they kept. Open and save requests draw on the same queue of answers.
 */
#include "platform/core/file_dialogs.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(ScriptedFileDialogs, AnswersInOrderThenCancels)
{
    ScriptedFileDialogs dialogs;
    dialogs.QueueAnswer("/home/me/a.pip");
    // A queued nullopt plays a user who cancels, and still uses up one answer.
    dialogs.QueueAnswer(std::nullopt);
    SetProgramFileDialogs(&dialogs);
    const FileDialogRequest request{"Pelliwink", {{"Hamster Files(*.pip)", {"*.pip"}}}, "/home/me", ""};
    EXPECT_EQ(ProgramFileDialogs().ChooseOpenFile(request), std::filesystem::path("/home/me/a.pip"));
    EXPECT_EQ(ProgramFileDialogs().ChooseSaveFile(request), std::nullopt);
    EXPECT_EQ(ProgramFileDialogs().ChooseOpenFile(request), std::nullopt);   // script used up
    SetProgramFileDialogs(nullptr);
    EXPECT_EQ(ProgramFileDialogs().ChooseOpenFile(request), std::nullopt);   // no screen: cancelled

    // Three and not four: the last request was made after the script had been uninstalled.
    ASSERT_EQ(dialogs.Log().size(), 3u);
    EXPECT_EQ(dialogs.Log()[0].kind, FileDialogKind::Open);
    EXPECT_EQ(dialogs.Log()[1].kind, FileDialogKind::Save);
    EXPECT_EQ(dialogs.Log()[0].request.filters[0].patterns, std::vector<std::string>{"*.pip"});
    EXPECT_EQ(dialogs.Log()[0].request.startFolder, "/home/me");
}

}  // namespace
}  // namespace platform
