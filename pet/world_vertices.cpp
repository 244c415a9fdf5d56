/*
 * Places a posed model's vertices in the world by taking each bone's root-relative transform
 * through the root's world transform.
 */
#include "pet/world_vertices.h"

#include "engine/model.h"
#include "engine/transform.h"

std::vector<CVector3> WorldVertices(CModel& model) {
  std::vector<CVector3> world(static_cast<std::size_t>(model.GetVertexCount()));
  CTransform root;
  model.m_root.CopyWorld(root);
  for (int b = 0; b < model.GetBoneCount(); ++b) {
    CBone& bone = model.GetBone(b);
    CTransform rootRelative;
    bone.CopyRootRelative(rootRelative);
    const CTransform toWorld = root * rootRelative;
    for (const int index : bone.m_indices) {
      // An index outside the vertex list is skipped; a vertex named by several bones keeps the
      // last one's place.
      if (index >= 0 && index < model.GetVertexCount()) {
        world[static_cast<std::size_t>(index)] = TransformPoint(toWorld, model.GetVertices()[index]);
      }
    }
  }
  return world;
}
