// The wallpaper window: its slots, selecting and hiding, the library's
// wallpapers and default, and what it paints: the picture tiled from the top
// left corner over the whole screen in the picture's own colours.

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>

#include "desktop/runtime/bmp_image.h"
#include "desktop/runtime/resource_library.h"
#include "desktop/runtime/tests/asset_folder.h"
#include "desktop/shell/character_wnd.h"
#include "desktop/shell/wallpaper_wnd.h"

namespace {

// Each pixel tells where in the picture it is: red the column, green the row.
BmpImage WherePicture(int width, int height)
{
    BmpImage picture;
    picture.width = width;
    picture.height = height;
    picture.bitCount = 24;
    // Rows are padded to a multiple of 4 bytes: a width of 5 needs 15 bytes and takes 16.
    picture.stride = (static_cast<std::size_t>(width) * 3 + 3) / 4 * 4;
    picture.pixels.assign(picture.stride * static_cast<std::size_t>(height), 0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Row 0 comes first in memory and is expected at the top of the screen.
            std::uint8_t* p = picture.pixels.data() + static_cast<std::size_t>(y) * picture.stride + 3 * x;
            p[0] = 77;                           // blue
            // A byte holds the place up to 255, so pictures must stay within 256 pixels each way
            // for the colours to be unambiguous.
            p[1] = static_cast<std::uint8_t>(y); // green
            p[2] = static_cast<std::uint8_t>(x); // red
        }
    return picture;
}

// Four colours, one index per pixel by its place.
BmpImage PalettePicture(int width, int height)
{
    BmpImage picture;
    picture.width = width;
    picture.height = height;
    picture.bitCount = 8;
    // One byte per pixel, padded likewise: a width of 10 takes 12.
    picture.stride = (static_cast<std::size_t>(width) + 3) / 4 * 4;
    // Entries are 0xRRGGBB, the layout of a QRgb without its alpha, so the test can compare them
    // directly.
    picture.colours = {0x102030, 0xF0A000, 0x00C0FF, 0x804080};
    picture.pixels.assign(picture.stride * static_cast<std::size_t>(height), 0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.pixels[static_cast<std::size_t>(y) * picture.stride + static_cast<std::size_t>(x)] =
                static_cast<std::uint8_t>((x + 2 * y) % 4);
    return picture;
}

// What the window shows, as the screen has it.
QImage Painted(CWallPaperWnd& window)
{
    // The fixed format makes the pixels readable as QRgb, whatever format the screen grab has.
    return QGuiApplication::primaryScreen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

TEST(WallPaperWndTest, SlotsAndSelection)
{
    // Declared before the window, so the pictures outlive the slots that refer to them.
    const BmpImage a = WherePicture(4, 4), b = WherePicture(5, 5), c = WherePicture(6, 6);
    CWallPaperWnd window;
    window.CreateSlots(2);
    EXPECT_TRUE(window.AddImage(&a));
    EXPECT_TRUE(window.AddImage(&b));
    EXPECT_FALSE(window.AddImage(&c)) << "more pictures than slots";
    // Slots are numbered from 0 in the order of adding, and a picture is found again by its
    // address.
    EXPECT_EQ(window.SlotOf(&b), 1);
    EXPECT_EQ(window.SlotOf(&c), -1);

    ASSERT_TRUE(window.Select(1));
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.geometry(), QGuiApplication::primaryScreen()->geometry());
    struct Case {
        int index;
        bool shown;
    };
    // Hidden and shown alternate, so each step has to change the visibility. An index without a
    // picture hides the window, yet Selected() still reports it: Select(2) gives false and leaves
    // 2.
    for (const Case& s : {Case{-1, false}, Case{0, true}, Case{2, false}, Case{1, true}}) {
        EXPECT_EQ(window.Select(s.index), s.shown) << s.index;
        EXPECT_EQ(window.isVisible(), s.shown) << s.index;
        EXPECT_EQ(window.Selected(), s.index);
    }
    // It is never in the user's way: no focus, and clicks go through it.
    EXPECT_TRUE(window.flags().testFlag(Qt::WindowTransparentForInput));
    EXPECT_TRUE(window.flags().testFlag(Qt::WindowDoesNotAcceptFocus));
    window.FreeSlots();
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.SlotOf(&a), -1);
}

TEST(WallPaperWndTest, TilesThePictureFromTheTopLeftCutAtTheScreensEdges)
{
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    // A size that divides neither side, so the last column and row are cut.
    const BmpImage picture = WherePicture(96, 70);
    // The test means something just on a screen that really cuts the last tiles, so other sizes
    // stop it here.
    ASSERT_NE(screen.width() % 96, 0);
    ASSERT_NE(screen.height() % 70, 0);
    CWallPaperWnd window;
    window.CreateSlots(1);
    window.AddImage(&picture);
    ASSERT_TRUE(window.Select(0));
    const QImage shown = Painted(window);
    ASSERT_EQ(shown.size(), screen);
    // The points take both sides of the first seam, (95, 69) against (96, 0) and (0, 70), then the
    // inside of a later tile and the cut edges. At (200, 150) the picture's place is 200 % 96 = 8
    // and 150 % 70 = 10.
    const QPoint points[] = {{0, 0},    {95, 69},   {96, 0},   {0, 70},  {200, 150},
                             {screen.width() - 1, screen.height() - 1}, {screen.width() - 1, 0}};
    for (const QPoint& at : points) {
        SCOPED_TRACE(testing::Message() << at.x() << "," << at.y());
        const QRgb pixel = shown.pixel(at);
        EXPECT_EQ(qRed(pixel), at.x() % 96);
        EXPECT_EQ(qGreen(pixel), at.y() % 70);
        EXPECT_EQ(qBlue(pixel), 77);
    }
}

TEST(WallPaperWndTest, APalettePictureShowsInItsOwnColours)
{
    const BmpImage picture = PalettePicture(10, 7);
    CWallPaperWnd window;
    window.CreateSlots(1);
    window.AddImage(&picture);
    ASSERT_TRUE(window.Select(0));
    const QImage shown = Painted(window);
    for (const QPoint& at : {QPoint(0, 0), QPoint(1, 0), QPoint(3, 1), QPoint(13, 9), QPoint(25, 30)}) {
        // The point is first brought back into the 10 by 7 tile. For (13, 9) that is (3, 2), so
        // the index is (3 + 4) % 4 = 3 and the colour 0x804080.
        const int index = (at.x() % 10 + 2 * (at.y() % 7)) % 4;
        // The mask drops the alpha byte, which the palette's colours don't have.
        EXPECT_EQ(shown.pixel(at) & 0xFFFFFFu, picture.colours[static_cast<std::size_t>(index)]) << at.x() << "," << at.y();
    }
}

TEST(WallPaperWndTest, TheLibrarysWallpapersWithTheDefaultShown)
{
    AssetFolder assets;
    // Three wallpapers are listed, so three slots are expected, whichever of them is the default.
    assets.SetMotionFile("#m 1 0\nacST\n\t[wallpaper]\n\t\tbubble 1 2 1\n\t\theart 1 2 1\n\t\tpaper 1 2 1\n");
    CResourceLibrary library;
    CWallPaperWnd window;
    struct Case {
        const char* wallPaper;
        const char* shown;  // null: hidden
    };
    // A name that matches no wallpaper still loads and fills the slots, but leaves the window
    // hidden.
    for (const Case& c : {Case{"heart", "heart"}, Case{"paper", "paper"}, Case{"NODATA", nullptr}}) {
        SCOPED_TRACE(c.wallPaper);
        assets.SetDefinition(std::string("[Settings]\nVersion=5.1\nWallPaper=") + c.wallPaper +
                             "\npath=data\\\nMotorFile=motion.txt\nBody=body.bac\n");
        // The slots go before the library loads again, so none refers to a picture of the previous
        // load.
        window.FreeSlots();
        ASSERT_TRUE(library.Load(assets.ReadIt()));
        ASSERT_TRUE(window.Load(library));
        EXPECT_EQ(window.SlotCount(), 3);
        EXPECT_EQ(window.isVisible(), c.shown != nullptr);
        if (!c.shown) continue;
        EXPECT_EQ(window.Selected(), window.SlotOf(library.Picture(c.shown)));
        // Another wallpaper for a while, then back to the default.
        window.Select(window.SlotOf(library.Picture("bubble")));
        // The default is remembered apart from the selection, so choosing another slot doesn't
        // replace it. "bubble" is not the default in either case, which makes the return a real
        // change.
        window.ShowDefault();
        EXPECT_EQ(window.Selected(), window.SlotOf(library.Picture(c.shown)));
    }
    // Without wallpapers there are no slots, and nothing shows.
    assets.SetMotionFile("#m 1 0\n");
    window.FreeSlots();
    ASSERT_TRUE(library.Load(assets.ReadIt()));
    ASSERT_TRUE(window.Load(library));
    EXPECT_EQ(window.SlotCount(), 0);
    // With no slot to select, showing the default must be harmless and leave the window hidden.
    window.ShowDefault();
    EXPECT_FALSE(window.isVisible());
    window.FreeSlots();
}

TEST(WallPaperWndTest, TheMotionsWallpaperEventsThroughTheCharacterWindow)
{
    AssetFolder assets;
    // "heart" is left out here, so that no slot can hold it further down.
    assets.SetMotionFile("#m 1 0\nacST\n\t[wallpaper]\n\t\tbubble 1 2 1\n\t\tpaper 1 2 1\n");
    assets.SetDefinition("[Settings]\nVersion=5.1\nWallPaper=paper\npath=data\\\nMotorFile=motion.txt\nBody=body.bac\n");
    CResourceLibrary library;
    ASSERT_TRUE(library.Load(assets.ReadIt()));
    CWallPaperWnd window;
    ASSERT_TRUE(window.Load(library));
    // The character is never loaded: passing on wallpaper events needs just the window pointer.
    CCharacterWnd character;
    // The calls go through the interface that the character window implements for its motion's
    // events.
    CharacterEvents& events = character;
    EXPECT_FALSE(events.ShowWallpaper(library.Picture("bubble"))) << "no wallpaper window given yet";
    EXPECT_EQ(window.Selected(), window.SlotOf(library.Picture("paper")));

    // The character keeps a plain pointer and doesn't own the window, which is declared earlier
    // and so outlives it.
    character.SetWallpaperWindow(&window);
    EXPECT_TRUE(events.ShowWallpaper(library.Picture("bubble")));
    EXPECT_EQ(window.Selected(), window.SlotOf(library.Picture("bubble")));
    // A picture no slot holds changes nothing: the wallpaper stays up.
    EXPECT_FALSE(events.ShowWallpaper(library.Picture("heart")));
    // Unlike Select() with an index that has no picture, the refused event must not hide the
    // window.
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.Selected(), window.SlotOf(library.Picture("bubble")));
    // The event's end goes back to the default.
    events.ShowDefaultWallpaper();
    EXPECT_EQ(window.Selected(), window.SlotOf(library.Picture("paper")));
    window.FreeSlots();
}

}  // namespace
