#pragma once

// Still poses of the hamster for the scene pictures. `yaw` turns the whole
// hamster about the vertical (degrees; 45 faces the cage camera, 225 turns its
// back to it).

#include "content/kit/motion_author.h"

// Up on its hind legs, front paws together before its chest: holding a snack.
Pose HoldingPose(double yaw);
// Lying low, head bent down to one side: a mother over her nest.
Pose NursingPose(double yaw);
// Curled up flat, head down, ears laid back.
Pose SleepingPose(double yaw);
// Mid-stride, nose ahead.
Pose WalkingPose(double yaw);
// Stretched up tall on tiptoe with both front paws raised: look how big I am.
Pose StretchingPose(double yaw);
// Standing happily, head a little up.
Pose StandingPose(double yaw);
