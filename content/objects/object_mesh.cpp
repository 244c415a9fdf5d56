/*
 * Builds the mesh, then ORs each span's bits into its polygons, so bits already set stay.
 */
#include "content/objects/object_mesh.h"

BacModel BuildModel(const MeshBuilder& mesh, const std::vector<AttributeSpan>& spans)
{
    BacModel model = mesh.Build();
    for (const AttributeSpan& span : spans)
        for (int i = span.first; i < span.last; ++i)
            model.polygons.at(static_cast<size_t>(i)).attribute |= span.bits;
    return model;
}

