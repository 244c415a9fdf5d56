/*
 * Checks a model against the format's rules while turning it into bytes: a header, the vertices,
 * the bones with their tree flags, then the polygons. Checks sit beside the values they guard, so
 * a failure can come halfway through, but the bytes exist only in memory until EncodeModel
 * returns. WriteModelFile encodes before it calls the file writer, so a refused model never
 * reaches that call.
 */
#include "content/kit/model_writer.h"

#include <stdexcept>

#include "content/kit/binary_output.h"

namespace {

void Require(bool condition, const std::string& what)
{
    if (!condition)
        throw std::invalid_argument("model: " + what);
}

// One past the last bone of the subtree that starts at bone i.
size_t SubtreeEnd(const std::vector<BacBone>& bones, size_t i)
{
    // With parents -1, 0, 1, 0 and i = 1, bone 2 climbs to 1 and is counted, bone 3 climbs to 0
    // and ends the run, so the result is 3.
    size_t end = i + 1;
    while (end < bones.size()) {
        // A bone belongs to the subtree when one of its ancestors is bone i.
        int ancestor = bones[end].parent;
        while (ancestor > static_cast<int>(i))
            ancestor = bones[static_cast<size_t>(ancestor)].parent;
        if (ancestor != static_cast<int>(i))
            break;
        ++end;
    }
    return end;
}

void WriteVector(ByteWriter& out, const Vec3& v)
{
    // Coordinates narrow from double to 32-bit float here.
    out.F32(static_cast<float>(v.x));
    out.F32(static_cast<float>(v.y));
    out.F32(static_cast<float>(v.z));
}

}  // namespace

std::vector<uint8_t> EncodeModel(const BacModel& model)
{
    Require(model.version == 3 || model.version == 4, "version must be 3 or 4");
    // The count itself is written in 32 bits; the limit comes from bones and corners, which name
    // vertices by 16-bit index.
    Require(model.vertices.size() <= 0xFFFF, "too many vertices");
    Require(!model.bones.empty() && model.bones.size() <= 0xFFFF, "bone count out of range");
    Require(model.polygons.size() <= 0xFFFF, "too many polygons");
    Require(model.bones[0].parent == -1, "the first bone must be top-level");

    ByteWriter out;
    out.U32(model.version);
    for (int i = 0; i < 3; ++i)
        out.U32(0);
    out.U32(static_cast<uint32_t>(model.vertices.size()));
    for (const Vec3& v : model.vertices) {
        // Version 4 puts an extra zero word before each position, making a vertex 16 bytes instead
        // of 12.
        if (model.version == 4)
            out.U32(0);
        WriteVector(out, v);
    }

    out.U16(static_cast<uint16_t>(model.bones.size()));
    for (size_t i = 0; i < model.bones.size(); ++i) {
        const BacBone& bone = model.bones[i];
        // Must come before the climb below: with parents that are smaller than their children,
        // following them always descends and reaches -1.
        Require(bone.parent < static_cast<int>(i), "bone " + bone.name + " names a later parent");
        const size_t end = SubtreeEnd(model.bones, i);
        if (i > 0) {
            // Pre-order: the parent is the previous bone or one of its ancestors.
            int above = static_cast<int>(i) - 1;
            // With parents -1, 0, 0, 1, bone 3 climbs from 2 to 0 to -1 without meeting 1, so it
            // is refused: bone 1's subtree closed when bone 2 began.
            while (above != -1 && above != bone.parent)
                above = model.bones[static_cast<size_t>(above)].parent;
            Require(above == bone.parent, "bones are not in pre-order at " + bone.name);
        }
        // The file stores no parent index, only these two flags. For parents -1, 0, 1, 0 they are
        // (1, 0), (1, 1), (0, 0), (0, 0): bone 1 has child 2, and the bone after its subtree
        // shares its parent.
        const bool hasChild = i + 1 < model.bones.size() && model.bones[i + 1].parent == static_cast<int>(i);
        const bool hasSibling = end < model.bones.size() && model.bones[end].parent == bone.parent;
        out.U8(hasChild ? 1 : 0);
        out.U8(hasSibling ? 1 : 0);
        out.CString(bone.name);
        Require(Length(bone.axisPoint - bone.origin) > 0.0, "bone " + bone.name + " has no axis");
        WriteVector(out, bone.origin);
        WriteVector(out, bone.axisPoint);
        WriteVector(out, bone.rollPoint);
        Require(bone.vertices.size() <= 0xFFFF, "bone " + bone.name + " lists too many vertices");
        out.U16(static_cast<uint16_t>(bone.vertices.size()));
        for (uint16_t index : bone.vertices) {
            Require(index < model.vertices.size(), "bone " + bone.name + " names a missing vertex");
            out.U16(index);
        }
    }
    out.U16(static_cast<uint16_t>(model.polygons.size()));
    for (const BacPolygon& polygon : model.polygons) {
        const size_t n = polygon.corners.size();
        Require(n == 3 || n == 4, "a polygon needs 3 or 4 corners");
        for (const BacCorner& corner : polygon.corners)
            Require(corner.vertex < model.vertices.size(), "a polygon names a missing vertex");
        // Equal vertices in corners 2 and 3 mark a triangle, so a quad with that pair would read
        // back as one.
        if (n == 3)
            Require(polygon.corners[1].vertex != polygon.corners[2].vertex, "degenerate triangle");
        else
            Require(polygon.corners[2].vertex != polygon.corners[3].vertex, "quad corners 2 and 3 must differ");
        // Attribute bits are stored inverted: 0 becomes 0xFFFF and kPolyDoubleSided becomes
        // 0xFFFE. The cast drops the upper bits that integer promotion adds.
        if (model.version == 4)
            out.U16(static_cast<uint16_t>(~polygon.attribute));
        else
            Require(polygon.attribute == 0, "version 3 polygons carry no attribute");
        for (size_t c = 0; c < 4; ++c) {
            // A triangle repeats its third corner: corners 2 and 3 naming one
            // vertex is what marks it.
            const BacCorner& corner = polygon.corners[c < n ? c : 2];
            out.U16(corner.vertex);
            // Negative texels keep their two's complement bits, so -1 is written as 0xFFFF.
            out.U16(static_cast<uint16_t>(corner.u));
            out.U16(static_cast<uint16_t>(corner.v));
        }
    }
    return out.Bytes();
}

void WriteModelFile(const std::string& path, const BacModel& model) { WriteBinaryFile(path, EncodeModel(model)); }
