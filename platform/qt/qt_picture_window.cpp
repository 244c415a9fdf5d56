/*
 * Shows a picture in a frameless, topmost window that takes no focus, and reports the mouse in
 * screen coordinates. The caller gets the canvas, paints into it, then calls Show, which places
 * the window, cuts it to the shape and paints the drawn part. MakePictureWindow prefers the X11
 * window and falls back to this widget.
 */
#include "platform/qt/picture_window.h"

#include <QMouseEvent>
#include <QPainter>
#include <QRegion>
#include <QWidget>

namespace platform {
namespace {

class QtPictureWindow final : public QWidget, public PictureWindow {
public:
    explicit QtPictureWindow(MouseHandler onMouse)
        : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus),
          m_onMouse(std::move(onMouse))
    {
        setAttribute(Qt::WA_ShowWithoutActivating);
        setAttribute(Qt::WA_OpaquePaintEvent);
        setAttribute(Qt::WA_NoSystemBackground);
        setCursor(Qt::ArrowCursor);
    }

    QImage& Canvas(QSize size) override
    {
        // A new size replaces the image, and its pixels are uninitialised until painted; the same
        // size keeps the earlier painting.
        if (m_canvas.size() != size) m_canvas = QImage(size, QImage::Format_RGB32);
        return m_canvas;
    }

    void Show(QPoint at, QSize drawn, const std::vector<QRect>& shape) override
    {
        m_drawn = drawn;
        QRegion region;
        region.setRects(shape.data(), static_cast<int>(shape.size()));
        // The window takes the canvas's size, not the drawn one: a 64x48 canvas with 40x30 drawn
        // still gives a 64x48 window.
        const QRect place(at, m_canvas.size());
        if (geometry() != place) setGeometry(place);
        if (region != mask()) setMask(region);
        if (!isVisible()) show();
        // Paints before returning, where update() would wait for the event loop.
        repaint(QRect(QPoint(), drawn));
    }

    void Hide() override { hide(); }
    bool IsShown() const override { return isVisible(); }
    void Raise() override { raise(); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (m_canvas.isNull() || m_drawn.isEmpty()) return;
        QPainter painter(this);
        painter.drawImage(QPoint(), m_canvas, QRect(QPoint(), m_drawn));
    }
    void mousePressEvent(QMouseEvent* event) override { Tell(PictureWindowMouse::Kind::Press, *event); }
    void mouseMoveEvent(QMouseEvent* event) override { Tell(PictureWindowMouse::Kind::Move, *event); }
    void mouseReleaseEvent(QMouseEvent* event) override { Tell(PictureWindowMouse::Kind::Release, *event); }

private:
    void Tell(PictureWindowMouse::Kind kind, const QMouseEvent& event) const
    {
        // Qt gives NoButton for a move, even in a drag, so the left flag is false then.
        if (m_onMouse) m_onMouse({kind, event.button() == Qt::LeftButton, event.globalPosition().toPoint()});
    }

    MouseHandler m_onMouse;
    QImage m_canvas;
    QSize m_drawn;
};

}  // namespace

std::unique_ptr<PictureWindow> MakeQtPictureWindow(PictureWindow::MouseHandler onMouse)
{
    return std::make_unique<QtPictureWindow>(std::move(onMouse));
}

std::unique_ptr<PictureWindow> MakePictureWindow(PictureWindow::MouseHandler onMouse)
{
    // Not moved here, because the Qt window still needs the handler when this returns null.
    if (auto x11 = MakeX11PictureWindow(onMouse)) return x11;
    return MakeQtPictureWindow(std::move(onMouse));
}

}  // namespace platform
