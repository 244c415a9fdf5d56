/*
 * Shows one picture in a widget. Both loaders empty the control, read a Dib and hand it to SetDIB,
 * which keeps a converted image for painting.
 */
#include "game/controls/dib_static.h"

#include <QPainter>

#include "game/controls/picture_loader.h"

QPoint DibOrigin(QSize picture, QSize client, bool centred) {
  if (!centred) return {0, 0};
  // The offset is negative for a larger picture: 100 pixels in a width of 60 start at -20, hiding
  // 20 on each side.
  return {(client.width() - picture.width()) / 2, (client.height() - picture.height()) / 2};
}

CDIBStatic::CDIBStatic(QWidget* parent) : QWidget(parent) {}

bool CDIBStatic::LoadFile(const std::string& path, bool fit) {
  Free();
  Dib dib;
  if (!ReadDibFile(path, dib)) return false;
  m_strFileName = path;
  SetDIB(dib, fit);
  return true;
}

bool CDIBStatic::LoadResource(int id, bool fit) {
  Free();
  Dib dib;
  if (!FindDibResource(id, dib)) return false;
  // FileName stays empty for a compiled-in picture, since Free cleared it.
  SetDIB(dib, fit);
  return true;
}

void CDIBStatic::Free() {
  m_strFileName.clear();
  m_image = QImage();
  update();
}

void CDIBStatic::SetDIB(const Dib& dib, bool fit) {
  m_image = DibToImage(dib);
  // A null image must not shrink the control to nothing.
  if (fit && !m_image.isNull()) resize(m_image.size());
  update();
}

void CDIBStatic::SetCentreImage(bool centred) {
  m_bCentred = centred;
  update();
}

void CDIBStatic::Paint(QPainter& painter) const {
  if (m_image.isNull()) return;
  painter.drawImage(DibOrigin(m_image.size(), size(), m_bCentred), m_image);
}

void CDIBStatic::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  Paint(painter);
}
