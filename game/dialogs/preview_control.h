#pragma once

// The turning 3D figure of a dialog: the preview room drawn over the part of
// the dialog's picture the control covers. The dialog's 50 ms timer calls
// Tick, which repaints it unless a message box is up.

#include <QImage>
#include <QWidget>
#include <string>

#include "pet/preview_room.h"
#include "platform/core/picture16.h"

class CHamsterRecord;

// The part of a dialog's picture under a control, as a 16-bit picture; white
// where the dialog has no picture there.
platform::Picture16 DialogPicturePart(const QImage& dialogPicture, const QRect& place);

class CPreviewControl : public QWidget {
 public:
  // Takes the dialog's picture under `place` as its background.
  CPreviewControl(const QImage& dialogPicture, const QRect& place, QWidget* parent);

  // The room's camera and picture; false leaves the control showing only its
  // background.
  bool Init();
  // The hamster's coat, model and motion from 3d/hamster/, scale 0.8, placed
  // as the dialogs show hamsters. False when a file is missing or does not
  // load (the file-existence box has told the player).
  bool LoadHamster(const CHamsterRecord& record);
  void ClearFigure();
  void Tick();

  CPreviewRoom& Room() { return m_room; }
  // What the last paint showed.
  const platform::Picture16& Shown() const { return m_shown; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  CPreviewRoom m_room;
  bool m_bReady = false;
  platform::Picture16 m_back;
  platform::Picture16 m_shown;
};
