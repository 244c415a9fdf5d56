/*
 * Lays out the icons of cages, hamsters, babies and waiting row from fixed tables, and turns mouse
 * presses, moves and releases into questions to the board, whose answers decide what is moved and
 * redrawn. One index names a hamster's place in the board and the icon array alike: cage *
 * kRoomSlots + slot for the cages, then the waiting places from kFirstWaitingIndex. Create has to
 * run before the mouse handlers or the position queries, since these use the icons unchecked. The
 * global g_nCurrentCage picks the cage drawn with its current-cage bitmap and is passed to the
 * board's drag and drop rules.
 */
#include "game/dialogs/cage_dlg.h"

#include <QCloseEvent>
#include <QFont>
#include <QLabel>
#include <QMouseEvent>
#include <utility>

#include "game/app/game_state.h"
#include "game/controls/bitmap_button.h"
#include "game/controls/dib_static.h"
#include "game/controls/transparent_static.h"
#include "game/rules/hamster_import.h"
#include "pet/hamster_figure.h"
#include "pet/message_box.h"
#include "pet/sound_shortcuts.h"
#include "pet/string_table.h"

namespace {

constexpr int kBackground = 174;
constexpr int kStrHamstersWaiting = 2208;
constexpr int kStrBaby = 2263;
constexpr int kMaleSex = 1;

// Indexed by cage number, which does not follow the layout: cage 6 is the top left one at (28,
// 14), while cage 0 is in the right column at (206, 120). The two bitmap tables below use the same
// index.
constexpr QPoint kCagePositions[kRoomCount] = {{206, 120}, {28, 120}, {117, 175}, {206, 226},
                                               {28, 226},  {117, 67}, {28, 14},   {206, 14}};
constexpr int kCageBitmap[kRoomCount] = {233, 270, 255, 236, 183, 307, 263, 282};
constexpr int kCurrentCageBitmap[kRoomCount] = {234, 271, 257, 237, 185, 306, 262, 281};
constexpr QPoint kWaitingPositions[kWaitingRowSize] = {{19, 336},  {59, 336},  {99, 336}, {139, 336},
                                                       {179, 336}, {219, 336}, {259, 336}};
// Counted from the cage icon's top left corner: slot 1 of cage 0 is at (206 + 41, 120 + 42) =
// (247, 162).
constexpr QPoint kSlotOffsets[kRoomSlots] = {{3, 42}, {41, 42}};
constexpr int kBabyImage = 182;
constexpr int kBabyMask = 322;

struct IconPictures {
  int image, mask;
};
// The mask depends on the sex alone, so the standing and the walking picture of one sex must share
// an outline: 180 and 325 both go through mask 320. A sex other than kMaleSex takes the second
// pair.
IconPictures HamsterPictures(const CHamsterRecord& record, bool walking) {
  const bool male = record.GetSex() == kMaleSex;
  if (walking) return male ? IconPictures{325, 320} : IconPictures{324, 321};
  return male ? IconPictures{180, 320} : IconPictures{179, 321};
}

// Babies stand 20 pixels apart along the cage's lower part, the first a little left of its corner:
// for cage 0 and k = 2 this gives (206 + 40 - 11, 120 + 84) = (235, 204).
QPoint BabyPosition(int cage, int k) {
  return kCagePositions[cage] + QPoint(20 * k - 11, 84);
}

// A QRect made from two points includes both corners, so this one is 260 wide and 13 high.
const QRect kStatusRect(QPoint(26, 379), QPoint(285, 391));
const QPoint kMoveButtonPosition(85, 406);
const QPoint kLoadButtonPosition(166, 406);
const QColor kTextColour(38, 30, 28);

// Icons are pictures only: the dialog takes every click.
template <typename Widget>
Widget* MakePicture(QWidget* parent) {
  auto* widget = new Widget(parent);
  widget->setAttribute(Qt::WA_TransparentForMouseEvents);
  return widget;
}

}  // namespace

CCageDlg::CCageDlg(const CageBoard::RoomTable& rooms, std::function<bool(int)> showCage, QWidget* parent)
    : CBitmapDialog(kBackground, false, parent), m_board(rooms), m_showCage(std::move(showCage)) {
  setWindowTitle(QString::fromUtf8(platform::kMessageCaption.data(), static_cast<int>(platform::kMessageCaption.size())));
}

CCageDlg::~CCageDlg() = default;

// Children made later lie above earlier ones, so the hamster icons have to be made after the cage
// pictures they stand on. UpdateAllCages comes last because it touches the icons of all three
// kinds.
bool CCageDlg::Create() {
  SetControlTextColour(kTextColour);
  for (int cage = 0; cage < kRoomCount; ++cage) {
    m_cageIcons[static_cast<std::size_t>(cage)] = MakePicture<CDIBStatic>(this);
    m_cageIcons[static_cast<std::size_t>(cage)]->move(kCagePositions[cage]);
    for (int k = 0; k < kMaxBabyIcons; ++k) {
      CTransparentStatic* baby = MakePicture<CTransparentStatic>(this);
      baby->SetImageId(kBabyImage);
      baby->SetMaskId(kBabyMask);
      baby->move(BabyPosition(cage, k));
      baby->hide();
      // The babies of all cages share one flat array: cage 2, k = 3 is entry 2 * 5 + 3 = 13.
      // UpdateBabies and BabyIcon count the same way.
      m_babyIcons[static_cast<std::size_t>(cage * kMaxBabyIcons + k)] = baby;
    }
  }
  for (auto& icon : m_hamsterIcons) {
    icon = MakePicture<CTransparentStatic>(this);
    icon->hide();
  }
  m_pStatus = new QLabel(this);
  m_pStatus->setGeometry(kStatusRect);
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(12);
  m_pStatus->setFont(font);
  m_pMoveButton = new CBitmapButton(QStringLiteral("C_MOVE"), this);
  m_pMoveButton->AutoLoad();
  m_pMoveButton->move(kMoveButtonPosition);
  connect(m_pMoveButton, &CBitmapButton::clicked, this, [this] { OnCloseButton(); });
  m_pLoadButton = new CBitmapButton(QStringLiteral("C_LOAD"), this);
  m_pLoadButton->AutoLoad();
  m_pLoadButton->move(kLoadButtonPosition);
  connect(m_pLoadButton, &CBitmapButton::clicked, this, [this] { OnLoad(); });
  UpdateAllCages();
  return true;
}

// The resting place of an icon, wherever a drag may have taken it. With two slots to a cage, index
// 5 is cage 2, slot 1: (117, 175) + (41, 42) = (158, 217). The index must be in range; nothing
// here checks it.
QPoint CCageDlg::HomeOf(int index) const {
  if (index < kCageSlotIndices) return kCagePositions[index / kRoomSlots] + kSlotOffsets[index % kRoomSlots];
  return kWaitingPositions[index - kFirstWaitingIndex];
}

void CCageDlg::UpdateCage(int cage) { UpdateCage(cage, cage == g_nCurrentCage); }

void CCageDlg::UpdateCage(int cage, bool current) {
  // A call that comes before Create has made the icons is ignored, like a cage number out of
  // range. The first cage icon stands for all the others in this test.
  if (cage < 0 || cage >= kRoomCount || m_cageIcons[0] == nullptr) return;
  const std::size_t c = static_cast<std::size_t>(cage);
  m_cageIcons[c]->LoadResource(current ? kCurrentCageBitmap[c] : kCageBitmap[c], true);
  for (int slot = 0; slot < kRoomSlots; ++slot) {
    const int index = cage * kRoomSlots + slot;
    // ShowHamsterIcon leaves the icon of an empty slot untouched, so without hiding it first a
    // hamster that has moved away would stay drawn here.
    m_hamsterIcons[static_cast<std::size_t>(index)]->hide();
    ShowHamsterIcon(index);
  }
  UpdateBabies(cage);
}

void CCageDlg::UpdateBabies(int cage) {
  const CRoom* room = m_board.Room(cage);
  const int count = room != nullptr ? room->GetBabyCount() : 0;
  // Every icon of the cage is set either way, so those left from a larger count vanish: with 3
  // babies, k = 0 to 2 show and 3 and 4 are hidden. A null room counts as 0.
  for (int k = 0; k < kMaxBabyIcons; ++k) {
    // Six babies or more are too many to draw: none is.
    m_babyIcons[static_cast<std::size_t>(cage * kMaxBabyIcons + k)]->setVisible(count <= kMaxBabyIcons && k < count);
  }
}

void CCageDlg::UpdateWaitingRow() {
  for (int k = 0; k < kWaitingRowSize; ++k) {
    m_hamsterIcons[static_cast<std::size_t>(kFirstWaitingIndex + k)]->hide();
    ShowHamsterIcon(kFirstWaitingIndex + k);
  }
}

void CCageDlg::UpdateAllCages() {
  for (int cage = 0; cage < kRoomCount; ++cage) UpdateCage(cage);
  UpdateWaitingRow();
}

// Moves the icon home as well as showing it, which is how a dragged icon snaps back when its cage
// or row is redrawn.
void CCageDlg::ShowHamsterIcon(int index) {
  const CHamsterFigure* hamster = m_board.HamsterAt(index);
  if (hamster == nullptr) return;
  CTransparentStatic* icon = m_hamsterIcons[static_cast<std::size_t>(index)];
  const IconPictures pictures = HamsterPictures(hamster->GetRecord(), m_board.IsWalkingSlot(index));
  icon->SetImageId(pictures.image);
  icon->SetMaskId(pictures.mask);
  icon->move(HomeOf(index));
  icon->show();
}

// Redraws the whole cage or row from the board, so it serves both ends of a drag: after a refused
// drop the hamster is still there and its icon returns, after a move the emptied place stays
// hidden.
void CCageDlg::PutBack(int index) {
  if (index < kCageSlotIndices) {
    UpdateCage(index / kRoomSlots);
  } else {
    UpdateWaitingRow();
  }
}

// The board is asked as well as the geometry, because a hidden icon keeps its last rectangle and
// would otherwise catch clicks on an empty place. Where icons overlap, the lowest index wins.
int CCageDlg::HamsterIconAt(QPoint point) const {
  for (int index = 0; index < kCageSlotIndices + kWaitingRowSize; ++index) {
    if (m_board.HamsterAt(index) != nullptr && m_hamsterIcons[static_cast<std::size_t>(index)]->geometry().contains(point)) {
      return index;
    }
  }
  return -1;
}

// Answers with a cage number, kDropWaitingRow or kNoTarget. A cage counts as one target over its
// whole icon, so the point of the drop does not choose a slot.
int CCageDlg::DropTargetAt(QPoint point) const {
  for (int cage = 0; cage < kRoomCount; ++cage) {
    if (m_cageIcons[static_cast<std::size_t>(cage)]->geometry().contains(point)) return cage;
  }
  // The row's places count whether a hamster waits there or not.
  const QSize iconSize = m_hamsterIcons[kFirstWaitingIndex]->size();
  for (const QPoint& place : kWaitingPositions) {
    if (QRect(place, iconSize).contains(point)) return kDropWaitingRow;
  }
  return kNoTarget;
}

void CCageDlg::SetStatus(const std::string& text) {
  m_strStatus = text;
  m_pStatus->setText(QString::fromStdString(text));
}

// A hamster is looked for before the cage under it, so pressing one inside a cage starts a drag
// and does not switch the shown cage.
void CCageDlg::mousePressEvent(QMouseEvent* event) {
  const QPoint point = event->position().toPoint();
  m_bDragMoved = false;
  m_nDragSource = HamsterIconAt(point);
  if (m_nDragSource >= 0) {
    PlaySeNamed("pipu.wav");
    SetStatus(m_board.HamsterAt(m_nDragSource)->GetRecord().GetName());
    m_bDragging = true;
    // From the pointer to the icon's corner, so the grabbed spot stays under the pointer. An icon
    // at (19, 336) pressed at (25, 340) gives (-6, -4); with the pointer at (100, 200) the icon
    // then goes to (94, 196).
    m_dragOffset = m_hamsterIcons[static_cast<std::size_t>(m_nDragSource)]->pos() - point;
  } else {
    const int target = DropTargetAt(point);
    if (target >= 0 && target < kRoomCount) {
      PlaySeNamed("cage.wav");
      SwitchCage(target);
    } else {
      SetStatus("");
      for (int cage = 0; cage < kRoomCount; ++cage) {
        const CRoom* room = m_board.Room(cage);
        for (int k = 0; room != nullptr && k < kMaxBabyIcons && k < room->GetBabyCount(); ++k) {
          if (QRect(BabyPosition(cage, k), BabyIcon(cage, k)->size()).contains(point)) {
            SetStatus(StringTableText(kStrBaby));
          }
        }
      }
    }
  }
  event->accept();
}

void CCageDlg::mouseMoveEvent(QMouseEvent* event) {
  // A press and release with no move between them drops nothing; the press has merely shown the
  // hamster's name.
  if (m_nDragSource >= 0) m_bDragMoved = true;
  if (!m_bDragging || !m_bDragMoved) return;
  // Asked on every move of the drag. A refusal at the first one comes before the icon has left its
  // place, and clearing the source makes the remaining moves and the release do nothing. An empty
  // status leaves the name on the line.
  const DragVerdict verdict = m_board.CanDrag(m_nDragSource, g_nCurrentCage);
  if (!verdict.allowed) {
    if (!verdict.status.empty()) SetStatus(verdict.status);
    m_nDragSource = -1;
    m_bDragging = false;
    return;
  }
  CTransparentStatic* icon = m_hamsterIcons[static_cast<std::size_t>(m_nDragSource)];
  icon->move(event->position().toPoint() + m_dragOffset);
  icon->raise();
}

void CCageDlg::mouseReleaseEvent(QMouseEvent* event) {
  // The drag is copied out and cleared first, so no return below can leave it half alive for the
  // next press.
  const int source = m_nDragSource;
  const bool drop = m_bDragging && source >= 0 && m_bDragMoved;
  m_bDragging = false;
  m_bDragMoved = false;
  m_nDragSource = -1;
  if (!drop) return;
  const int target = DropTargetAt(event->position().toPoint());
  const DragVerdict verdict =
      target == kNoTarget ? DragVerdict{} : m_board.CanDrop(target, g_nCurrentCage);
  // The move can still fail after the rules have allowed it; the icon then goes home too, since
  // the board is redrawn as it stands.
  if (!verdict.allowed || !m_board.MoveHamster(source, target)) {
    if (!verdict.status.empty()) SetStatus(verdict.status);
    PutBack(source);
    return;
  }
  PutBack(source);
  if (target == kDropWaitingRow) {
    UpdateWaitingRow();
  } else {
    UpdateCage(target);
  }
}

void CCageDlg::SwitchCage(int cage) {
  SetStatus("");
  if (cage < 0 || cage >= kRoomCount || cage == g_nCurrentCage) return;
  const int previous = g_nCurrentCage;
  // Set before the call, so m_showCage runs with the new number already in place; a failure must
  // therefore put the old number back.
  g_nCurrentCage = cage;
  // A cage whose scene cannot be had: the main window shows the previous one
  // again, and it stays the current cage.
  if (!m_showCage || !m_showCage(cage)) {
    g_nCurrentCage = previous;
    return;
  }
  UpdateCage(previous, false);
  UpdateCage(cage, true);
}

void CCageDlg::OnCloseButton() {
  PlaySe02();
  TryHide();
}

// The check that keeps waiting hamsters from being left behind a closed dialog. On refusal the
// flag is taken from what is on screen, so a visible dialog is still shown by the next
// ShowGameDialogs.
void CCageDlg::TryHide() {
  if (m_board.GetWaitingCount() > 0) {
    MessageBoxId(kStrHamstersWaiting, platform::kButtonsOk);
    g_bCageShow = isVisible();
    return;
  }
  hide();
  g_bCageShow = false;
}

// Ignoring the event stops Qt from closing the window itself, so the title bar takes the same path
// as C_MOVE, with its check of the waiting row.
void CCageDlg::closeEvent(QCloseEvent* event) {
  event->ignore();
  OnCloseButton();
}

void CCageDlg::OnLoad() {
  if (ImportIntoWaitingRow(m_board)) UpdateWaitingRow();
}

QPoint CCageDlg::CageIconCentre(int cage) const {
  return QRect(kCagePositions[cage], m_cageIcons[static_cast<std::size_t>(cage)]->size()).center();
}

// Counted from the resting place, so an icon in the middle of a drag still answers with its home.
QPoint CCageDlg::HamsterIconCentre(int index) const {
  return QRect(HomeOf(index), m_hamsterIcons[static_cast<std::size_t>(index)]->size()).center();
}

QPoint CCageDlg::WaitingPlaceCentre(int k) const {
  return QRect(kWaitingPositions[k], m_hamsterIcons[kFirstWaitingIndex]->size()).center();
}
