#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QCoreApplication>
#include <QRegion>
#include <QWidget>

#include <xcb/xcb.h>

#include "platform/qt/picture_view.h"

// Xlib's macros (None, Bool, Status...) come last, after every Qt header.
#include "platform/qt/x11_display.h"

#include <X11/extensions/shape.h>

namespace platform {
namespace {

class X11PictureView final : public PictureView, private QAbstractNativeEventFilter {
public:
    X11PictureView(Display* display, Window host) : m_display(display)
    {
        const int screen = DefaultScreen(m_display);
        XSetWindowAttributes attributes{};
        // Nothing cleared before an exposure is painted: no flicker.
        attributes.background_pixmap = None;
        attributes.border_pixel = 0;
        attributes.bit_gravity = NorthWestGravity;
        // Only exposures: presses, moves and keys go on to the widget's window.
        attributes.event_mask = ExposureMask;
        m_window = XCreateWindow(m_display, host, 0, 0, 1, 1, 0, 24, InputOutput, DefaultVisual(m_display, screen),
                                 CWBackPixmap | CWBorderPixel | CWBitGravity | CWEventMask, &attributes);
        m_gc = XCreateGC(m_display, m_window, 0, nullptr);
        QCoreApplication::instance()->installNativeEventFilter(this);
    }

    ~X11PictureView() override
    {
        if (QCoreApplication* application = QCoreApplication::instance()) application->removeNativeEventFilter(this);
        XFreeGC(m_display, m_gc);
        XDestroyWindow(m_display, m_window);
        XFlush(m_display);
    }

    X11PictureView(const X11PictureView&) = delete;
    X11PictureView& operator=(const X11PictureView&) = delete;

    void Show(const QImage& picture, const std::vector<QRect>& holes) override
    {
        m_picture = &picture;
        if (picture.isNull()) {
            if (m_bMapped) XUnmapWindow(m_display, m_window);
            m_bMapped = false;
            XFlush(m_display);
            return;
        }
        bool changed = false;
        if (picture.size() != m_size) {
            m_size = picture.size();
            XResizeWindow(m_display, m_window, static_cast<unsigned>(m_size.width()),
                          static_cast<unsigned>(m_size.height()));
            changed = true;
        }
        if (changed || holes != m_holes) {
            m_holes = holes;
            QRegion shape(QRect(QPoint(), m_size));
            for (const QRect& hole : holes) shape -= hole;
            std::vector<XRectangle> rects;
            for (const QRect& r : shape)
                rects.push_back({static_cast<short>(r.x()), static_cast<short>(r.y()),
                                 static_cast<unsigned short>(r.width()), static_cast<unsigned short>(r.height())});
            XShapeCombineRectangles(m_display, m_window, ShapeBounding, 0, 0, rects.data(),
                                    static_cast<int>(rects.size()), ShapeSet, YXBanded);
            changed = true;
        }
        if (!m_bMapped) {
            // Its exposure paints it.
            XMapWindow(m_display, m_window);
            m_bMapped = true;
            changed = true;
        }
        if (changed) XFlush(m_display);
    }

    void Put(std::span<const QRect> changed) override
    {
        if (!m_bMapped || m_picture == nullptr) return;
        PutRgb32(m_display, m_window, m_gc, *m_picture, changed);
        XFlush(m_display);
    }

private:
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type != "xcb_generic_event_t") return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7F) != XCB_EXPOSE) return false;
        const auto* expose = static_cast<const xcb_expose_event_t*>(message);
        if (expose->window != m_window) return false;
        const QRect exposed(expose->x, expose->y, expose->width, expose->height);
        Put({&exposed, 1});
        return true;
    }

    Display* m_display;
    Window m_window = 0;
    GC m_gc = nullptr;
    const QImage* m_picture = nullptr;
    QSize m_size;
    std::vector<QRect> m_holes;
    bool m_bMapped = false;
};

}  // namespace

std::unique_ptr<PictureView> MakeX11PictureView(QWidget& host)
{
    Display* display = ProgramX11Display();
    if (!display) return nullptr;
    int eventBase = 0, errorBase = 0;
    if (!XShapeQueryExtension(display, &eventBase, &errorBase)) return nullptr;
    const auto window = static_cast<Window>(host.winId());
    if (!WindowTakesRgb32(display, window)) return nullptr;
    return std::make_unique<X11PictureView>(display, window);
}

}  // namespace platform
