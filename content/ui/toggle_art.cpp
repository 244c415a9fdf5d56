// The main frame's two shaped toggles, drawn over the cage picture: a rounded
// key with its word; on (the window it toggles is shown) it sinks and lights up.
#include <string>

#include "content/ui/button_art.h"
#include "content/ui/ui_paint.h"
#include "content/ui/ui_pictures.h"

namespace {

constexpr double kRim = 4.0;   // the key's thickness under its face
constexpr double kSink = 2.5;  // how far it goes down when on

struct ToggleLook {
    const ToggleBitmaps& ids;
    Glyph glyph;
    std::string_view word;
    QColor lit;
};

// The whole key, rim included: the same outline in both states, so the off
// mask the click test reads is the shape the player sees.
QPainterPath Outline() {
    QPainterPath outline;
    outline.addRoundedRect(QRectF(1, 1, kToggleWidth - 2, kToggleHeight - 2), 13, 13);
    return outline;
}

QImage PaintToggle(const ToggleLook& look, bool on) {
    QImage shape = ClearCanvas(kToggleWidth, kToggleHeight);
    QPainter paint(&shape);
    Prepare(paint);
    const QColor face = on ? look.lit : QColor(255, 246, 228);
    paint.setPen(Qt::NoPen);
    paint.setBrush(Darker(on ? look.lit : kWood, 0.3));
    paint.drawPath(Outline());
    const double top = on ? kSink : 0.0;
    const QRectF body(1, 1 + top, kToggleWidth - 2, kToggleHeight - 2 - top);
    SoftPanel(paint, body, 12, face, kRim - top);
    const double faceHeight = body.height() - (kRim - top);
    const double cy = body.top() + faceHeight / 2;
    paint.setPen(Qt::NoPen);
    paint.setBrush(QColor(255, 255, 255, on ? 240 : 200));
    paint.drawEllipse(QPointF(16, cy), 10, 10);
    PaintGlyph(paint, look.glyph, 16, cy, 13, Darker(on ? look.lit : kWood, 0.5));
    Label(paint, QRectF(26, body.top(), kToggleWidth - 30, faceHeight), look.word, UiFont(14, true), kInk,
          QColor(255, 255, 255, 130));
    if (on) {
        // A little light that tells the window is out.
        paint.setPen(QPen(QColor(255, 255, 255), 1.0));
        paint.setBrush(QColor(120, 220, 110));
        paint.drawEllipse(QPointF(kToggleWidth - 9, body.top() + 6), 3, 3);
    }
    return shape;
}

void AddToggle(UiPictures& out, const ToggleLook& look) {
    const MaskedPicture off = SplitMask(PaintToggle(look, false));
    const MaskedPicture on = SplitMask(PaintToggle(look, true));
    out.push_back({UiPicture::Kind::Bitmap, std::to_string(look.ids.offImage), off.image});
    out.push_back({UiPicture::Kind::Bitmap, std::to_string(look.ids.onImage), on.image});
    out.push_back({UiPicture::Kind::Bitmap, std::to_string(look.ids.offMask), off.mask});
    out.push_back({UiPicture::Kind::Bitmap, std::to_string(look.ids.onMask), on.mask});
}

}  // namespace

void PaintToggles(UiPictures& out) {
    AddToggle(out, {kToggleMain, Glyph::Menu, "選單", QColor(255, 204, 128)});
    AddToggle(out, {kToggleCage, Glyph::Cage, "籠子", QColor(184, 224, 146)});
}
