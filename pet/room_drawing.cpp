#include "pet/room.h"

#include "engine/model.h"
#include "pet/figure.h"
#include "pet/house_walls.h"
#include "pet/room_globals.h"
#include "pet/shelf_cover.h"

void CRoom::SetDrawing(bool drawing) {
  m_bDrawing = drawing;
  m_bWholeRedraw = true;
}

void CRoom::BeginDrawing() {
  for (CPrimitiveList& list : m_passes) list.Clear();
  m_nPass = 0;
}

void CRoom::SetPass(int z, Layer layer) { m_nPass = 3 * z + static_cast<int>(layer); }

void CRoom::DrawFigure(CFigure& figure, int frame, bool alwaysAgain, CFigure* house, int shelfLevel) {
  if (!m_bDrawing) return;
  figure.SetFrame(frame);
  CModel* model = figure.GetModel();
  if (model == nullptr) return;
  m_hiddenPolygons.clear();
  if (house != nullptr && house->GetModel() != nullptr) {
    FindPolygonsInsideHouse(*model, *house->GetModel(), m_hiddenPolygons);
  }
  if (shelfLevel >= 0 && shelfLevel < kGridSide) {
    std::vector<CModel*> plates;
    for (int x = 0; x < kGridSide; ++x) {
      for (int y = 0; y < kGridSide; ++y) {
        if (CFigure* plate = m_pGrid->GetFloorAt(x, y, shelfLevel)) plates.push_back(plate->GetModel());
      }
    }
    HidePolygonsBehindPlates(*model, plates, Normalized(g_RoomEye - g_RoomTarget), m_hiddenPolygons);
  }
  CPrimitiveList& list = m_passes[m_nPass];
  list.ResetBounds();
  list.TakeDigest();
  // A figure whose coat may change in place is drawn anew every tick anyway,
  // as is one partly hidden in a house; the others are projected again only
  // when they moved.
  if (alwaysAgain || m_bAlwaysWhole || !m_hiddenPolygons.empty()) {
    list.AddModel(*model, m_camera, figure.GetTexture(), m_hiddenPolygons);
  } else {
    list.AddModel(*model, m_camera, figure.GetTexture(), figure.PoseMemo());
  }
  DrawnFigure drawn{&figure, m_nPass, {}, list.TakeDigest(), alwaysAgain};
  int left = 0, top = 0, right = 0, bottom = 0;
  if (list.GetBounds(left, top, right, bottom) && m_picture.IsCreated()) {
    // A pixel more each way for the rasterizer's rounding.
    const PictureArea whole = WholePicture(m_picture);
    drawn.area = {std::max(left - 1, 0), std::max(top - 1, 0), std::min(right + 2, whole.right),
                  std::min(bottom + 2, whole.bottom)};
    if (drawn.area.IsEmpty()) drawn.area = {};
  }
  m_drawnFigures.Add(drawn);
}

void CRoom::DrawChanges() {
  m_changedAreas.clear();
  if (!m_picture.IsCreated()) return;
  // What no digest of polygons tells: figures set into the grid or taken out
  // of it (a new one may live where an old one did), and coats blackened.
  const bool whole = m_bAlwaysWhole || m_bWholeRedraw || m_pGrid->Changes() != m_nGridChanges ||
                     g_bHiddenDisplay != m_bHiddenDrawn;
  m_drawnFigures.TakeChangedAreas(m_changedAreas);
  if (whole) m_changedAreas.assign(1, WholePicture(m_picture));
  m_bWholeRedraw = false;
  m_nGridChanges = m_pGrid->Changes();
  m_bHiddenDrawn = g_bHiddenDisplay;
  for (const PictureArea& area : m_changedAreas) DrawArea(area);
  m_rasterizer.SetClip(0, m_picture.Height(), 0, m_picture.Width());
  // The half-size copy is kept only while the small window shows it.
  if (g_bBigFrame) {
    m_bHalfStale = true;
  } else if (m_bHalfStale) {
    MakeHalfSizeCopy(m_picture, m_half);
    m_bHalfStale = false;
  } else {
    for (const PictureArea& area : m_changedAreas) MakeHalfSizeCopy(m_picture, m_half, area);
  }
}

// Everything drawn again within the area, clipped to it: the rasterizer
// writes there exactly what a whole redraw writes.
void CRoom::DrawArea(const PictureArea& area) {
  FillArea(m_picture, area, kRoomKeyColour);
  m_rasterizer.SetClip(area.top, area.bottom, area.left, area.right);
  for (const CPrimitiveList& list : m_passes) {
    if (area == WholePicture(m_picture)) {
      list.Draw(m_rasterizer);
    } else {
      list.Draw(m_rasterizer, area.left, area.top, area.right, area.bottom);
    }
  }
  if (m_back.IsCreated() && m_back.Width() == m_picture.Width() && m_back.Height() == m_picture.Height()) {
    ComposeWithBackground(m_picture, m_back, area);
  }
}
