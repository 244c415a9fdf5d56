#pragma once

// The base of every picture-backed dialog of the game: a background picture
// that gives the dialog its size, and the texts of its labels and buttons
// drawn straight onto it, white unless the dialog picks another colour.

#include <QColor>
#include <QDialog>
#include <QImage>
#include <string>

class CBitmapDialog : public QDialog {
 public:
  // A compiled-in background by number, or a picture file at a game path.
  // Not tiled, the dialog takes the picture's size; tiled, the picture is
  // repeated over whatever size it has. A background that cannot be read
  // leaves the dialog at its own size with nothing behind the controls.
  CBitmapDialog(int bitmapId, bool tile, QWidget* parent);
  CBitmapDialog(const std::string& picturePath, bool tile, QWidget* parent);

  bool HasBackground() const { return !m_background.isNull(); }
  QSize PictureSize() const { return m_background.size(); }
  const QImage& Background() const { return m_background; }

  // The colour of the labels' and buttons' texts (edit fields keep theirs).
  void SetControlTextColour(const QColor& colour);
  void PaintBackground(QPainter& painter) const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void SetBackground(QImage picture);

  QImage m_background;
  bool m_bTile = false;
};
