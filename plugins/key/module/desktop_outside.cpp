#include "plugins/key/module/desktop_outside.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <QApplication>
#include <QMessageBox>
#include <xcb/xcb.h>

namespace {

constexpr char kCaption[] = "key";

xcb_atom_t Atom(xcb_connection_t* connection, const char* name)
{
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return atom;
}

}  // namespace

void DesktopOutside::ShowMessage(const std::string& text)
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
        std::fprintf(stderr, "%s: %s\n", kCaption, text.c_str());
        return;
    }
    QMessageBox box(QMessageBox::Warning, kCaption, QString::fromStdString(text), QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void DesktopOutside::CloseWindow(PlugInWindow window)
{
    // The close request every X desktop sends a window (its close button):
    // the window's own close handling runs, as for a close from the tray.
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection) == 0) {
        xcb_client_message_event_t event{};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 32;
        event.window = static_cast<xcb_window_t>(reinterpret_cast<std::uintptr_t>(window));
        event.type = Atom(connection, "WM_PROTOCOLS");
        event.data.data32[0] = Atom(connection, "WM_DELETE_WINDOW");
        event.data.data32[1] = XCB_CURRENT_TIME;
        // A window that has gone gives an error reply, taken and dropped here.
        const xcb_void_cookie_t sent = xcb_send_event_checked(connection, 0, event.window, XCB_EVENT_MASK_NO_EVENT,
                                                              reinterpret_cast<const char*>(&event));
        std::free(xcb_request_check(connection, sent));
    }
    xcb_disconnect(connection);
}
