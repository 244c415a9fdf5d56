/*
 * Builds a model from a binary image: vertices first, then the bone tree, then the polygons that
 * refer to both. Load fetches the file and hands it to Parse, which empties the model, reads
 * through one ByteCursor and passes that cursor to ReadBones for the tree. The polygon passes come
 * last because they need the bones' finished index lists. Failures inside Parse end in an empty
 * model, and each change of content made here draws a fresh serial.
 */
#include "engine/model.h"

#include <atomic>
#include <cmath>
#include <new>
#include <utility>

#include "engine/byte_reader.h"

namespace {

constexpr std::size_t kModelImageSize = 65536;
constexpr std::size_t kModelImageGrowth = 16384;

// Smallest bone record: two flags, an empty name, three points and an index count.
constexpr std::size_t kMinBoneRecord = 1 + 1 + 1 + 36 + 2;

std::atomic<std::uint64_t> g_modelSerials{0};

// Relaxed ordering is enough because only the uniqueness of the number matters, even when models
// are built on several threads. The first serial is 1.
std::uint64_t NewSerial() { return g_modelSerials.fetch_add(1, std::memory_order_relaxed) + 1; }

} // namespace

// Works in two turns: r brings the axis A to B onto +Z, then a turn about Z brings C over +Y
// without disturbing that axis. If C - A lands at w = (1, 0, 0), roll is -pi/2 and RotationZ(pi/2)
// carries it to (0, 1, 0). The translation is the rotated -a, so A itself lands on the origin.
CTransform RestTransformFromPoints(const CVector3& a, const CVector3& b, const CVector3& c)
{
    CVector3 dir = b - a;
    Normalize(dir);
    const CMatrix3 r = RotationBetween(dir, {0.0f, 0.0f, 1.0f});
    const CVector3 w = r * (c - a);
    const float roll = std::atan2(-w.x, w.y);
    const CMatrix3 rolled = RotationZ(-roll) * r;
    return {rolled, rolled * (-a)};
}

CModel::CModel() : m_nSerial(NewSerial()) {}

// m_root is left alone, so the placement of the figure survives a reload.
void CModel::Free()
{
    m_nSerial = NewSerial();
    m_nVersion = -1;
    m_bones.clear();
    m_vertices.clear();
    m_polygons.clear();
}

// Pointers and references to the former bones dangle after this call. n must not be negative,
// since the cast would turn it into a huge size.
void CModel::AllocBones(int n)
{
    m_nSerial = NewSerial();
    m_bones = std::vector<CBone>(static_cast<std::size_t>(n));
}

void CModel::AllocVertices(int n)
{
    m_nSerial = NewSerial();
    m_vertices.assign(static_cast<std::size_t>(n), CVector3{});
}

void CModel::AllocPolygons(int n)
{
    m_nSerial = NewSerial();
    m_polygons.assign(static_cast<std::size_t>(n), ModelPolygon{});
}

int CModel::Load(const std::string& path, ModelVariant variant)
{
    std::vector<std::uint8_t> image;
    if (!ReadFileImage(path.c_str(), kModelImageSize, kModelImageGrowth, image)) {
        // Without this a failed read would leave the previous model in place.
        Free();
        return 1;
    }
    return Parse(image.data(), image.size(), variant);
}

int CModel::Parse(const std::uint8_t* image, std::size_t size, ModelVariant variant)
{
    // Emptying first means a null image also leaves no old content behind. From here on, every
    // failure throws to the shared exit at the end, which frees whatever was filled in so far.
    Free();
    if (!image) {
        return 1;
    }
    ByteCursor cursor(image, size);
    try {
        const std::uint32_t version = cursor.ReadU32();
        if (cursor.Failed() || (version != 3 && version != 4))
            throw 1;
        m_nVersion = static_cast<int>(version);

        cursor.Skip(12);
        const std::uint32_t vertexCount = cursor.ReadU32();
        const std::size_t vertexSize = version == 4 ? 16 : 12;
        // The count comes straight from the file, so it is checked against the bytes left before
        // anything is allocated. A version 3 file claiming 1000 vertices must still have 12000
        // bytes.
        if (!cursor.HasRoomFor(vertexCount, vertexSize))
            throw 1;
        AllocVertices(static_cast<int>(vertexCount));
        for (CVector3& vertex : m_vertices) {
            // Version 4 puts four extra bytes before each position, which accounts for the 16-byte
            // record against 12.
            if (version == 4)
                cursor.Skip(4);
            vertex = cursor.ReadVector();
        }

        const std::uint16_t boneCount = cursor.ReadU16();
        // This is only a lower bound, because names and index lists vary in length; ReadBones
        // checks those as it meets them.
        if (!cursor.HasRoomFor(boneCount, kMinBoneRecord))
            throw 1;
        AllocBones(boneCount);
        if (!ReadBones(cursor, variant))
            throw 1;

        const std::uint16_t polygonCount = cursor.ReadU16();
        // Four corners of 6 bytes make 24; version 4 adds a 2-byte attribute in front.
        const std::size_t polygonSize = version == 4 ? 26 : 24;
        if (!cursor.HasRoomFor(polygonCount, polygonSize))
            throw 1;
        AllocPolygons(polygonCount);
        for (ModelPolygon& polygon : m_polygons) {
            // The file stores the attribute bits inverted: 0xFFFF gives no POLY_* bits and 0xFFFE
            // gives POLY_DOUBLE_SIDED. The upper 16 bits come out set in version 4, so test single
            // bits with a mask instead of comparing the whole value.
            polygon.attribute = version == 4 ? ~static_cast<std::int32_t>(cursor.ReadU16()) : 0;
            for (PolygonCorner& corner : polygon.corners) {
                corner.vertex = cursor.ReadU16();
                corner.u = static_cast<std::int16_t>(cursor.ReadU16());
                corner.v = static_cast<std::int16_t>(cursor.ReadU16());
                if (static_cast<std::uint32_t>(corner.vertex) >= vertexCount)
                    throw 1;
            }
            // A triangle is stored as a quad whose last vertex repeats: 5, 6, 7, 7 has three
            // corners, while 5, 6, 7, 8 becomes 5, 6, 8, 7. Only the vertex numbers are compared,
            // not u and v.
            if (polygon.corners[2].vertex == polygon.corners[3].vertex) {
                polygon.cornerCount = 3;
            } else {
                polygon.cornerCount = 4;
                std::swap(polygon.corners[2], polygon.corners[3]);
            }
        }
        if (cursor.Failed())
            throw 1;

        // Dropping runs first, so a Desktop model ends with carried = 1 on every polygon, while a
        // Game model can keep some marked 0.
        if (variant == ModelVariant::Desktop)
            DropOrphanPolygons();
        MarkCarriedPolygons();
        return 0;
    } catch (int) {
    } catch (const std::bad_alloc&) {
    }
    Free();
    return 1;
}

// The tree is stored depth-first: a record, its child subtree when it has a child,
// then its next sibling. pendingParents holds, for every open subtree whose bone
// has a sibling still to come, the parent that sibling takes.
bool CModel::ReadBones(ByteCursor& cursor, ModelVariant variant)
{
    constexpr int kNoBone = -1;
    const std::size_t vertexCount = m_vertices.size();
    std::vector<int> pendingParents;
    // Holds the last bone that listed each vertex. Stamping with the bone number avoids clearing
    // the array for every bone, and a vertex may still belong to several bones.
    std::vector<int> seenBy(vertexCount, kNoBone);
    int parent = kNoBone;
    int counter = 0;
    for (;;) {
        if (counter >= GetBoneCount())
            return false;  // the tree runs past the bone count
        CBone& bone = m_bones[static_cast<std::size_t>(counter)];
        bone.m_bHasChild = cursor.ReadU8() != 0;
        bone.m_bHasSibling = cursor.ReadU8() != 0;
        bone.m_name = cursor.ReadString();
        const CVector3 a = cursor.ReadVector();
        const CVector3 b = cursor.ReadVector();
        const CVector3 c = cursor.ReadVector();
        bone.m_rest = RestTransformFromPoints(a, b, c);
        const std::uint16_t indexCount = cursor.ReadU16();
        if (!cursor.HasRoomFor(indexCount, 2))
            return false;
        bone.m_indices.reserve(indexCount);
        for (int k = 0; k < indexCount; ++k) {
            const std::uint16_t index = cursor.ReadU16();
            if (index >= vertexCount)
                return false;
            // Repeats are dropped, keeping first occurrences in order.
            if (seenBy[index] != counter) {
                seenBy[index] = counter;
                bone.m_indices.push_back(index);
            }
        }
        if (cursor.Failed())
            return false;

        // Only the node link differs for the game: parent stays kNoBone, so later top-level bones
        // take this same branch.
        if (parent != kNoBone)
            bone.SetParent(&m_bones[static_cast<std::size_t>(parent)]);
        else if (variant == ModelVariant::Game && counter > 0)
            bone.SetParent(&m_bones[0]);
        else
            bone.SetParent(&m_root);

        // Chooses the parent of the next record. If bone 0 has a child and a sibling, kNoBone is
        // pushed and bone 1 goes under bone 0; if bone 1 is a leaf without a sibling, kNoBone is
        // popped and bone 2 is top-level again. A leaf with a sibling leaves parent unchanged.
        const int self = counter++;
        if (bone.m_bHasChild) {
            if (bone.m_bHasSibling)
                pendingParents.push_back(parent);
            parent = self;
        } else if (!bone.m_bHasSibling) {
            // No open sibling remains, so the tree is complete.
            if (pendingParents.empty())
                break;
            parent = pendingParents.back();
            pendingParents.pop_back();
        }
    }
    // A tree that ends early is rejected too, since the remaining bones would have no parent.
    return counter == GetBoneCount();
}

std::vector<std::uint8_t> CModel::CarriedVertexMarks() const
{
    std::vector<std::uint8_t> carried(m_vertices.size(), 0);
    for (const CBone& bone : m_bones)
        for (std::int32_t index : bone.m_indices)
            if (index >= 0 && static_cast<std::size_t>(index) < carried.size())
                carried[static_cast<std::size_t>(index)] = 1;
    return carried;
}

namespace {

// A polygon with corner count 0, as AllocPolygons makes it, counts as carried because no corner
// fails. The bounds tests matter for models built in code, whose indices Parse has not checked.
bool AllCornersCarried(const ModelPolygon& polygon, const std::vector<std::uint8_t>& carried)
{
    for (int i = 0; i < polygon.cornerCount && i < 4; ++i) {
        const std::int32_t vertex = polygon.corners[i].vertex;
        if (vertex < 0 || static_cast<std::size_t>(vertex) >= carried.size() || !carried[vertex])
            return false;
    }
    return true;
}

} // namespace

void CModel::DropOrphanPolygons()
{
    m_nSerial = NewSerial();
    const std::vector<std::uint8_t> carried = CarriedVertexMarks();
    std::erase_if(m_polygons, [&](const ModelPolygon& polygon) { return !AllCornersCarried(polygon, carried); });
}

void CModel::MarkCarriedPolygons()
{
    m_nSerial = NewSerial();
    const std::vector<std::uint8_t> carried = CarriedVertexMarks();
    for (ModelPolygon& polygon : m_polygons)
        polygon.carried = AllCornersCarried(polygon, carried) ? 1 : 0;
}
