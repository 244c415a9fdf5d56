#pragma once

// Low-poly shapes for body models, each carried rigidly by one bone.
//
//   MeshBuilder mesh;
//   int body = mesh.AddBone("body", -1, {0, 100, 0}, {0, 200, 0}, {0, 100, 100});
//   mesh.AddEllipsoid(body, Ellipsoid{{0, 100, 0}, Mat3{}, {120, 90, 160}}, 10, 8, {0, 0, 127, 63});
//   mesh.AddBox(body, {0, 20, 0}, {50, 20, 50}, Mat3{}, {128, 0, 191, 63});
//   BacModel model = mesh.Build();
//
// Every polygon is wound as the back-face test keeps front faces (clockwise seen
// from outside). Closed shapes face outwards; a single quad faces along the
// normal it is given. Texture coordinates are texel positions, v = 0 at the top.
// Bones are added in pre-order (see model_writer.h).

#include <array>
#include <string>
#include <vector>

#include "content/kit/geometry.h"
#include "content/kit/model_writer.h"

// A texel rectangle: u runs from u0 to u1, v from v0 to v1.
struct UvRect {
    double u0 = 0.0;
    double v0 = 0.0;
    double u1 = 0.0;
    double v1 = 0.0;

    double U(double s) const { return u0 + (u1 - u0) * s; }
    double V(double t) const { return v0 + (v1 - v0) * t; }
};

// An ellipsoid with its own axes: radii along the columns of `axes` (a rotation).
// Its pole axis is the local Z; longitude turns from local X towards local Y.
struct Ellipsoid {
    Vec3 centre;
    Mat3 axes;
    Vec3 radii;

    // The surface point at longitude lon (0..2 pi) and latitude lat (0 at the +Z
    // pole .. pi at the -Z pole).
    Vec3 PointAt(double lon, double lat) const;
    // The outward unit normal there.
    Vec3 NormalAt(double lon, double lat) const;
};

// Where a texel of an ellipsoid's rectangle lies on it: the inverse of the
// texture mapping AddEllipsoid uses (u is longitude, v is latitude).
struct EllipsoidTexels {
    Ellipsoid shape;
    UvRect uv;

    bool Contains(double u, double v) const;
    double Longitude(double u) const;
    double Latitude(double v) const;
};

class MeshBuilder {
public:
    // Returns the bone's index. parent is an earlier bone or -1.
    int AddBone(const std::string& name, int parent, const Vec3& origin, const Vec3& axisPoint, const Vec3& rollPoint);

    // segments around the pole axis (>= 3), rings from pole to pole (>= 2).
    EllipsoidTexels AddEllipsoid(int bone, const Ellipsoid& shape, int segments, int rings, const UvRect& uv);

    // A box of half extents `half` along the columns of `axes`. Faces in the
    // order +X, -X, +Y, -Y, +Z, -Z of the box's own axes.
    void AddBox(int bone, const Vec3& centre, const Vec3& half, const Mat3& axes, const std::array<UvRect, 6>& faces);
    void AddBox(int bone, const Vec3& centre, const Vec3& half, const Mat3& axes, const UvRect& allFaces);

    // A cylinder (or cone frustum) from `base` to `top` with the given radii;
    // the side maps u around and v from top to base; caps map the disc into
    // their rectangle. A cap of radius 0 is left out.
    void AddCylinder(int bone, const Vec3& base, const Vec3& top, double baseRadius, double topRadius, int segments,
                     const UvRect& side, const UvRect& caps);

    // A planar convex quad with corners in cyclic order; it faces along `front`
    // (the corners are reordered if needed). uv[i] belongs to corners[i].
    void AddQuad(int bone, const std::array<Vec3, 4>& corners, const std::array<std::array<double, 2>, 4>& uv,
                 const Vec3& front, bool doubleSided = false);

    int VertexCount() const { return static_cast<int>(m_model.vertices.size()); }
    int PolygonCount() const { return static_cast<int>(m_model.polygons.size()); }

    // The finished model (version 4). Throws std::invalid_argument when a bone
    // carries no vertex and has no child, which no motion could show.
    BacModel Build() const;

private:
    struct Corner {
        Vec3 position;
        double u, v;
    };
    uint16_t AddVertex(int bone, const Vec3& position);
    // Emits a polygon over existing vertices, wound so that it faces away from
    // `inside` (a point inside the convex shape, or behind the quad).
    void Emit(std::vector<BacCorner> corners, const Vec3& inside, uint16_t attribute = 0);
    void CheckBone(int bone) const;

    BacModel m_model;
};
