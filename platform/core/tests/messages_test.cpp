/*
 * Exercises message boxes without a screen through RecordingMessages, which logs each request and
 * answers from a queue, or passively when nothing is queued. The open mark, the caption and the
 * installed backend belong to the whole program, so a test that changes one restores it before it
 * ends.
 */
#include "platform/core/messages.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(Messages, RaisesTheOpenMarkExactlyWhileABoxIsUp)
{
    RecordingMessages messages;
    // One queued answer serves one box: the first Show takes it, and the second falls back to the
    // passive answer, kAnswerOk.
    messages.QueueAnswer(kAnswerCancel);
    ASSERT_FALSE(MessageBoxOpenFlag());
    EXPECT_EQ(messages.Show("將要結束Pelliwink。OK？", kButtonsOkCancel, 2197), kAnswerCancel);
    EXPECT_FALSE(MessageBoxOpenFlag());
    EXPECT_EQ(messages.Show("free text", kButtonsOk | kIconExclamation), kAnswerOk);
    EXPECT_FALSE(MessageBoxOpenFlag());

    ASSERT_EQ(messages.Log().size(), 2u);
    const RecordingMessages::Shown& first = messages.Log()[0];
    // The recorder notes the mark during Show, because it is already down again when the call
    // returns.
    EXPECT_TRUE(first.markWasUp);
    EXPECT_EQ(first.request.stringId, 2197);
    EXPECT_EQ(first.request.text, "將要結束Pelliwink。OK？");
    EXPECT_EQ(first.request.caption, "Pelliwink");
    EXPECT_EQ(first.request.style, kButtonsOkCancel);
    EXPECT_EQ(messages.Log()[1].request.stringId, 0);
    EXPECT_EQ(messages.Log()[1].request.style, 0x30u);
}

TEST(Messages, OpenMarkScopeNestsAndRestores)
{
    {
        // The inner box raises and releases the mark while this scope still holds it. Simply
        // setting it to false after the box would clear it too early.
        MessageBoxOpenScope dialog;   // a dialog that counts as a box
        RecordingMessages messages;
        messages.Show("inner", kButtonsOk);
        EXPECT_TRUE(MessageBoxOpenFlag());
    }
    EXPECT_FALSE(MessageBoxOpenFlag());
}

TEST(Messages, KeepsTheNumbersCallersCompare)
{
    EXPECT_EQ(kButtonsOk, 0x0u);
    EXPECT_EQ(kButtonsOkCancel, 0x1u);
    EXPECT_EQ(kButtonsYesNo, 0x4u);
    EXPECT_EQ(kButtonsRetryCancel, 0x5u);
    EXPECT_EQ(kIconExclamation, 0x30u);
    const int answers[] = {kAnswerOk, kAnswerCancel, kAnswerAbort, kAnswerRetry, kAnswerIgnore, kAnswerYes, kAnswerNo};
    // The array is in numeric order, so the index gives the expected value: kAnswerOk is 1 and
    // kAnswerNo is 7.
    for (int i = 0; i < 7; ++i) EXPECT_EQ(answers[i], i + 1);
}

TEST(Messages, PassiveAnswerChangesNothing)
{
    struct Case {
        MessageStyle style;
        MessageAnswer answer;
    };
    // The icon bits must not affect the choice: retry and cancel with an exclamation icon is 0x35,
    // and still answers kAnswerCancel.
    const Case cases[] = {{kButtonsOk | kIconExclamation, kAnswerOk}, {kButtonsOkCancel, kAnswerCancel},
                          {kButtonsYesNo, kAnswerNo},                {kButtonsYesNoCancel, kAnswerCancel},
                          {kButtonsRetryCancel | kIconExclamation, kAnswerCancel},
                          {kButtonsAbortRetryIgnore, kAnswerIgnore}};
    for (const Case& c : cases) {
        EXPECT_EQ(PassiveAnswer(c.style), c.answer) << c.style;
        RecordingMessages unscripted;
        EXPECT_EQ(unscripted.Show("x", c.style), c.answer);
    }
}

TEST(Messages, CaptionIsTheProgramsTitle)
{
    RecordingMessages messages;
    // The caption is picked up at each Show, so an existing recorder sees both titles.
    SetMessageCaption("Sprillo");
    messages.Show("a", kButtonsOk);
    SetMessageCaption(kMessageCaption);
    messages.Show("b", kButtonsOk);
    ASSERT_EQ(messages.Log().size(), 2u);
    EXPECT_EQ(messages.Log()[0].request.caption, "Sprillo");
    EXPECT_EQ(messages.Log()[1].request.caption, "Pelliwink");
}

TEST(ProgramMessages, GoesThroughTheInstalledBackend)
{
    RecordingMessages messages;
    messages.QueueAnswer(kAnswerYes);
    SetProgramMessages(&messages);
    EXPECT_EQ(ProgramMessages().Show("q", kButtonsYesNo, 2191), kAnswerYes);
    // Uninstalls the recorder, a local object, before it goes away. The single log entry below
    // shows that the next box no longer reached it.
    SetProgramMessages(nullptr);
    EXPECT_EQ(ProgramMessages().Show("no screen", kButtonsYesNo), kAnswerNo);   // traced, passive
    ASSERT_EQ(messages.Log().size(), 1u);
    EXPECT_EQ(messages.Log()[0].request.stringId, 2191);
}

}  // namespace
}  // namespace platform
