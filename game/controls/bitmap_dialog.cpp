/*
 * Keeps a background picture and paints it behind the dialog's controls. Both constructors end in
 * SetBackground, which also sets the default text colour and, for an untiled picture, the size.
 */
#include "game/controls/bitmap_dialog.h"

#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <utility>

#include "game/controls/picture_loader.h"

namespace {

const QColor kDefaultTextColour(255, 255, 255);

}  // namespace

CBitmapDialog::CBitmapDialog(int bitmapId, bool tile, QWidget* parent) : QDialog(parent), m_bTile(tile) {
  SetBackground(LoadBitmapResource(bitmapId));
}

CBitmapDialog::CBitmapDialog(const std::string& picturePath, bool tile, QWidget* parent)
    : QDialog(parent), m_bTile(tile) {
  QImage picture;
  // The result can be ignored: on failure the picture is null, which SetBackground and
  // PaintBackground accept.
  LoadBitmapFile(picture, picturePath);
  SetBackground(std::move(picture));
}

void CBitmapDialog::SetBackground(QImage picture) {
  m_background = std::move(picture);
  SetControlTextColour(kDefaultTextColour);
  // A fixed size keeps the single, unscaled copy covering the whole dialog.
  if (!m_background.isNull() && !m_bTile) setFixedSize(m_background.size());
}

void CBitmapDialog::SetControlTextColour(const QColor& colour) {
  // Starts from the current palette so that the other roles keep their colours.
  QPalette colours = palette();
  colours.setColor(QPalette::WindowText, colour);
  colours.setColor(QPalette::ButtonText, colour);
  setPalette(colours);
}

void CBitmapDialog::PaintBackground(QPainter& painter) const {
  if (m_background.isNull()) return;
  if (m_bTile) {
    // Uses the current size, so a larger dialog shows more repeats.
    painter.drawTiledPixmap(rect(), QPixmap::fromImage(m_background));
  } else {
    painter.drawImage(QPoint(0, 0), m_background);
  }
}

void CBitmapDialog::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  PaintBackground(painter);
}
