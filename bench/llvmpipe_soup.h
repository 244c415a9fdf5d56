#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "bench/soup_timing.h"
#include "tools/triangle_soup.h"

// Mesa's llvmpipe, through OSMesa, drawing a triangle soup as our keyed
// rasterizer does: an RGB565 target, no depth test, nearest texels, the key
// texel as an alpha test. Each measurement runs in a child process of its own,
// since llvmpipe reads its thread count once per process.
struct LlvmpipeTiming {
    bool ok = false;
    std::string error;
    FrameTimes times;                     // per frame, medians
    std::vector<std::uint16_t> picture;   // the last frame, RGB565, top row first
};

// background: the RGB565 colour the picture starts with. threads: LP_NUM_THREADS (0: rasterize on the calling thread). With more than
// 0 threads the child may run on every processor, whatever this process is
// pinned to.
LlvmpipeTiming TimeLlvmpipe(const TriangleSoup& soup, std::uint16_t background, int threads, int runs, int frames);
