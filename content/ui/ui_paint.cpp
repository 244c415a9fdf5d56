/*
 * Draws the shared parts of the window pictures with QPainter and converts the results to the
 * forms that get written out. A caller makes a canvas, sets its painter up with Prepare, draws
 * text, panels and faces, then passes the image to a writer, or through SplitMask for an image and
 * mask pair. The colour helpers rest on one blend, Towards, and the paper texture on a seeded
 * generator, so the same input gives the same dots. Most shape painters save and restore the
 * painter's state, but Label leaves its font and pen set.
 */
#include "content/ui/ui_paint.h"

#include <QBuffer>
#include <QByteArray>
#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "content/kit/binary_output.h"

namespace {

// Rounds before clamping, so a blend that overshoots stops at 0 or 255 instead of wrapping.
int Channel(double value) { return std::clamp(static_cast<int>(std::lround(value)), 0, 255); }

// Moves each channel the given share of the way and keeps the first colour's alpha, so translucent
// colours stay translucent. Red 226 moved 0.35 towards white is 226 + 29 * 0.35 = 236.15, so 236.
QColor Towards(QColor colour, QColor target, double amount) {
    return QColor(Channel(colour.red() + (target.red() - colour.red()) * amount),
                  Channel(colour.green() + (target.green() - colour.green()) * amount),
                  Channel(colour.blue() + (target.blue() - colour.blue()) * amount), colour.alpha());
}

// A small fixed-seed generator, so the speckles are the same on every build.
unsigned NextRandom(unsigned& state) {
    // Unsigned overflow wraps at 32 bits by definition, which this generator relies on. Its lowest
    // bits repeat after short cycles, so the return drops eight of them.
    state = state * 1664525u + 1013904223u;
    return state >> 8;
}

}  // namespace

QFont UiFont(int pixelSize, bool bold) {
    QFont font(QStringLiteral("WenQuanYi Micro Hei"));
    // A size in pixels, not points, keeps the text the same on screens of any resolution.
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

// The length is passed along because a string_view need not end in a zero byte.
QString Text(std::string_view utf8) { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); }

QImage Canvas(int width, int height, QColor fill) {
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(fill);
    return picture;
}

QImage ClearCanvas(int width, int height) {
    QImage picture(width, height, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it must be filled before shapes are blended onto it.
    picture.fill(Qt::transparent);
    return picture;
}

QImage Crop(const QImage& picture, UiRect rect) {
    // For 32-bit pictures, parts of the rectangle outside the picture come out black.
    return picture.copy(rect.x, rect.y, rect.width, rect.height).convertToFormat(QImage::Format_RGB32);
}

void Prepare(QPainter& paint) {
    paint.setRenderHint(QPainter::Antialiasing);
    paint.setRenderHint(QPainter::TextAntialiasing);
    paint.setRenderHint(QPainter::SmoothPixmapTransform);
}

void Label(QPainter& paint, const QRectF& box, std::string_view text, const QFont& font, QColor ink, QColor halo) {
    const QString words = Text(text);
    paint.setFont(font);
    // The halo is the text drawn four times, one pixel off to each side, before the ink goes on
    // top. The default halo has alpha 0 and skips this.
    if (halo.alpha() > 0) {
        paint.setPen(halo);
        for (const QPointF offset : {QPointF(-1, 0), QPointF(1, 0), QPointF(0, -1), QPointF(0, 1)})
            paint.drawText(box.translated(offset), Qt::AlignCenter, words);
    }
    paint.setPen(ink);
    paint.drawText(box, Qt::AlignCenter, words);
}

void SoftPanel(QPainter& paint, const QRectF& box, double radius, QColor face, double thickness) {
    paint.save();
    paint.setPen(Qt::NoPen);
    // The thickness comes out of the box's height, so the panel with its rim still fits: in a box
    // 30 high with thickness 3, the face takes 0 to 27 and the rim shape 3 to 30.
    const QRectF top = box.adjusted(0, 0, 0, -thickness);
    paint.setBrush(Darker(face, 0.22));
    paint.drawRoundedRect(top.translated(0, thickness), radius, radius);
    QLinearGradient shine(top.topLeft(), top.bottomLeft());
    shine.setColorAt(0.0, Lighter(face, 0.35));
    shine.setColorAt(0.45, face);
    shine.setColorAt(1.0, Darker(face, 0.04));
    paint.setBrush(shine);
    paint.setPen(QPen(Darker(face, 0.28), 1.0));
    // A pen one pixel wide is centred on its path, so the half-pixel inset makes it cover whole
    // pixels instead of blurring over two.
    paint.drawRoundedRect(top.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    paint.setPen(QPen(QColor(255, 255, 255, 150), 1.0));
    paint.setBrush(Qt::NoBrush);
    // The light line runs one pixel further in, so its radius shrinks by one, but not below zero.
    paint.drawRoundedRect(top.adjusted(1.5, 1.5, -1.5, -1.5), std::max(0.0, radius - 1.0), std::max(0.0, radius - 1.0));
    paint.restore();
}

QImage DialogGround(int width, int height, int speckles, unsigned seed) {
    QImage picture = Canvas(width, height, kCream);
    QPainter paint(&picture);
    Prepare(paint);
    QLinearGradient warm(0, 0, 0, height);
    warm.setColorAt(0.0, QColor(255, 246, 228));
    warm.setColorAt(1.0, QColor(250, 228, 200));
    paint.fillRect(picture.rect(), warm);
    // The speckle goes on before the rim, so dots near the border are painted over.
    Speckle(paint, QRectF(0, 0, width, height), QColor(230, 196, 150, 90), speckles, seed);
    paint.setPen(QPen(kWood, 3.0));
    paint.setBrush(Qt::NoBrush);
    // The pen is 3 wide and centred 2.5 from the edge, so the rim covers pixels 1 to 4 and leaves
    // one pixel of ground outside it.
    paint.drawRoundedRect(QRectF(2.5, 2.5, width - 5, height - 5), 12, 12);
    return picture;
}

// The seed is a copy, so the caller's value does not move on.
void Speckle(QPainter& paint, const QRectF& box, QColor dot, int count, unsigned seed) {
    paint.save();
    paint.setPen(Qt::NoPen);
    paint.setBrush(dot);
    for (int i = 0; i < count; ++i) {
        // Each dot takes three numbers in the order x, y, radius; changing the order or adding a
        // draw changes the whole pattern. Centres stay inside the box, but with radii from 0.6 to
        // 1.59 a dot can reach slightly past its edge.
        const double x = box.left() + (NextRandom(seed) % 10000) / 10000.0 * box.width();
        const double y = box.top() + (NextRandom(seed) % 10000) / 10000.0 * box.height();
        const double r = 0.6 + (NextRandom(seed) % 100) / 100.0;
        paint.drawEllipse(QPointF(x, y), r, r);
    }
    paint.restore();
}

void Glow(QPainter& paint, QPointF centre, double radius, QColor colour) {
    QRadialGradient glow(centre, radius);
    glow.setColorAt(0.0, colour);
    QColor edge = colour;
    // Only the alpha falls to zero, so the glow keeps its hue while it fades out at the radius.
    edge.setAlpha(0);
    glow.setColorAt(1.0, edge);
    paint.save();
    paint.setPen(Qt::NoPen);
    paint.setBrush(glow);
    paint.drawEllipse(centre, radius, radius);
    paint.restore();
}

QColor Lighter(QColor colour, double amount) { return Towards(colour, Qt::white, amount); }
QColor Darker(QColor colour, double amount) { return Towards(colour, Qt::black, amount); }

QColor Greyed(QColor colour) {
    const int grey = qGray(colour.rgb());
    // Goes most of the way to the colour's own grey, then nearly halfway to a light warm tone. Red
    // (226, 72, 64) has grey 123, becomes (144, 113, 111), and ends as (185, 166, 161).
    return Towards(Towards(colour, QColor(grey, grey, grey), 0.8), QColor(236, 230, 222), 0.45);
}

// Uses the same head and ear figures as HamsterFace; change them together or masks and rims no
// longer fit the drawn face. At size 100 the head reaches 46 to each side and the ears 43 up.
QPainterPath HamsterFaceOutline(QPointF c, double s) {
    QPainterPath outline;
    outline.addEllipse(c + QPointF(0, s * 0.06), s * 0.46, s * 0.40);
    outline.addEllipse(c + QPointF(-s * 0.30, -s * 0.28), s * 0.15, s * 0.15);
    outline.addEllipse(c + QPointF(s * 0.30, -s * 0.28), s * 0.15, s * 0.15);
    // The ears overlap the head, and the path's default odd-even fill would leave holes there;
    // merging the ellipses gives one outer line.
    return outline.simplified();
}

void HamsterFace(QPainter& paint, QPointF c, double s, const FaceLook& look) {
    // Greys a colour for the pale look. The alpha survives, so the cheeks stay translucent.
    const auto tone = [&](QColor colour) { return look.pale ? Lighter(Greyed(colour), 0.25) : colour; };
    const QColor coat = tone(look.coat), rim = Darker(coat, 0.35);
    paint.save();
    paint.setPen(QPen(rim, std::max(1.0, s * 0.035)));
    // Ears behind the head.
    for (const double side : {-1.0, 1.0}) {
        const QPointF ear = c + QPointF(side * s * 0.30, -s * 0.28);
        paint.setBrush(coat);
        paint.drawEllipse(ear, s * 0.15, s * 0.15);
        paint.setPen(Qt::NoPen);
        paint.setBrush(tone(QColor(246, 170, 176)));
        paint.drawEllipse(ear + QPointF(side * s * 0.01, s * 0.01), s * 0.085, s * 0.085);
        // The inner ear was drawn without a pen; the rim pen is needed again for the second ear
        // and for the head.
        paint.setPen(QPen(rim, std::max(1.0, s * 0.035)));
    }
    QRadialGradient fur(c + QPointF(-s * 0.12, -s * 0.12), s * 0.6);
    fur.setColorAt(0.0, Lighter(coat, 0.25));
    fur.setColorAt(1.0, coat);
    paint.setBrush(fur);
    // Covers the lower part of the ears, so it has to come after them and before the features of
    // the face.
    paint.drawEllipse(c + QPointF(0, s * 0.06), s * 0.46, s * 0.40);
    paint.setPen(Qt::NoPen);
    // Cream muzzle and cheeks.
    paint.setBrush(tone(look.belly));
    paint.drawEllipse(c + QPointF(0, s * 0.22), s * 0.30, s * 0.22);
    paint.setBrush(tone(QColor(255, 170, 170, 150)));
    paint.drawEllipse(c + QPointF(-s * 0.27, s * 0.16), s * 0.08, s * 0.05);
    paint.drawEllipse(c + QPointF(s * 0.27, s * 0.16), s * 0.08, s * 0.05);
    // Eyes: shiny dots, or closed arcs.
    const QColor eye = tone(QColor(40, 26, 24));
    for (const double side : {-1.0, 1.0}) {
        const QPointF at = c + QPointF(side * s * 0.17, s * 0.02);
        if (look.sleeping) {
            paint.setPen(QPen(eye, std::max(1.0, s * 0.045), Qt::SolidLine, Qt::RoundCap));
            paint.setBrush(Qt::NoBrush);
            // Qt counts arc angles in sixteenths of a degree, anticlockwise from the right: 200 to
            // 340 degrees is the lower curve, a closed lid.
            paint.drawArc(QRectF(at.x() - s * 0.07, at.y() - s * 0.05, s * 0.14, s * 0.09), 200 * 16, 140 * 16);
            // Without this the second eye's pen would also outline the nose.
            paint.setPen(Qt::NoPen);
        } else {
            paint.setBrush(eye);
            paint.drawEllipse(at, s * 0.075, s * 0.085);
            paint.setBrush(QColor(255, 255, 255, 230));
            // The glint shifts up and left in both eyes, not mirrored by side, to match the light
            // on the fur.
            paint.drawEllipse(at + QPointF(-s * 0.025, -s * 0.03), s * 0.028, s * 0.028);
        }
    }
    paint.setBrush(tone(QColor(236, 120, 130)));
    paint.drawEllipse(c + QPointF(0, s * 0.14), s * 0.05, s * 0.035);
    paint.restore();
}

// Works in its own coordinates with the centre at the origin, so the angle turns the seed about
// its middle. Positive angles turn clockwise, as y runs down.
void Seed(QPainter& paint, QPointF c, double length, double angleDegrees) {
    paint.save();
    paint.translate(c);
    paint.rotate(angleDegrees);
    QPainterPath seed;
    seed.moveTo(0, -length / 2);
    // Down the right side to the blunt end; the next curve is its mirror image back up to the tip.
    seed.cubicTo(length * 0.34, -length * 0.2, length * 0.28, length * 0.42, 0, length / 2);
    seed.cubicTo(-length * 0.28, length * 0.42, -length * 0.34, -length * 0.2, 0, -length / 2);
    paint.setPen(QPen(QColor(60, 50, 46), std::max(0.8, length * 0.06)));
    paint.setBrush(QColor(86, 74, 70));
    paint.drawPath(seed);
    paint.setPen(QPen(QColor(236, 228, 214), std::max(0.8, length * 0.08), Qt::SolidLine, Qt::RoundCap));
    paint.drawLine(QPointF(0, -length * 0.32), QPointF(0, length * 0.3));
    paint.restore();
}

void SexSign(QPainter& paint, QPointF c, double s, bool male, QColor colour) {
    paint.save();
    paint.setPen(QPen(colour, std::max(1.2, s * 0.14), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    paint.setBrush(Qt::NoBrush);
    const double r = s * 0.28;
    if (male) {
        const QPointF ring = c + QPointF(-s * 0.1, s * 0.1);
        paint.drawEllipse(ring, r, r);
        const QPointF tip = c + QPointF(s * 0.36, -s * 0.36);
        // 0.7 is close to the cosine of 45 degrees, so the shaft starts at the ring's edge. At
        // size 100 it runs from (9.6, -9.6) to (36, -36).
        paint.drawLine(ring + QPointF(r * 0.7, -r * 0.7), tip);
        paint.drawLine(tip, tip + QPointF(-s * 0.22, 0));
        paint.drawLine(tip, tip + QPointF(0, s * 0.22));
    } else {
        const QPointF ring = c + QPointF(0, -s * 0.12);
        paint.drawEllipse(ring, r, r);
        paint.drawLine(ring + QPointF(0, r), c + QPointF(0, s * 0.48));
        // The crossbar sits at the middle of the stem: at size 100 the stem runs from 16 to 48 and
        // the bar lies at 32.
        paint.drawLine(c + QPointF(-s * 0.18, s * 0.32), c + QPointF(s * 0.18, s * 0.32));
    }
    paint.restore();
}

MaskedPicture SplitMask(const QImage& shape) {
    // Premultiplied colour is already black where the shape is clear, so its channels can be
    // copied as they are. The fixed 32-bit format also makes the row casts below valid.
    const QImage source = shape.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    MaskedPicture out{QImage(source.size(), QImage::Format_RGB32), QImage(source.size(), QImage::Format_RGB32)};
    for (int y = 0; y < source.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        auto* image = reinterpret_cast<QRgb*>(out.image.scanLine(y));
        auto* mask = reinterpret_cast<QRgb*>(out.mask.scanLine(y));
        for (int x = 0; x < source.width(); ++x) {
            const int cover = qAlpha(in[x]);
            image[x] = qRgb(qRed(in[x]), qGreen(in[x]), qBlue(in[x]));
            // The mask holds the inverse of the cover: alpha 128 gives 127, and 255 minus that
            // recovers the alpha.
            mask[x] = qRgb(255 - cover, 255 - cover, 255 - cover);
        }
    }
    return out;
}

QImage FromRgbPicture(const RgbPicture& picture) {
    QImage out(picture.Width(), picture.Height(), QImage::Format_RGB32);
    for (int y = 0; y < picture.Height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < picture.Width(); ++x) {
            const Rgb& c = picture.At(x, y);
            // qRgb sets the top byte to 255, as an RGB32 image expects.
            row[x] = qRgb(c.r, c.g, c.b);
        }
    }
    return out;
}

RgbPicture ToRgbPicture(const QImage& picture) {
    // Brings any input format to 32 bits per pixel, without which the rows could not be read as
    // QRgb.
    const QImage opaque = picture.convertToFormat(QImage::Format_RGB32);
    RgbPicture rgb(opaque.width(), opaque.height());
    for (int y = 0; y < opaque.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(opaque.constScanLine(y));
        for (int x = 0; x < opaque.width(); ++x)
            rgb.At(x, y) = {static_cast<uint8_t>(qRed(row[x])), static_cast<uint8_t>(qGreen(row[x])),
                            static_cast<uint8_t>(qBlue(row[x]))};
    }
    return rgb;
}

void WriteBmp(const std::string& path, const QImage& picture) { WriteBmpFile(path, ToRgbPicture(picture)); }

void WritePng(const std::string& path, const QImage& picture) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // Encodes in memory first, so a picture that cannot be encoded, such as a null one, throws
    // before the file is touched. The conversion turns premultiplied colour back into straight
    // alpha.
    if (!picture.convertToFormat(QImage::Format_ARGB32).save(&buffer, "PNG"))
        throw std::runtime_error("cannot encode " + path);
    WriteBinaryFile(path, std::vector<uint8_t>(bytes.begin(), bytes.end()));
}
