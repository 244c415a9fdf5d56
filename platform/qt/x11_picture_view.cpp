#include <sys/ipc.h>
#include <sys/shm.h>

#include <cstdint>
#include <cstring>
#include <map>
#include <memory>

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QCoreApplication>
#include <QSysInfo>
#include <QRegion>
#include <QWidget>

#include <xcb/xcb.h>

#include "platform/qt/picture_view.h"

// Xlib's macros (None, Bool, Status...) come last, after every Qt header.
#include "platform/qt/x11_display.h"

#include <X11/extensions/XShm.h>
#include <X11/extensions/shape.h>

namespace platform {
namespace {

// The pictures in memory shared with the X server, by their first pixel:
// each with its segment and an image of the segment for the puts (which
// keeps the segment's address: the entry stays where it is made).
struct SharedPicture {
    XShmSegmentInfo segment{};
    XImage* image = nullptr;

    SharedPicture() = default;
    SharedPicture(const SharedPicture&) = delete;
    SharedPicture& operator=(const SharedPicture&) = delete;
    ~SharedPicture()
    {
        if (image == nullptr) return;
        image->data = nullptr;  // the segment's
        XDestroyImage(image);
    }
};
std::map<const void*, std::unique_ptr<SharedPicture>>& SharedPictures()
{
    static std::map<const void*, std::unique_ptr<SharedPicture>> pictures;
    return pictures;
}

// The last copy of a shared picture went: the server lets go of the segment
// (its puts, queued before, are done by then) and so does the program.
void FreeSharedPicture(void* pixels)
{
    const auto found = SharedPictures().find(pixels);
    if (found == SharedPictures().end()) return;
    if (Display* display = ProgramX11Display()) {
        XShmDetach(display, &found->second->segment);
        XFlush(display);
    }
    shmdt(found->second->segment.shmaddr);
    SharedPictures().erase(found);
}

// A picture in a segment the server has attached, or a null one. Whether
// the server can reach the program's memory (it cannot from another machine)
// shows only in a put: one pixel goes through the segment and is read back.
QImage NewSharedPicture(Display* display, Window window, QSize size)
{
    const int screen = DefaultScreen(display);
    auto shared = std::make_unique<SharedPicture>();
    shared->image = XShmCreateImage(display, DefaultVisual(display, screen), 24, ZPixmap, nullptr, &shared->segment,
                                    static_cast<unsigned>(size.width()), static_cast<unsigned>(size.height()));
    if (shared->image == nullptr) return {};
    const auto bytes =
        static_cast<std::size_t>(shared->image->bytes_per_line) * static_cast<std::size_t>(size.height());
    const bool laidOut = shared->image->bits_per_pixel == 32 && shared->image->bytes_per_line == 4 * size.width();
    shared->segment.shmid = laidOut ? shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600) : -1;
    if (shared->segment.shmid < 0) return {};
    shared->segment.shmaddr = static_cast<char*>(shmat(shared->segment.shmid, nullptr, 0));
    if (shared->segment.shmaddr == reinterpret_cast<char*>(-1)) {
        shmctl(shared->segment.shmid, IPC_RMID, nullptr);
        return {};
    }
    shared->image->data = shared->segment.shmaddr;
    shared->image->byte_order = QSysInfo::ByteOrder == QSysInfo::LittleEndian ? LSBFirst : MSBFirst;
    shared->segment.readOnly = True;
    XShmAttach(display, &shared->segment);
    const std::uint32_t probe = 0x00A5C3E1u;
    std::memcpy(shared->segment.shmaddr, &probe, sizeof probe);
    const Pixmap pixmap = XCreatePixmap(display, window, 1, 1, 24);
    GC gc = XCreateGC(display, pixmap, 0, nullptr);
    XShmPutImage(display, pixmap, gc, shared->image, 0, 0, 0, 0, 1, 1, False);
    XImage* back = XGetImage(display, pixmap, 0, 0, 1, 1, AllPlanes, ZPixmap);
    const bool reached = back != nullptr && (XGetPixel(back, 0, 0) & 0xFFFFFFu) == probe;
    if (back != nullptr) XDestroyImage(back);
    XFreeGC(display, gc);
    XFreePixmap(display, pixmap);
    // Attached or not, the segment goes once both sides let go of it.
    shmctl(shared->segment.shmid, IPC_RMID, nullptr);
    if (!reached) {
        shmdt(shared->segment.shmaddr);
        return {};
    }
    auto* pixels = reinterpret_cast<uchar*>(shared->segment.shmaddr);
    SharedPictures().emplace(pixels, std::move(shared));
    return QImage(pixels, size.width(), size.height(), 4 * size.width(), QImage::Format_RGB32, FreeSharedPicture,
                  pixels);
}

class X11PictureView final : public PictureView, private QAbstractNativeEventFilter {
public:
    X11PictureView(Display* display, Window host) : m_display(display)
    {
        // Only exposures: presses, moves and keys go on to the widget's window.
        m_window = CreatePaintedWindow(m_display, host, ExposureMask);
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

    void NoSharedPictures() { m_bShared = false; }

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
        const auto found = SharedPictures().find(m_picture->constBits());
        XImage* shared = found == SharedPictures().end() ? nullptr : found->second->image;
        if (shared == nullptr || m_picture->size() != QSize(shared->width, shared->height)) {
            PutRgb32(m_display, m_window, m_gc, *m_picture, changed);
        } else {
            for (const QRect& area : changed) {
                const QRect part = area & m_picture->rect();
                if (part.isEmpty()) continue;
                XShmPutImage(m_display, m_window, m_gc, shared, part.x(), part.y(), part.x(), part.y(),
                             static_cast<unsigned>(part.width()), static_cast<unsigned>(part.height()), False);
            }
        }
        XFlush(m_display);
    }

    QImage NewPicture(QSize size) override
    {
        if (m_bShared && !size.isEmpty()) {
            QImage picture = NewSharedPicture(m_display, m_window, size);
            if (!picture.isNull()) return picture;
            // Tried once: the server does not reach this program's memory.
            m_bShared = false;
        }
        return QImage(size, QImage::Format_RGB32);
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
    bool m_bShared = true;
};

}  // namespace

std::unique_ptr<PictureView> MakeX11PictureView(QWidget& host)
{
    Display* display = ProgramX11Display();
    // Scaled by Qt, the widget's pixels are not the picture's.
    if (!display || host.devicePixelRatioF() != 1.0) return nullptr;
    int eventBase = 0, errorBase = 0;
    if (!XShapeQueryExtension(display, &eventBase, &errorBase)) return nullptr;
    const auto window = static_cast<Window>(host.winId());
    if (!WindowTakesRgb32(display, window)) return nullptr;
    auto view = std::make_unique<X11PictureView>(display, window);
    // Shared memory is tried with the first picture, where the server offers it.
    if (!XShmQueryExtension(display)) view->NoSharedPictures();
    return view;
}

}  // namespace platform
