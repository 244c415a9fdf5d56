#include "game/dialogs/option_dlg.h"

#include <QCloseEvent>
#include <QKeyEvent>

#include "game/app/game_state.h"
#include "game/app/hamster_app.h"
#include "game/controls/bitmap_button.h"
#include "game/dialogs/cage_dlg.h"
#include "game/dialogs/game_dialogs.h"
#include "game/windows/main_frame.h"
#include "pet/sound_shortcuts.h"
#include "platform/core/messages.h"
#include "platform/qt/modal_scope.h"

namespace {

constexpr const char* kOptionMusic = "option.wav";

OptionValues CurrentOptionValues() { return {g_bSe, g_bBgm, g_bCageShow, g_bBigFrame, g_nSpeed}; }

std::size_t GroupIndex(OptionGroup group) { return static_cast<std::size_t>(group); }

CBitmapButton* MakeButton(const OptionButtonPlace& place, QWidget* parent) {
  auto* button = new CBitmapButton(QString::fromLatin1(place.caption), parent);
  button->AutoLoad();
  button->move(place.x, place.y);
  return button;
}

}  // namespace

COptionDlg::COptionDlg(QWidget* parent) : CBitmapDialog(kOptionBackground, false, parent) {
  setWindowTitle(QString::fromUtf8(platform::kMessageCaption.data(), static_cast<int>(platform::kMessageCaption.size())));
  const OptionValues values = CurrentOptionValues();
  for (std::size_t i = 0; i < kOptionChoices.size(); ++i) {
    const OptionChoice& choice = kOptionChoices[i];
    m_buttons[i] = MakeButton(choice.place, this);
    connect(m_buttons[i], &CBitmapButton::clicked, this, [this, id = choice.place.id] { OnButton(id); });
  }
  m_pClose = MakeButton(kOptionClosePlace, this);
  connect(m_pClose, &CBitmapButton::clicked, this, [this] { OnButton(kOptionClose); });
  for (OptionGroup group : {OptionGroup::SoundEffects, OptionGroup::Music, OptionGroup::CageDialog,
                            OptionGroup::WindowSize, OptionGroup::Speed}) {
    const int pressed = PressedOption(group, values);
    m_nPressed[GroupIndex(group)] = pressed;
    SetButtonPressed(Button(pressed), true);
  }
  PlayBgm(kOptionMusic, true);
}

CBitmapButton* COptionDlg::Button(int id) const {
  if (id == kOptionClose) return m_pClose;
  for (std::size_t i = 0; i < kOptionChoices.size(); ++i) {
    if (kOptionChoices[i].place.id == id) return m_buttons[i];
  }
  return nullptr;
}

int COptionDlg::Pressed(OptionGroup group) const { return m_nPressed[GroupIndex(group)]; }

void COptionDlg::OnButton(int id) {
  // The click comes before the change: switching the effects on is silent,
  // switching them off is still heard.
  PlaySe02();
  if (id == kOptionClose) {
    done(Accepted);
    return;
  }
  const OptionChoice* choice = FindOptionChoice(id);
  if (choice == nullptr) return;
  int& pressed = m_nPressed[GroupIndex(choice->group)];
  SetButtonPairPressed(Button(pressed), Button(id));
  pressed = id;

  const OptionPress press = PressOption(id, CurrentOptionValues(), g_bSmallScreen);
  g_bSe = press.values.se;
  g_bBgm = press.values.bgm;
  g_nSpeed = press.values.speed;
  if (choice->group == OptionGroup::CageDialog) ShowCageDialog(press.values.cageShow);
  ApplyLayout(press.layout);
  if (press.restartMusic) PlayBgm(kOptionMusic, true);
}

void COptionDlg::ShowCageDialog(bool show) {
  g_bCageShow = show;
  CCageDlg* cages = theApp.m_pCageDlg;
  if (cages == nullptr) return;
  if (!show) {
    cages->TryHide();
    return;
  }
  cages->show();
  // The options stay in front and keep the keyboard.
  raise();
  activateWindow();
}

void COptionDlg::ApplyLayout(OptionLayout layout) {
  CMainFrame* frame = theApp.m_pMainFrame;
  if (layout == OptionLayout::Unchanged || frame == nullptr) return;
  // The frame shows the cage at its new size from the picture it has: no
  // step of the cage and no game clock, so no day event runs inside the
  // dialog.
  frame->SetLayout(layout == OptionLayout::Big ? kLayoutBig : kLayoutSmall);
  PlaceGameDialogs(theApp);
}

void COptionDlg::accept() { done(Accepted); }

void COptionDlg::closeEvent(QCloseEvent* event) {
  event->ignore();
  OnButton(kOptionClose);
}

void COptionDlg::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    accept();
    return;
  }
  CBitmapDialog::keyPressEvent(event);
}

void RunOptions(QWidget* parent) {
  COptionDlg options(parent);
  options.setWindowModality(Qt::ApplicationModal);
  platform::ModalScope::Exec(options);
  PlayBgm("main.wav", true);
}
