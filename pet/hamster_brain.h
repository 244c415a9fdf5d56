#pragma once

// The behaviour brain of one hamster in the cage that is shown: its place in
// the grid, its current action, and the choice of its next action from the
// behaviour tables (alone) or the pair tables (with its partner at a meeting).

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "pet/behavior_tables.h"
#include "pet/grid_pos.h"

class CCellGrid;
class CHamsterBrain;
class CHamsterRecord;
class CRoomNavigator;

// What a brain needs of the hamster that owns it: the hamster's record and
// the brain of the other hamster in its cage (null when it is alone or the
// other hamster has no brain). The hamster figure implements it.
class BrainOwner {
 public:
  virtual CHamsterRecord& Record() = 0;
  virtual CHamsterBrain* PartnerBrain() = 0;

 protected:
  ~BrainOwner() = default;
};

inline constexpr int kPairRoleNone = 0;
inline constexpr int kPairRoleInitiator = 412;
inline constexpr int kPairRolePartner = 16;

// "stand-3", "stand-4", "stand-1", "stand-2" for facing 1, 2, 3, 4;
// "stand-1" for any other facing.
std::string IdleActionForFacing(int facing);

// The facing after an action whose name ends in 1, 2, 3 or 4 (3, 4, 1, 2);
// 0 for any other name, the empty name too.
int FacingAfterAction(std::string_view name);

// The name begins with `prefix`, letter case ignored.
bool ActionStartsWith(std::string_view name, std::string_view prefix);

// The row a decision takes: drawn in proportion to the positive scores when
// there is one, otherwise the first of the greatest. -1 for no rows.
int PickScoredRow(std::span<const std::int64_t> scores);

class CHamsterBrain {
 public:
  CHamsterBrain(const CCellGrid& grid, BrainOwner& owner);
  ~CHamsterBrain();
  CHamsterBrain(const CHamsterBrain&) = delete;
  CHamsterBrain& operator=(const CHamsterBrain&) = delete;

  // A start cell (not the partner's), a facing and its idle action, which
  // becomes the current action and is returned.
  std::string PlaceAtStart();

  void SetSelectFlag() { m_bSelectFlag = 1; }
  void SetWindowClickFlag() { m_bWindowClickFlag = 1; }
  void SetMeetFlag(int value) { m_bMeetFlag = value; }

  // The next action alone, from the common table: its name and stay flag (0
  // moves into the cell ahead). An action the table does not list is
  // reported once and answered with the idle action of the facing, staying.
  bool Think(std::string& name, int& stay);
  bool ChooseAction(std::string& name, int& stay);

  // The next joint action of a meeting this brain decides for, from pair
  // table `mode` (a mode outside 1..10 reads table 7): the two names, and
  // false when the meeting ends with them. Without a partner, or for an
  // action the table does not list (reported once), the meeting ends with
  // both hamsters idle.
  bool ThinkPair(std::string& ownName, std::string& partnerName, int mode);
  bool ChoosePairAction(std::string& ownName, std::string& partnerName, int mode);

  void BuildSituation();
  void ClearSituation() { m_aSituation.fill(0); }
  void ApplyDeltas(const BehaviorRow& row);

  // The idle action of the facing, staying in the cell.
  void IdleMotionName(std::string& name, int& stay) const;

  // Moves and turns the hamster by the action name: with stay 0 into the
  // target cell; "h-d..." one floor below the target, "h-ht..." one floor
  // lower; a final digit 1..4 sets the facing. A move that would leave the
  // grid, end on a cell that cannot be stood on, pass through a thing's wall
  // (CRoomNavigator::CanStepBetween) or end in a cell the partner takes
  // (a climb: its landing too) changes nothing, not even the facing, and
  // answers false: the motion would carry the hamster somewhere it is not,
  // or into the partner.
  bool ApplyMotionName(std::string_view name, int x, int y, int z, int stay);

  // The partner's brain is at (x, y, z).
  bool IsPartnerAt(int x, int y, int z);
  // The way down the ladder ahead is taken: the partner climbs that ladder
  // (its cell) or stands at its foot, where the descent ends.
  bool IsPartnerOnWayDown();
  // The partner stands in the cell, or climbs the ladder up to it.
  bool IsTakenByPartner(const GridPos& cell);
  static bool InBounds(int x, int y, int z) { return InGrid(x, y, z); }
  // Inside the grid and walkable (the cage floor, or a cell with a floor
  // plate). The room also asks this before a meeting moves both hamsters.
  bool CanStandAt(const GridPos& pos) const;

  // One of the four start cells that holds no object, never `avoid` (null:
  // any of them); with all four furnished, a free cell of the cage floor.
  GridPos PickStartCell(const GridPos* avoid) const;

  const std::array<std::int32_t, kSituationSlots>& Situation() const { return m_aSituation; }
  CHamsterRecord& Record() const;

  std::unique_ptr<CRoomNavigator> m_pNavigator;
  const CCellGrid* m_pGrid;
  BrainOwner* m_pHamster;
  std::array<std::int32_t, kSituationSlots> m_aSituation{};
  std::string m_szAction;  // the current action: the key of the tables
  int m_nPairRole = kPairRoleNone;
  GridPos m_pos;
  int m_nFacing = 1;  // a real facing even before PlaceAtStart
  int m_bSelectFlag = 0;
  int m_bWindowClickFlag = 0;
  int m_bMeetFlag = 0;

 private:
  // Slots 47..50 hold the hamster's own facing in place of the object's ahead.
  void SetOwnFacingSlots();
  void ClearUserFlags();

  // The candidate rows' scores of a decision; kept, so that deciding
  // allocates nothing once the longest list of rows has been scored.
  std::vector<std::int64_t> m_scores;
};
