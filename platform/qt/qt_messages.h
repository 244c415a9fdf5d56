#pragma once

#include <memory>

#include <QMessageBox>

#include "platform/core/messages.h"

namespace platform {

// Message boxes as Qt shows them: the program's caption, the text as plain
// text (Chinese and Japanese through the CJK font), the buttons and icon of
// the style, the style's passive answer on Escape or the close box. Each box
// runs through a ModalScope; Messages::Show raises the message-box mark.
//   QtMessages messages;  SetProgramMessages(&messages);   // at start
class QtMessages final : public Messages {
public:
    explicit QtMessages(QWidget* parent = nullptr) : m_parent(parent) {}

    // The box a request shows, not yet shown (tests look at it).
    static std::unique_ptr<QMessageBox> BuildBox(const MessageRequest& request, QWidget* parent);
    // The answer a button of the box gives.
    static MessageAnswer AnswerOf(QMessageBox::StandardButton button);

protected:
    MessageAnswer Present(const MessageRequest& request) override;

private:
    QWidget* m_parent;
};

}  // namespace platform
