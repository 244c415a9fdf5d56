#include "game/rules/layout_scene.h"

#include "engine/transform.h"
#include "pet/cell_grid.h"
#include "pet/figure.h"
#include "pet/preview_room.h"
#include "pet/room_globals.h"
#include "pet/room_picture.h"

namespace {

constexpr float kCameraScale = 0.155f;
constexpr int kDepthBuckets = 10000;
constexpr float kNearDepth = 100.0f;
constexpr float kFarDepth = 3500.0f;
constexpr int kScreenOffsetX = 230;
constexpr int kScreenOffsetY = 243;

void AddFigure(CPrimitiveList& list, CCamera& camera, CFigure* figure) {
    if (figure == nullptr) return;
    figure->SetFrame(0);
    if (CModel* model = figure->GetModel()) list.AddModel(*model, camera, figure->GetTexture());
}

}  // namespace

GridPos GridCellOfPick(const CubeCell& pick) { return {pick.y, 2 - pick.x, pick.z}; }

bool CLayoutScene::Init() {
    if (!m_picture.Create(kRoomWidth, kRoomHeight, kRoomKeyColour)) return false;
    m_rasterizer.SetMode(CRasterizer::kMode16);
    m_rasterizer.SetClip(0, kRoomHeight, 0, kRoomWidth);
    m_rasterizer.SetTarget(m_picture.Pixels(), kRoomWidth);
    m_rasterizer.SetKeyTexel(kRoomKeyColour);
    m_camera.SetOrthographic(kCameraScale);
    m_camera.SetLocal(LookAt(g_RoomEye, g_RoomTarget, 0.0f));
    m_list.SetDepthBuckets(kDepthBuckets, kNearDepth, kFarDepth);
    m_list.SetScreenOffset(kScreenOffsetX, kScreenOffsetY);
    m_list.SetDrawAllKeyed(true);
    return true;
}

void CLayoutScene::Flush() {
    if (m_list.UsedBytes() == 0) return;
    m_list.Draw(m_rasterizer);
    m_list.Clear();
}

void CLayoutScene::Render(CCellGrid* grid) {
    if (!IsReady()) return;
    m_picture.Fill(kRoomKeyColour);
    m_list.Clear();
    if (grid == nullptr) return;
    // Each level over the one below; on a level its plates first.
    for (int z = 0; z < kGridSide; ++z) {
        if (z > 0) {
            for (int x = 0; x < kGridSide; ++x) {
                for (int y = 0; y < kGridSide; ++y) AddFigure(m_list, m_camera, grid->GetFloorAt(x, y, z));
            }
            Flush();
        }
        for (int x = 0; x < kGridSide; ++x) {
            for (int y = 0; y < kGridSide; ++y) {
                AddFigure(m_list, m_camera, grid->GetMarkerAt(x, y, z));
                AddFigure(m_list, m_camera, grid->GetObjectAt(x, y, z));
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
    ComposePreview(m_picture, background, out);
}
