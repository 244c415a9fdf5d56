/*
 * Turns ellipsoids, boxes, cylinders and quads into vertices and textured polygons inside one
 * growing model. Bones come first, since a shape names its bone by index. Each shape method checks
 * that index, adds vertices through AddVertex, which also lists them under the bone, and hands
 * corners to Emit, which settles the winding. Shape code can therefore list corners in either
 * direction round a face, as long as it supplies a point behind that face. Build makes a last
 * check on the bones and returns a copy of the model.
 */
#include "content/kit/mesh_builder.h"

#include <cmath>
#include <stdexcept>

namespace {

int16_t Texel(double value)
{
    // Rounding comes before the range test, so the test sees the value that will be stored:
    // 32767.4 becomes 32767 and passes, while 32767.5 becomes 32768 and is refused.
    const double rounded = std::round(value);
    if (rounded < -32768.0 || rounded > 32767.0)
        throw std::invalid_argument("texture coordinate out of range");
    return static_cast<int16_t>(rounded);
}

}  // namespace

Vec3 Ellipsoid::PointAt(double lon, double lat) const
{
    // At latitude 0 the sine is 0, so longitude drops out and the point is the pole at +radii.z;
    // at pi / 2 it lies on the equator.
    const Vec3 local{radii.x * std::sin(lat) * std::cos(lon), radii.y * std::sin(lat) * std::sin(lon),
                     radii.z * std::cos(lat)};
    return centre + axes * local;
}

Vec3 Ellipsoid::NormalAt(double lon, double lat) const
{
    // Dividing by the radii, where PointAt multiplies, gives the gradient direction of the
    // ellipsoid's equation. With radii 2, 1, 1 on the equator at longitude 45 degrees, the local
    // normal is about (0.35, 0.71, 0) before scaling, leaning towards the shorter axis. The axes
    // are a rotation, so they carry normals just as they carry points.
    const Vec3 local{std::sin(lat) * std::cos(lon) / radii.x, std::sin(lat) * std::sin(lon) / radii.y,
                     std::cos(lat) / radii.z};
    return Unit(axes * local);
}

bool EllipsoidTexels::Contains(double u, double v) const
{
    // Taking min and max keeps the test valid for a mirrored rectangle, where u1 < u0 or v1 < v0.
    // The edges count as inside.
    return u >= std::min(uv.u0, uv.u1) && u <= std::max(uv.u0, uv.u1) && v >= std::min(uv.v0, uv.v1) &&
           v <= std::max(uv.v0, uv.v1);
}

double EllipsoidTexels::Longitude(double u) const { return 2.0 * kPi * (u - uv.u0) / (uv.u1 - uv.u0); }

double EllipsoidTexels::Latitude(double v) const { return kPi * (v - uv.v0) / (uv.v1 - uv.v0); }

int MeshBuilder::AddBone(const std::string& name, int parent, const Vec3& origin, const Vec3& axisPoint,
                         const Vec3& rollPoint)
{
    // The test runs before the new bone is appended, so a bone cannot name itself or a later one,
    // and the first bone can only take -1. Pre-order is not tested here; EncodeModel refuses a
    // list that breaks it.
    if (parent < -1 || parent >= static_cast<int>(m_model.bones.size()))
        throw std::invalid_argument("bone " + name + " names an unknown parent");
    BacBone bone;
    bone.name = name;
    bone.parent = parent;
    bone.origin = origin;
    bone.axisPoint = axisPoint;
    bone.rollPoint = rollPoint;
    m_model.bones.push_back(bone);
    return static_cast<int>(m_model.bones.size()) - 1;
}

void MeshBuilder::CheckBone(int bone) const
{
    if (bone < 0 || bone >= static_cast<int>(m_model.bones.size()))
        throw std::invalid_argument("shape for an unknown bone");
}

uint16_t MeshBuilder::AddVertex(int bone, const Vec3& position)
{
    // Stops at 65535 vertices, so both the count and the highest index, 65534, fit in 16 bits.
    if (m_model.vertices.size() >= 0xFFFF)
        throw std::invalid_argument("too many vertices");
    const auto index = static_cast<uint16_t>(m_model.vertices.size());
    m_model.vertices.push_back(position);
    // The index goes into the bone's own list as well, which ties the vertex to exactly one bone.
    // There is no range check on bone here, so callers run CheckBone first.
    m_model.bones[static_cast<size_t>(bone)].vertices.push_back(index);
    return index;
}

void MeshBuilder::Emit(std::vector<BacCorner> corners, const Vec3& inside, uint16_t attribute)
{
    // The first three corners alone give the face normal, so they must not lie on one line; a zero
    // cross product would leave the order as it came.
    const Vec3& p0 = m_model.vertices[corners[0].vertex];
    const Vec3& p1 = m_model.vertices[corners[1].vertex];
    const Vec3& p2 = m_model.vertices[corners[2].vertex];
    Vec3 centroid;
    for (const BacCorner& c : corners)
        centroid = centroid + m_model.vertices[c.vertex] * (1.0 / static_cast<double>(corners.size()));
    // Kept faces turn (p1 - p0) x (p2 - p1) away from the viewer, into the shape.
    if (Dot(Cross(p1 - p0, p2 - p1), centroid - inside) > 0.0) {
        // Reversing whole corners keeps each texture coordinate with its vertex and preserves the
        // cyclic order: a, b, c, d becomes d, c, b, a.
        std::vector<BacCorner> reversed(corners.rbegin(), corners.rend());
        corners.swap(reversed);
    }
    m_model.polygons.push_back({attribute, std::move(corners)});
}

EllipsoidTexels MeshBuilder::AddEllipsoid(int bone, const Ellipsoid& shape, int segments, int rings, const UvRect& uv)
{
    CheckBone(bone);
    if (segments < 3 || rings < 2)
        throw std::invalid_argument("ellipsoid needs 3 segments and 2 rings");
    // Ring vertices j = 1 .. rings - 1, each ring with a seam copy; one pole
    // vertex per segment so that every pole triangle has its own u.
    std::vector<std::vector<BacCorner>> ring(static_cast<size_t>(rings + 1));
    // Poles are left to the loop below, so this one makes rings - 1 rings. With 10 segments and 8
    // rings that is 7 x 11 vertices, plus 2 x 10 at the poles: 97 in total.
    for (int j = 1; j < rings; ++j) {
        const double lat = kPi * j / rings;
        // The inclusive bound makes the seam copy: i = segments lies where i = 0 does but takes u1
        // instead of u0. Without it the last segment would run the picture backwards across its
        // full width.
        for (int i = 0; i <= segments; ++i) {
            const double lon = 2.0 * kPi * i / segments;
            const uint16_t index = AddVertex(bone, shape.PointAt(lon, lat));
            ring[static_cast<size_t>(j)].push_back(
                {index, Texel(uv.U(static_cast<double>(i) / segments)), Texel(uv.V(static_cast<double>(j) / rings))});
        }
    }
    for (int pole = 0; pole < 2; ++pole) {
        const int j = pole == 0 ? 0 : rings;
        for (int i = 0; i < segments; ++i) {
            // Longitude has no effect at a pole, so 0.0 serves for these coinciding vertices.
            const uint16_t index = AddVertex(bone, shape.PointAt(0.0, pole == 0 ? 0.0 : kPi));
            // The half step puts the tip's u midway between the two ring corners of its triangle;
            // with 10 segments, the first tip sits at 0.05 of the width.
            ring[static_cast<size_t>(j)].push_back(
                {index, Texel(uv.U((i + 0.5) / segments)), Texel(uv.V(static_cast<double>(j) / rings))});
        }
    }
    for (int i = 0; i < segments; ++i) {
        const auto& top = ring[0];
        const auto& first = ring[1];
        Emit({top[static_cast<size_t>(i)], first[static_cast<size_t>(i + 1)], first[static_cast<size_t>(i)]},
             shape.centre);
        // Quads fill the bands between neighbouring rings. With rings = 2 this loop does not run,
        // and first and last are the same ring, shared by both pole fans.
        for (int j = 1; j + 1 < rings; ++j) {
            const auto& a = ring[static_cast<size_t>(j)];
            const auto& b = ring[static_cast<size_t>(j + 1)];
            Emit({a[static_cast<size_t>(i)], a[static_cast<size_t>(i + 1)], b[static_cast<size_t>(i + 1)],
                  b[static_cast<size_t>(i)]},
                 shape.centre);
        }
        const auto& last = ring[static_cast<size_t>(rings - 1)];
        const auto& bottom = ring[static_cast<size_t>(rings)];
        Emit({last[static_cast<size_t>(i)], last[static_cast<size_t>(i + 1)], bottom[static_cast<size_t>(i)]},
             shape.centre);
    }
    // Hands back the shape and its rectangle so that a caller can find the surface point behind a
    // texel.
    return {shape, uv};
}

void MeshBuilder::AddBox(int bone, const Vec3& centre, const Vec3& half, const Mat3& axes,
                         const std::array<UvRect, 6>& faces)
{
    CheckBone(bone);
    for (int face = 0; face < 6; ++face) {
        // Faces pair up by axis, the even one on the positive side: face 3 gives axis 1 and sign
        // -1, hence -Y.
        const int axis = face / 2;
        const double sign = face % 2 == 0 ? 1.0 : -1.0;
        const Vec3 n = axes.Column(axis) * sign;
        // The in-plane directions are the two following axes, cyclically, and do not flip with the
        // sign. Opposite faces therefore list their corners in opposite senses as seen from
        // outside, which Emit evens out.
        const Vec3 s = axes.Column((axis + 1) % 3);
        const Vec3 t = axes.Column((axis + 2) % 3);
        const double h[3] = {half.x, half.y, half.z};
        const Vec3 c = centre + n * h[axis];
        const double hs = h[(axis + 1) % 3], ht = h[(axis + 2) % 3];
        const Vec3 corner[4] = {c - s * hs - t * ht, c + s * hs - t * ht, c + s * hs + t * ht, c - s * hs + t * ht};
        // Puts the top row of the picture, v0, on the +t edge and u0 on the -s edge.
        const double cu[4] = {0, 1, 1, 0}, cv[4] = {1, 1, 0, 0};
        std::vector<BacCorner> corners;
        for (int k = 0; k < 4; ++k)
            corners.push_back({AddVertex(bone, corner[k]), Texel(faces[static_cast<size_t>(face)].U(cu[k])),
                               Texel(faces[static_cast<size_t>(face)].V(cv[k]))});
        Emit(std::move(corners), centre);
    }
}

void MeshBuilder::AddBox(int bone, const Vec3& centre, const Vec3& half, const Mat3& axes, const UvRect& allFaces)
{
    AddBox(bone, centre, half, axes, {allFaces, allFaces, allFaces, allFaces, allFaces, allFaces});
}

void MeshBuilder::AddCylinder(int bone, const Vec3& base, const Vec3& top, double baseRadius, double topRadius,
                              int segments, const UvRect& side, const UvRect& caps)
{
    CheckBone(bone);
    if (segments < 3)
        throw std::invalid_argument("cylinder needs 3 segments");
    // base and top must differ, or there is no axis to normalise.
    const Vec3 axis = Unit(top - base);
    // Any direction across the axis starts the circle.
    const Vec3 helper = std::fabs(axis.y) < 0.9 ? Vec3{0, 1, 0} : Vec3{1, 0, 0};
    // The helper switches to X when the axis runs close to Y, because a cross product of nearly
    // parallel vectors has almost no length to normalise.
    const Vec3 across = Unit(Cross(axis, helper));
    const Vec3 across2 = Cross(axis, across);
    const Vec3 inside = (base + top) * 0.5;
    auto rim = [&](const Vec3& centre, double radius, double angle) {
        return centre + (across * std::cos(angle) + across2 * std::sin(angle)) * radius;
    };
    std::vector<BacCorner> topRing, baseRing;
    // Both rings get a seam copy as on the ellipsoid. A radius of 0 still adds its ring, with the
    // vertices coinciding at the tip.
    for (int i = 0; i <= segments; ++i) {
        const double angle = 2.0 * kPi * i / segments;
        const double s = static_cast<double>(i) / segments;
        topRing.push_back({AddVertex(bone, rim(top, topRadius, angle)), Texel(side.U(s)), Texel(side.V(0.0))});
        baseRing.push_back({AddVertex(bone, rim(base, baseRadius, angle)), Texel(side.U(s)), Texel(side.V(1.0))});
    }
    for (int i = 0; i < segments; ++i) {
        const auto k = static_cast<size_t>(i);
        // A zero radius needs triangles. For a cone with topRadius 0, topRing[k] and topRing[k +
        // 1] share a position, so a quad's first edge would be zero and Emit could not tell which
        // way it faces.
        if (topRadius > 0.0 && baseRadius > 0.0)
            Emit({topRing[k], topRing[k + 1], baseRing[k + 1], baseRing[k]}, inside);
        else if (topRadius > 0.0)
            Emit({topRing[k], topRing[k + 1], baseRing[k]}, inside);
        else
            Emit({topRing[k], baseRing[k + 1], baseRing[k]}, inside);
    }
    for (int end = 0; end < 2; ++end) {
        const double radius = end == 0 ? topRadius : baseRadius;
        if (radius <= 0.0)
            continue;
        const Vec3& centre = end == 0 ? top : base;
        // Caps add vertices of their own, so the side's rings are not reused here.
        const BacCorner middle{AddVertex(bone, centre), Texel(caps.U(0.5)), Texel(caps.V(0.5))};
        std::vector<BacCorner> rimCorners;
        for (int i = 0; i <= segments; ++i) {
            const double angle = 2.0 * kPi * i / segments;
            // The rim maps to the ellipse inscribed in the caps rectangle: angle 0 lands at (1,
            // 0.5) of its width and height, a quarter turn at (0.5, 1).
            rimCorners.push_back({AddVertex(bone, rim(centre, radius, angle)),
                                  Texel(caps.U(0.5 + 0.5 * std::cos(angle))), Texel(caps.V(0.5 + 0.5 * std::sin(angle)))});
        }
        for (int i = 0; i < segments; ++i)
            Emit({middle, rimCorners[static_cast<size_t>(i)], rimCorners[static_cast<size_t>(i + 1)]}, inside);
    }
}

void MeshBuilder::AddQuad(int bone, const std::array<Vec3, 4>& corners,
                          const std::array<std::array<double, 2>, 4>& uv, const Vec3& front, bool doubleSided)
{
    CheckBone(bone);
    std::vector<BacCorner> list;
    Vec3 centroid;
    for (size_t k = 0; k < 4; ++k) {
        list.push_back({AddVertex(bone, corners[k]), Texel(uv[k][0]), Texel(uv[k][1])});
        centroid = centroid + corners[k] * 0.25;
    }
    // Stepping back from the centroid by front gives a point behind the quad, so Emit's outward
    // direction becomes front itself. Its length does not matter, but it must not be zero or lie
    // in the quad's plane.
    Emit(std::move(list), centroid - front, doubleSided ? kPolyDoubleSided : 0);
}

BacModel MeshBuilder::Build() const
{
    for (size_t i = 0; i < m_model.bones.size(); ++i) {
        // Looking at the next bone is enough, because in pre-order a first child directly follows
        // its parent.
        const bool hasChild = i + 1 < m_model.bones.size() && m_model.bones[i + 1].parent == static_cast<int>(i);
        if (m_model.bones[i].vertices.empty() && !hasChild)
            throw std::invalid_argument("bone " + m_model.bones[i].name + " carries nothing");
    }
    return m_model;
}
