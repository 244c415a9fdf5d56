#pragma once

// A window's background tiled by the X server itself from one picture: the
// server paints every part of the window that shows, so the program keeps no
// picture of the whole window (a screen-sized window would otherwise cost a
// screen-sized buffer on the program's side).

class QImage;
class QWindow;

namespace platform {

// False when the window is not on an X server whose screen takes the picture
// as 24-bit true colour (another Qt platform, another visual): the caller
// then paints the window itself. The window is created if it was not yet.
bool SetX11BackgroundTile(QWindow& window, const QImage& tile);

}  // namespace platform
