#include "desktop/shell/key_message.h"

#include <QKeyEvent>

#include "platform/qt/modal_scope.h"

namespace {

constexpr std::uint32_t kKeypadDigitBase = 0x60;

std::uint32_t VirtualKeyOf(const QKeyEvent& event)
{
    const int key = event.key();
    if (key >= Qt::Key_0 && key <= Qt::Key_9) {
        const auto digit = static_cast<std::uint32_t>(key - Qt::Key_0);
        return (event.modifiers() & Qt::KeypadModifier) ? kKeypadDigitBase + digit : '0' + digit;
    }
    // Qt's letter keys carry the upper-case letter's code, as the virtual keys do.
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return static_cast<std::uint32_t>(key);
    if (key == Qt::Key_Space) return ' ';
    return 0;
}

}  // namespace

PlugInMessage KeyMessageOf(const QKeyEvent& event)
{
    const Qt::KeyboardModifiers held = event.modifiers();
    std::uint32_t modifiers = 0;
    if (held & Qt::ControlModifier) modifiers |= kPlugInCtrl;
    if (held & Qt::ShiftModifier) modifiers |= kPlugInShift;
    if (held & Qt::AltModifier) modifiers |= kPlugInAlt;
    const bool down = event.type() == QEvent::KeyPress;
    // Alt alone makes system key messages.
    const bool system = (held & Qt::AltModifier) && !(held & Qt::ControlModifier);
    const std::uint32_t message = system ? (down ? kPlugInSysKeyDown : kPlugInSysKeyUp) : (down ? kPlugInKeyDown : kPlugInKeyUp);
    return {message, VirtualKeyOf(event), modifiers};
}

bool KeyMessageFilter::eventFilter(QObject* watched, QEvent* event)
{
    // Keys typed into the tray menu or a box are theirs: a plug-in that takes
    // every key would otherwise leave them no way to be used or closed.
    if ((event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) && platform::ModalScope::Depth() == 0) {
        // A key event comes to the window first, then to its focus widget and
        // that widget's parents: the plug-ins hear it once, at the window, so
        // a consumed key reaches no widget.
        if (watched->isWindowType() && m_consume(KeyMessageOf(*static_cast<const QKeyEvent*>(event)))) return true;
    }
    return QObject::eventFilter(watched, event);
}
