#include "pet/room.h"

#include "engine/motion.h"
#include "pet/grid_queries.h"
#include "pet/hamster_brain.h"
#include "pet/hamster_figure.h"
#include "pet/room_globals.h"
#include "pet/room_navigator.h"
#include "pet/room_object.h"
#include "pet/ui_hooks.h"

namespace {

// Every action is played in whole multiples of this many frames, so that two
// hamsters that meet stay in step.
constexpr int kActionBeat = 39;
// A motion that ended this short was a transition into the brain's action,
// which now plays.
constexpr int kShortMotion = 11;

int FrameCount(const CFigure& figure) {
  const CMotion* motion = figure.GetMotion();
  return motion != nullptr ? motion->GetFrameCount() : 0;
}

// A finished climb puts the hamster one level up, and the cell ahead with it.
// The top of a ladder has no floor of its own: the hamster stands there only
// until it steps off onto the landing. Above the top level there is nothing.
void FinishClimb(CHamsterBrain& brain, GridPos& ahead) {
  if (!ActionStartsWith(brain.m_szAction, "h-u") || brain.m_pos.z + 1 >= kGridSide) return;
  ++brain.m_pos.z;
  ++ahead.z;
}

bool IsMeetAction(const std::string& name) { return ActionStartsWith(name, "h-in"); }

// The actions that make their hamster the one who leads a meeting.
bool IsLeadingMeetAction(const std::string& name) { return name == "h-in1" || name == "h-in5" || name == "h-in6"; }

int LastDigit(const std::string& name) {
  return name.empty() || name.back() < '0' || name.back() > '9' ? -1 : name.back() - '0';
}

// The pair table of a meeting its hamster leads; a character from an
// imported record outside 1..10 has no table of its own.
int PairModeOf(const CHamsterFigure& leader) {
  const int character = leader.GetRecord().GetCharacter();
  return character >= 1 && character <= kPairModes ? character : kDefaultPairMode;
}

// A hamster going down the ladder ahead steps off it at its foot, into the
// cell past the ladder's own: the ladder fills that one. The partner standing
// there, or climbing that ladder, bars the way.
bool ApplyDescent(CHamsterBrain& brain, const std::string& name, int stay) {
  const GridPos foot = CRoomNavigator::FootOfWayDown(brain.m_pos, brain.m_nFacing);
  if (brain.IsPartnerOnWayDown()) return false;
  // The name takes the hamster one level below the cell it is given.
  return brain.ApplyMotionName(name, foot.x, foot.y, foot.z + 1, stay);
}

// Moves and turns the hamster by the chosen name; a move it cannot make
// becomes the idle action of its facing, so that the motion played is the
// one it is in.
void ApplyOrIdle(CHamsterBrain& brain, std::string& name, const GridPos& ahead, int& stay) {
  const bool descends = ActionStartsWith(name, "h-d");
  if (descends ? ApplyDescent(brain, name, stay) : brain.ApplyMotionName(name, ahead.x, ahead.y, ahead.z, stay)) {
    return;
  }
  brain.IdleMotionName(name, stay);
  brain.ApplyMotionName(name, ahead.x, ahead.y, ahead.z, stay);
}

constexpr int kPlayClass = 800;
constexpr int kBottleClass = 900;
constexpr int kWcClass = 1100;
constexpr int kWheelVariant = 1;
constexpr int kSwingVariant = 2;
constexpr std::string_view kRunPrefix = "p-spin";
constexpr std::string_view kSwayPrefix = "p-sway";

// The wheel or swing in the cell; nullptr for anything else.
const CFigure* PlayThingAt(const CCellGrid& grid, const GridPos& cell) {
  const CFigure* thing = grid.GetObjectAt(cell.x, cell.y, cell.z);
  if (thing == nullptr || thing->m_nType / 100 * 100 != kPlayClass) return nullptr;
  const int variant = thing->m_nType % 100;
  return variant == kWheelVariant || variant == kSwingVariant ? thing : nullptr;
}

int PlayVariantAt(const CCellGrid& grid, const GridPos& cell) {
  const CFigure* thing = PlayThingAt(grid, cell);
  return thing != nullptr ? thing->m_nType % 100 : 0;
}

bool IsPlayName(const std::string& name) {
  return ActionStartsWith(name, kRunPrefix) || ActionStartsWith(name, kSwayPrefix);
}

// The brain knows only that it plays on a play thing: a wheel is for running
// in and a swing for swaying on, so the thing in its cell picks which.
void FitPlayToThing(std::string& name, const CCellGrid& grid, const GridPos& cell) {
  if (!IsPlayName(name)) return;
  const bool runs = ActionStartsWith(name, kRunPrefix);
  const int variant = PlayVariantAt(grid, cell);
  if (runs && variant == kSwingVariant) name = std::string(kSwayPrefix) + name.substr(kRunPrefix.size());
  if (!runs && variant == kWheelVariant) name = std::string(kRunPrefix) + name.substr(kSwayPrefix.size());
}

// Where a hamster was and what it had been doing when its decision began.
struct DecisionStart {
  std::string action;
  GridPos pos;
  int facing;
};

DecisionStart StartOf(const CHamsterBrain& brain) { return {brain.m_szAction, brain.m_pos, brain.m_nFacing}; }

std::string NameForFacing(std::string_view prefix, int facing) {
  return std::string(prefix) + "-" + std::to_string(CRoomNavigator::Opposite(facing));
}

// Inside a wheel or under a swing there is room for playing only, along the
// thing between its open sides: the band, the posts or the seat would pass
// through a hamster standing, grooming or turning there. A hamster that stays
// in such a cell plays there, facing the way it came in; once it has played, a
// choice to do anything else takes it out ahead through the open side, or,
// where that way is shut, turns it about for a run the other way, out of
// which it can leave.
void KeepToPlayInPlayThing(CHamsterBrain& brain, std::string& name, const DecisionStart& start,
                           const CCellGrid& grid) {
  const CFigure* thing = PlayThingAt(grid, start.pos);
  if (thing == nullptr || !(brain.m_pos == start.pos) || !IsFacing(thing->m_nFacing)) return;
  const auto alongThing = [thing](int facing) {
    return facing == thing->m_nFacing || facing == CRoomNavigator::Opposite(thing->m_nFacing);
  };
  if (IsPlayName(name) && alongThing(FacingAfterAction(name))) return;
  int facing = alongThing(start.facing) ? start.facing : thing->m_nFacing;
  brain.m_nFacing = facing;
  if (IsPlayName(start.action) && !IsPlayName(name)) {
    const GridPos ahead = CRoomNavigator::NeighbourPos(start.pos, facing);
    std::string walkOut = NameForFacing("walk", facing);
    if (brain.ApplyMotionName(walkOut, ahead.x, ahead.y, ahead.z, 0)) {
      name = std::move(walkOut);
      return;
    }
    facing = CRoomNavigator::Opposite(facing);
  }
  brain.m_nFacing = facing;
  name = NameForFacing(thing->m_nType % 100 == kWheelVariant ? kRunPrefix : kSwayPrefix, facing);
}

// A ladder fills its cell from the floor up to the landing: a hamster
// standing, grooming or turning there would have the rungs through its body.
// One in a ladder's cell goes on up or, having chosen to walk, steps back out
// by the foot, the one side the ladder opens on; where the partner holds the
// landing, the ladder's top or the foot, it takes the other way, and only
// with both shut does it wait there.
void KeepToClimbOrLeaveLadder(CHamsterBrain& brain, std::string& name, const std::string& chosen,
                              const DecisionStart& start, const CCellGrid& grid) {
  const CFigure* ladder = grid.GetObjectAt(start.pos.x, start.pos.y, start.pos.z);
  if (ladder == nullptr || ladder->m_nType / 100 * 100 != kLadderClass || !IsFacing(ladder->m_nFacing) ||
      !(brain.m_pos == start.pos)) {
    return;
  }
  const int up = ladder->m_nFacing;
  if (ActionStartsWith(name, "h-u") && FacingAfterAction(name) == up) return;
  const auto climb = [&] {
    const GridPos top{start.pos.x, start.pos.y, start.pos.z + 1};
    if (!InGrid(top) || brain.IsTakenByPartner(top) || brain.IsTakenByPartner(CRoomNavigator::UpPos(start.pos, up))) {
      return false;
    }
    brain.m_nFacing = up;
    name = NameForFacing("h-up", up);
    return true;
  };
  const auto stepOut = [&] {
    const int down = CRoomNavigator::Opposite(up);
    const GridPos foot = CRoomNavigator::NeighbourPos(start.pos, down);
    std::string walk = NameForFacing("walk", down);
    if (!brain.ApplyMotionName(walk, foot.x, foot.y, foot.z, 0)) return false;
    name = std::move(walk);
    return true;
  };
  if (ActionStartsWith(chosen, "walk")) {
    if (!stepOut()) climb();
  } else if (!climb()) {
    stepOut();
  }
}

// What the thing in the hamster's cell leaves room for, the brain having
// chosen `chosen`, which became `name` once moved or turned into idling.
void KeepToWhatItsCellAllows(CHamsterBrain& brain, std::string& name, const std::string& chosen,
                             const DecisionStart& start, const CCellGrid& grid) {
  KeepToPlayInPlayThing(brain, name, start, grid);
  KeepToClimbOrLeaveLadder(brain, name, chosen, start, grid);
}

}  // namespace

void CRoom::StartAction(CHamsterFigure& hamster, const std::string& action) {
  CHamsterBrain& brain = *hamster.GetBrain();
  brain.m_szAction = action;
  const int length = CHamsterFigure::GetActionLength(action);
  if (length % kActionBeat == 0) {
    hamster.LoadAction(brain.m_pos, action);
  } else {
    hamster.make_change(action, kActionBeat - length % kActionBeat);
  }
}

void CRoom::NextMotion(CHamsterFigure* hamster) {
  if (hamster == nullptr || hamster->GetBrain() == nullptr) return;
  if (!m_bPairBusy) m_nPairMode = kDefaultPairMode;
  const int endedLength = FrameCount(*hamster);
  CHamsterFigure* partner = GetPartner(hamster);
  if (partner == nullptr || partner == hamster || partner->GetBrain() == nullptr) {
    DecideAlone(*hamster, endedLength, true);
  } else if (partner->m_nFrame < FrameCount(*partner) - g_nSpeed) {
    DecideAlone(*hamster, endedLength, false);
  } else {
    DecideTogether(*hamster, *partner, endedLength);
  }
}

void CRoom::DecideAlone(CHamsterFigure& hamster, int endedLength, bool alone) {
  CHamsterBrain& brain = *hamster.GetBrain();
  brain.SetMeetFlag(0);
  GridPos ahead = CRoomNavigator::NeighbourPos(brain.m_pos, brain.m_nFacing);
  if (endedLength < kShortMotion) {
    hamster.LoadAction(brain.m_pos, brain.m_szAction);
    return;
  }
  FinishClimb(brain, ahead);
  // An eating motion that ends while the partner is still moving takes no food.
  if (alone) ApplyEating(brain.m_szAction, brain.m_pos);
  const DecisionStart start = StartOf(brain);
  std::string name;
  int stay = 1;
  brain.Think(name, stay);
  // Nobody to meet.
  if (IsMeetAction(name)) brain.IdleMotionName(name, stay);
  const std::string chosen = name;
  ApplyOrIdle(brain, name, ahead, stay);
  KeepToWhatItsCellAllows(brain, name, chosen, start, *m_pGrid);
  FitPlayToThing(name, *m_pGrid, brain.m_pos);
  StartAction(hamster, name);
  if (alone && m_bReturnPending) CompleteReturn();
  hamster.PlayActionSound(brain.m_szAction);
}

void CRoom::DecideTogether(CHamsterFigure& hamster, CHamsterFigure& partner, int endedLength) {
  CHamsterBrain& brain = *hamster.GetBrain();
  CHamsterBrain& partnerBrain = *partner.GetBrain();
  brain.SetMeetFlag(0);
  GridPos ahead = CRoomNavigator::NeighbourPos(brain.m_pos, brain.m_nFacing);
  partner.m_nFrame = 0;
  partnerBrain.SetMeetFlag(0);
  GridPos partnerAhead = CRoomNavigator::NeighbourPos(partnerBrain.m_pos, partnerBrain.m_nFacing);
  if (ahead == partnerAhead) {
    brain.SetMeetFlag(1);
    partnerBrain.SetMeetFlag(1);
  }
  std::string name;
  std::string partnerName;
  int stay = 1;
  int partnerStay = 1;
  DecisionStart start = StartOf(brain);
  DecisionStart partnerStart = StartOf(partnerBrain);
  if (m_bPairBusy) {
    // The leader decides for both.
    const bool goesOn = brain.m_nPairRole == kPairRoleInitiator
                            ? brain.ThinkPair(name, partnerName, m_nPairMode)
                            : partnerBrain.ThinkPair(partnerName, name, m_nPairMode);
    if (!goesOn) m_bPairBusy = false;
  } else {
    if (endedLength < kShortMotion && FrameCount(partner) < kShortMotion) {
      hamster.LoadAction(brain.m_pos, brain.m_szAction);
      partner.LoadAction(partnerBrain.m_pos, partnerBrain.m_szAction);
      return;
    }
    FinishClimb(brain, ahead);
    FinishClimb(partnerBrain, partnerAhead);
    start = StartOf(brain);
    partnerStart = StartOf(partnerBrain);
    ApplyEating(partnerBrain.m_szAction, partnerBrain.m_pos);
    ApplyEating(brain.m_szAction, brain.m_pos);
    brain.Think(name, stay);
    partnerBrain.Think(partnerName, partnerStay);
    ApplyMeetingRules(hamster, partner, ahead, partnerAhead, name, partnerName, stay, partnerStay);
  }

  if (m_bPairStarted) {
    // Both step into the cell they face together.
    brain.m_pos = ahead;
    partnerBrain.m_pos = partnerAhead;
    m_bPairStarted = false;
  } else if (!m_bPairBusy) {
    const std::string chosen = name;
    const std::string partnerChosen = partnerName;
    ApplyOrIdle(brain, name, ahead, stay);
    ApplyOrIdle(partnerBrain, partnerName, partnerAhead, partnerStay);
    KeepToWhatItsCellAllows(brain, name, chosen, start, *m_pGrid);
    KeepToWhatItsCellAllows(partnerBrain, partnerName, partnerChosen, partnerStart, *m_pGrid);
    FitPlayToThing(name, *m_pGrid, brain.m_pos);
    FitPlayToThing(partnerName, *m_pGrid, partnerBrain.m_pos);
  }
  StartAction(hamster, name);
  StartAction(partner, partnerName);
  hamster.PlayActionSound(brain.m_szAction);
  partner.PlayActionSound(partnerBrain.m_szAction);
}

void CRoom::ApplyMeetingRules(CHamsterFigure& hamster, CHamsterFigure& partner, const GridPos& ahead,
                              const GridPos& partnerAhead, std::string& name, std::string& partnerName,
                              int& stay, int& partnerStay) {
  CHamsterBrain& brain = *hamster.GetBrain();
  CHamsterBrain& partnerBrain = *partner.GetBrain();
  const bool meets = IsMeetAction(name);
  const bool partnerMeets = IsMeetAction(partnerName);
  // A meeting needs a cell both face that they can stand on, with nothing
  // in it: two hamsters do not fit in a wheel, a house or beside a tray.
  // Each steps out of its own cell's thing by its open side and stands at
  // the meeting cell's edge, its back in the front half of the cell it came
  // from, where a tray or the sand bath's tub may lie and a bottle stands
  // behind, but no wheel, swing or house.
  const auto roomBehind = [this](const GridPos& cell) {
    const CFigure* thing = m_pGrid->GetObjectAt(cell.x, cell.y, cell.z);
    if (thing == nullptr) return true;
    const int thingClass = thing->m_nType / 100 * 100;
    return thingClass == kFoodTrayClass || thingClass == kBottleClass || thingClass == kWcClass;
  };
  const bool sharedCell = ahead == partnerAhead && brain.CanStandAt(ahead) &&
                          m_pGrid->GetObjectAt(ahead.x, ahead.y, ahead.z) == nullptr &&
                          roomBehind(brain.m_pos) && roomBehind(partnerBrain.m_pos) &&
                          brain.m_pNavigator->CanStepBetween(brain.m_pos, ahead) &&
                          partnerBrain.m_pNavigator->CanStepBetween(partnerBrain.m_pos, partnerAhead);
  if (meets && partnerMeets && !sharedCell) {
    brain.IdleMotionName(name, stay);
    partnerBrain.IdleMotionName(partnerName, partnerStay);
  } else if (meets && !partnerMeets) {
    brain.IdleMotionName(name, stay);
  } else if (partnerMeets && !meets) {
    partnerBrain.IdleMotionName(partnerName, partnerStay);
  } else if (meets && partnerMeets) {
    m_bPairBusy = true;
    m_bPairStarted = true;
    const int d = LastDigit(name);
    const int e = LastDigit(partnerName);
    if (d == 1 && e == 6) name = "h-in2";
    if (d == 6 && e == 1) partnerName = "h-in2";
    if (d == 3 && e == 4) partnerName = "h-in5";
    if (d == 4 && e == 3) name = "h-in5";
    if (IsLeadingMeetAction(name)) {
      m_nPairMode = PairModeOf(hamster);
      brain.m_nPairRole = kPairRoleInitiator;
      partnerBrain.m_nPairRole = kPairRolePartner;
    } else if (IsLeadingMeetAction(partnerName)) {
      m_nPairMode = PairModeOf(partner);
      partnerBrain.m_nPairRole = kPairRoleInitiator;
      brain.m_nPairRole = kPairRolePartner;
    }
  }
}

void CRoom::ApplyEating(const std::string& action, const GridPos& cell) {
  if (!ActionStartsWith(action, "t-eat")) return;
  auto* tray = dynamic_cast<CRoomObject*>(m_pGrid->GetObjectAt(cell.x, cell.y, cell.z));
  if (tray != nullptr && tray->GetClass() == kFoodTrayClass && !tray->IsEmpty()) tray->DecrementFood();
}

void CRoom::PlaceHamstersAtStart() {
  for (auto& hamster : m_pSlots) {
    if (hamster && hamster->GetBrain() != nullptr) hamster->GetBrain()->PlaceAtStart();
  }
}

void CRoom::CompleteReturn() {
  m_bReturnPending = false;
  if (!g_pWalkingHamster) return;
  CHamsterFigure* returning = g_pWalkingHamster.get();
  // A room without a scene holds its hamsters without model or brain; its
  // next scene loads them, the returned one with the others.
  if (!m_bSceneLoaded) {
    returning->DetachBrain();
    returning->CFigure::Reset();
  }
  // Its slot has been kept free; should it be taken after all, any free slot
  // will do, and a full room leaves the hamster out for the next return.
  if (!AddHamster(g_pWalkingHamster, returning->GetRecord().GetSlot()) && !AddHamster(g_pWalkingHamster, -1)) {
    return;
  }
  if (CHamsterBrain* brain = returning->GetBrain()) {
    brain->PlaceAtStart();
    returning->m_nFrame = 0;
    returning->LoadAction(brain->m_pos, brain->m_szAction);
    returning->PlayActionSound(brain->m_szAction);
  }
  g_nWalkingCage = -1;
  g_nWalkingSlot = -1;
  NotifyHamsterReturned(m_nCage, returning->GetRecord().GetSlot());
}
