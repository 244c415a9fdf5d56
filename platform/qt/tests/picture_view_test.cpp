// The picture a widget shows through an X window of its own (on an X server,
// run by its own CTest under scripts/on_x): on the screen the picture outside
// the holes and the widget's own painting in them, a changed part after it
// is put, another size, hiding, and what another window uncovered painted
// again; elsewhere there is no such view.

#include <functional>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QWidget>

#include "platform/qt/picture_view.h"
#include "platform/qt/x11_display.h"

#include <X11/Xutil.h>

namespace platform {
namespace {

bool OnX() { return QGuiApplication::platformName() == "xcb"; }

TEST(X11PictureView, NoneWithoutAnXServer)
{
    if (OnX()) GTEST_SKIP() << "running on an X server";
    QWidget host;
    EXPECT_EQ(MakeX11PictureView(host), nullptr);
}

// Run by its own CTest with Qt scaling by two.
TEST(X11PictureView, NoneWhereQtScalesTheWidget)
{
    if (!OnX()) GTEST_SKIP() << "needs an X server";
    QWidget host;
    if (host.devicePixelRatioF() == 1.0) GTEST_SKIP() << "Qt does not scale here";
    EXPECT_EQ(MakeX11PictureView(host), nullptr);
}

constexpr QRgb kHostColour = 0xFF204060u;

// A window that paints itself one colour, as a widget under the holes does.
class Host : public QWidget {
public:
    Host()
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setFixedSize(120, 90);
    }

protected:
    void paintEvent(QPaintEvent* event) override { QPainter(this).fillRect(event->rect(), QColor(kHostColour)); }
};

// The window's pixels (its inner windows' included) once the server has done
// all that was asked.
QImage WindowPixels(Window window, QSize size)
{
    Display* display = ProgramX11Display();
    XSync(display, False);
    XImage* image = XGetImage(display, window, 0, 0, static_cast<unsigned>(size.width()),
                              static_cast<unsigned>(size.height()), AllPlanes, ZPixmap);
    QImage pixels(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) pixels.setPixel(x, y, 0xFF000000u | static_cast<QRgb>(XGetPixel(image, x, y)));
    XDestroyImage(image);
    return pixels;
}

// What the host should show: the picture outside the holes, its own colour
// in them and beyond the picture.
QImage Expected(const QImage& picture, const std::vector<QRect>& holes, QSize size)
{
    QImage expected(size, QImage::Format_RGB32);
    expected.fill(kHostColour);
    if (picture.isNull()) return expected;
    QPainter painter(&expected);
    QRegion shown(picture.rect());
    for (const QRect& hole : holes) shown -= hole;
    painter.setClipRegion(shown);
    painter.drawImage(0, 0, picture);
    return expected;
}

// Events handled until the host shows what it should (the server's
// exposures reach the view through Qt's event queue).
bool ShowsInTime(const Host& host, const QImage& expected)
{
    for (int pass = 0; pass < 100; ++pass) {
        if (WindowPixels(static_cast<Window>(host.winId()), host.size()) == expected) return true;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return false;
}

// Each pixel tells where it is: red the column, green the row; painted into
// `picture` in place.
void PaintWhere(QImage& picture)
{
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) picture.setPixel(x, y, qRgb(x, y, 200));
}

QImage Where(QSize size)
{
    QImage picture(size, QImage::Format_RGB32);
    PaintWhere(picture);
    return picture;
}

// Pictures of the caller's own, and those the view makes (in memory the
// server shares, as it can here).
struct Maker {
    const char* what;
    std::function<QImage(PictureView&, QSize)> make;
};
const Maker kMakers[] = {{"the caller's picture", [](PictureView&, QSize size) { return QImage(size, QImage::Format_RGB32); }},
                         {"the view's picture", [](PictureView& view, QSize size) { return view.NewPicture(size); }}};

TEST(X11PictureView, ThePictureOutsideTheHolesAndTheWidgetsOwnPaintingInThem)
{
    if (!OnX()) GTEST_SKIP() << "needs an X server";
    for (const Maker& maker : kMakers) {
        SCOPED_TRACE(maker.what);
        Host host;
        host.show();
        auto view = MakeX11PictureView(host);
        ASSERT_NE(view, nullptr);
        QImage picture = maker.make(*view, QSize(100, 80));
        ASSERT_EQ(picture.size(), QSize(100, 80));
        ASSERT_EQ(picture.format(), QImage::Format_RGB32);
        PaintWhere(picture);
        const std::vector<QRect> holes{QRect(60, 60, 30, 15), QRect(5, 5, 10, 10)};
        view->Show(picture, holes);
        EXPECT_TRUE(ShowsInTime(host, Expected(picture, holes, host.size())));

        // A changed part shows once it is put, not before.
        const QImage before = picture.copy();
        for (int y = 30; y < 50; ++y)
            for (int x = 20; x < 70; ++x) picture.setPixel(x, y, qRgb(255, 255, 0));
        const Window window = static_cast<Window>(host.winId());
        EXPECT_EQ(WindowPixels(window, host.size()), Expected(before, holes, host.size()));
        view->Show(picture, holes);
        const QRect changed(20, 30, 50, 20);
        view->Put({&changed, 1});
        EXPECT_EQ(WindowPixels(window, host.size()), Expected(picture, holes, host.size()));

        struct Step {
            const char* what;
            QSize size;
            std::vector<QRect> holes;
        };
        const Step steps[] = {{"smaller, other holes", {50, 40}, {QRect(0, 30, 50, 10)}},
                              {"no holes", {50, 40}, {}},
                              {"bigger again", {110, 85}, {QRect(100, 0, 10, 85)}},
                              {"hidden", {}, {}}};
        for (const Step& step : steps) {
            SCOPED_TRACE(step.what);
            picture = step.size.isEmpty() ? QImage() : maker.make(*view, step.size);
            PaintWhere(picture);
            view->Show(picture, step.holes);
            const QRect whole = picture.rect();
            view->Put({&whole, 1});
            EXPECT_TRUE(ShowsInTime(host, Expected(picture, step.holes, host.size())));
        }
    }
}

TEST(X11PictureView, PaintsAgainWhatAnotherWindowUncovers)
{
    if (!OnX()) GTEST_SKIP() << "needs an X server";
    Host host;
    host.show();
    auto view = MakeX11PictureView(host);
    ASSERT_NE(view, nullptr);
    const QImage picture = Where(QSize(120, 90));
    view->Show(picture, {});
    const QImage expected = Expected(picture, {}, host.size());
    ASSERT_TRUE(ShowsInTime(host, expected));
    // A plain window over part of it, taken away again: only the view's own
    // painting brings back what it covered.
    Display* display = ProgramX11Display();
    Window child = 0;
    int x = 0, y = 0;
    XTranslateCoordinates(display, static_cast<Window>(host.winId()), DefaultRootWindow(display), 0, 0, &x, &y,
                          &child);
    XSetWindowAttributes attributes{};
    attributes.override_redirect = True;
    attributes.background_pixel = BlackPixel(display, DefaultScreen(display));
    const Window cover = XCreateWindow(display, DefaultRootWindow(display), x + 10, y + 10, 40, 40, 0, CopyFromParent,
                                       InputOutput, CopyFromParent, CWOverrideRedirect | CWBackPixel, &attributes);
    XMapRaised(display, cover);
    XSync(display, False);
    XDestroyWindow(display, cover);
    EXPECT_TRUE(ShowsInTime(host, expected));
}

}  // namespace
}  // namespace platform
