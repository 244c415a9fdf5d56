/*
 * Wraps the layout editor in widgets: a cell picked in the cage view, a list row or an editing
 * button goes to m_editor, and Refresh then copies the editor's state back into the list, labels,
 * arrows and preview. A change made in the editor without a following Refresh would leave the
 * widgets stale. The constructor depends on its order: controls first, then the opened editor, the
 * view and the preview, and the first Refresh last. RunLayout shows the dialog modally and, once
 * it is destroyed, restores the room, the main windows and the music.
 */
#include "game/dialogs/layout_dlg.h"

#include <QCloseEvent>
#include <QFont>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QTimerEvent>

#include "game/app/game_state.h"
#include "game/app/hamster_app.h"
#include "game/controls/bitmap_button.h"
#include "game/dialogs/layout_view.h"
#include "game/dialogs/preview_control.h"
#include "pet/object_catalogue.h"
#include "pet/room.h"
#include "pet/room_object.h"
#include "pet/sound_shortcuts.h"
#include "platform/core/messages.h"
#include "platform/qt/modal_scope.h"

namespace {

const QColor kTextColour(38, 30, 28);
const QRect kViewRect(61, 15, 186, 188);
const QRect kPreviewRect(216, 312, 88, 88);
const QRect kListRect(25, 285, 168, 132);
const QRect kHintRect(317, 286, 103, 130);
const QRect kGroupRect(58, 237, 103, 12);
constexpr int kFirstTickMs = 50;
constexpr float kPreviewScale = 0.36f;
// Up and Down put the preview figure here, as the dialog always has.
constexpr float kPreviewNear = -10.0f;
constexpr float kPreviewFar = 10.0f;

// The three numbers name the button's pictures; 0 stands for no picture and reaches LoadBitmaps as
// an empty name.
struct LayoutButtonPlace {
    int id;
    int up, down, disabled;
    QPoint position;
    int orientation;  // the direction arrows'; 0 for the others
};
// The row index is also the index into m_buttons, which holds ten entries, so a new row needs a
// larger array in the header too.
constexpr std::array<LayoutButtonPlace, 10> kButtonPlaces{{
    {kLayoutPutIn, 170, 171, 0, {341, 39}, 0},
    {kLayoutCancel, 156, 157, 0, {341, 88}, 0},
    {kLayoutThrow, 172, 173, 0, {341, 137}, 0},
    {kLayoutOk, 160, 161, 0, {341, 219}, 0},
    {kLayoutNorth, 154, 155, 331, {229, 226}, 4},
    {kLayoutEast, 167, 168, 329, {257, 226}, 1},
    {kLayoutWest, 152, 153, 328, {216, 249}, 3},
    {kLayoutSouth, 165, 166, 327, {259, 249}, 2},
    {kLayoutLeft, 158, 159, 0, {17, 226}, 0},
    {kLayoutRight, 162, 163, 0, {177, 226}, 0},
}};

QString FromUtf8(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<int>(text.size())); }

QString Number(int n) { return n == 0 ? QString() : QString::number(n); }

}  // namespace

// m_editor takes a reference to m_loader's object, so m_loader has to stay declared before it in
// the class: members are built in that order.
CLayoutDlg::CLayoutDlg(CRoom& room, QWidget* parent)
    : CBitmapDialog(kLayoutBackground, false, parent), m_editor(room.GetGrid(), m_loader), m_room(room) {
    setWindowTitle(FromUtf8(std::string(platform::kMessageCaption)));
    SetControlTextColour(kTextColour);
    SetupControls();
    m_editor.Open();
    m_pView->Init();
    m_pView->SetGrid(&room.GetGrid());
    m_pPreview->Init();
    Refresh();
    PlayBgm("layout.wav", true);
    // The tick needs a running event loop, so it arrives only after the modal loop has started.
    m_nTimer = startTimer(kFirstTickMs);
}

CLayoutDlg::~CLayoutDlg() = default;

void CLayoutDlg::SetupControls() {
    m_pView = new CLayoutView(Background(), kViewRect, this);
    m_pView->OnCellPicked([this](const GridPos& cell) {
        m_editor.ClickCell(cell);
        Refresh();
    });
    m_pPreview = new CPreviewControl(Background(), kPreviewRect, this);
    for (std::size_t i = 0; i < kButtonPlaces.size(); ++i) {
        const LayoutButtonPlace& place = kButtonPlaces[i];
        auto* button = new CBitmapButton(QString(), this);
        button->LoadBitmaps(Number(place.up), Number(place.down), Number(place.disabled));
        button->move(place.position);
        connect(button, &CBitmapButton::clicked, this, [this, id = place.id] { OnCommand(id); });
        m_buttons[i] = button;
    }
    m_pList = new QListWidget(this);
    m_pList->setGeometry(kListRect);
    m_pList->setFrameShape(QFrame::NoFrame);
    m_pList->setStyleSheet(QStringLiteral("QListWidget { background: transparent; color: rgb(38,30,28); }"
                                          "QListWidget::item:selected { background: rgb(246,214,160); color: rgb(38,30,28); }"));
    QFont listFont(QStringLiteral("Arial"));
    listFont.setPixelSize(13);
    m_pList->setFont(listFont);
    // Also reports -1 when no row is current. The handler ends in Refresh, which refills this same
    // list.
    connect(m_pList, &QListWidget::currentRowChanged, this, [this](int row) {
        m_editor.ChooseItem(row);
        Refresh();
    });
    connect(m_pList, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        // The row is read before Refresh, because clearing the list there deletes the item.
        m_editor.DoubleClickItem(m_pList->row(item));
        Refresh();
    });
    // Nine lines of the longest hint fill the note.
    QFont hintFont(QStringLiteral("Arial"));
    hintFont.setPixelSize(11);
    m_pHint = new QLabel(this);
    m_pHint->setGeometry(kHintRect);
    m_pHint->setFont(hintFont);
    m_pHint->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QFont groupFont(QStringLiteral("Arial"));
    groupFont.setPixelSize(12);
    groupFont.setBold(true);
    m_pGroup = new QLabel(this);
    // Two pixels are added above and below for the bold text: top 237 becomes 235 and height 12
    // becomes 16.
    m_pGroup->setGeometry(kGroupRect.adjusted(0, -2, 0, 2));
    m_pGroup->setFont(groupFont);
    m_pGroup->setAlignment(Qt::AlignCenter);
}

// Gives nullptr for a number that is not in the table.
CBitmapButton* CLayoutDlg::Button(int id) const {
    for (std::size_t i = 0; i < kButtonPlaces.size(); ++i) {
        if (kButtonPlaces[i].id == id) return m_buttons[i];
    }
    return nullptr;
}

QString CLayoutDlg::HintText() const { return m_pHint->text(); }
QString CLayoutDlg::GroupText() const { return m_pGroup->text(); }

void CLayoutDlg::OnCommand(int id) {
    switch (id) {
        case kLayoutPutIn:
            PlaySe02();
            m_editor.PutIn();
            break;
        case kLayoutThrow:
            PlaySe02();
            m_editor.Throw();
            break;
        case kLayoutCancel:
            PlaySe02();
            m_editor.Cancel();
            break;
        case kLayoutOk:
            // OnClose plays the sound itself, and returning here keeps Refresh from reading an
            // editor that has been closed.
            OnClose();
            return;
        case kLayoutLeft:
        case kLayoutRight:
            PlaySe01();
            m_editor.StepCategory(id == kLayoutRight ? 1 : -1);
            break;
        // The four arrows end here. The table supplies the orientation, so kLayoutEast calls
        // ChooseDirection(1).
        default:
            PlaySe01();
            for (const LayoutButtonPlace& place : kButtonPlaces) {
                if (place.id == id) m_editor.ChooseDirection(place.orientation);
            }
            break;
    }
    Refresh();
}

void CLayoutDlg::Refresh() {
    {
        // Clearing the list and setting its row would emit currentRowChanged, whose handler calls
        // ChooseItem and Refresh again. The blocker stops that loop and is released at the end of
        // this block.
        const QSignalBlocker quiet(m_pList);
        m_pList->clear();
        for (const LayoutListItem& item : m_editor.Items()) m_pList->addItem(FromUtf8(item.text));
        m_pList->setCurrentRow(m_editor.Selection());
        m_pList->setEnabled(m_editor.ListEnabled());
    }
    m_pGroup->setText(FromUtf8(m_editor.GroupLabel()));
    m_pHint->setText(FromUtf8(m_editor.Hint()));
    for (std::size_t i = 0; i < kButtonPlaces.size(); ++i) {
        // Only the arrows follow the editor; the other buttons have orientation 0 and stay as they
        // are.
        if (kButtonPlaces[i].orientation != 0) {
            m_buttons[i]->setEnabled(m_editor.DirectionEnabled(kButtonPlaces[i].orientation));
        }
    }
    ShowPreview();
    m_pView->update();
}

// Loads the figure only when the type changes and otherwise just turns it, since Refresh comes
// here after each step. Going from type 5, orientation 1 to type 5, orientation 2 skips the
// loading and sets the angle alone.
void CLayoutDlg::ShowPreview() {
    const int type = m_editor.PreviewType();
    const int orientation = m_editor.Orientation();
    if (type == m_nShownType && orientation == m_nShownOrientation) return;
    CPreviewRoom& preview = m_pPreview->Room();
    if (type != m_nShownType) {
        // Remembered before loading, so a type whose files fail to load is not loaded again on the
        // next refresh.
        m_nShownType = type;
        std::string texture, motion, model;
        if (type == 0 || !AssetsExist(type)) {
            m_pPreview->ClearFigure();
            m_nShownOrientation = 0;
            return;
        }
        ObjectAssetNames(type, texture, motion, model, true);
        if (!preview.LoadFigure(model, texture) || !preview.LoadMotion(motion)) {
            m_pPreview->ClearFigure();
            return;
        }
        preview.SetScale(kPreviewScale);
        // Set for a new type only. A position chosen with Up or Down therefore survives turning
        // the item and lasts until another type is loaded.
        preview.SetPosition(0, -100, 0);
    }
    m_nShownOrientation = orientation;
    preview.SetAngle(FacingAngle(orientation));
    m_pPreview->update();
}

void CLayoutDlg::OnClose() {
    // OK and closeEvent both lead here, and ending the dialog may bring a further close; the flag
    // keeps the editor from being closed twice.
    if (m_bClosed) return;
    m_bClosed = true;
    PlaySe02();
    m_editor.Close();
    if (m_nTimer != 0) killTimer(m_nTimer);
    m_nTimer = 0;
    // done is called directly because accept and reject are overridden to do nothing.
    done(Accepted);
}

void CLayoutDlg::closeEvent(QCloseEvent* event) {
    event->accept();
    OnClose();
}

void CLayoutDlg::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) {
        m_pPreview->Room().SetPosition(0, 0, event->key() == Qt::Key_Up ? kPreviewNear : kPreviewFar);
        m_pPreview->update();
        return;
    }
    // Enter and Escape end nothing; every other key is the dialog's.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Escape) return;
    CBitmapDialog::keyPressEvent(event);
}

void CLayoutDlg::timerEvent(QTimerEvent* event) {
    if (event->timerId() != m_nTimer) {
        CBitmapDialog::timerEvent(event);
        return;
    }
    // Only the first tick: the main windows go while the dialog shows.
    killTimer(m_nTimer);
    // Zero tells OnClose that no timer is left. Qt reuses timer numbers, so killing the old one
    // later could stop a different timer.
    m_nTimer = 0;
    m_pPreview->update();
    ShowMainWindows(ShowCommand::Hide);
}

void RunLayout(CRoom& room) {
    {
        // The inner block destroys the dialog, with its view and preview, before the room is
        // worked on below.
        CLayoutDlg layout(room, nullptr);
        layout.setWindowModality(Qt::ApplicationModal);
        platform::ModalScope::Exec(layout);
    }
    room.PlaceHamstersAtStart();
    // The new furnishing is on disk before the player sees the cage again.
    room.Save();
    ShowMainWindows(ShowCommand::Show);
    room.m_bRedraw = true;
    // The menu panel refuses to give a hamster away while m_bPairBusy is set, so a joint action
    // cut short by the layout must not leave it on.
    room.m_bPairBusy = false;
    room.m_bPairStarted = false;
    PlayBgm("main.wav", true);
}
