#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The textured triangles of one frame, in drawing order, with their textures:
// what a benchmark needs to draw a real frame's load again, outside the game.
// Quads are stored as the rasterizer draws them, as two triangles.
struct SoupTexture {
    int width = 0;   // texels per row, also the pitch
    int height = 0;
    std::vector<std::uint16_t> texels;  // rows 0..height - 1
};

struct SoupTriangle {
    std::uint16_t texture = 0;  // index into the soup's textures
    std::int16_t xy[6] = {};    // screen corners
    std::int16_t uv[6] = {};    // texel coordinates
};

struct TriangleSoup {
    int width = 0;   // target picture
    int height = 0;
    std::uint16_t key = 0;  // keyed drawing leaves this texel out
    std::vector<SoupTexture> textures;
    std::vector<SoupTriangle> triangles;
};

// Compressed with zlib, whole or not at all. False with the reason in error.
bool WriteSoup(const std::string& path, const TriangleSoup& soup, std::string& error);
// False with the reason in error for a file that is missing, damaged or not a
// soup; the soup is then empty.
bool ReadSoup(const std::string& path, TriangleSoup& soup, std::string& error);
