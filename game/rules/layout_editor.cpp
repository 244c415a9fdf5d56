/*
 * Lets the player put objects into the cage grid, take them out, throw them away and undo those
 * steps. Work starts either from a cell, which narrows the item list to what fits there, or from a
 * list item, which puts marker objects into the cells that can take it. The mode flags decide what
 * the next click or button means, and ResetMode brings them back to rest. Each step that changes
 * the layout or throws stock away goes to the front of the undo list. Open has to run first, as it
 * loads the rules.
 */
#include "game/rules/layout_editor.h"

#include <algorithm>
#include <memory>

#include "game/rules/shop_visit.h"
#include "pet/cell_grid.h"
#include "pet/folders.h"
#include "pet/message_box.h"
#include "pet/object_catalogue.h"
#include "pet/room.h"
#include "pet/room_object.h"
#include "pet/string_table.h"

namespace {

constexpr int kFoodTrayClass = 1000;
constexpr int kCategoryStep = 100;

struct HintText {
    int id;
    const char* text;
};
constexpr HintText kHints[] = {
    {2276, "請按下要配置\n物件的商品名\n、或是按下要\n配置的地方。\n物件可以使用\n紅色三角形的\n按鈕來切換種\n類。"},
    {2267, "按下已變成咖\n啡色的部份的\n話物件將配置\n在此。可以使\n用黃色箭頭的\n按鈕來變換方\n向、可配置的\n地方也會隨著\n改變。"},
    {2277, "按兩下就可配\n置物件。黃色\n箭頭的按鈕為\n變換方向、想\n要取消選擇時\n請按下\"取消\"\n的按鈕。\n"},
    {2274, "已變換方向。\n按下已變成咖\n啡色的部份的\n話物件將配置\n在此。"},
    {2269, "按兩下商品名\n就會被配置。\n只會表示出可\n以配置的物件\n所以請使用三\n角形的按鈕來\n作切換。按下\n\"取消\"的按鈕可\n以取消選擇。\n"},
    {2270, "%s\n選擇\n\"收起來\"收起地\n板、按兩下商\n品名的話、就\n也可以配置在\n這上面。按下\n\"取消\"的按鈕可\n以取消選擇。"},
    {2271, "%s\n選擇。"},
    {2272, "這格不能配置\n物件。\n "},
    {2273, "取消選擇\n。"},
    {2275, "%s\n配置在此。\n"},
    {2278, "%s\n配置。\n"},
    {2279, "%s\n收起來。"},
    {2280, "%s\n丟棄。\n"},
};

// Integer division drops the last two digits: type 1003 belongs to class 1000.
int ClassOf(int type) { return type / 100 * 100; }

std::string DisplayNameOf(const CFigure* figure) {
    if (figure == nullptr) return {};
    const ObjectTypeEntry* entry = FindObjectType(figure->m_nType);
    return entry != nullptr ? entry->m_strDisplayName : std::string();
}

std::string DisplayNameOf(int type) {
    const ObjectTypeEntry* entry = FindObjectType(type);
    return entry != nullptr ? entry->m_strDisplayName : std::string();
}

// A type the catalogue does not hold changes no count.
void AddStock(int type, int delta) {
    // The count stops at zero but has no upper limit here; TakeOutChosen checks kMaxShopStock
    // before it puts an object back.
    if (ObjectTypeEntry* entry = FindObjectType(type)) entry->m_nStock = std::max(0, entry->m_nStock + delta);
}

template <typename Visit>
void ForEachCell(Visit visit) {
    for (int x = 0; x < kGridSide; ++x) {
        for (int y = 0; y < kGridSide; ++y) {
            for (int z = 0; z < kGridSide; ++z) visit(x, y, z);
        }
    }
}

}  // namespace

// An id that is not in the table gives an empty hint.
std::string LayoutHintText(int id, const std::string& name) {
    for (const HintText& hint : kHints) {
        if (hint.id == id) return FormatWithPath(hint.text, name);
    }
    return {};
}

// Numbers 10 to 19 share three textures among them; every other number takes the default.
std::string MarkerTextureName(int cellNumber) {
    switch (cellNumber) {
        case 10:
        case 15: return "square_2.qd";
        case 13:
        case 14:
        case 18:
        case 19: return "square_3.qd";
        case 11:
        case 12:
        case 16:
        case 17: return "square_4.qd";
        default: return "square_1.qd";
    }
}

bool GameFigureLoader::LoadObject(CRoomObject& object, bool emptyTray) {
    return LoadRoomObjectAssets(object, emptyTray);
}

bool GameFigureLoader::LoadMarker(CRoomObject& marker, int cellNumber) {
    const std::string folder = ObjectFolder() + "flash\\";
    const std::string model = folder + "square.bac";
    const std::string motion = folder + "square.tra";
    const std::string texture = folder + MarkerTextureName(cellNumber);
    for (const std::string& path : {model, motion, texture}) {
        // A path once found missing is remembered, so FileExists is not asked about it again for
        // each further marker.
        if (m_reported.count(path) == 0 && !FileExists(path, true)) m_reported.insert(path);
    }
    return marker.Load(model, texture, motion);
}

CLayoutEditor::CLayoutEditor(CCellGrid& grid, LayoutFigureLoader& loader)
    : m_grid(grid), m_loader(loader), m_rules(grid) {}

// The grid is held by reference, so markers left in it would stay there after the editor is gone.
CLayoutEditor::~CLayoutEditor() {
    ClearMarkers();
    ClearCellMarkers();
}

void CLayoutEditor::Open() {
    m_rules.Load();
    m_fits.clear();
    m_nCategory = kFirstLayoutCategory;
    m_bRealStock = true;
    m_bCellMode = m_bItemMode = m_bObjectMode = m_bDirectionChosen = false;
    m_bDirectionsOn = false;
    // Comes after the category and the stock flag are set, because the list is filtered by both.
    FillItemList();
    SetHint(kHintOpening);
}

// The first catalogue entry of the category supplies the label; a category without entries has an
// empty one.
std::string CLayoutEditor::GroupLabel() const {
    for (const ObjectTypeEntry& entry : g_ObjectTypes) {
        if (entry.m_nType != 0 && entry.m_nClass == m_nCategory) return entry.m_strLayoutGroup;
    }
    return {};
}

bool CLayoutEditor::DirectionEnabled(int orientation) const {
    // IsFacing stands before the array access because the orientation is used as the index.
    return m_bDirectionsOn && IsFacing(orientation) && m_directionFlags[static_cast<std::size_t>(orientation)];
}

void CLayoutEditor::SetHint(int id, const std::string& name) { m_strHint = LayoutHintText(id, name); }

// Null when the type does not fit the chosen cell. The pointer leads into m_fits and is good only
// until that list is filled again.
const FittingType* CLayoutEditor::FitOf(int type) const {
    for (const FittingType& fit : m_fits) {
        if (fit.type == type) return &fit;
    }
    return nullptr;
}

void CLayoutEditor::FillItemList() {
    m_items.clear();
    // The indices belong to the old list, so the selection goes with it.
    m_nSelection = -1;
    for (const ObjectTypeEntry& entry : g_ObjectTypes) {
        if (entry.m_nType == 0 || entry.m_nClass != m_nCategory || entry.m_nStock <= 0) continue;
        // With m_bRealStock off, only types in m_fits are listed; if m_fits is empty, so is the
        // list.
        if (!m_bRealStock && FitOf(entry.m_nType) == nullptr) continue;
        m_items.push_back({entry.m_nType, entry.m_strDisplayName + "   " + std::to_string(entry.m_nStock)});
    }
}

// Ends whatever mode is active and lists the category's whole stock again. The hint, the category
// and the undo list are left alone, so a caller may set its hint before or after this call.
void CLayoutEditor::ResetMode() {
    m_nPreviewType = 0;
    ClearMarkers();
    ClearCellMarkers();
    m_bCellMode = m_bItemMode = m_bObjectMode = m_bDirectionChosen = false;
    m_bRealStock = true;
    m_bDirectionsOn = false;
    FillItemList();
}

// In item mode the click places the selected item and counts only on a marked cell; otherwise it
// chooses the cell to work on. False means the click had no target: outside the grid, or unmarked
// in item mode.
bool CLayoutEditor::ClickCell(const GridPos& cell) {
    if (!InGrid(cell)) return false;
    ClearCellMarkers();
    if (m_bItemMode) {
        const CFigure* object = m_grid.GetObjectAt(cell.x, cell.y, cell.z);
        if (object == nullptr || object->m_nType != kMarkerType) return false;
        // The marker sits in the slot the new object would take, so it goes before the placement
        // is checked.
        m_grid.RemoveObjectAt(cell.x, cell.y, cell.z);
        const int type = m_nSelectedType;
        if (PlaceObject(cell, type, m_nOrientation)) {
            SetHint(kHintPlacedOnTarget, DisplayNameOf(type));
        } else {
            SetHint(kHintNothingFits);
        }
        ResetMode();
        return true;
    }
    m_bCellMode = true;
    m_bRealStock = true;
    m_chosenCell = cell;
    m_nPreviewType = 0;
    ShowCellMarker(cell);
    const CFigure* object = m_grid.GetObjectAt(cell.x, cell.y, cell.z);
    const CFigure* floor = m_grid.GetFloorAt(cell.x, cell.y, cell.z);
    if (object == nullptr) {
        CanPlaceAt(cell);
    } else {
        // An occupied cell can only be emptied, so cell mode ends here and object mode takes over
        // below.
        SetHint(kHintObjectCell, DisplayNameOf(object));
        m_bCellMode = false;
    }
    // A bare floor counts too: such a cell can be in both modes at once, ready to be built on or
    // to have its floor taken up.
    if (object != nullptr || floor != nullptr) m_bObjectMode = true;
    // Follows CanPlaceAt, whose m_fits and m_bRealStock decide what is listed.
    FillItemList();
    return true;
}

void CLayoutEditor::CanPlaceAt(const GridPos& cell) {
    m_fits.clear();
    const CFigure* floor = m_grid.GetFloorAt(cell.x, cell.y, cell.z);
    if (floor != nullptr) {
        if (m_rules.IsLadderLanding(cell)) {
            SetHint(kHintNothingFits);
            // With m_fits still empty, turning the real stock off leaves the player an empty list.
            m_bRealStock = false;
            return;
        }
        SetHint(kHintFloorCell, DisplayNameOf(floor));
    } else {
        SetHint(kHintFreeCell);
    }
    m_fits = m_rules.FitsAt(cell);
    if (!m_fits.empty()) {
        m_bRealStock = false;
    } else {
        SetHint(kHintNothingFits);
        // Here m_bRealStock stays on, so the list shows the category's stock, and the next item
        // chosen starts item mode instead of filling this cell.
        m_bCellMode = false;
    }
}

void CLayoutEditor::ChooseItem(int index) {
    ClearMarkers();
    m_bObjectMode = false;
    if (index < 0 || index >= static_cast<int>(m_items.size())) {
        m_nSelection = -1;
        return;
    }
    // m_nLastSelection survives a refill of the list, which resets m_nSelection; DoubleClickItem
    // compares against it.
    m_nSelection = m_nLastSelection = index;
    m_nSelectedType = m_items[static_cast<std::size_t>(index)].type;
    if (m_bCellMode) {
        SetHint(kHintCellModeItem);
        SelectItem();
        return;
    }
    m_bItemMode = true;
    SelectItem();
    SetHint(kHintItemChosen);
    ClearCellMarkers();
}

void CLayoutEditor::SelectItem() {
    if (m_bCellMode) {
        // A direction once chosen stays with its preview for the next item;
        // the placement checks the pair again.
        if (m_bDirectionChosen) return;
        m_directionFlags = {};
        if (const FittingType* fit = FitOf(m_nSelectedType)) {
            // The loop does not stop at the first match, so the highest allowed direction is
            // preselected: with 1 and 3 allowed, both can be chosen and 3 is set.
            for (int o = 1; o <= 4; ++o) {
                if (!fit->orientations[static_cast<std::size_t>(o)]) continue;
                m_nOrientation = o;
                m_directionFlags[static_cast<std::size_t>(o)] = true;
            }
        }
    } else if (m_bItemMode) {
        // No cell is known yet, so all four directions are offered and the targets are marked for
        // the first. Index 0 is no direction and stays off.
        m_nOrientation = 1;
        m_directionFlags = {false, true, true, true, true};
        MarkTargets();
    }
    m_bDirectionsOn = true;
    m_nPreviewType = m_nSelectedType;
}

void CLayoutEditor::MarkTargets() {
    // The rules work on the same grid the markers go into, so the old markers leave before
    // TargetsFor is called; it is called once, before the first new marker goes in.
    ClearMarkers();
    for (const GridPos& cell : m_rules.TargetsFor(m_nSelectedType, m_nOrientation)) ShowMarker(cell);
}

void CLayoutEditor::ChooseDirection(int orientation) {
    if (!IsFacing(orientation) || (!m_bCellMode && !m_bItemMode)) return;
    if (!DirectionEnabled(orientation)) return;
    if (m_bCellMode) {
        // From now on SelectItem keeps this direction for other items, until a cell is clicked or
        // the mode ends.
        m_bDirectionChosen = true;
        SetHint(kHintCellModeItem);
    } else {
        SetHint(kHintTurned);
    }
    m_nOrientation = orientation;
    // The targets depend on the direction, so they are worked out again.
    if (m_bItemMode) MarkTargets();
}

void CLayoutEditor::StepCategory(int delta) {
    // A step past either end wraps to the other. Cell mode is not ended, so a chosen cell can be
    // filled from another category, still narrowed by m_fits.
    m_nCategory += delta > 0 ? kCategoryStep : -kCategoryStep;
    if (m_nCategory > kLastLayoutCategory) m_nCategory = kFirstLayoutCategory;
    if (m_nCategory < kFirstLayoutCategory) m_nCategory = kLastLayoutCategory;
    // Leaving item mode leaves its hint about the markers too, either way.
    if (m_bItemMode) SetHint(kHintOpening);
    m_bItemMode = false;
    m_bObjectMode = false;
    ClearMarkers();
    m_nPreviewType = 0;
    FillItemList();
}

// Stock, rules and loading are all checked before the grid, the stock or the undo list is touched,
// so a false return leaves these three as they were on entry.
bool CLayoutEditor::PlaceObject(const GridPos& cell, int type, int facing) {
    const ObjectTypeEntry* entry = FindObjectType(type);
    if (entry == nullptr || entry->m_nStock <= 0 || !m_rules.Allows(type, facing, cell)) return false;
    // A newly placed tray starts without food: it is loaded as empty and keeps that in
    // m_bEmptyModel.
    const bool tray = ClassOf(type) == kFoodTrayClass;
    auto object = std::make_unique<CRoomObject>(type, cell.x, cell.y, cell.z, facing);
    if (!m_loader.LoadObject(*object, tray)) return false;
    object->m_bEmptyModel = tray;
    // Markers occupy object slots, so they are removed before the object goes in.
    ClearMarkers();
    if (ClassOf(type) == kFloorPlateClass) {
        m_grid.SetFloorAt(cell.x, cell.y, cell.z, object.release());
    } else {
        m_grid.SetObjectAt(cell.x, cell.y, cell.z, object.release());
    }
    AddStock(type, -1);
    m_undo.push_front({type, facing, cell, LayoutUndo::kPlaced});
    return true;
}

// Takes the object, or the floor when no object stands in the cell, and records what UndoOne needs
// to rebuild it. An empty cell adds no undo step.
void CLayoutEditor::TakeOut(const GridPos& cell, LayoutUndo::Kind kind) {
    CFigure* figure = m_grid.GetObjectAt(cell.x, cell.y, cell.z);
    const bool floor = figure == nullptr;
    if (floor) figure = m_grid.GetFloorAt(cell.x, cell.y, cell.z);
    if (figure == nullptr) return;
    // Copied before the removal, after which the figure must not be read.
    LayoutUndo step{figure->m_nType, figure->m_nFacing, cell, kind};
    if (const auto* object = dynamic_cast<const CRoomObject*>(figure)) {
        step.food = object->m_nFood;
        step.emptyModel = object->m_bEmptyModel;
    }
    if (floor) {
        m_grid.RemoveFloorAt(cell.x, cell.y, cell.z);
    } else {
        m_grid.RemoveObjectAt(cell.x, cell.y, cell.z);
    }
    // A thrown object is not counted back into stock, and UndoOne follows the same distinction.
    if (kind == LayoutUndo::kPutBack) AddStock(step.type, 1);
    m_undo.push_front(step);
}

void CLayoutEditor::TakeOutChosen(LayoutUndo::Kind kind, int hint) {
    const GridPos& cell = m_chosenCell;
    const CFigure* object = m_grid.GetObjectAt(cell.x, cell.y, cell.z);
    const CFigure* floor = m_grid.GetFloorAt(cell.x, cell.y, cell.z);
    if (object == nullptr && floor == nullptr) return;
    // The two floor checks apply only when no object is present, since an object would be taken
    // before the floor under it. Each refusal ends the mode without an undo step.
    if (object == nullptr && m_rules.IsLadderLanding(cell)) {
        MessageBoxId(kStrLadderStandsHere, platform::kButtonsOk | platform::kIconExclamation);
        ResetMode();
        return;
    }
    if (object == nullptr && m_rules.FloorIsLastWayIn(cell)) {
        m_strHint = std::string(kHintWayInHere);
        ResetMode();
        return;
    }
    if (object != nullptr && m_rules.ThingIsLastWayThere(cell)) {
        m_strHint = std::string(kHintWayUpHere);
        ResetMode();
        return;
    }
    const CFigure* taken = object != nullptr ? object : floor;
    const ObjectTypeEntry* entry = FindObjectType(taken->m_nType);
    // Only putting back is limited by the stock; at the maximum an object can still be thrown
    // away.
    if (kind == LayoutUndo::kPutBack && entry != nullptr && entry->m_nStock >= kMaxShopStock) {
        m_strHint = std::string(kHintStockFull);
        ResetMode();
        return;
    }
    // The name is looked up before TakeOut, while the figure is still in the grid.
    SetHint(hint, DisplayNameOf(taken));
    TakeOut(cell, kind);
    ResetMode();
}

void CLayoutEditor::PutIn() {
    if (m_bObjectMode) TakeOutChosen(LayoutUndo::kPutBack, kHintPutBack);
}

// In object mode the chosen cell's content goes; in item mode one piece of the selected type
// leaves the stock, and the grid keeps its objects.
void CLayoutEditor::Throw() {
    if (m_bObjectMode) {
        TakeOutChosen(LayoutUndo::kThrownFromGrid, kHintThrown);
        return;
    }
    if (!m_bItemMode) return;
    const int type = m_nSelectedType;
    const ObjectTypeEntry* entry = FindObjectType(type);
    if (entry == nullptr || entry->m_nStock <= 0) return;
    AddStock(type, -1);
    // No cell is involved, so direction and position are left blank; undoing this kind only raises
    // the stock.
    m_undo.push_front({type, 0, {}, LayoutUndo::kThrownFromStock});
    ResetMode();
    SetHint(kHintThrown, DisplayNameOf(type));
}

void CLayoutEditor::DoubleClickItem(int index) {
    // The index must be the one last chosen by a single click. The type is compared as well below,
    // because after a change of category the same index can hold another item.
    if (!m_bCellMode || index < 0 || index != m_nLastSelection || index >= static_cast<int>(m_items.size())) return;
    const int type = m_items[static_cast<std::size_t>(index)].type;
    if (type == m_nSelectedType && PlaceObject(m_chosenCell, type, m_nOrientation)) {
        SetHint(kHintPlaced, DisplayNameOf(type));
    } else {
        SetHint(kHintNothingFits);
    }
    ResetMode();
}

// Leaves an active mode first; only at rest does it undo a step, one per call.
void CLayoutEditor::Cancel() {
    if (m_bItemMode) {
        ResetMode();
    } else if (m_bCellMode || m_bObjectMode) {
        SetHint(kHintCancelled);
        ResetMode();
    } else if (!m_undo.empty() && UndoOne()) {
        m_strHint = std::string(kHintUndone);
    }
}

// Reverses the newest step, so the cell is normally still as that step left it. An empty list
// counts as success.
bool CLayoutEditor::UndoOne() {
    if (m_undo.empty()) return true;
    const LayoutUndo step = m_undo.front();
    const GridPos& p = step.pos;
    const bool floor = ClassOf(step.type) == kFloorPlateClass;
    switch (step.kind) {
        case LayoutUndo::kPlaced:
            if (floor) {
                m_grid.RemoveFloorAt(p.x, p.y, p.z);
            } else {
                m_grid.RemoveObjectAt(p.x, p.y, p.z);
            }
            AddStock(step.type, 1);
            break;
        case LayoutUndo::kThrownFromGrid:
        case LayoutUndo::kPutBack: {
            auto object = std::make_unique<CRoomObject>(step.type, p.x, p.y, p.z, step.facing);
            // The saved food and model flag go in before IsEmpty and the loader look at the
            // object, so a tray comes back as it was.
            object->m_nFood = step.food;
            object->m_bEmptyModel = step.emptyModel;
            const bool emptyTray = ClassOf(step.type) == kFoodTrayClass && object->IsEmpty();
            // A step that cannot be undone stays on the list, the grid as it is.
            if (!m_loader.LoadObject(*object, emptyTray)) return false;
            if (floor) {
                m_grid.RemoveFloorAt(p.x, p.y, p.z);
                m_grid.SetFloorAt(p.x, p.y, p.z, object.release());
            } else {
                m_grid.RemoveObjectAt(p.x, p.y, p.z);
                m_grid.SetObjectAt(p.x, p.y, p.z, object.release());
            }
            // Bringing back a thrown object costs no stock, because throwing it gave none.
            if (step.kind == LayoutUndo::kPutBack) AddStock(step.type, -1);
            break;
        }
        case LayoutUndo::kThrownFromStock:
            AddStock(step.type, 1);
            break;
    }
    m_undo.pop_front();
    ResetMode();
    return true;
}

// Ends the undo history, so a later visit cannot reverse this one's steps. The mode flags are left
// for Open to set.
void CLayoutEditor::Close() {
    m_undo.clear();
    ClearMarkers();
    ClearCellMarkers();
}

// The caller takes ownership of the marker; null when its files do not load, and then the cell
// simply stays unmarked.
CRoomObject* CLayoutEditor::MakeMarker(const GridPos& cell) {
    auto marker = std::make_unique<CRoomObject>(kMarkerType, cell.x, cell.y, cell.z, 0);
    if (!m_loader.LoadMarker(*marker, CellNumber(cell))) return nullptr;
    return marker.release();
}

void CLayoutEditor::ShowMarker(const GridPos& cell) {
    // Target markers share the slot with real objects and must not replace one.
    if (m_grid.GetObjectAt(cell.x, cell.y, cell.z) != nullptr) return;
    if (CRoomObject* marker = MakeMarker(cell)) m_grid.SetObjectAt(cell.x, cell.y, cell.z, marker);
}

void CLayoutEditor::ShowCellMarker(const GridPos& cell) {
    // A newly marked cell can allow other directions, so the earlier choice no longer holds.
    m_bDirectionChosen = false;
    m_grid.RemoveMarkerAt(cell.x, cell.y, cell.z);
    if (CRoomObject* marker = MakeMarker(cell)) m_grid.SetMarkerAt(cell.x, cell.y, cell.z, marker);
}

void CLayoutEditor::ClearMarkers() {
    ForEachCell([this](int x, int y, int z) {
        const CFigure* object = m_grid.GetObjectAt(x, y, z);
        // Real objects use the same slots, so the type decides what is removed.
        if (object != nullptr && object->m_nType == kMarkerType) m_grid.RemoveObjectAt(x, y, z);
    });
}

// Cell markers have a slot of their own, so no type check is needed and objects stay untouched.
void CLayoutEditor::ClearCellMarkers() {
    ForEachCell([this](int x, int y, int z) { m_grid.RemoveMarkerAt(x, y, z); });
}
