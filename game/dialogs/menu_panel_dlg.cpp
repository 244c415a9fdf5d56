/*
 * Runs the command panel for one room at a time: SetCage picks the room, derives the tab pictures
 * and button sets from it, and the button handlers then act on that room and the selected tab.
 * Create has to run before SetCage, because the button updates use the widgets it makes. m_nTab
 * counts from 1 while slots and the state arrays count from 0, so the code converts between them
 * throughout. Care commands share one event table, and the larger tasks open modal dialogs.
 */
#include "game/dialogs/menu_panel_dlg.h"

#include <QCloseEvent>
#include <QFont>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

#include "game/app/game_state.h"
#include "game/app/hamster_app.h"
#include "game/controls/bitmap_button.h"
#include "game/controls/picture_loader.h"
#include "game/dialogs/hamster_data_dlg.h"
#include "game/dialogs/option_dlg.h"
#include "game/dialogs/layout_dlg.h"
#include "game/dialogs/send_choice_dlg.h"
#include "game/dialogs/shop_dlg.h"
#include "game/dialogs/snack_dlg.h"
#include "game/rules/care_commands.h"
#include "game/rules/give_away.h"
#include "game/rules/hamster_export.h"
#include "game/rules/naming_list.h"
#include "pet/data_file.h"
#include "pet/hamster_figure.h"
#include "pet/life_hooks.h"
#include "pet/sound_shortcuts.h"
#include "platform/core/clock.h"
#include "platform/core/messages.h"
#include "platform/qt/modal_scope.h"

namespace {

constexpr int kBackground = 249;
// "..." the selected pet is out walking.
constexpr int kStrPetOutWalking = 2261;
// The pair is busy with a joint action.
constexpr int kStrPairBusy = 2250;
const QRect kTabPictureRect(9, 8, 137, 225);
// A QRect built from two corners includes both of them, so each name field is 96 wide and 16 high:
// 117 - 22 + 1 and 92 - 77 + 1.
const QRect kNameRects[kRoomSlots] = {QRect(QPoint(22, 77), QPoint(117, 92)), QRect(QPoint(35, 113), QPoint(130, 128))};
const QColor kTextColour(38, 30, 28);
// How long the walk buttons rest while the desktop program starts.
constexpr int kWalkStartRestMs = 4000;
constexpr std::uint32_t kCleanPauseMs = 100;
constexpr int kCleanSceneMs = 2000;

struct ButtonPlace {
  int id;
  const char* caption;
  QPoint position;
};
// Both walk and both return buttons share one position, as do the two data and the two send
// buttons. Visibility alone decides which of them the player sees and can press.
constexpr ButtonPlace kButtons[] = {
    {kButtonFeed, "M_ESAAGE", {16, 238}},   {kButtonRefill, "M_ESAIRE", {15, 268}},
    {kButtonClean, "M_CLEAN", {15, 298}},  {kButtonShop, "M_SHOP", {15, 328}},
    {kButtonLayout, "M_LAYOUT", {15, 358}}, {kButtonOption, "M_OPTION", {15, 388}},
    {kButtonExit, "M_EXIT", {15, 418}},    {kButtonSend1, "M_SEND1", {28, 199}},
    {kButtonSend2, "M_SEND2", {28, 199}},  {kButtonData1, "M_DATA1", {28, 172}},
    {kButtonData2, "M_DATA2", {28, 172}},   {kButtonWalk1, "M_WALK1", {28, 145}},
    {kButtonWalk2, "M_WALK2", {28, 145}},  {kButtonReturn1, "M_RETURN1", {28, 145}},
    {kButtonReturn2, "M_RETURN2", {28, 145}},
};
// The per-pet buttons of the first and the second set.
constexpr int kSendButtons[kTabCount] = {kButtonSend1, kButtonSend2};
// Indexed by button set, 0 or 1, and not by tab; ChoosePetButtons decides which set a tab shows.
constexpr int kDataButtons[kTabCount] = {kButtonData1, kButtonData2};
constexpr int kWalkButtons[kTabCount] = {kButtonWalk1, kButtonWalk2};
constexpr int kReturnButtons[kTabCount] = {kButtonReturn1, kButtonReturn2};

}  // namespace

CMenuPanelDlg::CMenuPanelDlg(const CageBoard::RoomTable& rooms, QWidget* parent)
    : CBitmapDialog(kBackground, false, parent), m_rooms(rooms) {
  setWindowTitle(QString::fromUtf8(platform::kMessageCaption.data(), static_cast<int>(platform::kMessageCaption.size())));
}

CMenuPanelDlg::~CMenuPanelDlg() = default;

// Builds the widgets in the state that matches the members' defaults: tab 1 selected, the first
// button set showing and no pet out walking. Names stay hidden until a room is set.
bool CMenuPanelDlg::Create() {
  SetControlTextColour(kTextColour);
  m_EventTable.Load();
  for (const ButtonPlace& place : kButtons) {
    auto* button = new CBitmapButton(QString::fromLatin1(place.caption), this);
    button->AutoLoad();
    button->move(place.position);
    m_buttons[place.id] = button;
  }
  for (int id : {kButtonSend2, kButtonData2, kButtonWalk2, kButtonReturn1, kButtonReturn2}) m_buttons[id]->hide();
  connect(m_buttons[kButtonRefill], &CBitmapButton::clicked, this, [this] { OnFoodRefill(); });
  connect(m_buttons[kButtonClean], &CBitmapButton::clicked, this, [this] { OnClean(); });
  connect(m_buttons[kButtonFeed], &CBitmapButton::clicked, this, [this] { OnFeed(); });
  connect(m_buttons[kButtonShop], &CBitmapButton::clicked, this, [this] { OnShop(); });
  connect(m_buttons[kButtonOption], &CBitmapButton::clicked, this, [this] { OnOption(); });
  connect(m_buttons[kButtonLayout], &CBitmapButton::clicked, this, [this] { OnLayout(); });
  connect(m_buttons[kButtonExit], &CBitmapButton::clicked, this, [this] { OnExit(); });
  // Both sets can share one handler because it reads m_nTab at the moment of the click.
  for (int id : {kButtonWalk1, kButtonWalk2}) connect(m_buttons[id], &CBitmapButton::clicked, this, [this] { OnWalk(); });
  for (int id : {kButtonReturn1, kButtonReturn2}) {
    connect(m_buttons[id], &CBitmapButton::clicked, this, [this] { OnReturn(); });
  }
  for (int id : {kButtonData1, kButtonData2}) connect(m_buttons[id], &CBitmapButton::clicked, this, [this] { OnData(); });
  for (int id : {kButtonSend1, kButtonSend2}) connect(m_buttons[id], &CBitmapButton::clicked, this, [this] { OnSend(); });
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(14);
  for (int slot = 0; slot < kRoomSlots; ++slot) {
    m_pNames[static_cast<std::size_t>(slot)] = new QLabel(this);
    m_pNames[static_cast<std::size_t>(slot)]->setGeometry(kNameRects[slot]);
    m_pNames[static_cast<std::size_t>(slot)]->setFont(font);
    m_pNames[static_cast<std::size_t>(slot)]->hide();
  }
  return true;
}

CBitmapButton* CMenuPanelDlg::Button(int id) const {
  // Looks up with find, since operator[] would add an empty entry for an unknown number.
  const auto found = m_buttons.find(id);
  return found != m_buttons.end() ? found->second : nullptr;
}

QString CMenuPanelDlg::PetName(int slot) const {
  const QLabel* label = m_pNames[static_cast<std::size_t>(slot)];
  // isHidden tells whether the label itself was hidden, so a name is still returned while the
  // whole panel is not on screen.
  return label != nullptr && !label->isHidden() ? label->text() : QString();
}

// An index out of range keeps the present room. A null entry in the table leaves no room shown,
// and the commands that need one then do nothing. The selected tab is kept from cage to cage.
void CMenuPanelDlg::SetCage(int cage) {
  if (cage < 0 || cage >= kRoomCount) return;
  m_pRoom = m_rooms[static_cast<std::size_t>(cage)];
  if (m_pRoom == nullptr) return;
  // Goes first: it fills the paths LoadTabPicture reads and the m_bFirstLook flags UpdateButtons
  // needs.
  UpdateTabPictures();
  LoadTabPicture(m_nTab);
  // Both pets are taken to be at home here; UpdateButtons below marks the walking one again if it
  // belongs to this cage.
  m_nPetState = {kPetInCage, kPetInCage};
  repaint(kTabPictureRect);
  UpdateButtons(m_nTab, true);
  UpdatePetNames();
}

void CMenuPanelDlg::UpdateTabPictures() {
  const TabPictures tabs = ChooseTabPictures(*m_pRoom);
  for (std::size_t t = 0; t < kTabCount; ++t) {
    m_strTabPicture[t] = DataFilePath(std::string(tabs.picture[t]), kDataKindPicture);
    m_bFirstLook[t] = tabs.firstLook[t];
  }
}

void CMenuPanelDlg::LoadTabPicture(int tab) {
  const std::string& path = m_strTabPicture[static_cast<std::size_t>(tab - 1)];
  // Dropped before loading so the previous tab's picture cannot linger; paintEvent skips a null
  // image and leaves the background showing.
  m_tabBitmap = QImage();
  // DataFilePath has told the player of a missing picture already.
  LoadBitmapFile(m_tabBitmap, path);
}

// Only records the state, and ignores a tab outside 1 to 2. The buttons change with the next
// UpdateButtons.
void CMenuPanelDlg::SetPetState(int tab, int state) {
  if (tab >= 1 && tab <= kTabCount) m_nPetState[static_cast<std::size_t>(tab - 1)] = state;
}

void CMenuPanelDlg::UpdateButtons(int tab, int enable) {
  if (tab < 1 || tab > kTabCount || m_pRoom == nullptr) return;
  // Kept in a member because UpdatePetNames also calls EnablePetButtons and must not wake the walk
  // buttons during their rest.
  m_bWalkEnabled = enable != 0;
  // The walking pet's own slot is marked, which need not be the tab being updated: with slot 1
  // out, updating tab 1 still sets m_nPetState[1]. Nothing here puts a state back to in-cage;
  // SetCage and SetPetState do that.
  if (g_pWalkingHamster && g_nWalkingCage == m_pRoom->GetCage() && g_nWalkingSlot >= 0 && g_nWalkingSlot < kTabCount) {
    m_nPetState[static_cast<std::size_t>(g_nWalkingSlot)] = kPetOutWalking;
  }
  const std::size_t t = static_cast<std::size_t>(tab - 1);
  const PetButtons shown = ChoosePetButtons(m_bFirstLook[t], m_nPetState[t]);
  for (int set = 0; set < kTabCount; ++set) {
    m_buttons[kSendButtons[set]]->setVisible(shown.send[set]);
    m_buttons[kDataButtons[set]]->setVisible(shown.data[set]);
    m_buttons[kWalkButtons[set]]->setVisible(shown.walk[set]);
    m_buttons[kReturnButtons[set]]->setVisible(shown.ret[set]);
  }
  EnablePetButtons(tab);
}

void CMenuPanelDlg::EnablePetButtons(int tab) {
  // A button with no hamster to act on looks and is disabled: the walk needs
  // the tab's hamster in the cage; the data sheet and the gift also take the
  // one out walking from its slot (the gift then says why it cannot go).
  const bool caged = m_pRoom != nullptr && m_pRoom->GetHamster(tab) != nullptr;
  // GetHamster takes the tab and PetOfSlot the slot, so tab 2 asks for GetHamster(2) and
  // PetOfSlot(room, 1).
  const bool pet = m_pRoom != nullptr && PetOfSlot(*m_pRoom, tab - 1) != nullptr;
  for (int set = 0; set < kTabCount; ++set) {
    m_buttons[kWalkButtons[set]]->setEnabled(m_bWalkEnabled && caged);
    // Needs no caged hamster, since the one to be returned is outside.
    m_buttons[kReturnButtons[set]]->setEnabled(m_bWalkEnabled);
    m_buttons[kDataButtons[set]]->setEnabled(pet);
    m_buttons[kSendButtons[set]]->setEnabled(pet);
  }
}

void CMenuPanelDlg::UpdatePetNames() {
  for (QLabel* label : m_pNames) {
    // A null label means Create has not run yet, so there are no buttons to update either.
    if (label == nullptr) return;
    label->clear();
    label->hide();
  }
  if (m_pRoom == nullptr) return;
  for (int slot = 0; slot < kRoomSlots; ++slot) {
    if (const CHamsterRecord* pet = PetOfSlot(*m_pRoom, slot)) ShowPetName(slot, *pet);
  }
  // A pet gone from the cage takes its buttons with it.
  EnablePetButtons(m_nTab);
}

void CMenuPanelDlg::ShowPetName(int slot, const CHamsterRecord& record) {
  QLabel* label = m_pNames[static_cast<std::size_t>(slot)];
  label->setText(QString::fromStdString(record.GetName()));
  label->show();
}

void CMenuPanelDlg::ApplyEvent(CareEvent event, CHamsterRecord& record, bool skipSanitation) {
  if (m_pRoom != nullptr) m_EventTable.ApplyEvent(event, record, *m_pRoom, skipSanitation);
}

void CMenuPanelDlg::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  PaintBackground(painter);
  // Draws at most 137 by 225 pixels from the picture's top left corner, so a larger file cannot
  // spill over the buttons.
  if (!m_tabBitmap.isNull()) painter.drawImage(kTabPictureRect.topLeft(), m_tabBitmap, QRect(QPoint(0, 0), kTabPictureRect.size()));
}

void CMenuPanelDlg::mousePressEvent(QMouseEvent* event) {
  const QPoint point = event->position().toPoint();
  const int tab = TabAt(point.x(), point.y());
  // TabAt gives 0 for a point outside both tabs.
  if (tab == 0 || m_pRoom == nullptr) return;
  PlaySeNamed("pipu.wav");
  // The hamster is told of the click even when its tab was selected already; the picture and
  // buttons below change only for a new tab.
  if (CHamsterFigure* hamster = m_pRoom->GetHamster(tab)) {
    if (CHamsterBrain* brain = hamster->GetBrain()) brain->SetSelectFlag();
  }
  if (tab != m_nTab) {
    m_nTab = tab;
    LoadTabPicture(tab);
    repaint(kTabPictureRect);
    UpdateButtons(tab, true);
  }
  UpdatePetNames();
}

void CMenuPanelDlg::OnWalk() {
  PlaySe01();
  if (m_pRoom == nullptr) return;
  const int tab = m_nTab;
  const std::size_t t = static_cast<std::size_t>(tab - 1);
  const WalkOutcome outcome = StartWalk(*m_pRoom, tab - 1, m_EventTable);
  // With any other outcome the pet's state and the buttons stay as they were.
  if (outcome != WalkOutcome::Started) return;
  m_nPetState[t] = kPetOutWalking;
  // Rests the walk and return buttons. The timer below wakes them for whichever tab is selected by
  // then, as the player may have switched within the four seconds.
  UpdateButtons(tab, false);
  UpdateCageView(m_pRoom->GetCage());
  // The desktop program takes a moment to come up; a second press meanwhile
  // would only confuse it. The game goes on running.
  QTimer::singleShot(kWalkStartRestMs, this, [this] { UpdateButtons(m_nTab, true); });
}

void CMenuPanelDlg::OnReturn() {
  PlaySe01();
  if (m_pRoom != nullptr) ReturnWalkingHamster(*m_pRoom);
}

// Looks in the cage first, then at the walking hamster, which counts only if both its cage and its
// slot match. An empty slot gives nullptr.
const CHamsterFigure* CMenuPanelDlg::SelectedPet() const {
  if (m_pRoom == nullptr) return nullptr;
  const int slot = m_nTab - 1;
  if (const CHamsterFigure* hamster = m_pRoom->GetHamster(m_nTab)) return hamster;
  if (g_pWalkingHamster && g_nWalkingCage == m_pRoom->GetCage() && g_nWalkingSlot == slot) return g_pWalkingHamster.get();
  return nullptr;
}

void CMenuPanelDlg::OnData() {
  PlaySe01();
  const CHamsterFigure* hamster = SelectedPet();
  if (hamster == nullptr) return;
  // The sheet keeps a reference to the hamster, so the hamster has to outlive the modal loop.
  CHamsterDataDlg sheet(*hamster, this);
  sheet.OnInitDialog();
  // Points at a local object and is valid only while Exec runs, hence the reset right after it.
  m_pDataSheet = &sheet;
  platform::ModalScope::Exec(sheet);
  m_pDataSheet = nullptr;
  // The sheet loops its own data.wav, so the main music has to be started again.
  PlayBgm("main.wav", true);
}

void CMenuPanelDlg::OnSend() {
  PlaySe01();
  if (m_pRoom == nullptr) return;
  const int slot = m_nTab - 1;
  CHamsterFigure* hamster = m_pRoom->GetHamster(m_nTab);
  if (hamster == nullptr) {
    // Without a caged hamster there are two cases: a pet out walking gets a message, an empty slot
    // stays silent.
    if (SelectedPet() != nullptr) MessageBoxId(kStrPetOutWalking, platform::kButtonsOk);
    return;
  }
  if (m_pRoom->IsMother(slot)) {
    MessageBoxId(kStrMotherStays, platform::kButtonsOk);
    return;
  }
  if (m_pRoom->m_bPairBusy) {
    MessageBoxId(kStrPairBusy, platform::kButtonsOk);
    return;
  }
  // The choice dialog and the file writing are passed in as functions. Any outcome other than Kept
  // leads to the hamster's removal.
  const GiveAwayOutcome outcome = AskGiveAway(
      hamster->GetRecord(), [this] { return AskSendChoice(this); },
      [](const CHamsterRecord& record) { return SendHamsterToFile(record); });
  if (outcome == GiveAwayOutcome::Kept) return;
  m_pRoom->RemoveHamster(slot);
  // Setting the same cage again rebuilds the pictures, states, buttons and names without the
  // hamster; the pointer taken above is not used after the removal.
  SetCage(m_pRoom->GetCage());
}

void CMenuPanelDlg::OnFoodRefill() {
  PlaySe02();
  if (m_pRoom != nullptr) RefillFoodTrays(*m_pRoom, m_EventTable);
}

void CMenuPanelDlg::OnClean() {
  PlaySe02();
  if (m_pRoom == nullptr) return;
  platform::ProgramClock().Sleep(kCleanPauseMs);
  // The room is already clean when the two-second scene starts.
  CleanRoom(*m_pRoom, m_EventTable);
  PlayScene(kCleanSceneMs, "clean.wav", "clean");
}

void CMenuPanelDlg::OnFeed() {
  PlaySe02();
  CHamsterFigure* hamster = m_pRoom != nullptr ? m_pRoom->GetHamster(m_nTab) : nullptr;
  if (hamster == nullptr) return;
  // The panel is handed over so that the snack's event can come back through ApplyEvent and use
  // the same event table.
  CSnackDlg snack(*hamster, *this, nullptr);
  snack.setWindowModality(Qt::ApplicationModal);
  platform::ModalScope::Exec(snack);
}

// The shop, the layout and the options are not for while hamsters wait for a cage
// (message 2208): the shop's hamsters would join them.
void CMenuPanelDlg::OnShop() {
  PlaySe02();
  if (theApp.MayExit()) RunShop(nullptr);
}

void CMenuPanelDlg::OnLayout() {
  PlaySe02();
  // Unlike the shop and the options, the layout also needs a shown room.
  if (m_pRoom != nullptr && theApp.MayExit()) RunLayout(*m_pRoom);
}

void CMenuPanelDlg::OnOption() {
  PlaySe02();
  if (theApp.MayExit()) RunOptions(nullptr);
}

void CMenuPanelDlg::OnExit() {
  PlaySe02();
  if (theApp.MayExit()) RequestMainWindowClose();
}

void CMenuPanelDlg::closeEvent(QCloseEvent* event) {
  // Ignoring the event stops Qt from closing the window; it is only hidden, so its room, tab and
  // buttons are kept for the next showing.
  event->ignore();
  PlaySe02();
  hide();
  g_bMainShow = false;
}
