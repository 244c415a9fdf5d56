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

// Where the hamster goes, in the model's space (the object's cell floor is y = 0).
// It walks in and out along Z, the way the thing faces, between the stand's
// sides: through the wheel's open faces, or onto the swing's seat, which rests
// at the floor. It runs inside the wheel across Z, turned a quarter, and sits
// on the seat facing along Z. While the action plays the room turns the play
// thing by 1.57, as it turns hamsters, so the model's axes and the hamster's
// agree.
namespace play_place {
// The wheel: a ring of slats about an axle along Z, open at both faces, hung
// under the top bar. Its lowest slats lie a little below the floor, so the paws
// of a hamster walking through keep above them.
inline constexpr double kWheelRadius = 330.0;
inline constexpr double kWheelFloorY = -55.0;
inline constexpr double kWheelAxleY = kWheelFloorY + kWheelRadius;
inline constexpr double kWheelHalfDepth = 220.0;
inline constexpr int kWheelSlats = 20;
// The stand: a post at each corner, out of the wheel's and the hamster's way,
// and the top bar the swing hangs from.
inline constexpr double kStandX = 335.0;
inline constexpr double kSwingPivotY = 625.0;
inline constexpr double kSwingRopeX = 205.0;
inline constexpr double kSwingSeatY = -4.0;  // top of the seat
}  // namespace play_place

BacModel BuildPlayThingModel();

// Adds a turn of the wheel; positive degrees carry its bottom towards +X.
void SpinWheel(Pose& pose, double degrees);
// Adds a swing; positive degrees carry the seat towards +Z.
void SwaySwing(Pose& pose, double degrees);
