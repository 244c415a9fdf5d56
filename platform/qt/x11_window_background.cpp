#include "platform/qt/x11_window_background.h"

#include <QImage>
#include <QRect>
#include <QWindow>

#include "platform/qt/x11_display.h"

namespace platform {

bool SetX11BackgroundTile(QWindow& window, const QImage& tile)
{
    Display* display = ProgramX11Display();
    if (!display || tile.isNull()) return false;
    const auto id = static_cast<Window>(window.winId());
    if (!WindowTakesRgb32(display, id)) return false;

    const QImage pixels = tile.convertToFormat(QImage::Format_RGB32);
    const Pixmap pixmap = XCreatePixmap(display, id, static_cast<unsigned>(pixels.width()),
                                        static_cast<unsigned>(pixels.height()), 24);
    GC gc = XCreateGC(display, pixmap, 0, nullptr);
    // Xlib cuts a picture too large for one request into several.
    const QRect whole = pixels.rect();
    const bool put = PutRgb32(display, pixmap, gc, pixels, {&whole, 1});
    XFreeGC(display, gc);
    if (!put) {
        XFreePixmap(display, pixmap);
        return false;
    }
    XSetWindowBackgroundPixmap(display, id, pixmap);
    // The window holds the pixmap as long as it needs it.
    XFreePixmap(display, pixmap);
    XClearWindow(display, id);
    XFlush(display);
    return true;
}

}  // namespace platform
