/*
 * Passes each message box to the installed backend, or to a traced one that answers by itself.
 * Show takes the caption current at that moment and raises the open mark around Present, so the
 * mark drops back even when Present throws. Caption, mark and backend pointer are program-wide and
 * have no lock.
 */
#include "platform/core/messages.h"

#include "platform/core/debug_trace.h"
#include "platform/core/installed_backend.h"

namespace platform {
namespace {

// Without a screen nobody can answer: the box is traced and changes nothing.
class TracedMessages final : public Messages {
protected:
    MessageAnswer Present(const MessageRequest& request) override
    {
        DebugTrace(request.caption + ": " + request.text);
        return PassiveAnswer(request.style);
    }
};

std::string& CaptionStorage()
{
    static std::string caption(kMessageCaption);
    return caption;
}

}  // namespace

const std::string& MessageCaption() { return CaptionStorage(); }

void SetMessageCaption(std::string_view caption) { CaptionStorage() = caption; }

MessageAnswer PassiveAnswer(MessageStyle style)
{
    // The mask drops the icon bits: 0x24 (question icon, yes and no) leaves 0x4 and gives No.
    // Styles with a Cancel button, and unknown ones, reach the default.
    switch (style & kButtonsMask) {
    case kButtonsOk:
        return kAnswerOk;
    case kButtonsYesNo:
        return kAnswerNo;
    case kButtonsAbortRetryIgnore:
        return kAnswerIgnore;
    default:
        return kAnswerCancel;
    }
}

bool& MessageBoxOpenFlag()
{
    static bool open = false;
    return open;
}

MessageAnswer Messages::Show(std::string_view text, MessageStyle style, int stringId)
{
    MessageRequest request{stringId, std::string(text), MessageCaption(), style};
    MessageBoxOpenScope open;
    return Present(request);
}

MessageAnswer RecordingMessages::Present(const MessageRequest& request)
{
    // Logged before an answer is chosen, so a box beyond the script's end is recorded too.
    m_log.push_back({request, MessageBoxOpenFlag()});
    if (m_answers.empty()) return PassiveAnswer(request.style);
    MessageAnswer answer = m_answers.front();
    m_answers.pop_front();
    return answer;
}

Messages& ProgramMessages()
{
    static TracedMessages traced;
    return InstalledBackend<Messages>::Get(traced);
}

// Only the pointer is kept; the caller's object must outlive its installation.
void SetProgramMessages(Messages* messages) { InstalledBackend<Messages>::Set(messages); }

}  // namespace platform
