/*
 * Draws one picture through its mask: a change of either number rebuilds the kept shape at once,
 * and painting does no more than copy that shape to the widget's corner.
 */
#include "game/controls/transparent_static.h"

#include <QPainter>

#include "game/controls/masked_picture.h"
#include "game/controls/picture_loader.h"

CTransparentStatic::CTransparentStatic(QWidget* parent) : QWidget(parent) {}

void CTransparentStatic::SetMaskId(int id) {
  m_nMaskId = id;
  Rebuild();
}

void CTransparentStatic::SetImageId(int id) {
  m_nImageId = id;
  Rebuild();
}

// While the mask number is 0 or its picture comes back null, nothing is painted and the widget
// keeps its former size.
void CTransparentStatic::Rebuild() {
  const QImage image = m_nImageId != 0 ? LoadBitmapResource(m_nImageId) : QImage();
  const QImage mask = m_nMaskId != 0 ? LoadBitmapResource(m_nMaskId) : QImage();
  // Without its mask an icon would hide the dialog under a black box.
  m_shape = mask.isNull() ? QImage() : MaskedToAlpha(image, mask);
  if (!m_shape.isNull()) resize(m_shape.size());
  update();
}

void CTransparentStatic::paintEvent(QPaintEvent*) {
  if (m_shape.isNull()) return;
  QPainter painter(this);
  painter.drawImage(QPoint(0, 0), m_shape);
}
