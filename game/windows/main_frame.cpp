#include "game/windows/main_frame.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QScreen>
#include <QShowEvent>

#include "game/app/game_state.h"
#include "game/app/hamster_app.h"
#include "game/controls/toggle_bitmap_button.h"
#include "pet/hamster_figure.h"
#include "pet/message_box.h"
#include "pet/room.h"
#include "pet/sound_shortcuts.h"
#include "pet/ui_hooks.h"

namespace {

constexpr int kStrConfirmExit = 2197;
constexpr int kStrConfirmExitWalking = 2201;
constexpr int kOffsetRight = 50;

constexpr int kCommandToggleMain = 50001;
constexpr int kCommandToggleCage = 50002;
// The toggles' pictures: off, on, off mask, on mask.
constexpr int kToggleMainPictures[] = {143, 142, 256, 251};
constexpr int kToggleCagePictures[] = {141, 140, 252, 254};
// The toggles' places were laid out on the whole window, caption included;
// the client area starts this far below.
constexpr int kLayoutCaptionHeight = 19;
const QRect kBigToggleMain(319, 430 - kLayoutCaptionHeight, 68, 34);
const QRect kBigToggleCage(391, 430 - kLayoutCaptionHeight, 68, 34);
const QRect kSmallToggleMain(159, 225 - kLayoutCaptionHeight, 34, 17);
const QRect kSmallToggleCage(195, 225 - kLayoutCaptionHeight, 34, 17);

// A toggle whose pictures cannot be had is not shown.
bool MakeToggle(CToggleBitmapButton& button, QWidget* parent, const QRect& rect, int id, const int (&pictures)[4]) {
  const bool made = button.Create(rect, parent, id) &&
                    button.LoadBitmaps(pictures[0], pictures[1], pictures[2], pictures[3]);
  button.setVisible(made);
  return made;
}

HiddenDisplaySwitch::Key SwitchKey(int key) {
  switch (key) {
    case Qt::Key_Pause:
      return HiddenDisplaySwitch::Key::Pause;
    case Qt::Key_Control:
      return HiddenDisplaySwitch::Key::Control;
    case Qt::Key_Delete:
      return HiddenDisplaySwitch::Key::Delete;
    case Qt::Key_Space:
      return HiddenDisplaySwitch::Key::Space;
    default:
      return HiddenDisplaySwitch::Key::Other;
  }
}

}  // namespace

CMainFrame::CMainFrame() {
  setWindowTitle(QString::fromUtf8(platform::kMessageCaption.data(), platform::kMessageCaption.size()));
  setWindowIcon(QIcon(QStringLiteral(":/icons/128.png")));
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::StrongFocus);
  // Centred for the big picture, then 50 pixels to the right in the small one.
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->availableGeometry();
    move(area.x() + (area.width() - kBigWidth) / 2 + kOffsetRight, area.y() + (area.height() - kBigHeight) / 2);
  }
  SetLayout(kLayoutSmall);
  PlayBgm("main.wav", true);
}

bool CMainFrame::CreateToggleButtons() {
  m_pToggleMain = new CToggleBitmapButton(0, this);
  m_pToggleCage = new CToggleBitmapButton(0, this);
  const bool big = IsBigLayout();
  const bool mainMade =
      MakeToggle(*m_pToggleMain, this, big ? kBigToggleMain : kSmallToggleMain, kCommandToggleMain, kToggleMainPictures);
  const bool cageMade =
      MakeToggle(*m_pToggleCage, this, big ? kBigToggleCage : kSmallToggleCage, kCommandToggleCage, kToggleCagePictures);
  for (CToggleBitmapButton* toggle : {m_pToggleMain, m_pToggleCage}) {
    toggle->SetBackgroundSource([this] { return ShownPicture(); });
    toggle->SetCommandHandler([this](int id) {
      if (id == kCommandToggleMain) OnToggleMenuPanel();
      if (id == kCommandToggleCage) OnToggleCageDlg();
    });
  }
  PlaceToggleButtons();
  return mainMade && cageMade;
}

void CMainFrame::PlaceToggleButtons() {
  if (m_pToggleMain == nullptr || m_pToggleCage == nullptr) return;
  m_pToggleMain->setGeometry(IsBigLayout() ? kBigToggleMain : kSmallToggleMain);
  m_pToggleCage->setGeometry(IsBigLayout() ? kBigToggleCage : kSmallToggleCage);
  m_pToggleMain->raise();
  m_pToggleCage->raise();
}

void CMainFrame::OnToggleMenuPanel() {
  PlaySe02();
  g_bMainShow = !g_bMainShow;
  ShowMainWindows(ShowCommand::Show);
}

void CMainFrame::OnToggleCageDlg() {
  PlaySe02();
  g_bCageShow = !g_bCageShow;
  ShowMainWindows(ShowCommand::Show);
}

CMainFrame::~CMainFrame() {
  if (m_pRoom != nullptr) m_pRoom->Reset();
}

bool CMainFrame::Tick() {
  // Whatever changed the picture outside the room's steps (a new scene, the
  // other window size) is copied whole.
  const bool wasStale = m_bScreenStale;
  // What a dialog does to the cage meanwhile shows at the next paint.
  m_bScreenStale = true;
  if (g_bModalOpen) return true;
  theApp.UpdateClock();
  // The clock's events may have opened a dialog or ended the game.
  if (g_bModalOpen || m_bCloseConfirmed) return true;
  const bool stepped = m_pRoom != nullptr && m_pRoom->HasScene();
  if (stepped) m_pRoom->Step();
  if (m_pToggleMain != nullptr && m_pToggleCage != nullptr) {
    SetToggleState(*m_pToggleMain, g_bMainShow);
    SetToggleState(*m_pToggleCage, g_bCageShow);
  }
  // Only what changed is painted; the toggles are children and repaint with
  // the picture under them.
  m_bScreenStale = false;
  const platform::Picture16& shown = ShownPicture16();
  // Each changed area is painted on its own: two hamsters far apart are two
  // small rectangles for Qt and the X server, not all the picture between.
  // The picture view is sent only the changed part of each row; Qt paints
  // each area's bounds.
  m_changedRows.clear();
  QRegion changedAreas;
  const auto update = [&](const std::vector<QRect>& rows) {
    if (rows.empty()) return;
    m_changedRows.insert(m_changedRows.end(), rows.begin(), rows.end());
    QRect bounds;
    for (const QRect& row : rows) bounds |= row;
    changedAreas += bounds;
  };
  if (wasStale || !stepped) {
    update(m_screen.Update(shown));
  } else {
    for (const PictureArea& stepArea : m_pRoom->GetChangedAreas()) {
      const PictureArea area = IsBigLayout() ? stepArea : HalfSizeArea(stepArea);
      update(m_screen.Update(shown, QRect(area.left, area.top, area.right - area.left, area.bottom - area.top)));
    }
  }
  if (!m_changedRows.empty()) Present(m_changedRows, changedAreas);
  return true;
}

void CMainFrame::Present(const std::vector<QRect>& changedRows, const QRegion& changedAreas) {
  if (m_view == nullptr) {
    // Painted at once, in this pass of the event loop, rather than posted
    // for the next: one wake-up a tick instead of two.
    repaint(changedAreas);
    return;
  }
  ShowOnView();
  m_view->Put(changedRows);
  for (CToggleBitmapButton* toggle : {m_pToggleMain, m_pToggleCage}) {
    if (toggle == nullptr || !toggle->isVisible()) continue;
    QRect under;
    for (const QRect& row : changedRows) under |= row & toggle->geometry();
    if (!under.isEmpty()) toggle->repaint(under.translated(-toggle->pos()));
  }
}

void CMainFrame::ShowOnView() { m_view->Show(m_screen.Image(), ToggleHoles()); }

std::vector<QRect> CMainFrame::ToggleHoles() const {
  std::vector<QRect> holes;
  for (const CToggleBitmapButton* toggle : {m_pToggleMain, m_pToggleCage}) {
    if (toggle != nullptr && toggle->isVisible()) holes.push_back(toggle->geometry());
  }
  return holes;
}

void CMainFrame::showEvent(QShowEvent* event) {
  // The window exists from the first show on.
  if (!m_bViewTried) {
    m_bViewTried = true;
    m_view = platform::MakeX11PictureView(*this);
    if (m_view != nullptr) {
      // The screen copy lives where the view puts from (memory the X server
      // shares, where it can): the next paint copies it whole.
      m_screen.SetImageMaker([this](QSize size) { return m_view->NewPicture(size); });
      m_bScreenStale = true;
    }
  }
  QWidget::showEvent(event);
}

void CMainFrame::SetToggleState(CToggleBitmapButton& toggle, bool on) {
  const int state = on ? 1 : 0;
  if (toggle.m_nState == state) return;
  toggle.m_nState = state;
  toggle.update();
}

void CMainFrame::ShowWholePicture() {
  m_bScreenStale = true;
  update();
}

void CMainFrame::SetLayout(int layout) {
  if (layout == kLayoutBig) {
    m_nClientWidth = kBigWidth;
    m_nClientHeight = kBigHeight;
    g_bBigFrame = true;
  } else if (layout == kLayoutSmall) {
    m_nClientWidth = kSmallWidth;
    m_nClientHeight = kSmallHeight;
    g_bBigFrame = false;
    // The half-size copy follows the picture only while the window is small.
    if (m_pRoom != nullptr && m_pRoom->HasScene()) m_pRoom->MakeHalfPicture();
  } else {
    return;
  }
  setFixedSize(m_nClientWidth, m_nClientHeight);
  PlaceToggleButtons();
  ShowWholePicture();
}

bool CMainFrame::SetCage(CRoom* room) {
  CRoom* previous = m_pRoom;
  if (previous != nullptr) {
    previous->m_bRedraw = true;
    previous->Reset();
  }
  m_pRoom = room;
  if (room != nullptr && room->Create()) {
    SetMenuPanelCage(room->GetCage());
    ShowWholePicture();
    return true;
  }
  // The cage shown before stays shown.
  m_pRoom = previous;
  if (previous != nullptr && previous->Create()) SetMenuPanelCage(previous->GetCage());
  ShowWholePicture();
  return false;
}

const platform::Picture16& CMainFrame::ShownPicture16() const {
  static const platform::Picture16 kNone;
  if (m_pRoom == nullptr || !m_pRoom->HasScene()) return kNone;
  return IsBigLayout() ? m_pRoom->GetPicture() : m_pRoom->GetHalfPicture();
}

QImage CMainFrame::ShownPicture() const {
  const platform::Picture16& picture = ShownPicture16();
  if (!picture.IsCreated()) return {};
  return QImage(reinterpret_cast<const uchar*>(picture.Pixels()), picture.Width(), picture.Height(),
                picture.Pitch() * static_cast<int>(sizeof(std::uint16_t)), QImage::Format_RGB555);
}

void CMainFrame::paintEvent(QPaintEvent* event) {
  if (m_bScreenStale) {
    m_screen.Update(ShownPicture16());
    m_bScreenStale = false;
    if (m_view != nullptr) {
      ShowOnView();
      const QRect whole = m_screen.Image().rect();
      m_view->Put({&whole, 1});
    }
  }
  QPainter painter(this);
  const QImage& screen = m_screen.Image();
  if (screen.isNull()) {
    painter.fillRect(rect(), Qt::black);
    return;
  }
  for (const QRect& area : event->region()) painter.drawImage(area.topLeft(), screen, area);
}

void CMainFrame::ShowRoomPicture() {
  m_bScreenStale = true;
  repaint();
}

void CMainFrame::OnCloseRequested() {
  if (m_bCloseConfirmed) return;
  if (!theApp.MayExit()) {
    CloseRequestHandled();
    return;
  }
  const bool wasModal = g_bModalOpen;
  g_bModalOpen = true;
  const int text = g_pWalkingHamster ? kStrConfirmExitWalking : kStrConfirmExit;
  const platform::MessageAnswer answer = MessageBoxId(text, platform::kButtonsOkCancel);
  CloseRequestHandled();
  if (answer != platform::kAnswerOk) {
    g_bModalOpen = wasModal;
    return;
  }
  CloseConfirmed();
}

void CMainFrame::CloseConfirmed() {
  if (m_bCloseConfirmed) return;
  m_bCloseConfirmed = true;
  // No tick runs from here to the exit.
  g_bModalOpen = true;
  hide();
  // exit, not quit: quit would first ask every window to close.
  QCoreApplication::exit(0);
}

void CMainFrame::closeEvent(QCloseEvent* event) {
  if (!m_bCloseConfirmed) OnCloseRequested();
  if (m_bCloseConfirmed) {
    event->accept();
  } else {
    event->ignore();
  }
}

void CMainFrame::mouseDoubleClickEvent(QMouseEvent* event) {
  PlaySeNamed("Gacha.wav");
  if (m_pRoom != nullptr) {
    for (int n = 1; n <= kRoomSlots; ++n) {
      CHamsterFigure* hamster = m_pRoom->GetHamster(n);
      if (hamster != nullptr && hamster->GetBrain() != nullptr) hamster->GetBrain()->SetWindowClickFlag();
    }
  }
  QWidget::mouseDoubleClickEvent(event);
}

void CMainFrame::keyPressEvent(QKeyEvent* event) {
  m_hidden.OnKey(SwitchKey(event->key()));
  const QString text = event->text();
  if (!text.isEmpty() && text[0].isPrint()) g_bHiddenDisplay = m_hidden.OnChar(text[0].unicode());
  QWidget::keyPressEvent(event);
}

void CMainFrame::changeEvent(QEvent* event) {
  if (event->type() == QEvent::ActivationChange) theApp.SetTrayState(isActiveWindow() ? 1 : 0);
  if (event->type() == QEvent::WindowStateChange) {
    // The maximise button switches to the big picture, restoring to the small
    // one; a small screen keeps the small one.
    SetLayout(isMaximized() && !g_bSmallScreen ? kLayoutBig : kLayoutSmall);
  }
  QWidget::changeEvent(event);
}
