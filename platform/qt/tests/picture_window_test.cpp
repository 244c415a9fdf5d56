// The figure's window. The Qt widget (any platform): its canvas, its place,
// showing and hiding, and the mouse in screen coordinates. The X window (on
// an X server, run by its own CTest under scripts/on_x): on the screen the
// drawn part of the canvas inside the shape, what was there before everywhere
// else, also after a move and after hiding; elsewhere there is none.

#include <algorithm>
#include <functional>
#include <optional>

#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QWidget>

#include "platform/qt/picture_window.h"
#include "platform/qt/x11_display.h"

#include <X11/Xutil.h>

namespace platform {
namespace {

// Each canvas pixel tells where it is: red the column, green the row.
void PaintWhere(QImage& canvas)
{
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x) canvas.setPixel(x, y, qRgb(x, y, 200));
}

TEST(QtPictureWindow, CanvasPlaceShowAndHide)
{
    auto window = MakeQtPictureWindow({});
    QImage& canvas = window->Canvas(QSize(64, 48));
    EXPECT_EQ(canvas.size(), QSize(64, 48));
    EXPECT_EQ(canvas.format(), QImage::Format_RGB32);
    PaintWhere(canvas);
    EXPECT_EQ(&window->Canvas(QSize(64, 48)), &canvas);
    EXPECT_EQ(window->Canvas(QSize(64, 48)).pixel(5, 7), qRgb(5, 7, 200)) << "kept while the size stays";
    EXPECT_FALSE(window->IsShown());
    window->Show({100, 50}, {40, 30}, {QRect(0, 0, 40, 10), QRect(10, 10, 20, 20)});
    EXPECT_TRUE(window->IsShown());
    const QWidget* widget = QApplication::topLevelAt(QPoint(115, 65));
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->geometry(), QRect(100, 50, 64, 48)) << "the canvas's size at the place";
    EXPECT_EQ(widget->mask(), QRegion(0, 0, 40, 10) + QRegion(10, 10, 20, 20));
    window->Show({300, 200}, {40, 30}, {QRect(0, 0, 40, 30)});
    EXPECT_EQ(widget->geometry(), QRect(300, 200, 64, 48));
    window->Hide();
    EXPECT_FALSE(window->IsShown());
}

TEST(QtPictureWindow, MouseInScreenCoordinates)
{
    std::vector<PictureWindowMouse> heard;
    auto window = MakeQtPictureWindow([&](const PictureWindowMouse& mouse) { heard.push_back(mouse); });
    window->Canvas(QSize(32, 32)).fill(Qt::red);
    window->Show({400, 300}, {32, 32}, {QRect(0, 0, 32, 32)});
    QWidget* widget = QApplication::topLevelAt(QPoint(410, 310));
    ASSERT_NE(widget, nullptr);
    using Kind = PictureWindowMouse::Kind;
    struct Sent {
        QEvent::Type type;
        Qt::MouseButton button;
        QPoint local;
        Kind kind;
        bool left;
    };
    const Sent sent[] = {{QEvent::MouseButtonPress, Qt::LeftButton, {5, 6}, Kind::Press, true},
                         {QEvent::MouseMove, Qt::NoButton, {9, 8}, Kind::Move, false},
                         {QEvent::MouseButtonRelease, Qt::LeftButton, {9, 8}, Kind::Release, true},
                         {QEvent::MouseButtonPress, Qt::RightButton, {1, 1}, Kind::Press, false}};
    for (const Sent& s : sent) {
        // Moving with the left button held, as a drag does.
        const Qt::MouseButtons held = s.type == QEvent::MouseButtonRelease ? Qt::NoButton
                                      : s.type == QEvent::MouseMove      ? Qt::LeftButton
                                                                         : s.button;
        QMouseEvent event(s.type, QPointF(s.local), QPointF(s.local + QPoint(400, 300)), s.button, held, Qt::NoModifier);
        QApplication::sendEvent(widget, &event);
    }
    ASSERT_EQ(heard.size(), std::size(sent));
    for (std::size_t i = 0; i < heard.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(heard[i].kind, sent[i].kind);
        EXPECT_EQ(heard[i].leftButton, sent[i].left);
        EXPECT_EQ(heard[i].global, sent[i].local + QPoint(400, 300));
    }
}

bool OnX() { return QGuiApplication::platformName() == "xcb"; }

TEST(X11PictureWindow, NoneWithoutAnXServer)
{
    if (OnX()) GTEST_SKIP() << "running on an X server";
    EXPECT_EQ(MakeX11PictureWindow({}), nullptr);
}

// The screen's pixels, as the server has them once it has done all asked.
QImage Screen(Display* display)
{
    XSync(display, False);
    const int screen = DefaultScreen(display);
    const int width = DisplayWidth(display, screen), height = DisplayHeight(display, screen);
    XImage* image = XGetImage(display, RootWindow(display, screen), 0, 0, static_cast<unsigned>(width),
                              static_cast<unsigned>(height), AllPlanes, ZPixmap);
    QImage pixels(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) pixels.setPixel(x, y, 0xFF000000u | static_cast<QRgb>(XGetPixel(image, x, y)));
    XDestroyImage(image);
    return pixels;
}

// Screen pixels that differ from `before`, each checked against `expected`
// (the canvas's pixel at a screen point, or none for what was there).
int CheckScreen(const QImage& shown, const QImage& before, const std::function<std::optional<QRgb>(QPoint)>& expected)
{
    int wrong = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
            const std::optional<QRgb> want = expected({x, y});
            const QRgb is = shown.pixel(x, y);
            if (is != (want ? *want : before.pixel(x, y))) ++wrong;
        }
    return wrong;
}

TEST(X11PictureWindow, TheDrawnPartInsideTheShapeAndTheDesktopElsewhere)
{
    if (!OnX()) GTEST_SKIP() << "needs an X server";
    Display* display = ProgramX11Display();
    auto window = MakeX11PictureWindow({});
    ASSERT_NE(window, nullptr);
    const QImage before = Screen(display);
    QImage& canvas = window->Canvas(QSize(64, 48));
    PaintWhere(canvas);
    const std::vector<QRect> shape{QRect(0, 0, 40, 10), QRect(5, 10, 10, 20), QRect(25, 10, 15, 20)};
    const auto inShape = [&](QPoint p) {
        return std::any_of(shape.begin(), shape.end(), [&](const QRect& r) { return r.contains(p); });
    };
    struct Place {
        QPoint at;
        QSize drawn;
    };
    for (const Place& place : {Place{{100, 50}, {40, 30}}, Place{{700, 400}, {40, 30}}, Place{{300, 200}, {40, 30}}}) {
        SCOPED_TRACE(testing::Message() << place.at.x() << "," << place.at.y());
        window->Show(place.at, place.drawn, shape);
        EXPECT_TRUE(window->IsShown());
        const int wrong = CheckScreen(Screen(display), before, [&](QPoint p) -> std::optional<QRgb> {
            const QPoint local = p - place.at;
            if (!inShape(local)) return std::nullopt;
            return canvas.pixel(local);
        });
        EXPECT_EQ(wrong, 0);
    }
    window->Hide();
    EXPECT_FALSE(window->IsShown());
    EXPECT_EQ(CheckScreen(Screen(display), before, [](QPoint) { return std::nullopt; }), 0) << "all gone after hiding";
}

TEST(X11PictureWindow, PaintsAgainWhatAnotherWindowUncovers)
{
    if (!OnX()) GTEST_SKIP() << "needs an X server";
    Display* display = ProgramX11Display();
    auto window = MakeX11PictureWindow({});
    ASSERT_NE(window, nullptr);
    QImage& canvas = window->Canvas(QSize(64, 48));
    PaintWhere(canvas);
    const QPoint at(500, 300);
    window->Show(at, {64, 48}, {QRect(0, 0, 64, 48)});
    const auto shown = [&] {
        const QImage screen = Screen(display);
        for (int y = 0; y < 48; ++y)
            for (int x = 0; x < 64; ++x)
                if (screen.pixel(at + QPoint(x, y)) != canvas.pixel(x, y)) return false;
        return true;
    };
    ASSERT_TRUE(shown());
    // A plain window over half of it, taken away again: what it covered is
    // lost until the figure's window paints it once more.
    const int screen = DefaultScreen(display);
    XSetWindowAttributes attributes{};
    attributes.override_redirect = True;
    attributes.background_pixel = BlackPixel(display, screen);
    const Window cover = XCreateWindow(display, RootWindow(display, screen), at.x() + 10, at.y() + 10, 30, 30, 0,
                                       CopyFromParent, InputOutput, CopyFromParent, CWOverrideRedirect | CWBackPixel,
                                       &attributes);
    XMapRaised(display, cover);
    XSync(display, False);
    ASSERT_FALSE(shown());
    XDestroyWindow(display, cover);
    bool again = false;
    // The server's exposure reaches the window through Qt's event queue.
    for (int pass = 0; pass < 100 && !again; ++pass) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        again = shown();
    }
    EXPECT_TRUE(again);
}

}  // namespace
}  // namespace platform
