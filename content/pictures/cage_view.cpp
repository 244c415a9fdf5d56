#include "content/pictures/cage_view.h"

#include <cmath>

namespace {

constexpr double kScale = 0.155;
constexpr double kOriginX = 230.0;
constexpr double kOriginY = 243.0;

// Screen x measures x - z, screen y measures x - 2y + z (the camera's right
// and down axes, unnormalised).
double AcrossOf(double sx) { return (sx - kOriginX) * std::sqrt(2.0) / kScale; }
double DownOf(double sy) { return (sy - kOriginY) * std::sqrt(6.0) / kScale; }

}  // namespace

ScreenPoint ScreenOf(double x, double y, double z)
{
    return {kOriginX + kScale * (x - z) / std::sqrt(2.0), kOriginY + kScale * (x - 2.0 * y + z) / std::sqrt(6.0)};
}

SurfacePoint SurfaceAt(double sx, double sy)
{
    const double across = AcrossOf(sx), down = DownOf(sy);
    // The floor, where x - z and x + z = down + 2 y are known.
    {
        const double sum = down + 2.0 * kFloorY;
        const double x = (across + sum) / 2.0, z = (sum - across) / 2.0;
        if (std::fabs(x) <= kCageHalf && std::fabs(z) <= kCageHalf)
            return {CageSurface::Floor, x, z};
    }
    // The back walls rise behind the floor's two back edges.
    if (across <= 0.0) {
        const double x = -kCageHalf, z = x - across, y = (x + z - down) / 2.0;
        if (z <= kCageHalf && y >= kFloorY)
            return {CageSurface::LeftWall, z, y};
    } else {
        const double z = -kCageHalf, x = across + z, y = (x + z - down) / 2.0;
        if (y >= kFloorY)
            return {CageSurface::RightWall, x, y};
    }
    // The base below the two front edges.
    {
        const double z = kCageHalf, x = across + z, y = (x + z - down) / 2.0;
        if (std::fabs(x) <= kCageHalf && y >= kBaseBottom && y < kFloorY)
            return {CageSurface::BaseLeft, x, y};
    }
    {
        const double x = kCageHalf, z = x - across, y = (x + z - down) / 2.0;
        if (std::fabs(z) <= kCageHalf && y >= kBaseBottom && y < kFloorY)
            return {CageSurface::BaseRight, z, y};
    }
    const double sum = down + 2.0 * kBaseBottom;
    return {CageSurface::Outside, (across + sum) / 2.0, (sum - across) / 2.0};
}
