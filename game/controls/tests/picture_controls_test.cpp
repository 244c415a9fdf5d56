/*
 * Tests the picture controls by drawing them with grab() and reading single pixels back. The
 * fixture points both picture sources, the game folder and the compiled-in resources, at a
 * temporary folder, so a test writes its own small BMPs before it loads them. Tests of plain
 * functions need neither folder nor application and use TEST instead of TEST_F. Colours differ
 * between the pictures of a test, so one pixel tells which picture was drawn.
 */
#include <gtest/gtest.h>

#include <QMouseEvent>
#include <QPainter>
#include <vector>

#include "game/controls/bitmap_button.h"
#include "game/controls/bitmap_dialog.h"
#include "game/controls/dib_static.h"
#include "game/controls/masked_picture.h"
#include "game/controls/picture_loader.h"
#include "game/controls/tests/picture_fixture.h"
#include "game/controls/toggle_bitmap_button.h"
#include "game/controls/transparent_static.h"
#include "platform/core/game_path.h"
#include "platform/core/tests/temp_folder.h"

namespace {

constexpr QRgb kWhite = 0xFFFFFFFFu;
constexpr QRgb kBlack = 0xFF000000u;

// A mask 8 x 4 whose left and right quarters are transparent (white).
QImage BandMask() {
  // Columns 2 to 5 stay black and form the shape; the tests below pick their points by these
  // columns.
  QImage mask(8, 4, QImage::Format_RGB32);
  mask.fill(kBlack);
  for (int y = 0; y < 4; ++y) {
    for (int x : {0, 1, 6, 7}) mask.setPixel(x, y, kWhite);
  }
  return mask;
}

// Gives a test its own folder, with game files under 2d and resources under res/bitmaps.
class PictureControls : public ::testing::Test {
 protected:
  void SetUp() override {
    // Widgets cannot be made before the application exists, so this comes first.
    EnsureQtApplication();
    platform::GamePath::SetProgramFolder(m_folder.Path());
    SetPictureResourceRoot(QString::fromStdString((m_folder / "res").string()));
  }
  // The resource root outlives a test, so it goes back to the compiled-in pictures for whatever
  // runs next in the same program.
  void TearDown() override { SetPictureResourceRoot(QStringLiteral(":")); }

  // The path has to match the loader's "bitmaps/<name>.bmp" below the root set in SetUp.
  void WriteResource(const QString& name, const Bytes& bytes) const {
    WriteBytes(m_folder / "res" / "bitmaps" / (name.toStdString() + ".bmp"), bytes);
  }
  // A numbered resource is a named one whose name is the number in decimal.
  void WriteResource(int id, const QImage& image) const { WriteResource(QString::number(id), BmpOfImage(image)); }

  TempFolder m_folder;
};

TEST(MaskHitTest, OnlyWhiteIsOutsideTheShapeAtAnySize) {
  const QImage mask = BandMask();
  struct Case {
    QSize client;
    QPoint point;
    bool hit;
  };
  const Case cases[] = {
      {{8, 4}, {0, 0}, false},   // transparent corner
      {{8, 4}, {7, 3}, false},   // the other corner
      {{8, 4}, {2, 1}, true},    // first column of the shape
      {{8, 4}, {5, 3}, true},    // last column of the shape
      {{8, 4}, {8, 1}, false},   // off the control
      {{8, 4}, {-1, 1}, false},  // off the control
      {{4, 2}, {0, 1}, false},   // half size: mask column 0
      {{4, 2}, {1, 0}, true},    // half size: mask column 2
      {{4, 2}, {3, 1}, false},   // half size: mask column 6
      {{16, 8}, {3, 7}, false},  // double size: mask column 1
      {{16, 8}, {4, 7}, true},   // double size: mask column 2
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MaskHit(mask, c.client, c.point), c.hit)
        << c.client.width() << "x" << c.client.height() << " at " << c.point.x() << "," << c.point.y();
  }
  // Without a mask the whole control is the shape, so even the corner counts as a hit.
  EXPECT_TRUE(MaskHit(QImage(), {8, 4}, {0, 0}));
}

TEST(MaskedToAlphaTest, MaskWhiteShowsTheBackgroundBlackTheImage) {
  QImage image(8, 4, QImage::Format_RGB32);
  image.fill(kBlack);
  // One coloured pixel in a black picture tells the image apart from the mask, whose shape is
  // black too.
  image.setPixel(3, 2, 0xFF336699u);
  const QImage shape = MaskedToAlpha(image, BandMask());
  QImage over(8, 4, QImage::Format_RGB32);
  over.fill(0xFF00FF00u);
  // The painter is a temporary, so drawing has ended by the time the pixels are read.
  QPainter(&over).drawImage(0, 0, shape);
  EXPECT_EQ(over.pixel(0, 0), 0xFF00FF00u);
  EXPECT_EQ(over.pixel(3, 2), 0xFF336699u);
  // Black inside the shape is drawn as black: transparency comes from the mask and not from the
  // image's colour.
  EXPECT_EQ(over.pixel(2, 0), kBlack);
}

TEST_F(PictureControls, ToggleFlipsOnlyOnAClickInsideItsShape) {
  QImage off(8, 4, QImage::Format_RGB32);
  off.fill(0xFF112233u);
  QImage on(8, 4, QImage::Format_RGB32);
  on.fill(0xFF445566u);
  WriteResource(143, off);
  WriteResource(142, on);
  // Both states get the same shape, so a click at one point means the same before and after the
  // flip.
  WriteResource(256, BandMask());
  WriteResource(251, BandMask());

  QWidget frame;
  frame.resize(100, 100);
  QImage cage(100, 100, QImage::Format_RGB32);
  cage.fill(0xFF808080u);
  cage.setPixel(40, 20, 0xFFAA0000u);  // under the toggle's transparent corner
  CToggleBitmapButton toggle(0);
  // Twice the 8 x 4 pictures, which makes control column 8 land on mask column 4, inside the
  // shape.
  ASSERT_TRUE(toggle.Create(QRect(40, 20, 16, 8), &frame, 50001));
  ASSERT_TRUE(toggle.LoadBitmaps(143, 142, 256, 251));
  // The source hands over the whole cage; the toggle has to cut out its own part at (40, 20),
  // where the red pixel lies.
  toggle.SetBackgroundSource([&cage] { return cage; });
  std::vector<int> commands;
  toggle.SetCommandHandler([&commands](int id) { commands.push_back(id); });

  // Drawn at twice its pictures' size, cut out of the cage picture.
  QImage shown = toggle.grab().toImage();
  EXPECT_EQ(shown.pixel(0, 0), 0xFFAA0000u);
  EXPECT_EQ(shown.pixel(8, 4), 0xFF112233u);

  // The toggle acts on the release alone, so no press is sent. sendEvent returns after the handler
  // has run, and the state can be checked at once.
  auto click = [&toggle](QPoint at) {
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at), toggle.mapToGlobal(QPointF(at)), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&toggle, &release);
  };
  // Point 1 of 16 falls on mask column 0, which is white.
  click({1, 1});  // transparent corner
  EXPECT_EQ(toggle.m_nState, 0);
  EXPECT_TRUE(commands.empty());
  click({8, 4});
  EXPECT_EQ(toggle.m_nState, 1);
  // The handler gets the id given to Create, and just once for the one click that hit.
  EXPECT_EQ(commands, std::vector<int>{50001});
  shown = toggle.grab().toImage();
  EXPECT_EQ(shown.pixel(8, 4), 0xFF445566u);
}

TEST_F(PictureControls, ToggleWithAMissingPictureFailsToLoad) {
  // Any readable picture will do here, as only the result of loading is checked.
  WriteResource(143, BandMask());
  CToggleBitmapButton toggle(0);
  EXPECT_FALSE(toggle.LoadBitmaps(999, 0, 0, 0));  // no off image
  // The off image is there, but the on image was asked for and is missing, which also counts as a
  // failure.
  EXPECT_FALSE(toggle.LoadBitmaps(143, 998, 0, 0));
  // Number 0 means not asked for, so nothing is missing.
  EXPECT_TRUE(toggle.LoadBitmaps(143, 0, 0, 0));
}

TEST_F(PictureControls, PictureStaticLoadsGoodFilesAndTreatsBadOnesAsMissing) {
  WriteBytes(m_folder / "2d" / "good.qd", SolidBmp(30, 20, 0x203040));
  Bytes truncated = SolidBmp(30, 20, 0x203040);
  // The header stays whole and still announces 30 x 20, while half of the bytes are gone.
  truncated.resize(truncated.size() / 2);
  WriteBytes(m_folder / "2d" / "cut.qd", truncated);

  QWidget parent;
  CDIBStatic picture(&parent);
  picture.move(5, 6);
  ASSERT_TRUE(picture.LoadFile(".\\2d\\good.qd", true));
  EXPECT_EQ(picture.size(), QSize(30, 20));
  EXPECT_EQ(picture.pos(), QPoint(5, 6));
  EXPECT_EQ(picture.FileName(), ".\\2d\\good.qd");

  // The good picture is still loaded at this point, so HasPicture also shows that a failed load
  // drops the old one.
  EXPECT_FALSE(picture.LoadFile(".\\2d\\cut.qd", true));
  EXPECT_FALSE(picture.HasPicture());
  EXPECT_FALSE(picture.LoadFile(".\\2d\\missing.qd", true));
  EXPECT_FALSE(picture.HasPicture());

  // Starts with a picture in it, to show that failure makes it null rather than leaving it alone.
  QImage bitmap(4, 4, QImage::Format_RGB32);
  EXPECT_FALSE(LoadBitmapFile(bitmap, ".\\2d\\cut.qd"));
  EXPECT_TRUE(bitmap.isNull());
  EXPECT_TRUE(LoadBitmapFile(bitmap, ".\\2d\\good.qd"));
  // The last pixel of 30 x 20 proves that the picture was replaced by one of the file's size.
  EXPECT_EQ(bitmap.pixel(29, 19), 0xFF203040u);
}

TEST_F(PictureControls, EveryPictureReaderTakesADamagedFileForAMissingOne) {
  const std::vector<NamedBytes> files = DamagedAndHostileBmps();
  for (std::size_t i = 0; i < files.size(); ++i) {
    const std::string name = "bad" + std::to_string(i);
    WriteBytes(m_folder / "2d" / (name + ".qd"), files[i].bytes);
    // The same bytes serve as a game file and as a resource, so both ways of loading meet each
    // kind of damage.
    WriteResource(QString::fromStdString(name), files[i].bytes);
    const std::string path = ".\\2d\\" + name + ".qd";

    QImage bitmap(4, 4, QImage::Format_RGB32);
    EXPECT_FALSE(LoadBitmapFile(bitmap, path)) << files[i].name;
    EXPECT_TRUE(bitmap.isNull()) << files[i].name;
    CDIBStatic picture;
    // A size of its own, which a failed load must not change.
    picture.resize(7, 7);
    EXPECT_FALSE(picture.LoadFile(path, true)) << files[i].name;
    EXPECT_EQ(picture.size(), QSize(7, 7)) << files[i].name;
    EXPECT_TRUE(LoadBitmapResource(QString::fromStdString(name)).isNull()) << files[i].name;
    EXPECT_FALSE(CBitmapDialog(path, false, nullptr).HasBackground()) << files[i].name;
  }
}

TEST(DibOriginTest, CentredPicturesAreCroppedEvenlyOthersShowTheirTopLeft) {
  // Half of the spare room goes to each side: (60 - 100) / 2 = -20 and (40 - 80) / 2 = -20. The
  // smaller picture gets (60 - 20) / 2 = 20 and (40 - 10) / 2 = 15.
  EXPECT_EQ(DibOrigin({100, 80}, {60, 40}, true), QPoint(-20, -20));
  EXPECT_EQ(DibOrigin({20, 10}, {60, 40}, true), QPoint(20, 15));
  EXPECT_EQ(DibOrigin({100, 80}, {60, 40}, false), QPoint(0, 0));
}

TEST_F(PictureControls, CentredPictureStaticShowsThePictureMiddle) {
  QImage big(6, 6, QImage::Format_RGB32);
  big.fill(kBlack);
  // A 6 x 6 picture centred in a 2 x 2 control starts at (2 - 6) / 2 = -2, so this pixel shows at
  // the control's corner.
  big.setPixel(2, 2, 0xFF00AA00u);
  WriteResource(300, big);
  CDIBStatic picture;
  ASSERT_TRUE(picture.LoadResource(300, false));
  picture.resize(2, 2);
  picture.SetCentreImage(true);
  EXPECT_EQ(picture.grab().toImage().pixel(0, 0), 0xFF00AA00u);
  picture.SetCentreImage(false);
  EXPECT_EQ(picture.grab().toImage().pixel(0, 0), kBlack);
}

TEST_F(PictureControls, BitmapDialogTakesItsPictureSize) {
  WriteResource(QStringLiteral("174"), SolidBmp(40, 30, 0x102030));
  CBitmapDialog fromResource(174, false, nullptr);
  EXPECT_TRUE(fromResource.HasBackground());
  EXPECT_EQ(fromResource.size(), QSize(40, 30));
  EXPECT_EQ(fromResource.grab().toImage().pixel(39, 29), 0xFF102030u);
  EXPECT_EQ(fromResource.palette().color(QPalette::WindowText), QColor(255, 255, 255));

  // The second byte is 'B' and not 'M', so the file is refused although it is longer than the 54
  // bytes of headers.
  WriteBytes(m_folder / "2d" / "cut.qd", Bytes(60, 'B'));
  CBitmapDialog fromBadFile(".\\2d\\cut.qd", false, nullptr);
  EXPECT_FALSE(fromBadFile.HasBackground());
}

TEST_F(PictureControls, PressedButtonsShowTheirDownPictureForGood) {
  WriteResource(QStringLiteral("S_PIPUU"), SolidBmp(10, 6, 0x0000FF));
  WriteResource(QStringLiteral("S_PIPUD"), SolidBmp(10, 6, 0xFF0000));
  WriteResource(QStringLiteral("S_FOODU"), SolidBmp(10, 6, 0x00FF00));
  WriteResource(QStringLiteral("S_FOODD"), SolidBmp(10, 6, 0x00FFFF));
  // AutoLoad adds U to the name for the picture at rest and D for the one pressed.
  CBitmapButton a(QStringLiteral("S_PIPU"));
  CBitmapButton b(QStringLiteral("S_FOOD"));
  ASSERT_TRUE(a.AutoLoad());
  ASSERT_TRUE(b.AutoLoad());
  EXPECT_EQ(a.size(), QSize(10, 6));

  // No button was down before, so there is nothing to release and the other button stays up.
  SetButtonPairPressed(nullptr, &a);
  EXPECT_EQ(a.grab().toImage().pixel(0, 0), 0xFFFF0000u);
  EXPECT_EQ(b.grab().toImage().pixel(0, 0), 0xFF00FF00u);
  // The first button comes up and the second goes down: the colours swap from red and green to
  // blue and cyan.
  SetButtonPairPressed(&a, &b);
  EXPECT_EQ(a.grab().toImage().pixel(0, 0), 0xFF0000FFu);
  EXPECT_EQ(b.grab().toImage().pixel(0, 0), 0xFF00FFFFu);
  SetButtonPressed(nullptr, true);  // nothing to press, nothing happens
}

TEST_F(PictureControls, TransparentStaticLetsTheParentShowThroughItsMask) {
  QImage image(8, 4, QImage::Format_RGB32);
  image.fill(kBlack);
  image.setPixel(4, 1, 0xFF0000AAu);
  WriteResource(501, image);
  WriteResource(502, BandMask());
  QWidget parent;
  parent.resize(20, 20);
  // The parent paints a background of its own, which is what must show where the mask is white.
  parent.setAutoFillBackground(true);
  QPalette colours = parent.palette();
  colours.setColor(QPalette::Window, QColor(0, 200, 0));
  parent.setPalette(colours);
  CTransparentStatic icon(&parent);
  icon.SetMaskId(502);
  icon.SetImageId(501);
  EXPECT_EQ(icon.size(), QSize(8, 4));
  // Grabbing the parent draws the child over it, as on the screen; grabbing the child alone would
  // not test the parent's colour.
  const QImage shown = parent.grab().toImage();
  EXPECT_EQ(shown.pixel(0, 0), 0xFF00C800u);
  EXPECT_EQ(shown.pixel(4, 1), 0xFF0000AAu);
  // Inside the shape the image's black covers the green.
  EXPECT_EQ(shown.pixel(3, 1), kBlack);
}

}  // namespace
