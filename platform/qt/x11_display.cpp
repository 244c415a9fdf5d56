/*
 * Lets the program make its own Xlib calls on the connection that Qt holds. The two checks tell
 * whether Qt's 32-bit pixels suit the screen or a window. The window creation and the put both
 * assume depth 24 and the default visual, so callers run a check first. A put wraps the picture's
 * own memory in a short-lived XImage and copies nothing on this side.
 */
#include <QGuiApplication>
#include <QImage>
#include <QRect>
#include <QSysInfo>

#include "platform/qt/x11_display.h"

#include <X11/Xutil.h>

namespace platform {

Display* ProgramX11Display()
{
    // Also null while no QGuiApplication exists.
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->display() : nullptr;
}

bool DefaultScreenTakesRgb32(Display* display)
{
    const int screen = DefaultScreen(display);
    const Visual* visual = DefaultVisual(display, screen);
    // The masks must match as well as the depth: with red_mask 0x0000FF, reds and blues would come
    // out swapped.
    return DefaultDepth(display, screen) == 24 && visual->c_class == TrueColor && visual->red_mask == 0xFF0000 &&
           visual->green_mask == 0x00FF00 && visual->blue_mask == 0x0000FF;
}

bool WindowTakesRgb32(Display* display, Window window)
{
    XWindowAttributes attributes;
    return DefaultScreenTakesRgb32(display) && XGetWindowAttributes(display, window, &attributes) &&
           attributes.depth == 24 && attributes.visual == DefaultVisual(display, DefaultScreen(display));
}

Window CreatePaintedWindow(Display* display, Window parent, long eventMask)
{
    XSetWindowAttributes attributes{};
    attributes.background_pixmap = None;
    // Given although the border is 0 wide: the default copies the parent's, an error when the
    // parent's depth differs.
    attributes.border_pixel = 0;
    attributes.bit_gravity = NorthWestGravity;
    attributes.event_mask = eventMask;
    return XCreateWindow(display, parent, 0, 0, 1, 1, 0, 24, InputOutput, DefaultVisual(display, DefaultScreen(display)),
                         CWBackPixmap | CWBorderPixel | CWBitGravity | CWEventMask, &attributes);
}

bool PutRgb32(Display* display, Drawable target, GC gc, const QImage& picture, std::span<const QRect> parts)
{
    if (picture.format() != QImage::Format_RGB32 || picture.isNull()) return false;
    // Xlib only reads the pixels it is given.
    auto* pixels = const_cast<char*>(reinterpret_cast<const char*>(picture.constBits()));
    XImage* image = XCreateImage(display, DefaultVisual(display, DefaultScreen(display)), 24, ZPixmap, 0, pixels,
                                 static_cast<unsigned>(picture.width()), static_cast<unsigned>(picture.height()), 32,
                                 static_cast<int>(picture.bytesPerLine()));
    if (!image) return false;
    // A server may pack depth 24 into 3 bytes a pixel; these 4-byte rows would not fit it, so the
    // answer is false.
    const bool put = image->bits_per_pixel == 32;
    if (put) {
        // The pixels are in this machine's order; Xlib turns them for the server.
        image->byte_order = QSysInfo::ByteOrder == QSysInfo::LittleEndian ? LSBFirst : MSBFirst;
        for (const QRect& part : parts) {
            // In a 100x50 picture, a part at (90,40) of 20x20 is cut to 10x10.
            const QRect within = part & picture.rect();
            if (within.isEmpty()) continue;
            XPutImage(display, target, gc, image, within.x(), within.y(), within.x(), within.y(),
                      static_cast<unsigned>(within.width()), static_cast<unsigned>(within.height()));
        }
    }
    // XDestroyImage would otherwise free the pixels along with the image.
    image->data = nullptr;  // the picture's
    XDestroyImage(image);
    return put;
}

}  // namespace platform
