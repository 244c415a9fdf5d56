// Every picture the game's windows ask for is there, compiled in or in the
// game folder, read by the game's own picture loader, with the size its
// window is laid out for; shapes and their masks agree.
#include <gtest/gtest.h>

#include <QColor>
#include <QFile>
#include <QImage>
#include <QString>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include <QGuiApplication>
#include <cstdlib>

#include "content/ui/ui_index.h"
#include "game/rules/option_choices.h"
#include "game/controls/picture_loader.h"
#include "game/resources/game_resources.h"
#include "platform/core/game_path.h"

namespace {

const std::string kPictureFolder = std::string(COZUMO_GAME_DIR) + "/2d/";

struct Expected {
    std::string name;
    int width;
    int height;
};

QImage Bitmap(const std::string& name) { return LoadBitmapResource(QString::fromStdString(name)); }
QImage Icon(int number) { return QImage(QStringLiteral(":/icons/%1.png").arg(number), "PNG"); }
QImage Picture(const std::string& name) {
    QImage picture;
    LoadBitmapFile(picture, ".\\2d\\" + name + ".qd");
    return picture;
}

std::vector<Expected> WithStates(const std::vector<Expected>& buttons) {
    std::vector<Expected> all;
    for (const Expected& button : buttons)
        for (const char* state : {"U", "D", "X"}) all.push_back({button.name + state, button.width, button.height});
    return all;
}

class UiPicturesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        static int argc = 1;
        static char name[] = "content_ui_tests";
        static char* argv[] = {name, nullptr};
        if (QGuiApplication::instance() == nullptr) {
            if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
            // Never destroyed: Qt's own globals go first at exit.
            new QGuiApplication(argc, argv);
        }
        InitGameResources();
        platform::GamePath::SetProgramFolder(COZUMO_GAME_DIR);
    }
    static void TearDownTestSuite() { platform::GamePath::SetProgramFolder({}); }
};

void ExpectSize(const QImage& picture, const Expected& expected, const char* where) {
    ASSERT_FALSE(picture.isNull()) << where << expected.name;
    EXPECT_EQ(picture.width(), expected.width) << expected.name;
    EXPECT_EQ(picture.height(), expected.height) << expected.name;
}

TEST_F(UiPicturesTest, DialogBackgroundsHoldTheirControls) {
    const QImage panel = Bitmap("249");
    ASSERT_FALSE(panel.isNull());
    // The tab picture at (9,8) 137 x 225 and the exit button at (15,418).
    EXPECT_GE(panel.width(), 9 + 137);
    EXPECT_GE(panel.height(), 418 + Bitmap("M_EXITU").height());
    EXPECT_GE(panel.width(), 16 + Bitmap("M_ESAAGEU").width());
    const QImage cage = Bitmap("174");
    ASSERT_FALSE(cage.isNull());
    // Cage icons up to (206,226), babies to x = cage x + 80 + width, the
    // waiting row to (259,336), the status line to x 285, the buttons at y 406.
    const QImage icon = Bitmap("185"), baby = Bitmap("182"), hamster = Bitmap("180");
    EXPECT_GE(cage.width(), 206 + icon.width());
    EXPECT_GE(cage.height(), 226 + 84 + baby.height());
    EXPECT_GE(cage.width(), 206 + 69 + baby.width());
    EXPECT_GE(cage.width(), 259 + hamster.width());
    EXPECT_GE(cage.width(), 285);
    EXPECT_GE(cage.height(), 406 + Bitmap("C_MOVEU").height());
    EXPECT_GE(cage.width(), 166 + Bitmap("C_LOADU").width());
}

TEST_F(UiPicturesTest, CageDialogIconsFitTheirPlaces) {
    const QImage icon = Bitmap("185"), hamster = Bitmap("180"), baby = Bitmap("182");
    ASSERT_FALSE(icon.isNull() || hamster.isNull() || baby.isNull());
    // Both hamsters sit inside the cage icon (slot 1 at x + 41, y + 42)...
    EXPECT_LE(41 + hamster.width(), icon.width());
    EXPECT_LE(42 + hamster.height(), icon.height());
    // ...the babies (every 20 pixels) and the waiting row (every 40) do not overlap,
    EXPECT_LE(baby.width(), 20);
    EXPECT_LE(hamster.width(), 40);
    // ...and a cage's babies stay clear of the cage below it in its column.
    EXPECT_LE(84 + baby.height(), 106);
    for (const char* id : {"233", "234", "270", "271", "255", "257", "236", "237", "183", "185", "307", "306", "263",
                           "262", "282", "281"})
        ExpectSize(Bitmap(id), {id, icon.width(), icon.height()}, "cage icon ");
    for (const char* id : {"179", "320", "321", "325", "324"})
        ExpectSize(Bitmap(id), {id, hamster.width(), hamster.height()}, "hamster icon ");
    ExpectSize(Bitmap("322"), {"322", baby.width(), baby.height()}, "baby mask ");
}

TEST_F(UiPicturesTest, ButtonsHaveEveryStateAtOneSize) {
    const std::vector<Expected> buttons = WithStates({{"M_ESAAGE", 124, 26},
                                                      {"M_ESAIRE", 124, 26},
                                                      {"M_CLEAN", 124, 26},
                                                      {"M_SHOP", 124, 26},
                                                      {"M_LAYOUT", 124, 26},
                                                      {"M_OPTION", 124, 26},
                                                      {"M_EXIT", 124, 26},
                                                      {"M_WALK1", 100, 24},
                                                      {"M_WALK2", 100, 24},
                                                      {"M_RETURN1", 100, 24},
                                                      {"M_RETURN2", 100, 24},
                                                      {"M_DATA1", 100, 24},
                                                      {"M_DATA2", 100, 24},
                                                      {"M_SEND1", 100, 24},
                                                      {"M_SEND2", 100, 24},
                                                      {"C_MOVE", 72, 26},
                                                      {"C_LOAD", 72, 26}});
    for (const Expected& button : buttons) ExpectSize(Bitmap(button.name), button, "button ");
}

// The per-pet buttons lie over the tab picture between the names and its foot;
// the room buttons, 30 pixels apart, never touch.
TEST_F(UiPicturesTest, PanelButtonsStayInsideTheirAreas) {
    const QImage pet = Bitmap("M_WALK1U"), room = Bitmap("M_CLEANU");
    ASSERT_FALSE(pet.isNull() || room.isNull());
    EXPECT_LE(28 + pet.width(), 9 + 137);
    EXPECT_LE(199 + pet.height(), 8 + 225);
    EXPECT_LE(pet.height(), 172 - 145);
    EXPECT_LE(room.height(), 30);
}

// A pressed button is drawn lower: its outline starts further down, below
// rows that still show the dialog under it (as its corner does).
TEST_F(UiPicturesTest, DownPicturesSink) {
    for (const char* caption : {"M_CLEAN", "M_WALK1", "M_SEND2", "C_LOAD"}) {
        const QImage up = Bitmap(std::string(caption) + "U"), down = Bitmap(std::string(caption) + "D");
        ASSERT_FALSE(up.isNull() || down.isNull()) << caption;
        const int x = up.width() / 2;
        auto outlineTop = [x](const QImage& picture) {
            const int under = qGray(picture.pixel(0, 0));
            for (int y = 0; y < picture.height(); ++y)
                if (std::abs(qGray(picture.pixel(x, y)) - under) > 30) return y;
            return picture.height();
        };
        EXPECT_NE(up, down) << caption;
        EXPECT_GE(outlineTop(down), outlineTop(up) + 2) << caption;
    }
}

// The chosen button of a radio-like group (the shop's categories, the naming
// dialog's NEW and OLD) shows its down picture for as long as it is chosen:
// its colour tells it from its neighbours at a glance, where a plain pressed
// key, only sunk and a shade darker, is hard to tell from an up one.
QColor MeanColour(const QImage& picture) {
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    double r = 0, g = 0, b = 0;
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x) {
            const QRgb p = rgb.pixel(x, y);
            r += qRed(p), g += qGreen(p), b += qBlue(p);
        }
    const double n = static_cast<double>(rgb.width()) * rgb.height();
    return QColor(static_cast<int>(r / n), static_cast<int>(g / n), static_cast<int>(b / n));
}

double ColourDistance(QColor a, QColor b) {
    return std::hypot(a.red() - b.red(), a.green() - b.green(), a.blue() - b.blue());
}

TEST_F(UiPicturesTest, ChosenButtonsOfRadioGroupsStandOutByColour) {
    // A pressed key that is let go at once only sinks: the line between the two looks.
    const double plainPress = ColourDistance(MeanColour(Bitmap("M_CLEANU")), MeanColour(Bitmap("M_CLEAND")));
    EXPECT_LT(plainPress, 20.0);
    for (const char* caption : {"S_PIPU", "S_ESA", "S_SOZAI", "S_SU", "S_HITUJYU", "N_NEW", "N_OLD"}) {
        const QImage up = Bitmap(std::string(caption) + "U"), down = Bitmap(std::string(caption) + "D");
        ASSERT_FALSE(up.isNull() || down.isNull()) << caption;
        EXPECT_GT(ColourDistance(MeanColour(up), MeanColour(down)), 30.0) << caption;
    }
}

// Images are black where their masks are white; a shape's mask is black
// somewhere and white in a corner.
void ExpectMaskedPair(const std::string& image, const std::string& mask) {
    const QImage picture = Bitmap(image), cover = Bitmap(mask);
    ASSERT_FALSE(picture.isNull() || cover.isNull()) << image << " / " << mask;
    ASSERT_EQ(picture.size(), cover.size()) << image;
    int inside = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb m = cover.pixel(x, y);
            if ((m & 0xFFFFFFu) == 0xFFFFFFu) {
                EXPECT_EQ(picture.pixel(x, y) & 0xFFFFFFu, 0u) << image << " at " << x << "," << y;
            }
            if ((m & 0xFFFFFFu) == 0) ++inside;
        }
    }
    EXPECT_GT(inside, picture.width() * picture.height() / 4) << mask;
    EXPECT_EQ(cover.pixel(0, 0) & 0xFFFFFFu, 0xFFFFFFu) << mask;
}

TEST_F(UiPicturesTest, IconsAndTheirMasksAgree) {
    ExpectMaskedPair("180", "320");
    ExpectMaskedPair("325", "320");
    ExpectMaskedPair("179", "321");
    ExpectMaskedPair("324", "321");
    ExpectMaskedPair("182", "322");
}

TEST_F(UiPicturesTest, TogglesAreCutOutWithMasksOfTheirShape) {
    for (const char* id : {"143", "142", "256", "251", "141", "140", "252", "254"}) ExpectSize(Bitmap(id), {id, 68, 34}, "toggle ");
    ExpectMaskedPair("143", "256");
    ExpectMaskedPair("142", "251");
    ExpectMaskedPair("141", "252");
    ExpectMaskedPair("140", "254");
    // The click test reads the off mask: the middle hits, the rounded corner does not.
    for (const char* mask : {"256", "252"}) {
        const QImage cover = Bitmap(mask);
        EXPECT_NE(cover.pixel(34, 17) & 0xFFFFFFu, 0xFFFFFFu) << mask;
        EXPECT_EQ(cover.pixel(1, 1) & 0xFFFFFFu, 0xFFFFFFu) << mask;
        EXPECT_EQ(cover.pixel(66, 32) & 0xFFFFFFu, 0xFFFFFFu) << mask;
    }
}

TEST_F(UiPicturesTest, IconsHaveAlpha) {
    for (const auto& [number, size] : std::vector<std::pair<int, int>>{{128, 64}, {188, 16}, {189, 16}}) {
        const QImage icon = Icon(number);
        ASSERT_FALSE(icon.isNull()) << number;
        EXPECT_EQ(icon.size(), QSize(size, size)) << number;
        EXPECT_TRUE(icon.hasAlphaChannel()) << number;
        EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0) << number;
        EXPECT_EQ(qAlpha(icon.pixel(size / 2, size / 2)), 255) << number;
        EXPECT_FALSE(LoadIconResource(number).isNull()) << number;
    }
    EXPECT_NE(Icon(188), Icon(189));
}

TEST_F(UiPicturesTest, NamedPicturesAreInTheGameFolder) {
    std::vector<Expected> pictures;
    for (const char* tab : {"m_s_b_in", "m_s_r_in", "m_s_noo", "m_s_no", "m_s_m_of", "m_s_m_on", "m_s_o_on", "m_s_o_of",
                            "m_s_mmn", "m_s_nm", "m_s_ool", "m_s_oor", "main_s_b", "main_s_r", "m_s_mo", "m_s_om",
                            "m_s_mml", "m_s_mmr"})
        pictures.push_back({tab, 137, 225});
    for (const Expected& picture : pictures) ExpectSize(Picture(picture.name), picture, "tab picture ");
    for (const char* name : {"load", "about", "scroll", "deceased"}) EXPECT_FALSE(Picture(name).isNull()) << name;
    // The about box shows the strip beside the picture, as tall as it.
    EXPECT_GT(Picture("scroll").height(), Picture("about").height());
    // The splash sits on top of its progress bar and fits a small screen.
    EXPECT_LE(Picture("load").width(), 640);
    EXPECT_LE(Picture("load").height() + 15, 480);
}

// The game's readers take 24-bit bottom-up files: a positive height.
TEST_F(UiPicturesTest, BitmapsAreBottomUpTwentyFourBit) {
    for (const QString& path : {QStringLiteral(":/bitmaps/249.bmp"), QStringLiteral(":/bitmaps/M_CLEANU.bmp"),
                               QString::fromStdString(kPictureFolder + "m_s_ool.qd")}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        const QByteArray head = file.read(30);
        ASSERT_EQ(head.size(), 30);
        EXPECT_EQ(head.left(2), QByteArray("BM"));
        const auto s32 = [&](int at) {
            return static_cast<qint32>(static_cast<quint8>(head[at]) | static_cast<quint8>(head[at + 1]) << 8 |
                                       static_cast<quint8>(head[at + 2]) << 16 | static_cast<quint32>(static_cast<quint8>(head[at + 3])) << 24);
        };
        EXPECT_GT(s32(22), 0) << path.toStdString();
        EXPECT_EQ(static_cast<quint8>(head[28]), 24) << path.toStdString();
    }
}

}  // namespace

TEST_F(UiPicturesTest, ShopPicturesFitTheirPlaces) {
    const QImage shop = Bitmap("215");
    ASSERT_FALSE(shop.isNull());
    for (const int face : kShopFaces) {
        ExpectSize(Bitmap(std::to_string(face)), {std::to_string(face), kShopFaceRect.width, kShopFaceRect.height}, "face ");
    }
    EXPECT_GE(shop.width(), kShopCommentRect.x + kShopCommentRect.width);
    EXPECT_GE(shop.height(), kShopPreviewRect.y + kShopPreviewRect.height);
    for (const ShopButton& button : kShopButtons) {
        for (const char* state : {"U", "D", "X"}) {
            const std::string name = std::string(button.caption) + state;
            ExpectSize(Bitmap(name), {name, button.width, button.height}, "shop button ");
        }
        EXPECT_LE(button.x + button.width, shop.width()) << button.caption;
        EXPECT_LE(button.y + button.height, shop.height()) << button.caption;
    }
}

TEST_F(UiPicturesTest, LayoutPicturesFitTheirPlaces) {
    const QImage layout = Bitmap(std::to_string(kLayoutBackground));
    ASSERT_FALSE(layout.isNull());
    EXPECT_EQ(layout.size(), QSize(kLayoutWidth, kLayoutHeight));
    for (const UiRect& rect : {kLayoutViewRect, kLayoutPreviewRect, kLayoutListRect, kLayoutHintRect, kLayoutGroupRect}) {
        EXPECT_LE(rect.x + rect.width, layout.width());
        EXPECT_LE(rect.y + rect.height, layout.height());
    }
    for (const LayoutButton& button : kLayoutButtons) {
        for (const int number : {button.up, button.down, button.disabled}) {
            if (number == 0) continue;
            const std::string name = std::to_string(number);
            ExpectSize(Bitmap(name), {name, button.place.width, button.place.height}, "layout button ");
        }
        EXPECT_LE(button.place.x + button.place.width, layout.width()) << button.up;
        EXPECT_LE(button.place.y + button.place.height, layout.height()) << button.up;
    }
    // Up and down differ, so a press shows.
    for (const LayoutButton& button : kLayoutButtons) {
        EXPECT_NE(Bitmap(std::to_string(button.up)), Bitmap(std::to_string(button.down))) << button.up;
    }
}

TEST_F(UiPicturesTest, SnackPicturesFitTheirPlaces) {
    const QImage snack = Bitmap("352");
    ASSERT_FALSE(snack.isNull());
    for (const PanelButton& item : kSnackItems) {
        for (const char* state : {"U", "D", "X"}) {
            const std::string name = std::string(item.caption) + state;
            ExpectSize(Bitmap(name), {name, kSnackItemWidth, kSnackItemHeight}, "snack button ");
        }
        EXPECT_LE(item.y + kSnackItemHeight, snack.height());
    }
    EXPECT_GE(snack.width(), kSnackCount.x + kSnackCount.width);
    EXPECT_GE(snack.width(), kSnackReturn.x + Bitmap("F_OYA_RU").width());
    EXPECT_GE(snack.height(), kSnackReturn.y + Bitmap("F_OYA_RU").height());
}

TEST_F(UiPicturesTest, OptionPicturesFitTheirPlacesAndThePressedOneStandsOut) {
    const QImage options = Bitmap(std::to_string(kOptionBackground));
    ExpectSize(options, {"216", kOptionWidth, kOptionHeight}, "options background ");
    std::vector<OptionButtonPlace> places;
    for (const OptionChoice& choice : kOptionChoices) places.push_back(choice.place);
    places.push_back(kOptionClosePlace);
    for (const OptionButtonPlace& place : places) {
        const std::string caption = place.caption;
        for (const Expected& state : WithStates({{caption, kOptionButtonWidth, kOptionButtonHeight}})) {
            ExpectSize(Bitmap(state.name), state, "options button ");
        }
        EXPECT_LE(place.x + kOptionButtonWidth, options.width()) << caption;
        EXPECT_LE(place.y + kOptionButtonHeight, options.height()) << caption;
        // A group's pressed button shows its down picture for good: it must
        // differ plainly from the up one, not by a pixel or two.
        const QImage up = Bitmap(caption + "U").convertToFormat(QImage::Format_RGB32);
        const QImage down = Bitmap(caption + "D").convertToFormat(QImage::Format_RGB32);
        int differing = 0;
        for (int y = 0; y < up.height(); ++y)
            for (int x = 0; x < up.width(); ++x) differing += up.pixel(x, y) != down.pixel(x, y) ? 1 : 0;
        EXPECT_GT(differing, up.width() * up.height() / 4) << caption;
    }
    // No two buttons of the dialog overlap.
    for (std::size_t a = 0; a < places.size(); ++a)
        for (std::size_t b = a + 1; b < places.size(); ++b) {
            const QRect ra(places[a].x, places[a].y, kOptionButtonWidth, kOptionButtonHeight);
            const QRect rb(places[b].x, places[b].y, kOptionButtonWidth, kOptionButtonHeight);
            EXPECT_FALSE(ra.intersects(rb)) << places[a].caption << " " << places[b].caption;
        }
}
