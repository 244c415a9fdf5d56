/*
 * Chooses a hamster's next action and applies its effect on record, cell and facing.
 * BuildSituation turns the surroundings, the flags and the record into numbered slots;
 * ChooseAction weighs the rows listed for the current action against them, draws one, adds its
 * deltas to the record and returns its name and stay flag. ApplyMotionName then tests the move
 * against the grid and the partner before it commits it. ChooseAction leaves m_szAction as it is,
 * so the returned name has to be stored there before the next decision looks up its rows.
 */
#include "pet/hamster_brain.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <limits>
#include <vector>

#include "pet/cell_grid.h"
#include "pet/grid_queries.h"
#include "pet/hamster_params.h"
#include "pet/hamster_record.h"
#include "pet/message_box.h"
#include "pet/room_navigator.h"
#include "pet/room_object.h"
#include "pet/weighted_pick.h"
#include "platform/core/random.h"

namespace {

constexpr int kTrayClass = 1000;

// The slots weighted by a common row, besides the character bias.
constexpr std::array<int, 50> WeightedSlots() {
  std::array<int, 50> slots{};
  std::size_t n = 0;
  slots[n++] = slot::kSelected;
  slots[n++] = slot::kWindowClicked;
  for (int i = 21; i <= 34; ++i) slots[n++] = i;
  for (int i = 37; i <= 61; ++i) slots[n++] = i;
  for (const int i : {slot::kMeeting, slot::kNoFootingAhead, slot::kWayDownAhead, slot::kNothingAhead,
                      slot::kNothingUnder}) {
    slots[n++] = i;
  }
  return slots;
}
constexpr std::array<int, 50> kWeightedSlots = WeightedSlots();

// The slot that an object class sets ahead and under; 0 for a class without one.
struct ClassSlots {
  int objectClass;
  int ahead;
  int under;
};
// The distance between the two slots is not constant: class 1000 has 31 and 42, class 700 has 32
// and 44. Both are therefore listed.
constexpr ClassSlots kClassSlots[] = {
    {800, 26, 37}, {400, 28, 39}, {500, 29, 40}, {900, 30, 41},
    {1000, 31, 42}, {700, 32, 44}, {600, 33, 45}, {1100, 34, 46},
};

const ClassSlots* SlotsOfClass(int typeCode) {
  // Integer division drops the last two digits: type 1015 gives 10 * 100 = 1000. Codes 0 to 99
  // give 0, which no entry has.
  const int objectClass = typeCode / 100 * 100;
  for (const ClassSlots& slots : kClassSlots) {
    if (slots.objectClass == objectClass) return &slots;
  }
  return nullptr;
}

// The slot of facing 1..4 in a block of four slots that starts with facing 4.
int FacingSlot(int firstSlot, int facing) { return firstSlot + facing % 4; }

}  // namespace

std::string IdleActionForFacing(int facing) {
  switch (facing) {
    case 1: return "stand-3";
    case 2: return "stand-4";
    case 3: return "stand-1";
    case 4: return "stand-2";
    default: return "stand-1";
  }
}

// Undoes IdleActionForFacing for facings 1 to 4: facing 1 gives "stand-3", and its final 3 gives
// facing 1 again. The two switches must change together, or an idle action passed to
// ApplyMotionName would turn the hamster.
int FacingAfterAction(std::string_view name) {
  if (name.empty()) return 0;
  switch (name.back()) {
    case '1': return 3;
    case '2': return 4;
    case '3': return 1;
    case '4': return 2;
    default: return 0;
  }
}

bool ActionStartsWith(std::string_view name, std::string_view prefix) {
  if (name.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    // The casts are needed because std::tolower is undefined for negative values other than EOF,
    // which a plain char may hold.
    if (std::tolower(static_cast<unsigned char>(name[i])) != std::tolower(static_cast<unsigned char>(prefix[i]))) {
      return false;
    }
  }
  return true;
}

int PickScoredRow(std::span<const std::int64_t> scores) {
  if (scores.empty()) return -1;
  const bool anyPositive = std::any_of(scores.begin(), scores.end(), [](std::int64_t s) { return s > 0; });
  // No random draw here: {-5, -2, -2} gives index 1, the first of the equal maxima.
  if (!anyPositive) return static_cast<int>(std::max_element(scores.begin(), scores.end()) - scores.begin());
  // The shared pick takes int weights; a score beyond them counts as the
  // largest, which no table comes near.
  return PickWeightedBy(scores.size(), [scores](std::size_t i) {
    // A negative score weighs 0, so it cannot reduce the chance of the others: {-2, 3, 1} is drawn
    // as 0, 3, 1, and index 1 comes up three times in four.
    return static_cast<int>(std::clamp<std::int64_t>(scores[i], 0, std::numeric_limits<int>::max()));
  });
}

// Grid and owner are kept by address and not owned, so both must outlive the brain.
CHamsterBrain::CHamsterBrain(const CCellGrid& grid, BrainOwner& owner)
    : m_pNavigator(std::make_unique<CRoomNavigator>(grid)), m_pGrid(&grid), m_pHamster(&owner) {}

// Defined here because the header only declares CRoomNavigator, and destroying the unique_ptr
// needs the complete type.
CHamsterBrain::~CHamsterBrain() = default;

CHamsterRecord& CHamsterBrain::Record() const { return m_pHamster->Record(); }

void CHamsterBrain::BuildSituation() {
  // Most branches below only set a slot and never reset one, so a value left from the previous
  // decision would otherwise still count.
  ClearSituation();
  auto& s = m_aSituation;
  const CHamsterRecord& record = Record();

  // While climbing the hamster is between floors and stands on nothing.
  NavResult under;
  if (!m_szAction.starts_with("h-u")) under = m_pNavigator->GetObjectAt(m_pos.x, m_pos.y, m_pos.z);
  const NavResult ahead = m_pNavigator->ProbeMove(m_pos, m_nFacing);
  const GridPos cellAhead = CRoomNavigator::NeighbourPos(m_pos, m_nFacing);

  s[slot::kCharacter] = record.GetCharacter();
  switch (record.GetSex()) {
    case 1: s[slot::kSex1] = 1; break;
    case 0: s[slot::kSex0] = 1; break;
    case 2: s[slot::kSex2] = 1; break;
    default: break;
  }
  s[slot::kMeeting] = m_bMeetFlag;
  s[slot::kSelected] = m_bSelectFlag;
  s[slot::kWindowClicked] = m_bWindowClickFlag;

  if (under.code == kNavNothing) {
    s[slot::kNothingUnder] = 1;
  } else if (under.code == kNavLadder) {
    s[slot::kLadderUnder] = 1;
  } else if (const ClassSlots* slots = SlotsOfClass(under.code)) {
    s[static_cast<std::size_t>(slots->under)] = 1;
    if (slots->objectClass == kTrayClass) {
      // The class code does not tell a full tray from an empty one, so the object itself is asked.
      const auto* tray = dynamic_cast<const CRoomObject*>(m_pGrid->GetObjectAt(m_pos.x, m_pos.y, m_pos.z));
      if (tray != nullptr && tray->IsEmpty()) s[slot::kEmptyTrayUnder] = 1;
    }
  }
  // The block is ordered 4, 1, 2, 3: facing 4 gives offset 4 % 4 = 0, facing 1 gives offset 1. A
  // facing outside 1..4 sets no slot.
  if (IsFacing(under.facing)) s[static_cast<std::size_t>(FacingSlot(slot::kFacingUnder, under.facing))] = 1;

  if (IsPartnerAt(cellAhead.x, cellAhead.y, cellAhead.z)) s[slot::kPartnerAhead] = 1;
  switch (ahead.code) {
    case kNavNoFooting: s[slot::kNoFootingAhead] = 1; break;
    case kNavWayDown:
      s[slot::kWayDownAhead] = 1;
      // The cell ahead on this level was tested above; a partner on the ladder or at its foot is
      // in another cell and needs this second test.
      if (IsPartnerOnWayDown()) s[slot::kPartnerAhead] = 1;
      break;
    case kNavOffFloor: s[slot::kOutsideAhead] = 1; break;
    case kNavLadder: s[slot::kLadderAhead] = 1; break;
    case kNavNothing: s[slot::kNothingAhead] = 1; break;
    default:
      if (const ClassSlots* slots = SlotsOfClass(ahead.code)) s[static_cast<std::size_t>(slots->ahead)] = 1;
      break;
  }
  if (IsFacing(ahead.facing)) s[static_cast<std::size_t>(FacingSlot(slot::kFacingAhead, ahead.facing))] = 1;

  for (int k = 0; k < kParamCount; ++k) s[static_cast<std::size_t>(slot::kFirstParam + k)] = GetParam(record, k);
}

bool CHamsterBrain::Think(std::string& name, int& stay) { return ChooseAction(name, stay); }

bool CHamsterBrain::ChooseAction(std::string& name, int& stay) {
  BuildSituation();
  const auto rows = g_CommonActions.Find(m_szAction);
  // Two cases end in the idle action: an action the table does not list, which is reported, and a
  // listed one with no rows, which is not. The user flags stay set on this path, so a click still
  // counts at the next decision that scores rows.
  if (!rows || rows->empty()) {
    if (!rows && g_CommonActions.FirstReportOf(m_szAction)) {
      MessageBoxText((m_szAction + " Entry not  found  in pipbev.csv").c_str(), platform::kButtonsOk);
    }
    IdleMotionName(name, stay);
    return true;
  }

  const int character = m_aSituation[slot::kCharacter];
  const bool hasBias = character >= 1 && character <= 10;
  m_scores.clear();
  for (const BehaviorRow& row : *rows) {
    // A character from 1 to 10 starts with its own bias word, at kCharacter plus its number; for
    // any other the score starts at 0.
    std::int64_t score = hasBias ? row.words[static_cast<std::size_t>(slot::kCharacter + character)] : 0;
    for (const int i : kWeightedSlots) {
      // The slot value is widened first, so that product and sum are formed in 64 bits.
      score += std::int64_t{m_aSituation[static_cast<std::size_t>(i)]} * row.words[static_cast<std::size_t>(i)];
    }
    m_scores.push_back(score);
  }

  // The rows are known not to be empty here, so the -1 that PickScoredRow gives for no scores
  // cannot become an index.
  const BehaviorRow& chosen = (*rows)[static_cast<std::size_t>(PickScoredRow(m_scores))];
  // The record changes as soon as the action is chosen; if ApplyMotionName later refuses the move,
  // the deltas stay.
  ApplyDeltas(chosen);
  // A click influences a single choice. The meeting flag is not cleared here.
  ClearUserFlags();
  name = chosen.name;
  stay = chosen.StayFlag();
  return true;
}

void CHamsterBrain::ApplyDeltas(const BehaviorRow& row) {
  for (int k = 0; k < kParamCount; ++k) AddToParam(Record(), k, row.words[static_cast<std::size_t>(kWordFirstDelta + k)]);
}

void CHamsterBrain::ClearUserFlags() {
  m_bSelectFlag = 0;
  m_bWindowClickFlag = 0;
}

void CHamsterBrain::IdleMotionName(std::string& name, int& stay) const {
  stay = 1;
  name = IdleActionForFacing(m_nFacing);
}

bool CHamsterBrain::CanStandAt(const GridPos& pos) const {
  return InGrid(pos) && m_pGrid->IsWalkable(pos.x, pos.y, pos.z);
}

// The target is worked out in a local copy, and m_pos and m_nFacing are written only after the
// tests, so a refusal has nothing to undo.
bool CHamsterBrain::ApplyMotionName(std::string_view name, int x, int y, int z, int stay) {
  GridPos target = m_pos;
  if (stay == 0) target = GridPos::Make(x, y, z);
  // This replaces the target even when stay is not 0: (1, 2, 1) gives (1, 2, 0). The "h-ht" case
  // instead lowers the target reached so far, which with a nonzero stay is the hamster's own cell.
  if (ActionStartsWith(name, "h-d")) target = GridPos::Make(x, y, z - 1);
  if (ActionStartsWith(name, "h-ht")) target.z -= 1;
  const int facing = FacingAfterAction(name);
  // A turn in place skips the tests, so it is accepted even on a cell where CanStandAt is false.
  if (!(target == m_pos) && (!CanStandAt(target) || !m_pNavigator->CanStepBetween(m_pos, target))) return false;
  // Two hamsters in one cell would be drawn into each other; only a meeting,
  // which places them apart, brings them together. A climb needs its landing
  // too. At a ladder's top, where nothing can stay, the way off is never shut.
  if (!(target == m_pos) && CanStandAt(m_pos)) {
    if (IsTakenByPartner(target)) return false;
    if (ActionStartsWith(name, "h-u") && IsFacing(facing) && IsTakenByPartner(CRoomNavigator::UpPos(target, facing))) {
      return false;
    }
  }
  m_pos = target;
  if (facing != 0) m_nFacing = facing;
  return true;
}

bool CHamsterBrain::IsTakenByPartner(const GridPos& cell) {
  const CHamsterBrain* partner = m_pHamster->PartnerBrain();
  if (partner == nullptr) return false;
  if (partner->m_pos == cell) return true;
  // A climber's landing is its own from the foot of the ladder on.
  return ActionStartsWith(partner->m_szAction, "h-u") && IsFacing(partner->m_nFacing) &&
         CRoomNavigator::UpPos(partner->m_pos, partner->m_nFacing) == cell;
}

bool CHamsterBrain::IsPartnerAt(int x, int y, int z) {
  const CHamsterBrain* partner = m_pHamster->PartnerBrain();
  return partner != nullptr && partner->m_pos.Equals(x, y, z);
}

bool CHamsterBrain::IsPartnerOnWayDown() {
  const GridPos ladder = CRoomNavigator::DownPos(m_pos, m_nFacing);
  const GridPos foot = CRoomNavigator::FootOfWayDown(m_pos, m_nFacing);
  return IsPartnerAt(ladder.x, ladder.y, ladder.z) || IsPartnerAt(foot.x, foot.y, foot.z);
}

namespace {

bool IsStoodInOrAt(int thingClass) {
  constexpr int kCottageClass = 400;
  constexpr int kHutClass = 500;
  constexpr int kBottleClass = 900;
  return thingClass == kFoodTrayClass || thingClass == kSandBathClass || thingClass == kBottleClass ||
         thingClass == kCottageClass || thingClass == kHutClass;
}

}  // namespace

GridPos CHamsterBrain::PickStartCell(const GridPos* avoid) const {
  constexpr GridPos kStartCells[] = {{1, 0, 0}, {1, 1, 0}, {2, 0, 0}, {2, 1, 0}};
  const auto allowed = [avoid](const GridPos& cell) { return avoid == nullptr || !(cell == *avoid); };
  // A hamster put down in a cell the player has furnished would stand inside
  // the thing there: the start cells that are free, else any free floor cell.
  const auto free = [this, &allowed](const GridPos& cell) {
    return allowed(cell) && m_pGrid->GetObjectAt(cell.x, cell.y, cell.z) == nullptr;
  };
  std::vector<GridPos> candidates;
  for (const GridPos& cell : kStartCells) {
    if (free(cell)) candidates.push_back(cell);
  }
  if (candidates.empty()) {
    for (int x = 0; x < kGridSide; ++x) {
      for (int y = 0; y < kGridSide; ++y) {
        if (free(GridPos{x, y, 0})) candidates.push_back(GridPos{x, y, 0});
      }
    }
  }
  // The whole floor furnished: a free place on a shelf, else a thing the
  // hamster is drawn in, at or on whatever it stands facing: a tray, the sand
  // bath, the bottle or a house (not a wheel or swing, across which it would
  // stand through the band or the seat).
  for (int z = 1; z < kGridSide && candidates.empty(); ++z) {
    for (int x = 0; x < kGridSide; ++x) {
      for (int y = 0; y < kGridSide; ++y) {
        if (m_pGrid->IsWalkable(x, y, z) && free(GridPos{x, y, z})) candidates.push_back(GridPos{x, y, z});
      }
    }
  }
  if (candidates.empty()) {
    for (int x = 0; x < kGridSide; ++x) {
      for (int y = 0; y < kGridSide; ++y) {
        const CFigure* thing = m_pGrid->GetObjectAt(x, y, 0);
        const int thingClass = thing != nullptr ? thing->m_nType / 100 * 100 : 0;
        if (allowed(GridPos{x, y, 0}) && IsStoodInOrAt(thingClass)) {
          candidates.push_back(GridPos{x, y, 0});
        }
      }
    }
  }
  // At most one of the four start cells equals avoid, so at least three remain and the modulus
  // below is never zero.
  if (candidates.empty()) std::ranges::copy_if(kStartCells, std::back_inserter(candidates), allowed);
  return candidates[static_cast<std::size_t>(platform::Rand()) % candidates.size()];
}

std::string CHamsterBrain::PlaceAtStart() {
  ClearSituation();
  const CHamsterBrain* partner = m_pHamster->PartnerBrain();
  // The partner's cell is read as it is now, so when two hamsters are put down in turn, the second
  // avoids the first.
  m_pos = PickStartCell(partner != nullptr ? &partner->m_pos : nullptr);
  const auto heads = [] { return platform::Rand() % 100 < 50; };
  // In these three cells both possible facings look at another start cell: from (1, 0, 0), facing
  // 1 looks at (1, 1, 0) and facing 2 at (2, 0, 0). Elsewhere all four facings can come up.
  if (m_pos.Equals(1, 0, 0)) {
    m_nFacing = heads() ? 1 : 2;
  } else if (m_pos.Equals(1, 1, 0)) {
    m_nFacing = heads() ? 2 : 3;
  } else if (m_pos.Equals(2, 1, 0)) {
    m_nFacing = heads() ? 4 : 3;
  } else {
    m_nFacing = platform::Rand() % 4 + 1;
  }
  m_szAction = IdleActionForFacing(m_nFacing);
  return m_szAction;
}

// Must run after BuildSituation, which clears the array and writes the facing of the object ahead
// into the same slots.
void CHamsterBrain::SetOwnFacingSlots() {
  for (int i = 0; i < 4; ++i) m_aSituation[static_cast<std::size_t>(slot::kFacingAhead + i)] = 0;
  if (IsFacing(m_nFacing)) m_aSituation[static_cast<std::size_t>(FacingSlot(slot::kFacingAhead, m_nFacing))] = 1;
}
