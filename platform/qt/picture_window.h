#pragma once

// A borderless window that stays above the others, takes no focus and shows
// a picture cut to a shape: a figure walking over the desktop. The caller
// draws into the window's canvas, then shows the part it drew at a place on
// the screen, cut to the shape; the window keeps its canvas to paint again
// whatever gets uncovered. Mouse presses, moves and releases over the shape
// come back through a handler, in screen coordinates.

#include <functional>
#include <memory>
#include <vector>

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace platform {

struct PictureWindowMouse {
    enum class Kind { Press, Move, Release };
    Kind kind = Kind::Move;
    bool leftButton = false;  // the button pressed or released (presses and releases only)
    QPoint global;
};

class PictureWindow {
public:
    using MouseHandler = std::function<void(const PictureWindowMouse&)>;

    virtual ~PictureWindow() = default;

    // The canvas, `size` pixels in QImage::Format_RGB32, kept from call to
    // call while the size stays; the window's size is the canvas's.
    virtual QImage& Canvas(QSize size) = 0;
    // Shows the canvas's top left `drawn` part with the canvas's corner at
    // `at`, cut to `shape`: rectangles within the drawn part, relative to its
    // corner, in banded order (top to bottom, left to right within a band).
    virtual void Show(QPoint at, QSize drawn, const std::vector<QRect>& shape) = 0;
    virtual void Hide() = 0;
    virtual bool IsShown() const = 0;
    virtual void Raise() = 0;
};

// On an X server a window the program drives itself, with one request each
// for its place, its shape and its picture and no answers awaited (a
// toolkit's window costs several round trips to the server at every move);
// elsewhere a Qt widget.
std::unique_ptr<PictureWindow> MakePictureWindow(PictureWindow::MouseHandler onMouse);
// The Qt widget, on any Qt platform.
std::unique_ptr<PictureWindow> MakeQtPictureWindow(PictureWindow::MouseHandler onMouse);
// The X window; null when the program does not run on an X server with the
// shape extension and a 24-bit true-colour screen.
std::unique_ptr<PictureWindow> MakeX11PictureWindow(PictureWindow::MouseHandler onMouse);

}  // namespace platform
