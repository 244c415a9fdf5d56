/*
 * Checks how message styles turn into Qt message boxes and how the pressed button turns back into
 * an answer. The first two tests look at BuildBox and AnswerOf without showing anything. The later
 * ones call Show, which blocks, so a zero timer is queued beforehand to press a button or close
 * the box from inside its loop. The modal depth and the open flag are sampled there and again
 * after the box has gone.
 */
#include "platform/qt/qt_messages.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include "platform/qt/modal_scope.h"

namespace platform {
namespace {

using Button = QMessageBox::StandardButton;

TEST(QtMessages, BoxShowsTheStylesButtonsIconAndTheProgramsCaption)
{
    // The order of the buttons matters: the first one listed must be the default. The escape
    // button is the one that closing the box stands for, and its answer must equal PassiveAnswer
    // for the same style.
    struct Case {
        MessageStyle style;
        std::vector<Button> buttons;
        QMessageBox::Icon icon;
        Button escape;
    };
    const Case cases[] = {
        {kButtonsOk, {QMessageBox::Ok}, QMessageBox::NoIcon, QMessageBox::Ok},
        {kButtonsOk | kIconExclamation, {QMessageBox::Ok}, QMessageBox::Warning, QMessageBox::Ok},
        {kButtonsOkCancel, {QMessageBox::Ok, QMessageBox::Cancel}, QMessageBox::NoIcon, QMessageBox::Cancel},
        {kButtonsYesNo | kIconQuestion, {QMessageBox::Yes, QMessageBox::No}, QMessageBox::Question, QMessageBox::No},
        {kButtonsYesNoCancel, {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel}, QMessageBox::NoIcon,
         QMessageBox::Cancel},
        {kButtonsRetryCancel | kIconExclamation, {QMessageBox::Retry, QMessageBox::Cancel}, QMessageBox::Warning,
         QMessageBox::Cancel},
        {kButtonsAbortRetryIgnore | kIconStop, {QMessageBox::Abort, QMessageBox::Retry, QMessageBox::Ignore},
         QMessageBox::Critical, QMessageBox::Ignore},
        {kButtonsOk | kIconInformation, {QMessageBox::Ok}, QMessageBox::Information, QMessageBox::Ok},
    };
    for (const Case& c : cases) {
        // The text holds a line break and markup, and both must arrive in the box unchanged.
        const MessageRequest request{2197, "將要結束Pelliwink。OK？\n<b>x</b>", "Pelliwink", c.style};
        std::unique_ptr<QMessageBox> box = QtMessages::BuildBox(request, nullptr);
        EXPECT_EQ(box->windowTitle(), QString("Pelliwink"));
        EXPECT_EQ(box->text(), QString::fromUtf8("將要結束Pelliwink。OK？\n<b>x</b>"));
        EXPECT_EQ(box->textFormat(), Qt::PlainText);   // a file name in a text never turns into markup
        EXPECT_EQ(box->icon(), c.icon) << c.style;
        std::vector<Button> shown;
        // The box returns its buttons in an order that depends on the platform's layout, so both
        // lists are sorted before they are compared.
        for (QAbstractButton* button : box->buttons()) shown.push_back(box->standardButton(button));
        std::sort(shown.begin(), shown.end());
        // A copy is sorted, because c.buttons.front() is still needed below as the default button.
        std::vector<Button> expected = c.buttons;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(shown, expected) << c.style;
        EXPECT_EQ(box->defaultButton(), box->button(c.buttons.front())) << c.style;
        EXPECT_EQ(box->escapeButton(), box->button(c.escape)) << c.style;
        // For Abort, Retry and Ignore, for example, escape is Ignore, and its answer has to match
        // the passive one.
        EXPECT_EQ(QtMessages::AnswerOf(c.escape), PassiveAnswer(c.style)) << c.style;
    }
}

TEST(QtMessages, ButtonsGiveTheAnswersCallersCompare)
{
    const std::pair<Button, MessageAnswer> pairs[] = {
        {QMessageBox::Ok, kAnswerOk},       {QMessageBox::Cancel, kAnswerCancel}, {QMessageBox::Abort, kAnswerAbort},
        {QMessageBox::Retry, kAnswerRetry}, {QMessageBox::Ignore, kAnswerIgnore}, {QMessageBox::Yes, kAnswerYes},
        {QMessageBox::No, kAnswerNo},
    };
    for (const auto& [button, answer] : pairs) EXPECT_EQ(QtMessages::AnswerOf(button), answer);
}

// Shows a real box on the offscreen screen and presses one of its buttons
// from the box's own loop.
MessageAnswer ShowAndPress(QtMessages& messages, MessageStyle style, Button press, int* depthSeen, bool* markSeen)
{
    // Queued before Show, since Show returns only once the box is answered. The out pointers are
    // copied into the lambda, so the samples reach the caller's variables.
    QTimer::singleShot(0, [=] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        *depthSeen = ModalScope::Depth();
        *markSeen = MessageBoxOpenFlag();
        // A click on the real button ends the box's loop as a player's press would.
        box->button(press)->click();
    });
    return messages.Show("這2隻正在忙。請稍候一下下", style);
}

TEST(QtMessages, ShowsTheBoxInsideAModalScopeWithTheMarkUp)
{
    QtMessages messages;
    // Both start at values the open box must change, so the checks below fail if the timer never
    // found a box.
    int depth = -1;
    bool mark = false;
    EXPECT_EQ(ShowAndPress(messages, kButtonsYesNo, QMessageBox::Yes, &depth, &mark), kAnswerYes);
    EXPECT_EQ(depth, 1);
    EXPECT_TRUE(mark);
    // The scope and the mark last only as long as the box; leaving either behind would make the
    // program believe that a box is still open.
    EXPECT_EQ(ModalScope::Depth(), 0);
    EXPECT_FALSE(MessageBoxOpenFlag());
    EXPECT_EQ(ShowAndPress(messages, kButtonsRetryCancel, QMessageBox::Cancel, &depth, &mark), kAnswerCancel);
}

TEST(QtMessages, ClosingTheBoxGivesThePassiveAnswer)
{
    QtMessages messages;
    QTimer::singleShot(0, [] {
        // Closing the window presses no button, so the result comes from the box's escape button,
        // Cancel for this style.
        if (QWidget* box = QApplication::activeModalWidget()) box->close();
    });
    EXPECT_EQ(messages.Show("x", kButtonsOkCancel), kAnswerCancel);
}

}  // namespace
}  // namespace platform
