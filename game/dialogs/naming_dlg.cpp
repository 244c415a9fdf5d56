#include "game/dialogs/naming_dlg.h"

#include <QCloseEvent>
#include <QFont>
#include <QLabel>
#include <QLineEdit>

#include "game/app/game_state.h"
#include "game/controls/bitmap_button.h"
#include "game/controls/picture_loader.h"
#include "game/controls/screen_place.h"
#include "game/dialogs/hamster_card.h"
#include "game/dialogs/preview_control.h"
#include "game/dialogs/send_choice_dlg.h"
#include "game/rules/give_away.h"
#include "game/rules/hamster_export.h"
#include "game/rules/hamster_name.h"
#include "pet/hamster_figure.h"
#include "pet/room_globals.h"
#include "pet/sound_shortcuts.h"
#include "platform/core/messages.h"

namespace {

constexpr int kBackground = 193;
constexpr int kTimerMs = 50;
// "取消"
constexpr int kStrConfirmUndo = 2192;
const QColor kTextColour(38, 30, 28);
const QRect kPreviewPlace(50, 10, 210, 190);
const QRect kNameRect(QPoint(56, 230), QPoint(170, 252));
const HamsterCardPlaces kCardPlaces{QRect(QPoint(188, 235), QPoint(202, 247)), QRect(QPoint(241, 235), QPoint(266, 247)),
                                    QRect(QPoint(137, 272), QPoint(266, 290)), QRect(QPoint(46, 309), QPoint(266, 327)),
                                    QPoint(50, 260)};

struct ButtonPlace {
  int id;
  const char* caption;
  QPoint position;
};
constexpr ButtonPlace kButtons[] = {
    {kNamingCage, "N_CAGE", {125, 343}},     {kNamingPrev, "N_L", {64, 342}},    {kNamingNext, "N_R", {202, 342}},
    {kNamingSendAway, "N_OKURU", {13, 391}}, {kNamingNew, "N_NEW", {86, 391}},   {kNamingOld, "N_OLD", {159, 391}},
    {kNamingCancel, "N_CANSEL", {232, 391}},
};

}  // namespace

CNamingDlg::CNamingDlg(const CageBoard::RoomTable& rooms, CageBoard* board, std::function<void()> handedOver,
                       QWidget* parent)
    : CBitmapDialog(kBackground, false, parent),
      m_rooms(rooms),
      m_pBoard(board),
      m_handedOver(std::move(handedOver)),
      m_list(rooms) {
  setWindowTitle(QString::fromUtf8(platform::kMessageCaption.data(), static_cast<int>(platform::kMessageCaption.size())));
  SetControlTextColour(kTextColour);
  for (const ButtonPlace& place : kButtons) {
    auto* button = new CBitmapButton(QString::fromLatin1(place.caption), this);
    button->AutoLoad();
    button->move(place.position);
    m_buttons[place.id] = button;
  }
  connect(m_buttons[kNamingCage], &CBitmapButton::clicked, this, [this] { OnCage(); });
  connect(m_buttons[kNamingPrev], &CBitmapButton::clicked, this, [this] { OnPrev(); });
  connect(m_buttons[kNamingNext], &CBitmapButton::clicked, this, [this] { OnNext(); });
  connect(m_buttons[kNamingSendAway], &CBitmapButton::clicked, this, [this] { OnSendAway(); });
  connect(m_buttons[kNamingNew], &CBitmapButton::clicked, this, [this] { OnNew(); });
  connect(m_buttons[kNamingOld], &CBitmapButton::clicked, this, [this] { OnOld(); });
  connect(m_buttons[kNamingCancel], &CBitmapButton::clicked, this, [this] { OnCancel(); });

  m_pPreview = new CPreviewControl(Background(), kPreviewPlace, this);
  m_pPreview->Init();
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(12);
  m_pName = new QLineEdit(this);
  m_pName->setGeometry(kNameRect);
  m_pName->setFrame(false);
  connect(m_pName, &QLineEdit::textEdited, this, [this](const QString& text) { OnNameEdited(text); });
  m_pCard = std::make_unique<HamsterCardLabels>(kCardPlaces, font, this);
  m_timer.setInterval(kTimerMs);
  connect(&m_timer, &QTimer::timeout, this, [this] {
    if (g_bMessageBoxOpen) {
      m_bBoxWasOpen = true;
      return;
    }
    if (m_bBoxWasOpen && m_pName->isVisible()) m_pName->setFocus();
    m_bBoxWasOpen = false;
    m_pPreview->Tick();
  });
}

CNamingDlg::~CNamingDlg() = default;

CRoom* CNamingDlg::Room(int cage) const {
  return cage >= 0 && cage < kRoomCount ? m_rooms[static_cast<std::size_t>(cage)] : nullptr;
}

CBitmapButton* CNamingDlg::Button(int id) const {
  const auto found = m_buttons.find(id);
  return found != m_buttons.end() ? found->second : nullptr;
}

QString CNamingDlg::RemarkText() const { return m_pCard->Remark(); }

void CNamingDlg::AddPending(std::unique_ptr<CHamsterFigure> hamster) { m_list.AddPending(std::move(hamster)); }

void CNamingDlg::Open() {
  g_bModalOpen = true;
  SetButtonPairPressed(Button(kNamingOld), Button(kNamingNew));
  m_nMode = kModeNew;
  EnterNewMode();
  CentreOnScreen(*this);
  show();
  raise();
  activateWindow();
}

void CNamingDlg::showEvent(QShowEvent* event) {
  CBitmapDialog::showEvent(event);
  m_timer.start();
  PlayBgm("data.wav", true);
}

void CNamingDlg::hideEvent(QHideEvent* event) {
  CBitmapDialog::hideEvent(event);
  m_timer.stop();
  PlayBgm("main.wav", true);
}

void CNamingDlg::closeEvent(QCloseEvent* event) {
  event->ignore();
  OnCage();
}

CHamsterFigure* CNamingDlg::GetHamsterAt(int index) const {
  if (m_nMode == kModeNew) return m_list.GetPending(index);
  CRoom* room = Room(index / kRoomSlots);
  return room != nullptr ? room->GetHamster(index % kRoomSlots + 1) : nullptr;
}

CHamsterFigure* CNamingDlg::StepPending(int step) {
  const int count = m_list.GetPendingCount();
  if (count == 0) {
    m_nPendingIndex = 0;
    return nullptr;
  }
  m_nPendingIndex = ((m_nPendingIndex + step) % count + count) % count;
  return m_list.GetPending(m_nPendingIndex);
}

CHamsterFigure* CNamingDlg::SearchSlot(int index, int step, bool store) {
  for (int tried = 1; tried <= kCageSlotIndices; ++tried) {
    const int slot = ((index + step * tried) % kCageSlotIndices + kCageSlotIndices) % kCageSlotIndices;
    if (CHamsterFigure* hamster = GetHamsterAt(slot)) {
      if (store) m_nSlotIndex = slot;
      return hamster;
    }
  }
  return nullptr;
}

bool CNamingDlg::BlockedByEmptyName() const {
  if (!m_bNameEmpty) return false;
  MessageBoxId(kStrNameMissing, platform::kButtonsOk);
  return true;
}

void CNamingDlg::EnterNewMode() {
  if (BlockedByEmptyName()) return;
  SetButtonPairPressed(Button(kNamingOld), Button(kNamingNew));
  m_nMode = kModeNew;
  CHamsterFigure* hamster = GetHamsterAt(m_nPendingIndex);
  if (hamster == nullptr) hamster = StepPending(-1);
  ShowHamster(hamster);
}

void CNamingDlg::ShowHamster(CHamsterFigure* hamster) {
  m_pShown = hamster;
  const bool shown = hamster != nullptr;
  m_pName->setVisible(shown);
  m_pPreview->setVisible(shown);
  m_pCard->SetVisible(shown);
  if (!shown) {
    m_pPreview->ClearFigure();
    return;
  }
  const CHamsterRecord& record = hamster->GetRecord();
  m_pName->setText(QString::fromStdString(record.GetName()));
  m_pCard->Fill(record, true);
  m_pPreview->LoadHamster(record);
  m_pName->setFocus();
}

void CNamingDlg::OnNew() {
  PlaySe02();
  EnterNewMode();
}

void CNamingDlg::OnOld() {
  PlaySe02();
  SetButtonPairPressed(Button(kNamingNew), Button(kNamingOld));
  m_nMode = kModeOld;
  CHamsterFigure* hamster = GetHamsterAt(m_nSlotIndex);
  if (hamster == nullptr) hamster = SearchSlot(m_nSlotIndex, -1, true);
  ShowHamster(hamster);
}

void CNamingDlg::OnPrev() {
  PlaySe01();
  if (BlockedByEmptyName()) return;
  if (m_nMode == kModeNew) {
    ShowHamster(StepPending(-1));
  } else if (CHamsterFigure* hamster = SearchSlot(m_nSlotIndex, -1, true)) {
    ShowHamster(hamster);
  }
}

void CNamingDlg::OnNext() {
  PlaySe01();
  if (BlockedByEmptyName()) return;
  if (m_nMode == kModeNew) {
    ShowHamster(StepPending(1));
  } else if (CHamsterFigure* hamster = SearchSlot(m_nSlotIndex, 1, true)) {
    ShowHamster(hamster);
  }
}

void CNamingDlg::OnNameEdited(const QString& text) {
  std::string name = text.toStdString();
  if (!NameFits(name)) {
    if (!g_bMessageBoxOpen) MessageBoxId(kStrNameTooLong, platform::kButtonsOk);
    name = FittingName(name);
    m_pName->setText(QString::fromStdString(name));
  }
  // OLD mode names the hamster it shows, whichever slot the index says.
  CHamsterFigure* hamster = m_nMode == kModeNew ? m_list.GetPending(m_nPendingIndex) : m_pShown;
  if (hamster == nullptr) return;
  hamster->GetRecord().SetName(name);
  if (m_nMode == kModeOld) m_bNameEmpty = name.empty();
}

void CNamingDlg::RefreshMode() {
  if (m_nMode == kModeNew) {
    OnNew();
  } else {
    OnOld();
  }
}

void CNamingDlg::OnSendAway() {
  CHamsterFigure* hamster = m_nMode == kModeNew ? m_list.GetPending(m_nPendingIndex) : m_pShown;
  if (hamster == nullptr) return;
  const int cage = m_nSlotIndex / kRoomSlots;
  const int slot = m_nSlotIndex % kRoomSlots;
  if (m_nMode == kModeOld) {
    CRoom* room = Room(cage);
    if (room == nullptr || room->GetHamster(slot + 1) != hamster) return;
    if (room->IsMother(slot)) {
      MessageBoxId(kStrMotherStays, platform::kButtonsOk);
      return;
    }
  }
  const GiveAwayOutcome outcome = AskGiveAway(
      hamster->GetRecord(), [this] { return AskSendChoice(this); },
      [](const CHamsterRecord& record) { return SendHamsterToFile(record); });
  if (outcome == GiveAwayOutcome::Kept) return;
  if (outcome == GiveAwayOutcome::Fostered) {
    if (m_nMode == kModeNew) {
      m_list.GiveAwayPending(m_nPendingIndex);
    } else {
      m_list.GiveAwayFromCage(cage, slot);
    }
  } else if (m_nMode == kModeNew) {
    m_list.TakePending(m_nPendingIndex).reset();
  } else {
    Room(cage)->RemoveHamster(slot);
  }
  m_bNameEmpty = false;
  RefreshMode();
}

void CNamingDlg::OnCancel() {
  PlaySe02();
  if (MessageBoxId(kStrConfirmUndo, platform::kButtonsYesNo) != platform::kAnswerYes) return;
  m_list.RestoreFromUndo();
  RefreshMode();
}

void CNamingDlg::OnCage() {
  if (m_pBoard == nullptr) return;
  const int verdict = m_list.CheckHandOver(*m_pBoard, m_bNameEmpty);
  if (verdict != kNamingOk) {
    MessageBoxId(verdict, platform::kButtonsOk);
    return;
  }
  m_list.HandOver(*m_pBoard, m_bNameEmpty);
  m_nPendingIndex = 0;
  m_pShown = nullptr;
  g_bModalOpen = false;
  hide();
  if (m_handedOver) m_handedOver();
}
