#include <QGuiApplication>
#include <QImage>
#include <QSysInfo>

#include "platform/qt/x11_display.h"

#include <X11/Xutil.h>

namespace platform {

Display* ProgramX11Display()
{
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->display() : nullptr;
}

bool DefaultScreenTakesRgb32(Display* display)
{
    const int screen = DefaultScreen(display);
    const Visual* visual = DefaultVisual(display, screen);
    return DefaultDepth(display, screen) == 24 && visual->c_class == TrueColor && visual->red_mask == 0xFF0000 &&
           visual->green_mask == 0x00FF00 && visual->blue_mask == 0x0000FF;
}

XImage* Rgb32Image(Display* display, QImage& picture)
{
    if (picture.format() != QImage::Format_RGB32 || picture.isNull()) return nullptr;
    XImage* image = XCreateImage(display, DefaultVisual(display, DefaultScreen(display)), 24, ZPixmap, 0,
                                 reinterpret_cast<char*>(picture.bits()), static_cast<unsigned>(picture.width()),
                                 static_cast<unsigned>(picture.height()), 32, static_cast<int>(picture.bytesPerLine()));
    if (!image) return nullptr;
    if (image->bits_per_pixel != 32) {
        ReleaseRgb32Image(image);
        return nullptr;
    }
    // The pixels are in this machine's order; Xlib turns them for the server.
    image->byte_order = QSysInfo::ByteOrder == QSysInfo::LittleEndian ? LSBFirst : MSBFirst;
    return image;
}

void ReleaseRgb32Image(XImage* image)
{
    if (!image) return;
    image->data = nullptr;  // the picture's
    XDestroyImage(image);
}

}  // namespace platform
