#pragma once

// The play thing: a frame holding a running wheel and a swing. Both hang in
// one model; variant 1's texture shows the wheel, variant 2's the swing, and
// the other part's texels are the transparent key.
//
// While a hamster plays, the room plays the hamster's action motion on this
// model, so a "p-spin..." action carries a track for kWheel and a "p-sway..."
// action one for kSwing next to the hamster's own tracks:
//
//   const BacModel play = BuildPlayThingModel();
//   MotionData spin = AuthorMotion(Skeleton(play), 78, 3, [](double f) {
//       Pose pose;
//       SpinWheel(pose, 360.0 * f / 78.0);  // a hamster running towards +Z
//       return pose;
//   });
//   // ... then append spin.tracks to the hamster's tracks of the action.

#include <string>

#include "content/kit/model_writer.h"
#include "content/kit/motion_author.h"

namespace play_bone {
inline const std::string kFrame = "play_frame";  // the stand; never moves
inline const std::string kWheel = "play_wheel";  // turns about its axle (model X)
inline const std::string kSwing = "play_swing";  // swings about the top bar (model X)
}  // namespace play_bone

// Where the hamster goes, in the model's space (the object's cell floor is y = 0):
// running inside the wheel at the wheel's bottom along Z, sitting on the seat.
// While the action plays the room turns the play thing by 1.57, as it turns
// hamsters, so the model's axes and the hamster's agree.
namespace play_place {
inline constexpr double kWheelAxleY = 310.0;
inline constexpr double kWheelRadius = 290.0;
inline constexpr double kWheelFloorY = kWheelAxleY - kWheelRadius;  // 20
inline constexpr double kWheelHalfWidth = 175.0;
inline constexpr double kSwingPivotY = 620.0;
inline constexpr double kSwingSeatY = 150.0;  // top of the seat
}  // namespace play_place

BacModel BuildPlayThingModel();

// Adds a turn of the wheel; positive degrees carry its bottom towards -Z.
void SpinWheel(Pose& pose, double degrees);
// Adds a swing; positive degrees carry the seat towards +Z.
void SwaySwing(Pose& pose, double degrees);
