#include "platform/qt/x11_window_background.h"

#include <QImage>
#include <QWindow>

#include "platform/qt/x11_display.h"

namespace platform {

bool SetX11BackgroundTile(QWindow& window, const QImage& tile)
{
    Display* display = ProgramX11Display();
    if (!display || tile.isNull() || !DefaultScreenTakesRgb32(display)) return false;
    const auto id = static_cast<Window>(window.winId());
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, id, &attributes) || attributes.depth != 24 ||
        attributes.visual != DefaultVisual(display, DefaultScreen(display)))
        return false;

    QImage pixels = tile.convertToFormat(QImage::Format_RGB32);
    XImage* image = Rgb32Image(display, pixels);
    if (!image) return false;
    const Pixmap pixmap = XCreatePixmap(display, id, static_cast<unsigned>(pixels.width()),
                                        static_cast<unsigned>(pixels.height()), 24);
    GC gc = XCreateGC(display, pixmap, 0, nullptr);
    // Xlib cuts a picture too large for one request into several.
    XPutImage(display, pixmap, gc, image, 0, 0, 0, 0, static_cast<unsigned>(pixels.width()),
              static_cast<unsigned>(pixels.height()));
    XFreeGC(display, gc);
    ReleaseRgb32Image(image);
    XSetWindowBackgroundPixmap(display, id, pixmap);
    // The window holds the pixmap as long as it needs it.
    XFreePixmap(display, pixmap);
    XClearWindow(display, id);
    XFlush(display);
    return true;
}

}  // namespace platform
