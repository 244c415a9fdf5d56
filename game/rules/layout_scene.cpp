/*
 * Draws a cage's plates, markers and objects into an off-screen picture filled with a key colour,
 * then lays that picture over a background. Init has to create the picture first: until then
 * Render does nothing and Compose returns the plain background. Figures collect in one primitive
 * list, which Flush draws and empties after each layer, so a later layer covers an earlier one.
 */
#include "game/rules/layout_scene.h"

#include "engine/transform.h"
#include "pet/cell_grid.h"
#include "pet/figure.h"
#include "pet/preview_room.h"
#include "pet/room_globals.h"
#include "pet/room_picture.h"

namespace {

// Far enough for the whole furnished cube.
constexpr float kFarDepth = 3500.0f;

void AddFigure(CPrimitiveList& list, CCamera& camera, CFigure* figure) {
    if (figure == nullptr) return;
    figure->SetFrame(0);
    if (CModel* model = figure->GetModel()) list.AddModel(*model, camera, figure->GetTexture());
}

}  // namespace

// Picker cell (2, 1, z) becomes grid cell (1, 0, z); the level is kept.
GridPos GridCellOfPick(const CubeCell& pick) { return {pick.y, 2 - pick.x, pick.z}; }

bool CLayoutScene::Init() { return m_view.Init(kFarDepth); }

void CLayoutScene::Flush() {
    if (m_view.list.UsedBytes() == 0) return;
    m_view.list.Draw(m_view.rasterizer);
    m_view.list.Clear();
}

void CLayoutScene::Render(CCellGrid* grid) {
    if (!IsReady()) return;
    m_view.picture.Fill(kRoomKeyColour);
    m_view.list.Clear();
    if (grid == nullptr) return;
    // Each level over the one below; on a level its plates first.
    for (int z = 0; z < kGridSide; ++z) {
        // Plates are drawn from level 1 up only. Their own flush puts them under everything
        // standing on that level.
        if (z > 0) {
            for (int x = 0; x < kGridSide; ++x) {
                for (int y = 0; y < kGridSide; ++y) AddFigure(m_view.list, m_view.camera, grid->GetFloorAt(x, y, z));
            }
            Flush();
        }
        for (int x = 0; x < kGridSide; ++x) {
            for (int y = 0; y < kGridSide; ++y) {
                AddFigure(m_view.list, m_view.camera, grid->GetMarkerAt(x, y, z));
                AddFigure(m_view.list, m_view.camera, grid->GetObjectAt(x, y, z));
            }
        }
        Flush();
    }
}

void CLayoutScene::Compose(const platform::Picture16& background, platform::Picture16& out) const {
    if (!IsReady()) {
        out = background;
        return;
    }
    ComposePreview(m_view.picture, background, out);
}
