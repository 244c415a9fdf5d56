#pragma once

// Painting helpers of the window pictures, over QPainter: the palette, the
// CJK type, soft panels, cut-out shapes split into image and mask, and the
// writers of the two file forms the game reads.
//
//   QImage picture = Canvas(156, 452, kCream);
//   QPainter paint(&picture);
//   Label(paint, QRectF(0, 0, 156, 30), "商店", UiFont(14, true), kInk);

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <string>
#include <string_view>

#include "content/kit/bmp_writer.h"
#include "content/ui/ui_index.h"

// The windows' warm palette.
inline const QColor kInk{38, 30, 28};  // the text colour of the game's dialogs
inline const QColor kCream{255, 247, 232};
inline const QColor kPaper{255, 252, 244};
inline const QColor kWood{226, 190, 146};
inline const QColor kWoodDark{176, 132, 92};
inline const QColor kBlueLook{150, 194, 238};
inline const QColor kPinkLook{244, 168, 190};
inline const QColor kRoofRed{226, 72, 64};
inline const QColor kLeaf{150, 204, 120};

// The CJK font at a pixel size; bold is drawn heavier by Qt.
QFont UiFont(int pixelSize, bool bold = false);
QString Text(std::string_view utf8);

// An opaque picture filled with one colour.
QImage Canvas(int width, int height, QColor fill);
// The ground of a picture-backed dialog: warm paper, lighter at the top, a
// fine speckle (the seed keeps it the same from build to build) and a
// wooden rim.
QImage DialogGround(int width, int height, int speckles, unsigned seed);
// A transparent picture for cut-out shapes.
QImage ClearCanvas(int width, int height);
// A part of a picture, opaque.
QImage Crop(const QImage& picture, UiRect rect);
// Antialiased, smooth-pixmap painting on the picture.
void Prepare(QPainter& paint);

// Centred text in the box, with a soft light halo so it reads on any colour.
void Label(QPainter& paint, const QRectF& box, std::string_view text, const QFont& font, QColor ink,
           QColor halo = Qt::transparent);
// A rounded panel with a darker rim underneath (its thickness) and a light top edge.
void SoftPanel(QPainter& paint, const QRectF& box, double radius, QColor face, double thickness = 3.0);
// Tiny dots scattered over the box with a fixed seed: a paper texture.
void Speckle(QPainter& paint, const QRectF& box, QColor dot, int count, unsigned seed);
// A soft round glow.
void Glow(QPainter& paint, QPointF centre, double radius, QColor colour);

QColor Lighter(QColor colour, double amount);  // towards white by amount 0..1
QColor Darker(QColor colour, double amount);   // towards black by amount 0..1
QColor Greyed(QColor colour);                  // a washed-out, nearly grey tone

// Hamster faces for icons and badges: a round golden head, cream muzzle,
// pink ears and nose. `pale` draws the washed-out look of a hamster away.
struct FaceLook {
    QColor coat{236, 164, 84};
    QColor belly{255, 240, 220};
    bool pale = false;
    bool sleeping = false;
};
void HamsterFace(QPainter& paint, QPointF centre, double size, const FaceLook& look = {});
// The outline of the face (head and ears), for masks and rims.
QPainterPath HamsterFaceOutline(QPointF centre, double size);
// A sunflower seed, pointing up, its long side `length`.
void Seed(QPainter& paint, QPointF centre, double length, double angleDegrees);
// The male and female signs, drawn as strokes.
void SexSign(QPainter& paint, QPointF centre, double size, bool male, QColor colour);

// A cut-out shape (premultiplied alpha) as the game's image and mask pair:
// the image is black outside the shape, the mask white outside, black inside.
struct MaskedPicture {
    QImage image;
    QImage mask;
};
MaskedPicture SplitMask(const QImage& shape);

// Between the kit's pictures and Qt's.
QImage FromRgbPicture(const RgbPicture& picture);
RgbPicture ToRgbPicture(const QImage& picture);

// 24-bit bottom-up BMP bytes of an opaque picture (written to `path`).
void WriteBmp(const std::string& path, const QImage& picture);
// An RGBA PNG; throws std::runtime_error when it cannot be written.
void WritePng(const std::string& path, const QImage& picture);
