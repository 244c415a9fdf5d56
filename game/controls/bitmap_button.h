#pragma once

// A push button made of pictures named after its caption: caption + "U" up,
// + "D" down, + "X" disabled (optional; without it the up picture is shown
// faded). The button takes the up picture's size.

#include <QAbstractButton>
#include <QImage>
#include <QString>

class CBitmapButton : public QAbstractButton {
 public:
  explicit CBitmapButton(const QString& caption, QWidget* parent = nullptr);

  // Loads the caption's pictures; false when the up or the down picture is
  // missing (the button then shows nothing but still takes clicks).
  bool AutoLoad();
  bool LoadBitmaps(const QString& up, const QString& down, const QString& disabled = QString());

  const QImage& UpPicture() const { return m_up; }
  const QImage& DownPicture() const { return m_down; }
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage m_up;
  QImage m_down;
  QImage m_disabled;
};

// A pressed button shows its down picture for good, a released one its up
// picture again; a null button is left alone.
void SetButtonPressed(CBitmapButton* button, bool pressed);
// Radio-like pairs: a (when given) released, b (when given) pressed.
void SetButtonPairPressed(CBitmapButton* a, CBitmapButton* b);
