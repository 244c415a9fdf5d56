/*
 * Gives the record's parameters an index, so that a row's deltas can be applied in a loop. Both
 * switches must keep the same parameter under the same k.
 */
#include "pet/hamster_params.h"

#include "pet/hamster_record.h"
#include "pet/saturating.h"

int GetParam(const CHamsterRecord& record, int k) {
  switch (k) {
    case 0: return record.GetIntimacy();
    case 1: return record.GetHunger();
    case 2: return record.GetMotion();
    case 3: return record.GetStress();
    case 4: return record.GetHealth();
    case 5: return record.GetParam400();
    case 6: return record.GetSanitation();
    default: return 0;
  }
}

void AddToParam(CHamsterRecord& record, int k, std::int64_t delta) {
  // The sum is formed in 64 bits before it is narrowed. A k outside 0..6 reads as 0 and stores
  // nothing.
  const int value = SaturateToInt(GetParam(record, k) + delta);
  switch (k) {
    case 0: record.SetIntimacy(value); break;
    case 1: record.SetHunger(value); break;
    case 2: record.SetMotion(value); break;
    case 3: record.SetStress(value); break;
    case 4: record.SetHealth(value); break;
    case 5: record.SetParam400(value); break;
    case 6: record.SetSanitation(value); break;
    default: break;
  }
}
