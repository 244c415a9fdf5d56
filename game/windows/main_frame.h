#pragma once

// The game's main window: the shown cage's picture, big (470 x 476) or small
// (235 x 238). Its tick runs the game clock, steps the shown cage and paints
// its picture. It asks before the game closes, lets a double click wake the
// hamsters and owns the game's sound channels.

#include <QWidget>
#include <memory>
#include <vector>

#include "game/app/game_views.h"
#include "game/windows/frame_sound_channels.h"
#include "game/windows/hidden_display.h"
#include "game/windows/screen_copy.h"
#include "platform/core/picture16.h"
#include "platform/qt/picture_view.h"

class CRoom;
class CToggleBitmapButton;

inline constexpr int kLayoutBig = 3;
inline constexpr int kLayoutSmall = 9;

class CMainFrame final : public QWidget, public MainWindowView {
  Q_OBJECT

 public:
  // Small layout, hidden; the sound channels and the background music start.
  CMainFrame();
  ~CMainFrame() override;

  // One game frame; nothing while a modal dialog is open. Always true.
  bool Tick();
  // kLayoutBig or kLayoutSmall; other values do nothing.
  void SetLayout(int layout);
  bool IsBigLayout() const { return m_nClientWidth == kBigWidth; }
  // The "Main" and "Cage" toggles over the picture; false when their
  // pictures cannot be had.
  bool CreateToggleButtons();
  CToggleBitmapButton* ToggleMain() const { return m_pToggleMain; }
  CToggleBitmapButton* ToggleCage() const { return m_pToggleCage; }
  // The toggles' commands: the menu panel or the cage dialog shown or hidden.
  void OnToggleMenuPanel();
  void OnToggleCageDlg();

  // Shows the cage: the shown one's scene goes, the new one's is made. When
  // the new scene cannot be made the cage shown before comes back and the
  // result is false.
  bool SetCage(CRoom* room);
  CRoom* GetRoom() const { return m_pRoom; }

  // The close prompt (2197, or 2201 while a hamster is out walking); exit is
  // refused while hamsters wait for a cage.
  void OnCloseRequested() override;
  void ShowRoomPicture() override;
  // Ends the game as a confirmed close does, with no prompt (a signal to end,
  // the end of the desktop session).
  void CloseConfirmed();
  bool IsClosing() const { return m_bCloseConfirmed; }

  // The picture the window shows now (the big or the half-size one), wrapping
  // the cage's pixels; a null image when no cage with a scene is shown.
  QImage ShownPicture() const;

  static constexpr int kBigWidth = 470;
  static constexpr int kBigHeight = 476;
  static constexpr int kSmallWidth = 235;
  static constexpr int kSmallHeight = 238;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void PlaceToggleButtons();
  // A toggle repaints only when its state changes.
  static void SetToggleState(CToggleBitmapButton& toggle, bool on);
  // The next paint copies the whole shown picture again (another cage, size
  // or scene).
  void ShowWholePicture();
  const platform::Picture16& ShownPicture16() const;
  // Shows the changed part of the screen copy: straight onto the picture
  // view where there is one, with the toggles over it painted again; else
  // painted through Qt.
  void Present(const std::vector<QRect>& changedRows, const QRegion& changedAreas);
  // The picture view shows the screen copy, with holes for the toggles.
  void ShowOnView();
  std::vector<QRect> ToggleHoles() const;

  FrameSoundChannels m_sounds;
  CToggleBitmapButton* m_pToggleMain = nullptr;
  CToggleBitmapButton* m_pToggleCage = nullptr;
  CRoom* m_pRoom = nullptr;
  int m_nClientWidth = kBigWidth;
  int m_nClientHeight = kBigHeight;
  bool m_bCloseConfirmed = false;
  HiddenDisplaySwitch m_hidden;
  // The shown picture in the screen's format, as last painted.
  ScreenCopy m_screen;
  bool m_bScreenStale = true;
  // On an X server the picture goes onto a window of the game's own inside
  // this one; null elsewhere.
  std::unique_ptr<platform::PictureView> m_view;
  bool m_bViewTried = false;
  // What the last tick changed, row by row.
  std::vector<QRect> m_changedRows;
};
