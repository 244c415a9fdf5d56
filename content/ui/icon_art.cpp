// The application icon (128) and the tray's awake and asleep icons (188, 189).
#include <string>

#include "content/ui/ui_paint.h"
#include "content/ui/ui_pictures.h"

namespace {

// Draws the application and tray icons on clear canvases and appends them to the list under their
// numbers. The application icon scales with its size constant, while the tray face uses fixed
// coordinates for 16 pixels.
QImage AppIcon() {
    QImage icon = ClearCanvas(kAppIconSize, kAppIconSize);
    QPainter paint(&icon);
    Prepare(paint);
    const double s = kAppIconSize;
    QRadialGradient sun(QPointF(s * 0.4, s * 0.35), s * 0.6);
    sun.setColorAt(0.0, QColor(255, 236, 160));
    sun.setColorAt(1.0, QColor(252, 196, 96));
    paint.setPen(QPen(QColor(214, 150, 70), s * 0.03));
    paint.setBrush(sun);
    // The radius plus half the pen is 0.47 + 0.015 = 0.485 of the size, so the rim stays inside
    // the canvas.
    paint.drawEllipse(QPointF(s / 2, s / 2), s * 0.47, s * 0.47);
    HamsterFace(paint, QPointF(s / 2, s * 0.54), s * 0.78);
    Seed(paint, QPointF(s * 0.8, s * 0.8), s * 0.22, 30);
    return icon;
}

// At 16 pixels the face alone reads; asleep, its eyes are closed.
QImage TrayIcon(bool awake) {
    QImage icon = ClearCanvas(kTrayIconSize, kTrayIconSize);
    QPainter paint(&icon);
    Prepare(paint);
    // One flag drives both looks, so the sleeping face is also the pale one.
    HamsterFace(paint, QPointF(8, 8.6), 16.5, FaceLook{.pale = !awake, .sleeping = !awake});
    return icon;
}

}  // namespace

void PaintIcons(UiPictures& out) {
    out.push_back({UiPicture::Kind::Icon, std::to_string(kAppIcon), AppIcon()});
    out.push_back({UiPicture::Kind::Icon, std::to_string(kTrayIconActive), TrayIcon(true)});
    out.push_back({UiPicture::Kind::Icon, std::to_string(kTrayIconInactive), TrayIcon(false)});
}
