/*
 * Keeps a shaped top-level X window outside Qt's own windows and fills it from a canvas that the
 * caller paints. The caller gets the canvas, paints it, then calls Show, which takes the window's
 * size from it and sends its pixels. The canvas is kept because the server may later ask for
 * uncovered parts again. Those exposures and the mouse events arrive through a filter on Qt's
 * event stream, which picks out this window's events and leaves the rest to Qt.
 */
#include <unistd.h>

#include <cstdint>

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QCoreApplication>

#include <xcb/xcb.h>

#include "platform/qt/picture_window.h"

// Xlib's macros (None, Bool, Status...) come last, after every Qt header.
#include "platform/qt/x11_display.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/cursorfont.h>
#include <X11/extensions/shape.h>

namespace platform {
namespace {

// No key events are asked for. PointerMotionMask reports moves with no button held too.
constexpr long kEvents = ButtonPressMask | ButtonReleaseMask | PointerMotionMask | ExposureMask;

// Needs a connection whose default screen takes Format_RGB32 and has the shape extension; the
// factory checks both.
class X11PictureWindow final : public PictureWindow, private QAbstractNativeEventFilter {
public:
    X11PictureWindow(Display* display, MouseHandler onMouse) : m_display(display), m_onMouse(std::move(onMouse))
    {
        m_window = CreatePaintedWindow(m_display, DefaultRootWindow(m_display), kEvents);
        m_gc = XCreateGC(m_display, m_window, 0, nullptr);
        m_cursor = XCreateFontCursor(m_display, XC_left_ptr);
        XDefineCursor(m_display, m_window, m_cursor);
        // Before the first map, since a window manager reads these properties when the window is
        // mapped.
        DescribeToWindowManager();
        QCoreApplication::instance()->installNativeEventFilter(this);
    }

    ~X11PictureWindow() override
    {
        // The filter goes first, so that no event reaches a window being taken down.
        if (QCoreApplication* application = QCoreApplication::instance()) application->removeNativeEventFilter(this);
        XDestroyWindow(m_display, m_window);
        XFreeCursor(m_display, m_cursor);
        XFreeGC(m_display, m_gc);
        XFlush(m_display);
    }

    X11PictureWindow(const X11PictureWindow&) = delete;
    X11PictureWindow& operator=(const X11PictureWindow&) = delete;

    QImage& Canvas(QSize size) override
    {
        // The same size gives back the same picture with its old pixels. A new size gives
        // uninitialised ones, so the caller must paint all that it will show.
        if (m_canvas.size() != size) m_canvas = QImage(size, QImage::Format_RGB32);
        return m_canvas;
    }

    // `at` is in root coordinates. `drawn` is the painted part of the canvas, from its top left;
    // the window itself takes the whole canvas's size.
    void Show(QPoint at, QSize drawn, const std::vector<QRect>& shape) override
    {
        const QRect place(at, m_canvas.size());
        // Only differences are sent: a canvas of unchanged size going from (10,10) to (30,10)
        // costs one move, and an unchanged place costs nothing.
        if (place.size() != m_place.size())
            XMoveResizeWindow(m_display, m_window, at.x(), at.y(), static_cast<unsigned>(place.width()),
                              static_cast<unsigned>(place.height()));
        else if (place != m_place)
            XMoveWindow(m_display, m_window, at.x(), at.y());
        m_place = place;
        if (shape != m_shape) {
            std::vector<XRectangle> rects;
            rects.reserve(shape.size());
            for (const QRect& r : shape)
                rects.push_back({static_cast<short>(r.x()), static_cast<short>(r.y()), static_cast<unsigned short>(r.width()),
                                 static_cast<unsigned short>(r.height())});
            // YXBanded promises the server rectangles sorted by y, then x, in bands of equal
            // height, as a QRegion yields them. The caller's list must keep that order.
            XShapeCombineRectangles(m_display, m_window, ShapeBounding, 0, 0, rects.data(), static_cast<int>(rects.size()),
                                    ShapeSet, YXBanded);
            m_shape = shape;
        }
        // With a 200x100 canvas, a `drawn` of 300x80 becomes 200x80.
        m_drawn = drawn.boundedTo(m_canvas.size());
        // The flag must be set before the put below, which does nothing for a hidden window.
        if (!m_bShown) {
            XMapRaised(m_display, m_window);
            m_bShown = true;
        }
        // The move and the new shape uncover parts of the window that this
        // picture paints anyway: their exposures, numbered before it, pass.
        m_wholePut = static_cast<std::uint16_t>(NextRequest(m_display));
        Put(QRect(QPoint(), m_drawn));
        XFlush(m_display);
    }

    void Hide() override
    {
        // Canvas, place and shape stay as they were, so the next Show again sends only what
        // changed.
        if (!m_bShown) return;
        // Withdrawn, so that a window manager lets go of it too.
        XWithdrawWindow(m_display, m_window, DefaultScreen(m_display));
        XFlush(m_display);
        m_bShown = false;
    }

    bool IsShown() const override { return m_bShown; }

    // Changes the stacking only; a hidden window stays hidden.
    void Raise() override
    {
        XRaiseWindow(m_display, m_window);
        XFlush(m_display);
    }

private:
    void DescribeToWindowManager()
    {
        XClassHint classHint{};
        // Held in a variable because the class hint only borrows its characters until the call
        // below.
        QByteArray name = QCoreApplication::applicationName().toLocal8Bit();
        classHint.res_name = name.data();
        classHint.res_class = name.data();
        XSetClassHint(m_display, m_window, &classHint);
        XStoreName(m_display, m_window, name.constData());
        // It never takes the keyboard.
        XWMHints hints{};
        // The flags say which fields count; without InputHint the False below would be ignored.
        hints.flags = InputHint;
        hints.input = False;
        XSetWMHints(m_display, m_window, &hints);
        SetCardinal("_NET_WM_PID", static_cast<unsigned long>(::getpid()));
        // Shown without taking the activation.
        SetCardinal("_NET_WM_USER_TIME", 0);
        const Atom type = AtomOf("_NET_WM_WINDOW_TYPE_UTILITY");
        XChangeProperty(m_display, m_window, AtomOf("_NET_WM_WINDOW_TYPE"), XA_ATOM, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(&type), 1);
        // Writing the states directly suits a window not yet mapped; once it is mapped, a window
        // manager expects a client message instead.
        const Atom states[] = {AtomOf("_NET_WM_STATE_ABOVE"), AtomOf("_NET_WM_STATE_SKIP_TASKBAR"),
                               AtomOf("_NET_WM_STATE_SKIP_PAGER")};
        XChangeProperty(m_display, m_window, AtomOf("_NET_WM_STATE"), XA_ATOM, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(states), 3);
        // No frame: flags, functions, decorations, input mode, status.
        const unsigned long motif[5] = {2, 0, 0, 0, 0};
        // The atom serves as both the property's name and its type. Flag 2 marks only the
        // decorations field as set, and its 0 asks for none.
        const Atom motifHints = AtomOf("_MOTIF_WM_HINTS");
        XChangeProperty(m_display, m_window, motifHints, motifHints, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(motif), 5);
    }

    Atom AtomOf(const char* name) const { return XInternAtom(m_display, name, False); }

    void SetCardinal(const char* name, unsigned long value)
    {
        // For format 32 Xlib reads an array of C longs, even where a long has 64 bits; a 32-bit
        // variable here would be read past its end.
        XChangeProperty(m_display, m_window, AtomOf(name), XA_CARDINAL, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(&value), 1);
    }

    // The canvas's pixels within `area` onto the window.
    void Put(const QRect& area)
    {
        // Canvas pixels beyond the drawn part may be stale. With 200x80 drawn, an exposure of
        // 200x40 at (0,60) puts only 20 rows.
        const QRect part = area & QRect(QPoint(), m_drawn);
        if (!m_bShown || part.isEmpty()) return;
        PutRgb32(m_display, m_window, m_gc, m_canvas, {&part, 1});
    }

    // True ends the event's handling, so Qt does not see it; events of other windows must get
    // false.
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type != "xcb_generic_event_t") return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        // The top bit only marks an event sent by another client, so it is masked off.
        switch (event->response_type & 0x7F) {
        case XCB_EXPOSE: {
            const auto* expose = static_cast<const xcb_expose_event_t*>(message);
            if (expose->window != m_window) return false;
            // Request numbers wrap at 16 bits, so the order is read from the difference, where
            // 0x8000 or more counts as older. With the mark at 65534, number 3 gives 5 and is
            // painted; with the mark at 3, number 65534 gives 65531 and is dropped.
            if (static_cast<std::uint16_t>(expose->sequence - m_wholePut) >= 0x8000u) return true;
            Put(QRect(expose->x, expose->y, expose->width, expose->height));
            XFlush(m_display);
            return true;
        }
        case XCB_BUTTON_PRESS:
        case XCB_BUTTON_RELEASE: {
            // Presses and releases share one layout in xcb, so one cast serves both.
            const auto* button = static_cast<const xcb_button_press_event_t*>(message);
            if (button->event != m_window) return false;
            const bool press = (event->response_type & 0x7F) == XCB_BUTTON_PRESS;
            // Button 1 is the left one; the others, wheel steps included, are told with false.
            // Root coordinates stay steady while the window itself moves under the cursor.
            Tell({press ? PictureWindowMouse::Kind::Press : PictureWindowMouse::Kind::Release, button->detail == 1,
                  QPoint(button->root_x, button->root_y)});
            return true;
        }
        case XCB_MOTION_NOTIFY: {
            const auto* motion = static_cast<const xcb_motion_notify_event_t*>(message);
            if (motion->event != m_window) return false;
            // The left-button flag is false for moves even during a drag; the handler must
            // remember the press.
            Tell({PictureWindowMouse::Kind::Move, false, QPoint(motion->root_x, motion->root_y)});
            return true;
        }
        default:
            return false;
        }
    }

    void Tell(const PictureWindowMouse& mouse) const
    {
        // An empty handler is allowed; the event still counts as handled.
        if (m_onMouse) m_onMouse(mouse);
    }

    // Qt's connection, borrowed: it must outlive this window.
    Display* m_display;
    MouseHandler m_onMouse;
    Window m_window = 0;
    GC m_gc = nullptr;
    Cursor m_cursor = 0;
    QImage m_canvas;
    // The place and shape last sent to the server, against which Show compares.
    QRect m_place;
    QSize m_drawn;
    std::vector<QRect> m_shape;
    bool m_bShown = false;
    // The request number (as events carry it) of the last whole picture put.
    std::uint16_t m_wholePut = 0;
};

}  // namespace

std::unique_ptr<PictureWindow> MakeX11PictureWindow(PictureWindow::MouseHandler onMouse)
{
    Display* display = ProgramX11Display();
    if (!display) return nullptr;
    int eventBase = 0, errorBase = 0;
    // The two bases are needed only to make the query; shape events are not used.
    if (!DefaultScreenTakesRgb32(display) || !XShapeQueryExtension(display, &eventBase, &errorBase)) return nullptr;
    return std::make_unique<X11PictureWindow>(display, std::move(onMouse));
}

}  // namespace platform
