// The snack dialog: its background (352), a plate for each snack's count,
// and the five snack buttons and the return button.
#include <array>
#include <string>

#include "content/ui/button_art.h"
#include "content/ui/ui_paint.h"
#include "content/ui/ui_pictures.h"

namespace {

// Paints the snack dialog's background with a count plate for each snack, then the snack buttons
// and the return button over that same image, so the background must be finished before any button
// is made. Plates and buttons both take their positions from kSnackItems, which keeps each count
// beside its snack. Everything is appended to the caller's list.
QImage PaintBackground() {
    QImage picture = DialogGround(kSnackWidth, kSnackHeight, 140, 352);
    QPainter paint(&picture);
    Prepare(paint);
    // A shelf behind the snacks, and a small plate with "個" for each count.
    SoftPanel(paint, QRectF(24, 8, 258, 180), 12, QColor(246, 224, 190), 3);
    for (const PanelButton& item : kSnackItems) {
        // kSnackCount's x is a dialog position, but its y is relative to the item: an item at y 40
        // with a count y of 5 gets a plate top of 41. The extra 28 in width covers 6 on the left
        // and 22 on the right for the counter word.
        const QRectF plate(kSnackCount.x - 6, item.y + kSnackCount.y - 4, kSnackCount.width + 28, kSnackCount.height + 8);
        paint.setPen(QPen(QColor(214, 186, 150), 1.0));
        paint.setBrush(kPaper);
        paint.drawRoundedRect(plate, 7, 7);
        // The word's box ends 1 + 18 = 19 pixels past the count, 3 short of the plate's edge.
        Label(paint, QRectF(kSnackCount.x + kSnackCount.width + 1, plate.top(), 18, plate.height()), "個", UiFont(11), kInk);
    }
    Seed(paint, QPointF(40, 205), 16, 30);
    Seed(paint, QPointF(56, 212), 12, -20);
    return picture;
}

}  // namespace

void PaintSnackDialog(UiPictures& out) {
    const QImage background = PaintBackground();
    out.push_back({UiPicture::Kind::Bitmap, std::to_string(kSnackBackground), background});
    // Paired with kSnackItems by index, so both must keep the same order and kSnackItems may not
    // exceed these five entries.
    const std::array<std::pair<QColor, std::string_view>, 5> looks{{{QColor(252, 222, 120), "葵花子"},
                                                                   {QColor(176, 220, 140), "小黃瓜"},
                                                                   {QColor(230, 196, 150), "花生"},
                                                                   {QColor(250, 170, 110), "紅蘿蔔"},
                                                                   {QColor(248, 160, 170), "草莓"}}};
    for (std::size_t i = 0; i < kSnackItems.size(); ++i) {
        const PanelButton& item = kSnackItems[i];
        // All snacks share the seed glyph; only colour and word tell them apart.
        AddButtonPictures(out, std::string(item.caption), background,
                          {item.x, item.y, kSnackItemWidth, kSnackItemHeight}, {looks[i].first, Glyph::Seed, looks[i].second});
    }
    AddButtonPictures(out, std::string(kSnackReturn.caption), background,
                      {kSnackReturn.x, kSnackReturn.y, kSnackReturnWidth, kSnackReturnHeight},
                      {QColor(224, 206, 188), Glyph::Door, "回去"});
}
