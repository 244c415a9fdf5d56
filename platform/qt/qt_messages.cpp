/*
 * Turns a message request into a QMessageBox, runs it and turns the clicked button back into an
 * answer. Present builds the box, runs it in a modal scope and maps the result. A style packs its
 * buttons and its icon into separate bit fields, so each helper masks out its own part before
 * comparing.
 */
#include "platform/qt/qt_messages.h"

#include <vector>

#include "platform/qt/modal_scope.h"

namespace platform {
namespace {

using Button = QMessageBox::StandardButton;

std::vector<Button> ButtonsOf(MessageStyle style)
{
    switch (style & kButtonsMask) {
    case kButtonsOkCancel: return {QMessageBox::Ok, QMessageBox::Cancel};
    case kButtonsAbortRetryIgnore: return {QMessageBox::Abort, QMessageBox::Retry, QMessageBox::Ignore};
    case kButtonsYesNoCancel: return {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel};
    case kButtonsYesNo: return {QMessageBox::Yes, QMessageBox::No};
    case kButtonsRetryCancel: return {QMessageBox::Retry, QMessageBox::Cancel};
    default: return {QMessageBox::Ok};
    }
}

QMessageBox::Icon IconOf(MessageStyle style)
{
    switch (style & kIconMask) {
    case kIconStop: return QMessageBox::Critical;
    case kIconQuestion: return QMessageBox::Question;
    case kIconExclamation: return QMessageBox::Warning;
    case kIconInformation: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

Button ButtonOf(MessageAnswer answer)
{
    switch (answer) {
    case kAnswerCancel: return QMessageBox::Cancel;
    case kAnswerAbort: return QMessageBox::Abort;
    case kAnswerRetry: return QMessageBox::Retry;
    case kAnswerIgnore: return QMessageBox::Ignore;
    case kAnswerYes: return QMessageBox::Yes;
    case kAnswerNo: return QMessageBox::No;
    // Reached by kAnswerOk as well as by any answer not listed.
    default: return QMessageBox::Ok;
    }
}

}  // namespace

std::unique_ptr<QMessageBox> QtMessages::BuildBox(const MessageRequest& request, QWidget* parent)
{
    auto box = std::make_unique<QMessageBox>(parent);
    box->setWindowTitle(QString::fromStdString(request.caption));
    // With Qt's default, AutoText, a text that looks like HTML would be rendered as markup.
    box->setTextFormat(Qt::PlainText);
    box->setText(QString::fromStdString(request.text));
    box->setIcon(IconOf(request.style));
    const std::vector<Button> buttons = ButtonsOf(request.style);
    // Buttons go in before the default and escape buttons are chosen, since button() gives null
    // for one not yet added.
    for (Button button : buttons) box->addButton(button);
    // ButtonsOf gives at least one button for any style, so front() is valid; for kButtonsYesNo
    // the default is Yes.
    box->setDefaultButton(buttons.front());
    box->setEscapeButton(box->button(ButtonOf(PassiveAnswer(request.style))));
    return box;
}

MessageAnswer QtMessages::AnswerOf(QMessageBox::StandardButton button)
{
    switch (button) {
    case QMessageBox::Ok: return kAnswerOk;
    case QMessageBox::Abort: return kAnswerAbort;
    case QMessageBox::Retry: return kAnswerRetry;
    case QMessageBox::Ignore: return kAnswerIgnore;
    case QMessageBox::Yes: return kAnswerYes;
    case QMessageBox::No: return kAnswerNo;
    // Cancel itself comes through here, as does any button not listed.
    default: return kAnswerCancel;
    }
}

MessageAnswer QtMessages::Present(const MessageRequest& request)
{
    std::unique_ptr<QMessageBox> box = BuildBox(request, m_parent);
    ModalScope::Exec(*box);
    // The close box and Escape count as the escape button.
    QAbstractButton* clicked = box->clickedButton();
    // Null when the box ended without a button, for example when closed by code.
    if (!clicked) return PassiveAnswer(request.style);
    return AnswerOf(box->standardButton(clicked));
}

}  // namespace platform
