/*
 * Draws the icons with QPainter on a grid of 32 units, scaled to the size asked for. Both public
 * pictures start from a transparent square and share one face routine, which the desktop icon
 * calls with an offset and a smaller scale. The tray icon reuses the finished face and veils it
 * when inactive.
 */
#include "desktop/shell/program_icons.h"

#include <QPainter>

namespace {

QPixmap Blank(int size)
{
    QPixmap pixmap(size, size);
    // A new pixmap's contents are undefined until filled.
    pixmap.fill(Qt::transparent);
    return pixmap;
}

// A round hamster head in a square of side 32 * s at (x, y).
void PaintFace(QPainter& paint, double x, double y, double s)
{
    paint.setPen(Qt::NoPen);
    paint.setBrush(QColor(230, 160, 90));
    paint.drawEllipse(QRectF(x + 3 * s, y + 2 * s, 9 * s, 9 * s));
    paint.drawEllipse(QRectF(x + 20 * s, y + 2 * s, 9 * s, 9 * s));
    // The head goes over the ears, so their lower parts vanish behind it.
    paint.drawEllipse(QRectF(x + 3 * s, y + 6 * s, 26 * s, 23 * s));
    paint.setBrush(QColor(250, 235, 215));
    paint.drawEllipse(QRectF(x + 9 * s, y + 16 * s, 14 * s, 11 * s));
    paint.setBrush(QColor(40, 25, 20));
    paint.drawEllipse(QRectF(x + 10 * s, y + 13 * s, 3.5 * s, 3.5 * s));
    paint.drawEllipse(QRectF(x + 18.5 * s, y + 13 * s, 3.5 * s, 3.5 * s));
    paint.setBrush(QColor(240, 130, 150));
    paint.drawEllipse(QRectF(x + 14.5 * s, y + 18 * s, 3 * s, 2.2 * s));
}

}  // namespace

QPixmap FaceIcon(int size)
{
    QPixmap pixmap = Blank(size);
    QPainter paint(&pixmap);
    paint.setRenderHint(QPainter::Antialiasing);
    PaintFace(paint, 0, 0, size / 32.0);
    return pixmap;
}

QPixmap DesktopIcon(int size)
{
    QPixmap pixmap = Blank(size);
    QPainter paint(&pixmap);
    paint.setRenderHint(QPainter::Antialiasing);
    // The face below gets 0.45 of this scale: 14.4 units from (11, 7), ending at (25.4, 21.4),
    // inside the screen.
    const double s = size / 32.0;
    // A screen on its stand, with the sky of a desktop...
    paint.setPen(QPen(QColor(60, 60, 70), 1.5 * s));
    paint.setBrush(QColor(120, 185, 235));
    paint.drawRoundedRect(QRectF(2 * s, 3 * s, 28 * s, 20 * s), 2 * s, 2 * s);
    paint.setPen(Qt::NoPen);
    paint.setBrush(QColor(150, 200, 120));
    paint.drawRect(QRectF(3 * s, 17 * s, 26 * s, 5 * s));
    paint.setBrush(QColor(60, 60, 70));
    paint.drawRect(QRectF(13 * s, 23 * s, 6 * s, 4 * s));
    paint.drawRoundedRect(QRectF(8 * s, 27 * s, 16 * s, 3 * s), 1.5 * s, 1.5 * s);
    // ...and the hamster out on it.
    PaintFace(paint, 11 * s, 7 * s, 0.45 * s);
    return pixmap;
}

QIcon ProgramIcon(bool active)
{
    QPixmap face = FaceIcon(32);
    if (!active) {
        QPainter dim(&face);
        // SourceAtop keeps the face's own alpha, so the white veil leaves the corners transparent.
        dim.setCompositionMode(QPainter::CompositionMode_SourceAtop);
        dim.fillRect(face.rect(), QColor(255, 255, 255, 90));
    }
    return QIcon(face);
}
