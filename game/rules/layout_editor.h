#pragma once

// Furnishing one cage without a window: the layout dialog's modes (a cell
// chosen first, an item chosen first, a placed object chosen), its markers
// in the grid, placing from stock, putting back, throwing away and the undo
// list, the item list and the hint text. The dialog turns clicks into these
// calls and shows what the editor says; the stock counts are the catalogue's
// (g_ObjectTypes), the grid is the cage's.

#include <array>
#include <deque>
#include <set>
#include <string>
#include <vector>

#include "game/rules/layout_rules.h"
#include "pet/grid_pos.h"

class CCellGrid;
class CRoomObject;

// Hint texts by number.
inline constexpr int kHintOpening = 2276;
inline constexpr int kHintItemChosen = 2267;
inline constexpr int kHintCellModeItem = 2277;
inline constexpr int kHintTurned = 2274;
inline constexpr int kHintFreeCell = 2269;
inline constexpr int kHintFloorCell = 2270;
inline constexpr int kHintObjectCell = 2271;
inline constexpr int kHintNothingFits = 2272;
inline constexpr int kHintCancelled = 2273;
inline constexpr int kHintPlacedOnTarget = 2275;
inline constexpr int kHintPlaced = 2278;
inline constexpr int kHintPutBack = 2279;
inline constexpr int kHintThrown = 2280;
inline constexpr int kStrLadderStandsHere = 2196;
inline constexpr std::string_view kHintUndone = "已恢復原來的狀態。";
// The shop's counts stop at 99: an object put back past that would be lost
// at the next start, so it stays where it is.
inline constexpr std::string_view kHintStockFull = "庫存已滿、\n不能再收起來。";
// A plate that is the only floor in front of a thing's opening stays: taken
// away, the hamsters could no longer get in or out.
inline constexpr std::string_view kHintWayInHere = "這是物件出入口\n的地板、不能\n收起來或丟棄。";
// A ladder that is the only way to things upstairs stays, for the same
// reason.
inline constexpr std::string_view kHintWayUpHere = "這是通往上層\n物件的梯子、\n不能收起來或丟棄。";

// The text of hint `id` with the display name in place of its %s.
std::string LayoutHintText(int id, const std::string& name = {});

// Where the editor's figures get their model, texture and motion.
class LayoutFigureLoader {
public:
    virtual ~LayoutFigureLoader() = default;
    // The type's files; a tray placed from stock shows its empty model.
    virtual bool LoadObject(CRoomObject& object, bool emptyTray) = 0;
    virtual bool LoadMarker(CRoomObject& marker, int cellNumber) = 0;
};

// The game folder's files (3d/object/); a missing marker file is reported
// once per file.
class GameFigureLoader : public LayoutFigureLoader {
public:
    bool LoadObject(CRoomObject& object, bool emptyTray) override;
    bool LoadMarker(CRoomObject& marker, int cellNumber) override;

private:
    std::set<std::string> m_reported;
};

// The marker's texture for a cell number: the floor, the walls' corner
// column, and each wall's two other columns.
std::string MarkerTextureName(int cellNumber);

// One line of the item list: the type it stands for, its text.
struct LayoutListItem {
    int type = 0;
    std::string text;
};

// One step of the undo list.
struct LayoutUndo {
    enum Kind { kPlaced = 0, kThrownFromGrid = 1, kPutBack = 2, kThrownFromStock = 3 };
    int type = 0;
    int facing = 0;
    GridPos pos;
    Kind kind = kPlaced;
    // A tray taken out keeps its food and its look.
    int food = 0;
    bool emptyModel = false;
};

inline constexpr int kFirstLayoutCategory = 200;
inline constexpr int kLastLayoutCategory = 1100;

class CLayoutEditor {
public:
    CLayoutEditor(CCellGrid& grid, LayoutFigureLoader& loader);
    // The markers leave the grid; the changes stay.
    ~CLayoutEditor();
    CLayoutEditor(const CLayoutEditor&) = delete;
    CLayoutEditor& operator=(const CLayoutEditor&) = delete;

    // Reads the rules, shows the first category's stock and the opening hint.
    void Open();

    // --- What the player does ---
    // A click on a cell of the layout view; false when it is ignored (in item
    // mode anywhere but on a target).
    bool ClickCell(const GridPos& cell);
    // The list's selection changed (-1: none).
    void ChooseItem(int index);
    // A double click on a list line: in cell mode, on the line last chosen,
    // the item goes into the chosen cell.
    void DoubleClickItem(int index);
    // Orientation 1 east, 2 south, 3 west, 4 north.
    void ChooseDirection(int orientation);
    // +1 the next category, -1 the previous.
    void StepCategory(int delta);
    void PutIn();
    void Throw();
    // Leaves a mode, or else undoes the newest step.
    void Cancel();
    // The undo list goes, the markers leave the grid, the changes stay.
    void Close();

    // --- What the dialog shows ---
    const std::vector<LayoutListItem>& Items() const { return m_items; }
    int Selection() const { return m_nSelection; }
    bool ListEnabled() const { return !m_items.empty(); }
    std::string GroupLabel() const;
    const std::string& Hint() const { return m_strHint; }
    bool DirectionEnabled(int orientation) const;
    int Orientation() const { return m_nOrientation; }
    int SelectedType() const { return m_nSelectedType; }
    // The type the preview shows (0: empty) and its orientation.
    int PreviewType() const { return m_nPreviewType; }
    int Category() const { return m_nCategory; }
    bool CellMode() const { return m_bCellMode; }
    bool ItemMode() const { return m_bItemMode; }
    bool ObjectMode() const { return m_bObjectMode; }
    bool DirectionChosen() const { return m_bDirectionChosen; }
    const GridPos& ChosenCell() const { return m_chosenCell; }
    const std::deque<LayoutUndo>& UndoList() const { return m_undo; }
    const CLayoutRules& Rules() const { return m_rules; }
    CLayoutRules& Rules() { return m_rules; }

private:
    void FillItemList();
    void ResetMode();
    void SelectItem();
    void MarkTargets();
    void CanPlaceAt(const GridPos& cell);
    // Puts a new object of the type from stock into the cell, after checking
    // the stock and the rules once more; false changes nothing.
    bool PlaceObject(const GridPos& cell, int type, int facing);
    // Takes the object (else the floor plate) out of the cell; to stock when
    // putting back.
    void TakeOut(const GridPos& cell, LayoutUndo::Kind kind);
    // PUTIN and THROW in object mode.
    void TakeOutChosen(LayoutUndo::Kind kind, int hint);
    bool UndoOne();
    void ShowMarker(const GridPos& cell);
    void ShowCellMarker(const GridPos& cell);
    void ClearMarkers();
    void ClearCellMarkers();
    void SetHint(int id, const std::string& name = {});
    const FittingType* FitOf(int type) const;
    CRoomObject* MakeMarker(const GridPos& cell);

    CCellGrid& m_grid;
    LayoutFigureLoader& m_loader;
    CLayoutRules m_rules;
    std::deque<LayoutUndo> m_undo;
    std::vector<FittingType> m_fits;
    std::vector<LayoutListItem> m_items;
    std::array<bool, 5> m_directionFlags{};
    bool m_bDirectionsOn = false;
    int m_nSelection = -1;
    int m_nLastSelection = -1;
    GridPos m_chosenCell;
    int m_nOrientation = 1;
    int m_nCategory = kFirstLayoutCategory;
    int m_nSelectedType = 0;
    int m_nPreviewType = 0;
    bool m_bRealStock = true;
    bool m_bCellMode = false;
    bool m_bItemMode = false;
    bool m_bObjectMode = false;
    bool m_bDirectionChosen = false;
    std::string m_strHint;
};
