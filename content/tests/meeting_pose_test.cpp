// Two hamsters that meet stand apart enough that neither is drawn inside the
// other, in every joint action the pair tables can give them, all through it.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/model.h"
#include "engine/motion.h"
#include "pet/hamster_brain.h"
#include "posed_model.h"

namespace {

const std::filesystem::path kGameFolder = COZUMO_GAME_DIR;
constexpr float kRoomTurn = 1.57f;
// Touching is fine; a hamster sunk this deep into the other is not.
constexpr float kSunk = 12.0f;

// The digit of the action that leaves a hamster facing `facing`.
std::string Named(const std::string& stem, int facing) {
  // Tries the digits in turn and keeps the first whose facing, as FacingAfterAction reads it from
  // the whole name, is the one wanted, so no digit-to-facing table is repeated here.
  for (int digit = 1; digit <= 4; ++digit) {
    const std::string name = stem + "-" + std::to_string(digit);
    if (FacingAfterAction(name) == facing) return name;
  }
  // No digit led to the facing; the bare stem goes on to Load, which then looks for a motion file
  // of just that name.
  return stem;
}

// Facings form a ring of 1 to 4, so 3 gives 2 and 1 wraps to 4.
int LeftOf(int facing) { return facing == 1 ? 4 : facing - 1; }

// One hamster playing a meeting action in the meeting cell.
struct Meeter {
  CModel model;
  CMotion motion;

  // The motion is bound to this object's own model, and Apply later takes only a frame number, so
  // a Meeter has to stay where it is once loaded.
  bool Load(const std::string& action) {
    if (model.Load((kGameFolder / "3d" / "hamster" / "hamster.bac").string(), ModelVariant::Game) != 0) return false;
    CTransform turn;
    turn.m = RotationY(kRoomTurn);
    // Both hamsters get the same root turn; what sets them apart in facing and place comes from
    // their motions alone.
    model.m_root.SetLocal(turn);
    const std::string path = (kGameFolder / "3d" / "action" / (action + ".TRA")).string();
    return read_tra_file(motion, path) == 0 && refresh(motion, &model) == 0;
  }

  std::vector<std::vector<CVector3>> Faces(int bone) { return CarriedFaces(model, bone); }

  // World positions follow the pose last applied, so Apply has to come before this and Faces.
  std::vector<CVector3> Points(int bone) {
    std::vector<CVector3> points;
    for (const int index : model.GetBone(bone).m_indices) points.push_back(WorldPoint(model, bone, model.GetVertices()[index]));
    return points;
  }
};

TEST(MeetingPoses, TwoHamstersThatMeetAreNeverInsideEachOther) {
  struct Pair {
    const char* own;
    const char* other;
    int (*otherFacing)(int);
  };
  // With own facing 1, nuzzle and box give the other 3, sniffr gives 4 and sniffl gives 2. Three
  // steps of LeftOf equal one step the other way, which makes the two sniff rows each other's
  // mirror: sniffr at 1 with sniffl at 4, and sniffl at 4 with sniffr at 1.
  const Pair pairs[] = {
      {"nuzzle", "nuzzle", [](int f) { return f > 2 ? f - 2 : f + 2; }},
      {"box", "box", [](int f) { return f > 2 ? f - 2 : f + 2; }},
      {"sniffr", "sniffl", [](int f) { return LeftOf(f); }},
      {"sniffl", "sniffr", [](int f) { return LeftOf(LeftOf(LeftOf(f))); }},
  };
  for (const Pair& pair : pairs) {
    for (int facing = 1; facing <= 4; ++facing) {
      const std::string own = Named(pair.own, facing);
      const std::string other = Named(pair.other, pair.otherFacing(facing));
      SCOPED_TRACE(own + " with " + other);
      Meeter a, b;
      ASSERT_TRUE(a.Load(own));
      ASSERT_TRUE(b.Load(other));
      const int frames = a.motion.GetFrameCount();
      float deepest = 0.0f;
      int deepestFrame = 0;
      // The first motion's length bounds the loop for both, and each second frame is looked at.
      for (int frame = 0; frame < frames; frame += 2) {
        a.motion.Apply(static_cast<float>(frame));
        b.motion.Apply(static_cast<float>(frame));
        // Each hamster's points are tried against the other's shapes in both roles, since a corner
        // of one can be inside the other while none of the other's points is inside the first.
        for (Meeter* one : {&a, &b}) {
          Meeter* two = one == &a ? &b : &a;
          for (const char* shape : {"body", "head"}) {
            const auto faces = two->Faces(BoneIndex(two->model, shape));
            for (const char* part : {"body", "head"}) {
              for (const CVector3& p : one->Points(BoneIndex(one->model, part))) {
                const float depth = ConvexDepth(faces, p);
                // The deepest starts at zero, so only points with a positive depth count; keeping
                // the maximum gives one failure per pair and facing, with its worst frame.
                if (depth > deepest) {
                  deepest = depth;
                  deepestFrame = frame;
                }
              }
            }
          }
        }
      }
      EXPECT_LT(deepest, kSunk) << "frame " << deepestFrame;
    }
  }
}

}  // namespace
