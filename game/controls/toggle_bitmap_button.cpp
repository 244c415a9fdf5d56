/*
 * A two-state picture button with a shape of its own. LoadBitmaps turns pictures and masks into
 * images with alpha, paintEvent lays the one for the current state over a piece of the background,
 * and a left release inside the shape flips the state and reports the id.
 */
#include "game/controls/toggle_bitmap_button.h"

#include <QMouseEvent>
#include <QPainter>
#include <utility>

#include "game/controls/masked_picture.h"
#include "game/controls/picture_loader.h"

namespace {

// A picture asked for by number: false only when asked for and missing.
bool LoadOptional(int id, QImage& picture) {
  picture = id != 0 ? LoadBitmapResource(id) : QImage();
  return id == 0 || !picture.isNull();
}

}  // namespace

CToggleBitmapButton::CToggleBitmapButton(int initialState, QWidget* parent) : QWidget(parent), m_nState(initialState) {}

bool CToggleBitmapButton::Create(const QRect& rect, QWidget* parent, int id) {
  m_rect = rect;
  m_nId = id;
  setParent(parent);
  setGeometry(rect);
  show();
  return true;
}

bool CToggleBitmapButton::LoadBitmaps(int offImage, int onImage, int offMask, int onMask) {
  // Old pictures go first, so a missing off image leaves none behind.
  m_offShape = m_onShape = m_offMask = QImage();
  const QImage off = LoadBitmapResource(offImage);
  if (off.isNull()) return false;
  QImage on;
  QImage onMaskPicture;
  bool loaded = LoadOptional(onImage, on);
  // The load stands before "&& loaded" so that it runs even after an earlier one failed.
  loaded = LoadOptional(offMask, m_offMask) && loaded;
  loaded = LoadOptional(onMask, onMaskPicture) && loaded;
  m_offShape = MaskedToAlpha(off, m_offMask);
  m_onShape = MaskedToAlpha(on, onMaskPicture);
  update();
  return loaded;
}

void CToggleBitmapButton::SetBackgroundSource(std::function<QImage()> source) { m_background = std::move(source); }

void CToggleBitmapButton::SetCommandHandler(std::function<void(int)> handler) { m_command = std::move(handler); }

void CToggleBitmapButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (m_background) {
    const QImage under = m_background();
    // The source picture is in the parent's coordinates, so the piece at pos() is what lies under
    // the button.
    if (!under.isNull()) painter.drawImage(QPoint(0, 0), under, QRect(pos(), size()));
  }
  // Nearest pixel, so the small window shows the same picture at half size.
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  const QImage& shape = m_nState == 0 ? m_offShape : m_onShape;
  if (!shape.isNull()) painter.drawImage(rect(), shape);
}

void CToggleBitmapButton::mouseReleaseEvent(QMouseEvent* event) {
  // The off mask decides in both states.
  if (event->button() != Qt::LeftButton || !MaskHit(m_offMask, size(), event->position().toPoint())) return;
  m_nState = m_nState == 0 ? 1 : 0;
  // Draws at once, so the new picture is up before the handler runs.
  repaint();
  if (m_command) m_command(m_nId);
}
