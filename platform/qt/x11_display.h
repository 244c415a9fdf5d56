#pragma once

// The running Qt program's own X connection, and Qt's 32-bit pictures handed
// to the X server as they are: the screens that take QImage::Format_RGB32
// without conversion, and a part of such a picture put onto a window or
// pixmap straight from its own pixels. Include after every Qt header (Xlib's
// macros).

#include <span>

#include <X11/Xlib.h>

class QImage;
class QRect;

namespace platform {

// Null when the program does not run on an X server.
Display* ProgramX11Display();

// The default screen is 24-bit true colour in Format_RGB32's layout.
bool DefaultScreenTakesRgb32(Display* display);
// The window is of the default screen's visual, and that takes Format_RGB32.
bool WindowTakesRgb32(Display* display, Window window);
// A 1x1 window of the default screen's visual under `parent`, whose every
// pixel the program paints itself: nothing is cleared before an exposure (no
// flicker) and its contents keep to the top left when it is resized.
Window CreatePaintedWindow(Display* display, Window parent, long eventMask);
// The picture's pixels within each of `parts` (in its own coordinates) to
// the same place of `target`, a drawable of the default screen's depth;
// false for a picture that is not Format_RGB32. The requests are queued, not
// flushed.
bool PutRgb32(Display* display, Drawable target, GC gc, const QImage& picture, std::span<const QRect> parts);

}  // namespace platform
