#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Message-box styles and answers. The numbers are part of the interface
// (callers combine and compare them), so they stay as the game knows them.
using MessageStyle = unsigned;
using MessageAnswer = int;

inline constexpr MessageStyle kButtonsOk = 0x0;
inline constexpr MessageStyle kButtonsOkCancel = 0x1;
inline constexpr MessageStyle kButtonsAbortRetryIgnore = 0x2;
inline constexpr MessageStyle kButtonsYesNoCancel = 0x3;
inline constexpr MessageStyle kButtonsYesNo = 0x4;
inline constexpr MessageStyle kButtonsRetryCancel = 0x5;
inline constexpr MessageStyle kButtonsMask = 0xF;

inline constexpr MessageStyle kIconStop = 0x10;
inline constexpr MessageStyle kIconQuestion = 0x20;
inline constexpr MessageStyle kIconExclamation = 0x30;
inline constexpr MessageStyle kIconInformation = 0x40;
inline constexpr MessageStyle kIconMask = 0xF0;

inline constexpr MessageAnswer kAnswerOk = 1;
inline constexpr MessageAnswer kAnswerCancel = 2;
inline constexpr MessageAnswer kAnswerAbort = 3;
inline constexpr MessageAnswer kAnswerRetry = 4;
inline constexpr MessageAnswer kAnswerIgnore = 5;
inline constexpr MessageAnswer kAnswerYes = 6;
inline constexpr MessageAnswer kAnswerNo = 7;

// The caption of every box is the program's title: the game's until a
// program (the desktop program, a plug-in) sets its own at start.
inline constexpr std::string_view kMessageCaption = "Pelliwink";
const std::string& MessageCaption();
void SetMessageCaption(std::string_view caption);

// The answer that changes nothing for a style: OK for a box with only OK,
// otherwise Cancel, No or Ignore. Used where no person can answer.
MessageAnswer PassiveAnswer(MessageStyle style);

// True exactly while a message box (or a dialog that counts as one) is up;
// animation timers skip their redraws then. This is the only storage of that
// mark: the game's global refers to it.
bool& MessageBoxOpenFlag();

// Raises the mark for its lifetime and puts back what it was before.
class MessageBoxOpenScope {
public:
    MessageBoxOpenScope() : m_previous(MessageBoxOpenFlag()) { MessageBoxOpenFlag() = true; }
    ~MessageBoxOpenScope() { MessageBoxOpenFlag() = m_previous; }
    MessageBoxOpenScope(const MessageBoxOpenScope&) = delete;
    MessageBoxOpenScope& operator=(const MessageBoxOpenScope&) = delete;

private:
    bool m_previous;
};

struct MessageRequest {
    int stringId = 0;           // the string-table number, 0 for a free text
    std::string text;
    std::string caption;
    MessageStyle style = kButtonsOk;
};

// Shows modal message boxes. Show raises the open mark while the backend's
// box is up and returns the answer.
class Messages {
public:
    virtual ~Messages() = default;

    MessageAnswer Show(std::string_view text, MessageStyle style, int stringId = 0);

protected:
    virtual MessageAnswer Present(const MessageRequest& request) = 0;
};

// A backend for tests: logs every box and answers from a script; with the
// script used up it gives the passive answer.
class RecordingMessages final : public Messages {
public:
    struct Shown {
        MessageRequest request;
        bool markWasUp = false;   // the open mark as the box saw it
    };

    void QueueAnswer(MessageAnswer answer) { m_answers.push_back(answer); }
    const std::vector<Shown>& Log() const { return m_log; }
    void ClearLog() { m_log.clear(); }

protected:
    MessageAnswer Present(const MessageRequest& request) override;

private:
    std::deque<MessageAnswer> m_answers;
    std::vector<Shown> m_log;
};

// The backend the program shows its boxes through. Until one is installed
// boxes go to the debug trace and get the passive answer.
Messages& ProgramMessages();
void SetProgramMessages(Messages* messages);

}  // namespace platform
