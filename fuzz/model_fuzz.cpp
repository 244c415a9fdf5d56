// Body models, read the desktop program's way and the game's: a refused file
// leaves the model empty, a read one holds only indices inside its arrays.
#include "engine/model.h"
#include "fuzz/support/fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) { return fuzz::Initialize(nullptr); }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  for (const ModelVariant variant : {ModelVariant::Desktop, ModelVariant::Game}) {
    CModel model;
    if (model.Parse(data, size, variant) != 0) {
      FUZZ_CHECK(model.GetVersion() == -1 && model.GetBoneCount() == 0 && model.GetVertexCount() == 0 &&
                 model.GetPolygonCount() == 0);
      continue;
    }
    for (int b = 0; b < model.GetBoneCount(); ++b) {
      for (const std::int32_t vertex : model.GetBone(b).m_indices) {
        FUZZ_CHECK(vertex >= 0 && vertex < model.GetVertexCount());
      }
    }
    for (int p = 0; p < model.GetPolygonCount(); ++p) {
      const ModelPolygon& polygon = model.GetPolygon(p);
      FUZZ_CHECK(polygon.cornerCount == 3 || polygon.cornerCount == 4);
      for (int c = 0; c < polygon.cornerCount; ++c) {
        FUZZ_CHECK(polygon.corners[c].vertex >= 0 && polygon.corners[c].vertex < model.GetVertexCount());
      }
    }
    model.MarkCarriedPolygons();
    model.DropOrphanPolygons();
  }
  return 0;
}
