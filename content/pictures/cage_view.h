#pragma once

// The cage as the room camera sees it: an orthographic view from (1000, 1000,
// 1000) towards the origin, 0.155 pixel per world unit, the origin at pixel
// (230, 243) of the 470 x 476 picture. The cage is three cells of 700 units
// each way; its floor lies at y = -700, its back walls at x = -1050 and
// z = -1050, and its base shows below the two front edges.

inline constexpr int kCageWidth = 470;
inline constexpr int kCageHeight = 476;

enum class CageSurface {
    LeftWall,   // x = -1050: u runs along z (front +1050 .. back -1050), v is height
    RightWall,  // z = -1050: u runs along x (back -1050 .. front +1050), v is height
    Floor,      // y = -700: u is x, v is z
    BaseLeft,   // z = +1050, below the floor: u is x, v is height
    BaseRight,  // x = +1050, below the floor: u is z, v is height
    Outside,    // the table the cage stands on (y = kBaseBottom): u is x, v is z
};

inline constexpr double kCageHalf = 1050.0;
inline constexpr double kFloorY = -700.0;
inline constexpr double kBaseBottom = -840.0;

struct SurfacePoint {
    CageSurface surface;
    double u;
    double v;
};

// What the camera sees at picture position (x, y) (pixels, fractions allowed).
SurfacePoint SurfaceAt(double x, double y);

struct ScreenPoint {
    double x;
    double y;
};

// Where a world point lands in the picture.
ScreenPoint ScreenOf(double x, double y, double z);
