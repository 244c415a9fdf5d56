#pragma once

// The running Qt program's own X connection, and Qt's 32-bit pictures handed
// to the X server as they are: the screens that take QImage::Format_RGB32
// without conversion, and an Xlib image over a QImage's own pixels. Include
// after every Qt header (Xlib's macros).

#include <X11/Xlib.h>

class QImage;

namespace platform {

// Null when the program does not run on an X server.
Display* ProgramX11Display();

// The default screen is 24-bit true colour in Format_RGB32's layout.
bool DefaultScreenTakesRgb32(Display* display);
// An image over the picture's pixels (the picture stays theirs and must
// outlive it), or null; let go with ReleaseRgb32Image.
XImage* Rgb32Image(Display* display, QImage& picture);
void ReleaseRgb32Image(XImage* image);

}  // namespace platform
