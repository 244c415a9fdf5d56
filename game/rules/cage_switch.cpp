/*
 * The result of the second show call is ignored: current is returned even if that fails too.
 */
#include "game/rules/cage_switch.h"

#include "pet/room.h"

int SwitchShownCage(int current, int target, const std::function<bool(int)>& show) {
  if (target < 0 || target >= kRoomCount || target == current) return current;
  if (show(target)) return target;
  show(current);
  return current;
}
