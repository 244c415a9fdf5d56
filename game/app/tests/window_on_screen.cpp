/*
 * Reads a window's pixels from the X server, or from Qt's own painting elsewhere; OnX makes that
 * choice for both functions.
 */
#include "window_on_screen.h"

#include <QCoreApplication>
#include <QGuiApplication>

// Xlib's macros come after every Qt header.
#include "platform/qt/x11_display.h"

#include <X11/Xutil.h>

namespace {
bool OnX() { return QGuiApplication::platformName() == "xcb" && platform::ProgramX11Display() != nullptr; }
}  // namespace

QImage WindowOnScreen(QWidget& window) {
  if (!OnX()) return window.grab().toImage().convertToFormat(QImage::Format_RGB32);
  Display* display = platform::ProgramX11Display();
  // Sends the requests still buffered in Xlib and waits until the server has handled them, so the
  // capture includes earlier drawing.
  XSync(display, False);
  const QSize size = window.size();
  XImage* image = XGetImage(display, static_cast<Window>(window.winId()), 0, 0, static_cast<unsigned>(size.width()),
                            static_cast<unsigned>(size.height()), AllPlanes, ZPixmap);
  if (image == nullptr) return {};
  QImage pixels(size, QImage::Format_RGB32);
  for (int y = 0; y < size.height(); ++y) {
    for (int x = 0; x < size.width(); ++x) {
      // The top byte is forced to 0xFF because the pixel from the server need not carry an alpha.
      pixels.setPixel(x, y, 0xFF000000u | static_cast<QRgb>(XGetPixel(image, x, y)));
    }
  }
  XDestroyImage(image);
  return pixels;
}

void LetTheServerAnswer() {
  if (!OnX()) return;
  XSync(platform::ProgramX11Display(), False);
  // Ten passes, since handling one event may bring on another.
  for (int pass = 0; pass < 10; ++pass) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}
