#pragma once

// The layout dialog: the cage's picture in which cells are chosen, the items
// in stock of one object class, the turning preview of the chosen item, the
// direction arrows, put back, throw away, cancel or undo, and the hint. What
// a click does is the layout editor's (game/rules/layout_editor.h); the
// dialog shows its state after every step. Closing keeps every change.

#include <array>

#include "game/controls/bitmap_dialog.h"
#include "game/rules/layout_editor.h"

class QLabel;
class QListWidget;
class CBitmapButton;
class CLayoutView;
class CPreviewControl;
class CRoom;

// The dialog's controls by number.
enum LayoutControlId {
    kLayoutPutIn = 1001,
    kLayoutCancel = 1003,
    kLayoutThrow = 9000,
    kLayoutOk = 1004,
    kLayoutNorth = 1007,
    kLayoutEast = 1009,
    kLayoutWest = 1008,
    kLayoutSouth = 1010,
    kLayoutLeft = 1005,
    kLayoutRight = 1006,
};

inline constexpr int kLayoutBackground = 151;

class CLayoutDlg : public CBitmapDialog {
public:
    // The room is not owned; its grid is furnished in place.
    CLayoutDlg(CRoom& room, QWidget* parent);
    ~CLayoutDlg() override;

    CLayoutEditor& Editor() { return m_editor; }
    CLayoutView* View() const { return m_pView; }
    CPreviewControl* Preview() const { return m_pPreview; }
    QListWidget* ItemList() const { return m_pList; }
    CBitmapButton* Button(int id) const;
    QString HintText() const;
    QString GroupText() const;

    // OK and the window's close button: the undo list goes, the changes stay.
    void OnClose();
    // Enter and Escape do nothing.
    void accept() override {}
    void reject() override {}

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    void SetupControls();
    // The widgets as the editor says.
    void Refresh();
    void ShowPreview();
    void OnCommand(int id);

    GameFigureLoader m_loader;
    CLayoutEditor m_editor;
    CRoom& m_room;
    CLayoutView* m_pView = nullptr;
    CPreviewControl* m_pPreview = nullptr;
    QListWidget* m_pList = nullptr;
    QLabel* m_pHint = nullptr;
    QLabel* m_pGroup = nullptr;
    std::array<CBitmapButton*, 10> m_buttons{};
    int m_nShownType = 0;
    int m_nShownOrientation = 0;
    int m_nTimer = 0;
    bool m_bClosed = false;
};

// The panel's layout button: the dialog under the modal flag, then both
// hamsters at their start cells, the main windows back, the room file saved
// and the main music.
void RunLayout(CRoom& room);
