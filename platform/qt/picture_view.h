#pragma once

// A picture shown over a widget's top left by the program itself: an X window
// of its own inside the widget's, to which the picture's changed parts go
// straight, one request each, with none of the toolkit's painting, flushing
// and waiting for the server between. Holes in it leave places where the
// widget paints through Qt (its child controls over the picture).

#include <memory>
#include <span>
#include <vector>

#include <QImage>
#include <QRect>

class QWidget;

namespace platform {

class PictureView {
public:
    virtual ~PictureView() = default;

    // Shows `picture` (the caller's, Format_RGB32, read again at every Put and
    // exposure until the view goes or Show names another) at the widget's
    // top left, the view as large as the picture, with `holes` (in the
    // picture's coordinates) cut out of it. A null picture hides the view.
    // Cheap when nothing changed since the last call.
    virtual void Show(const QImage& picture, const std::vector<QRect>& holes) = 0;
    // The picture's pixels within each of `changed` onto the screen.
    virtual void Put(std::span<const QRect> changed) = 0;
    // A picture of `size` in Format_RGB32 for Show, where the X server can
    // share the program's memory in memory it shares: then Put sends no pixel
    // through the connection, only where they are. The memory goes with the
    // last copy of the picture. Elsewhere a plain picture.
    virtual QImage NewPicture(QSize size) = 0;
};

// Null when the widget's window is not on an X server with the shape
// extension whose screen and window take Format_RGB32, or when Qt scales the
// widget's pixels: the widget then paints the picture itself. The widget's window is created if it was not yet.
std::unique_ptr<PictureView> MakeX11PictureView(QWidget& host);

}  // namespace platform
