#pragma once

// The ladder as its model and the climbing motions both know it: it stands in
// its cell leaning the way it faces, from its foot behind the cell's middle up
// to the edge of the landing, the next cell one level up. Distances run from
// the cell's middle along the ladder's facing; the climber's paws follow the
// line from foot to top, so the two must never differ.

#include <cmath>

namespace ladder_shape {
inline constexpr double kFootAlong = -210.0;
inline constexpr double kTopAlong = 335.0;
inline constexpr double kHeight = 700.0;  // one level

// Of the rails against the floor: about 52 degrees.
inline double PitchDegrees() { return std::atan2(kHeight, kTopAlong - kFootAlong) * 180.0 / 3.14159265358979323846; }
}  // namespace ladder_shape
