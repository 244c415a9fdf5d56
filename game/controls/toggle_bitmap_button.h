#pragma once

// The shaped two-state buttons drawn over the cage picture of the main
// window ("Main" and "Cage"): each looks cut out of the picture under it, and
// only a click inside its shape counts.

#include <QImage>
#include <QRect>
#include <QWidget>
#include <functional>

class CToggleBitmapButton : public QWidget {
 public:
  explicit CToggleBitmapButton(int initialState, QWidget* parent = nullptr);

  // Places the button at rect of parent, visible, answering with command id.
  bool Create(const QRect& rect, QWidget* parent, int id);
  // The compiled-in pictures; 0 for a picture the button goes without. False
  // when the off image, or any other picture asked for, cannot be had (the
  // others are still loaded).
  bool LoadBitmaps(int offImage, int onImage, int offMask, int onMask);

  // What the parent shows under its client area, in the parent's
  // coordinates (the big or the half-size cage picture).
  void SetBackgroundSource(std::function<QImage()> source);
  // Called with the command id after a click inside the shape flipped the
  // state.
  void SetCommandHandler(std::function<void(int)> handler);

  int Id() const { return m_nId; }
  const QRect& CreatedRect() const { return m_rect; }

  // 0 off, 1 on; the main window sets it every frame.
  int m_nState = 0;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QRect m_rect;
  int m_nId = 0;
  QImage m_offMask;
  // The image of each state with its mask as alpha.
  QImage m_offShape;
  QImage m_onShape;
  std::function<QImage()> m_background;
  std::function<void(int)> m_command;
};
