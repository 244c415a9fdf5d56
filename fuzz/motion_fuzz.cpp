// Motion files: a refused file leaves the motion empty; a read one binds to a
// model whose bones carry its track names and poses it at any frame.
#include <algorithm>

#include "engine/model.h"
#include "engine/motion.h"
#include "fuzz/support/fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) { return fuzz::Initialize(nullptr); }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  CMotion motion;
  if (motion.Parse(data, size) != 0) {
    FUZZ_CHECK(motion.GetTrackCount() == 0 && motion.GetBoneCount() == 0 && motion.GetKeyCount() == 0 &&
               motion.GetFrameCount() == 1 && motion.GetModel() == nullptr);
    return 0;
  }
  FUZZ_CHECK(motion.GetFrameCount() >= 1);
  CModel model;
  const int bones = std::min(motion.GetTrackCount(), 4) + 1;  // one bone no track names
  model.AllocBones(bones);
  for (int b = 0; b + 1 < bones; ++b) model.GetBone(b).m_name = motion.GetTrack(b).m_name;
  if (refresh(motion, &model) != 0) return 0;
  FUZZ_CHECK(motion.GetBoneCount() == bones);
  const int last = motion.GetFrameCount() - 1;
  for (const float t : {0.0f, 0.5f * static_cast<float>(last), static_cast<float>(last), static_cast<float>(last) + 7.0f}) {
    motion.Apply(t);
  }
  return 0;
}
