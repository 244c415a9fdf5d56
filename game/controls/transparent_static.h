#pragma once

// A masked icon over a dialog's picture (the cage dialog's hamster icons):
// the dialog shows through where the mask is white.

#include <QImage>
#include <QWidget>

class CTransparentStatic : public QWidget {
 public:
  explicit CTransparentStatic(QWidget* parent = nullptr);

  // Compiled-in pictures by number; the control takes the image's size.
  void SetMaskId(int id);
  void SetImageId(int id);
  int MaskId() const { return m_nMaskId; }
  int ImageId() const { return m_nImageId; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void Rebuild();

  int m_nMaskId = 0;
  int m_nImageId = 0;
  QImage m_shape;
};
