// Paints every picture of the game's windows: the compiled-in ones into
// BUNDLE_DIR/bitmaps and BUNDLE_DIR/icons with the resource list
// BUNDLE_DIR/game_resources.qrc, the named ones into GAME_DIR/2d/NAME.qd;
// with PREVIEW_DIR, a PNG of each and contact sheets there too. The build
// runs it on Qt's offscreen platform; the hamster is drawn in the coat of GAME_DIR/3d/hamster/e1.qd.
#include <QGuiApplication>
#include <QPainter>
#include <cstdio>
#include <exception>
#include <map>
#include <string>

#include "content/kit/binary_output.h"
#include "content/scenes/hamster_sprite.h"
#include "content/ui/ui_mockups.h"
#include "content/ui/ui_paint.h"
#include "content/ui/ui_pictures.h"

namespace {

// Command-line program that has all pictures painted once into memory and then writes them out by
// kind, optionally with previews made from the same list. Folder and ResourcePath supply the paths
// both for the bundle's files and for the resource list, so the two agree. Painting needs the Qt
// application object to exist first, and an exception on the way ends the run with exit code 1.
std::string Folder(UiPicture::Kind kind) {
    switch (kind) {
        case UiPicture::Kind::Bitmap: return "bitmaps";
        case UiPicture::Kind::Icon: return "icons";
        case UiPicture::Kind::Picture2d: return "2d";
    }
    // Reached only by a value that matches no case; the path would then begin with a slash.
    return {};
}

// Gives a path relative to the bundle: a bitmap named 193 becomes bitmaps/193.bmp. The 2d pictures
// don't go through here, since main builds their .qd path itself.
std::string ResourcePath(const UiPicture& picture) {
    return Folder(picture.kind) + "/" + picture.name + (picture.kind == UiPicture::Kind::Icon ? ".png" : ".bmp");
}

// The entries are relative to the .qrc file, which is why it sits at the root of the bundle. 2d
// pictures are left out because they are written to the game folder.
void WriteQrc(const std::string& bundle, const UiPictures& pictures) {
    std::string qrc = "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"/\">\n";
    for (const UiPicture& picture : pictures)
        if (picture.kind != UiPicture::Kind::Picture2d) qrc += "  <file>" + ResourcePath(picture) + "</file>\n";
    qrc += "</qresource>\n</RCC>\n";
    WriteBinaryFile(bundle + "/game_resources.qrc", std::vector<uint8_t>(qrc.begin(), qrc.end()));
}

// Every picture of a folder side by side on a checked ground, its name under it.
QImage ContactSheet(const UiPictures& pictures, UiPicture::Kind kind, int scale) {
    constexpr int kColumns = 760, kGap = 10, kCaption = 14;
    int x = kGap, y = kGap, rowHeight = 0;
    std::vector<QPoint> places;
    for (const UiPicture& picture : pictures) {
        if (picture.kind != kind) continue;
        const QSize size = picture.picture.size() * scale;
        // The second test keeps a picture wider than the sheet from leaving an empty row before
        // it. With three pictures 300 wide, x goes 10, 320, 630; the third would end at 930, past
        // 760, and starts a new row.
        if (x + size.width() > kColumns && x > kGap) {
            x = kGap;
            y += rowHeight + kCaption + kGap;
            rowHeight = 0;
        }
        places.push_back({x, y});
        // At least 40 pixels are reserved so that a tiny picture still has room for its name.
        x += std::max(size.width(), 40) + kGap;
        rowHeight = std::max(rowHeight, size.height());
    }
    // y is still the top of the last row, so that row's height and caption are added here. With no
    // matching picture the sheet is 10 + 0 + 14 + 10 = 34 pixels high.
    QImage sheet = Canvas(kColumns + kGap, y + rowHeight + kCaption + kGap, QColor(120, 120, 128));
    QPainter paint(&sheet);
    // Paints only the lighter squares; odd rows start 8 pixels in, and the canvas colour shows
    // between them.
    for (int cy = 0; cy < sheet.height(); cy += 8)
        for (int cx = (cy / 8) % 2 * 8; cx < sheet.width(); cx += 16) paint.fillRect(cx, cy, 8, 8, QColor(140, 140, 148));
    paint.setFont(UiFont(10));
    paint.setPen(Qt::white);
    std::size_t i = 0;
    for (const UiPicture& picture : pictures) {
        if (picture.kind != kind) continue;
        const QPoint at = places[i++];
        const QSize size = picture.picture.size() * scale;
        paint.drawImage(QRect(at, size), picture.picture);
        paint.drawText(QRect(at.x(), at.y() + size.height(), std::max(size.width(), 40) + kGap, kCaption),
                       Qt::AlignLeft | Qt::AlignVCenter, QString::fromStdString(picture.name));
    }
    return sheet;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: build_ui GAME_DIR BUNDLE_DIR [PREVIEW_DIR]\n");
        return 2;
    }
    const std::string game = argv[1], bundle = argv[2];
    // Must come before any font or text is used, as Qt needs the application object for them.
    QGuiApplication application(argc, argv);
    try {
        const HamsterArtist artist(game);
        const UiPictures pictures = PaintUiPictures(artist);
        for (const UiPicture& picture : pictures) {
            // The file holds BMP data despite its .qd ending.
            if (picture.kind == UiPicture::Kind::Picture2d)
                WriteBmp(game + "/2d/" + picture.name + ".qd", picture.picture);
            else if (picture.kind == UiPicture::Kind::Icon)
                WritePng(bundle + "/" + ResourcePath(picture), picture.picture);
            else
                WriteBmp(bundle + "/" + ResourcePath(picture), picture.picture);
        }
        // Comes after the loop, so a failure while writing pictures leaves the list untouched.
        WriteQrc(bundle, pictures);
        if (argc == 4) {
            const std::string preview = argv[3];
            for (const UiPicture& picture : pictures)
                WritePng(preview + "/" + Folder(picture.kind) + "/" + picture.name + ".png", picture.picture);
            WritePng(preview + "/bitmaps.png", ContactSheet(pictures, UiPicture::Kind::Bitmap, 1));
            WritePng(preview + "/bitmaps_x2.png", ContactSheet(pictures, UiPicture::Kind::Bitmap, 2));
            WritePng(preview + "/icons.png", ContactSheet(pictures, UiPicture::Kind::Icon, 2));
            WritePng(preview + "/2d.png", ContactSheet(pictures, UiPicture::Kind::Picture2d, 1));
            // The cage as the game shows it, when the cage previews have been made.
            const QImage cage(QString::fromStdString(preview + "/../cages/b.png"));
            // If the cage file can't be loaded, cage is a null image rather than an exception, and
            // it is passed on as such.
            for (const auto& [name, mockup] : PaintMockups(pictures, cage))
                WritePng(preview + "/windows/" + name + ".png", mockup);
        }
    } catch (const std::exception& error) {
        // Files written before the failure stay on disk.
        std::fprintf(stderr, "build_ui: %s\n", error.what());
        return 1;
    }
    return 0;
}
