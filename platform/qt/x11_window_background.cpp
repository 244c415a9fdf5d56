#include "platform/qt/x11_window_background.h"

#include <QGuiApplication>
#include <QImage>
#include <QSysInfo>
#include <QWindow>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace platform {
namespace {

// The default visual in the layout of QImage::Format_RGB32, the only one the
// picture is handed over in.
bool TakesRgb32(Display* display, int screen)
{
    const Visual* visual = DefaultVisual(display, screen);
    return DefaultDepth(display, screen) == 24 && visual->c_class == TrueColor && visual->red_mask == 0xFF0000 &&
           visual->green_mask == 0x00FF00 && visual->blue_mask == 0x0000FF;
}

}  // namespace

bool SetX11BackgroundTile(QWindow& window, const QImage& tile)
{
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display* display = x11 ? x11->display() : nullptr;
    if (!display || tile.isNull()) return false;
    const int screen = DefaultScreen(display);
    if (!TakesRgb32(display, screen)) return false;
    const auto id = static_cast<Window>(window.winId());
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, id, &attributes) || attributes.depth != 24 ||
        attributes.visual != DefaultVisual(display, screen))
        return false;

    QImage pixels = tile.convertToFormat(QImage::Format_RGB32);
    XImage* image = XCreateImage(display, attributes.visual, 24, ZPixmap, 0, reinterpret_cast<char*>(pixels.bits()),
                                 static_cast<unsigned>(pixels.width()), static_cast<unsigned>(pixels.height()), 32,
                                 static_cast<int>(pixels.bytesPerLine()));
    if (!image) return false;
    if (image->bits_per_pixel != 32) {
        image->data = nullptr;
        XDestroyImage(image);
        return false;
    }
    // The pixels are in this machine's order; Xlib turns them for the server.
    image->byte_order = QSysInfo::ByteOrder == QSysInfo::LittleEndian ? LSBFirst : MSBFirst;
    const Pixmap pixmap = XCreatePixmap(display, id, static_cast<unsigned>(pixels.width()),
                                        static_cast<unsigned>(pixels.height()), 24);
    GC gc = XCreateGC(display, pixmap, 0, nullptr);
    // Xlib cuts a picture too large for one request into several.
    XPutImage(display, pixmap, gc, image, 0, 0, 0, 0, static_cast<unsigned>(pixels.width()),
              static_cast<unsigned>(pixels.height()));
    XFreeGC(display, gc);
    image->data = nullptr;  // the pixels are the QImage's
    XDestroyImage(image);
    XSetWindowBackgroundPixmap(display, id, pixmap);
    // The window holds the pixmap as long as it needs it.
    XFreePixmap(display, pixmap);
    XClearWindow(display, id);
    XFlush(display);
    return true;
}

}  // namespace platform
