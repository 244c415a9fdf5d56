#pragma once

// A control that shows one picture, from a file of the picture folder or from
// the compiled-in pictures.

#include <QImage>
#include <QPoint>
#include <QSize>
#include <QWidget>
#include <string>

#include "game/controls/dib.h"

// Where a picture goes in a control: centred (cropped evenly on both sides
// when larger), or at the top-left showing its top rows.
QPoint DibOrigin(QSize picture, QSize client, bool centred);

class CDIBStatic : public QWidget {
 public:
  explicit CDIBStatic(QWidget* parent = nullptr);

  // False, with the control left empty, when the picture cannot be read.
  // fit gives the control the picture's size, keeping its top-left.
  bool LoadFile(const std::string& path, bool fit);
  bool LoadResource(int id, bool fit);
  void Free();
  void SetDIB(const Dib& dib, bool fit);

  void SetCentreImage(bool centred);
  void Paint(QPainter& painter) const;

  bool HasPicture() const { return !m_image.isNull(); }
  QSize PictureSize() const { return m_image.size(); }
  const QImage& Picture() const { return m_image; }
  const std::string& FileName() const { return m_strFileName; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::string m_strFileName;
  QImage m_image;
  bool m_bCentred = false;
};
