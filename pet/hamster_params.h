#pragma once

// The seven hamster parameters by their position k = 0..6 in behaviour rows
// and situations: intimacy, hunger, motion, stress, health, the code-400
// parameter and the sanitation of the hamster's cage.

#include <cstdint>

class CHamsterRecord;

int GetParam(const CHamsterRecord& record, int k);

// Sets parameter k to its value plus `delta` through the record's clamping
// setter; the sum never overflows, whatever a table holds.
void AddToParam(CHamsterRecord& record, int k, std::int64_t delta);
