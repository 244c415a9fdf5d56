#pragma once

// Scoring of the joint actions of two hamsters that meet. The decision itself
// is CHamsterBrain::ChoosePairAction, run on the initiator's brain.

#include <array>
#include <cstdint>

#include "pet/behavior_tables.h"

class CHamsterRecord;

using Situation = std::array<std::int32_t, kSituationSlots>;

// The row word of the sex bonus for an initiator of sex `ownSex` and a
// partner of sex `partnerSex` (sexes 1, 0, 2); -1 when the pair has none (two
// of sex 2, or a sex outside 0..2).
int PairSexBonusWord(int ownSex, int partnerSex);

// A row's score for the initiator's situation `own` and the partner's
// `partner` (both with their own facings in slots 47..50): the weighted
// flags, facings and parameters of both, the bias for the partner's
// character (none outside 1..10) and the sex bonus.
std::int64_t PairRowScore(const PairBehaviorRow& row, const Situation& own, const Situation& partner);

// Adds the row's own deltas (role 412) or partner deltas (any other role) to
// the seven parameters of `record`.
void ApplyPairDeltas(CHamsterRecord& record, const PairBehaviorRow& row, int role);
