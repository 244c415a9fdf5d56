#include "pet/room.h"

#include <algorithm>

#include "engine/model.h"
#include "engine/motion.h"
#include "engine/texture.h"
#include "pet/grid_queries.h"
#include "pet/hamster_brain.h"
#include "pet/hamster_figure.h"
#include "pet/house_walls.h"
#include "pet/motion_cache.h"
#include "pet/object_catalogue.h"
#include "pet/room_globals.h"
#include "pet/room_navigator.h"
#include "pet/room_object.h"

namespace {

constexpr int kPlayClass = 800;
constexpr float kPlayStartAngle = 1.57f;
// A hamster going down a ladder is drawn with the level it leaves for the
// first frames of its motion.
constexpr int kDescentFrames = 30;
// A climber is drawn with the level it reaches for the last frames of its
// climb: by then it is up at the shelf's edge, and the shelf's plate, painted
// over everything below it, would cut it in two.
constexpr int kClimbTopFrames = 30;

// The hidden display: bands of black over the coat, kept until it is loaded
// again.
void BlackenInBands(CTexture* texture) {
  if (texture == nullptr || texture->Texels16() == nullptr) return;
  constexpr std::size_t kBandStep = 800;
  constexpr std::size_t kBandTexels = 390;
  const std::size_t texels = static_cast<std::size_t>(texture->Width()) * static_cast<std::size_t>(texture->Height());
  for (std::size_t i = 0; i + kBandStep < texels; i += kBandStep) {
    std::fill_n(texture->Texels16() + i, kBandTexels, 0);
  }
}

int MotionLength(const CFigure& figure) {
  const CMotion* motion = figure.GetMotion();
  return motion != nullptr ? motion->GetFrameCount() : 0;
}

// The brain of a hamster going down already holds the lower cell.
bool IsGoingDown(const CHamsterFigure& hamster, const CHamsterBrain& brain) {
  return ActionStartsWith(brain.m_szAction, "h-d") && hamster.m_nFrame < kDescentFrames;
}

// A climb puts the hamster on the level above when its motion ends.
bool IsNearingTheTop(const CHamsterFigure& hamster, const CHamsterBrain& brain) {
  const int length = MotionLength(hamster);
  return ActionStartsWith(brain.m_szAction, "h-u") && hamster.m_nFrame >= length - kClimbTopFrames &&
         hamster.m_nFrame < length;
}

// The level whose pass draws the hamster.
int DrawnLevel(const CHamsterFigure& hamster, const CHamsterBrain& brain) {
  const bool upper = IsGoingDown(hamster, brain) || IsNearingTheTop(hamster, brain);
  return std::min(brain.m_pos.z + (upper ? 1 : 0), kGridSide - 1);
}

// In a house and not on its way in through the door: one walking in has its
// cell already but is still outside.
bool IsInsideAHouse(const CCellGrid& grid, const CHamsterBrain& brain) {
  return IsClosedHouse(grid.GetObjectAt(brain.m_pos.x, brain.m_pos.y, brain.m_pos.z)) &&
         !ActionStartsWith(brain.m_szAction, "walk");
}

// The house a hamster walks into or out of: the walk starts in the cell
// behind it and ends in its own.
CFigure* HouseWalkedThrough(const CCellGrid& grid, const CHamsterBrain& brain) {
  if (!ActionStartsWith(brain.m_szAction, "walk")) return nullptr;
  CFigure* own = grid.GetObjectAt(brain.m_pos.x, brain.m_pos.y, brain.m_pos.z);
  if (IsClosedHouse(own)) return own;
  const GridPos behind = CRoomNavigator::NeighbourPos(brain.m_pos, CRoomNavigator::Opposite(brain.m_nFacing));
  if (!InGrid(behind)) return nullptr;
  CFigure* left = grid.GetObjectAt(behind.x, behind.y, behind.z);
  return IsClosedHouse(left) ? left : nullptr;
}

bool IsPlayAction(const std::string& action) {
  return ActionStartsWith(action, "p-spin") || ActionStartsWith(action, "p-sway");
}

}  // namespace

void CRoom::Step() {
  if (!m_bSceneLoaded) return;
  if (m_bReturnPending && m_nHamsters == 0) CompleteReturn();
  if (m_bRedraw && m_nHamsters > 0) {
    for (auto& hamster : m_pSlots) {
      CHamsterBrain* brain = hamster ? hamster->GetBrain() : nullptr;
      if (brain == nullptr) continue;
      hamster->m_nFrame = 0;
      hamster->LoadAction(brain->m_pos, brain->m_szAction);
      hamster->PlayActionSound(brain->m_szAction);
    }
    m_bRedraw = false;
  }
  BeginDrawing();
  // A hamster whose level changes in this tick is stepped once.
  HamsterTickState states[kRoomSlots];
  for (int z = 0; z < kGridSide; ++z) {
    if (z > 0 && m_bDrawing) {
      SetPass(z, Layer::kFloorPlates);
      for (int x = 0; x < kGridSide; ++x) {
        for (int y = 0; y < kGridSide; ++y) {
          if (CFigure* floor = m_pGrid->GetFloorAt(x, y, z)) DrawFigure(*floor, 0);
        }
      }
    }
    SetPass(z, Layer::kFigures);
    StepObjects(z);
    StepHamsters(z, states);
  }
  if (m_bDrawing) DrawChanges();
}

void CRoom::StepObjects(int z) {
  for (int x = 0; x < kGridSide; ++x) {
    for (int y = 0; y < kGridSide; ++y) {
      CFigure* figure = m_pGrid->GetObjectAt(x, y, z);
      if (figure == nullptr) continue;
      auto* object = dynamic_cast<CRoomObject*>(figure);
      if (object == nullptr) {
        DrawFigure(*figure, 0);
        continue;
      }
      if (object->GetClass() == kFoodTrayClass && object->IsEmpty() && !object->m_bEmptyModel) {
        object->Reset();
        LoadRoomObjectAssets(*object, true);
        object->m_bEmptyModel = true;
        // Its new picture may take the old one's place in memory.
        m_bWholeRedraw = true;
      }
      if (object->GetModel() == nullptr) continue;
      if (object->GetClass() == kPlayClass) {
        StepPlayObject(*object, x, y, z);
      } else {
        DrawFigure(*object, 0);
      }
    }
  }
}

// A play thing moves with the hamster that plays on it: it takes the
// hamster's action motion when the action begins and its own motion back when
// that has played through.
void CRoom::StepPlayObject(CRoomObject& object, int x, int y, int z) {
  bool drawn = false;
  for (auto& hamster : m_pSlots) {
    CHamsterBrain* brain = hamster ? hamster->GetBrain() : nullptr;
    if (brain == nullptr || !brain->m_pos.Equals(x, y, z)) continue;
    drawn = true;
    if (!IsPlayAction(brain->m_szAction)) {
      DrawFigure(object, 0);
      continue;
    }
    if (hamster->m_nFrame <= g_nSpeed + 1) {
      object.m_nFrame = 0;
      object.SetAngle(kPlayStartAngle);
      if (const CMotion* played = GameMotions().FindAction(brain->m_szAction)) object.BindMotionFrom(*played);
      object.PlaceAtCell(x, y, z);
    }
    DrawFigure(object, object.m_nFrame);
    ++object.m_nFrame;
    if (object.GetMotion() != nullptr && object.m_nFrame == object.GetMotion()->GetFrameCount()) {
      object.LoadOwnMotion();
      object.SetAngle(FacingAngle(object.GetFacing()));
      object.PlaceAtCell(x, y, z);
    }
  }
  if (!drawn) DrawFigure(object, 0);
}

void CRoom::StepHamsters(int z, HamsterTickState (&states)[kRoomSlots]) {
  for (int slot = 0; slot < kRoomSlots; ++slot) {
    CHamsterFigure* hamster = m_pSlots[slot].get();
    CHamsterBrain* brain = hamster ? hamster->GetBrain() : nullptr;
    HamsterTickState& state = states[slot];
    if (brain == nullptr || state.drawn) continue;
    if (g_bHiddenDisplay) BlackenInBands(hamster->GetTexture());
    // A motion ends, and the next is chosen, in the pass of the hamster's own
    // level; a finished climb has then put it on the level above, where it is
    // drawn.
    if (!state.decided && brain->m_pos.z == z && !IsGoingDown(*hamster, *brain)) {
      state.decided = true;
      const int length = MotionLength(*hamster);
      if (hamster->m_nFrame >= length) {
        hamster->m_nFrame -= length;
        NextMotion(hamster);
      }
    }
    if (DrawnLevel(*hamster, *brain) != z) continue;
    state.decided = true;
    state.drawn = true;
    if (IsInsideAHouse(*m_pGrid, *brain)) SetPass(z, Layer::kInsideHouses);
    // A climber drawn with the shelf it reaches lies partly under that
    // shelf's plates.
    const int shelfLevel = z > brain->m_pos.z ? z : -1;
    DrawFigure(*hamster, hamster->m_nFrame, true, HouseWalkedThrough(*m_pGrid, *brain), shelfLevel);
    SetPass(z, Layer::kFigures);
    hamster->m_nFrame += g_nSpeed;
  }
}
