// Our keyed rasterizer against Mesa's llvmpipe (through OSMesa) on the same
// triangle soup: by default the textured triangles of one real tick of the
// furnished sample cage. Prints the time per frame of each and the ratios.
//
//   soup_compare [--soup FILE] [--runs N] [--frames N] [--png PREFIX] [--ours-only 1]
//
// Pin it for steady figures (taskset -c 3 soup_compare); llvmpipe with all
// threads is let onto every processor all the same.

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "bench/soup_timing.h"
#include "engine/rasterizer.h"
#include "engine/texture.h"
#include "tools/png_writer.h"
#include "tools/tool_support.h"
#include "tools/triangle_soup.h"

#ifdef COZUMO_HAVE_OSMESA
#include "bench/llvmpipe_soup.h"
#endif

namespace {

// A colour no texel of the cage's pictures is likely to have, in both
// pixel formats: red 30, green 31, blue 15.
constexpr std::uint16_t kBackground555 = 0x7BEF;
// The same colour as kBackground555 with green widened from 31 to 63; Rgb565To555 turns it back
// into 0x7BEF, so pixels no triangle touches compare equal.
constexpr std::uint16_t kBackground565 = (30 << 11) | (63 << 5) | 15;

struct Options {
    std::string soup = COZUMO_SOUP_FIXTURE;
    int runs = 15;
    int frames = 200;
    // A prefix, not a file name: "out-" gives out-ours.png and out-llvmpipe.png. Empty writes no
    // pictures.
    std::string png;
    int oursOnly = 0;  // 1: no llvmpipe, for profiling ours
};

// Takes the arguments in pairs, option then value. Options read before a failure have already been
// stored, so the caller must not go on with them.
bool ParseOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string arg = argv[i];
        const char* value = argv[i + 1];
        bool ok = true;
        if (arg == "--soup") {
            options.soup = value;
        } else if (arg == "--runs") {
            ok = ParseCount(value, 1, options.runs);
        } else if (arg == "--frames") {
            ok = ParseCount(value, 1, options.frames);
        } else if (arg == "--ours-only") {
            ok = ParseCount(value, 0, options.oursOnly);
        } else if (arg == "--png") {
            options.png = value;
        } else {
            ok = false;
        }
        if (!ok) {
            return false;
        }
    }
    // The program name plus whole pairs is an odd count; a lone "--runs" makes argc 2, skips the
    // loop and is refused here.
    return argc % 2 == 1;
}

// The soup ready for our rasterizer: textures with their guard rows, corners
// widened to int.
class OurSoup {
public:
    // Keeps a reference to the soup, which must outlive this object, and hands the rasterizer a
    // pointer into m_picture, which must therefore not be resized. The picture is filled with the
    // background once, here.
    explicit OurSoup(const TriangleSoup& soup) : m_soup(soup), m_picture(static_cast<std::size_t>(soup.width) * soup.height, kBackground555) {
        for (const SoupTexture& source : soup.textures) {
            auto texture = std::make_unique<CTexture>();
            texture->Create(source.width, source.height, CTexture::kFormat16);
            std::copy(source.texels.begin(), source.texels.end(), texture->Texels16());
            m_textures.push_back(std::move(texture));
        }
        for (const SoupTriangle& triangle : soup.triangles) {
            // Twelve ints per triangle, six for x and y, then six for u and v: triangle 2 has its
            // positions at 24 to 29 and its texels at 30 to 35.
            m_corners.insert(m_corners.end(), std::begin(triangle.xy), std::end(triangle.xy));
            m_corners.insert(m_corners.end(), std::begin(triangle.uv), std::end(triangle.uv));
        }
        m_rasterizer.SetMode(CRasterizer::kMode16);
        m_rasterizer.SetTarget(m_picture.data(), soup.width);
        m_rasterizer.SetClip(0, soup.height, 0, soup.width);
        m_rasterizer.SetKeyTexel(soup.key);
    }

    // Draws the triangles in soup order, setting the texture each time even when it is unchanged,
    // so that cost is in our figure. The picture is not cleared, since each frame repeats the same
    // triangles over the last one.
    void DrawFrame() {
        for (std::size_t t = 0; t < m_soup.triangles.size(); ++t) {
            const CTexture& texture = *m_textures[m_soup.triangles[t].texture];
            m_rasterizer.SetTexture(texture.m_pPixels, texture.Width(), texture.Height());
            const int* corners = &m_corners[12 * t];
            m_rasterizer.DrawKeyed(3, corners, corners + 6);
        }
    }

    // Pixels the triangles cover, drawn or keyed out.
    long CoveredPixels() {
        // Works in a picture and rasterizer of its own, so our picture keeps its contents.
        std::vector<std::uint16_t> scratch(m_picture.size(), 0);
        CRasterizer counter;
        counter.SetMode(CRasterizer::kMode16);
        counter.SetTarget(scratch.data(), m_soup.width);
        counter.SetClip(0, m_soup.height, 0, m_soup.width);
        long covered = 0;
        for (std::size_t t = 0; t < m_soup.triangles.size(); ++t) {
            // Colour 1 makes the sum of the scratch a pixel count. It is zeroed after each
            // triangle, so a pixel under two triangles counts twice.
            counter.DrawFlat(3, &m_corners[12 * t], 1);
            for (std::uint16_t& pixel : scratch) {
                covered += pixel;
                pixel = 0;
            }
        }
        return covered;
    }

    const std::vector<std::uint16_t>& Picture() const { return m_picture; }

private:
    const TriangleSoup& m_soup;
    std::vector<std::unique_ptr<CTexture>> m_textures;
    std::vector<int> m_corners;  // per triangle: x, y pairs, then u, v pairs
    std::vector<std::uint16_t> m_picture;
    CRasterizer m_rasterizer;
};

// A failure is printed and otherwise ignored; the comparison goes on.
void WritePicture(const std::string& path, const std::vector<std::uint16_t>& rgb555, int width, int height) {
    std::string error;
    if (!WritePng555(path, rgb555.data(), width, height, width, error)) {
        std::fprintf(stderr, "soup_compare: %s\n", error.c_str());
    }
}

#ifdef COZUMO_HAVE_OSMESA
std::vector<std::uint16_t> Rgb565To555(const std::vector<std::uint16_t>& picture) {
    std::vector<std::uint16_t> out(picture.size());
    for (std::size_t i = 0; i < picture.size(); ++i) {
        const std::uint16_t p = picture[i];
        // Red moves down one bit and green loses its lowest: 0xF7EF becomes 0x7BEF, and greens 62
        // and 63 both become 31.
        out[i] = static_cast<std::uint16_t>(((p >> 11) << 10) | (((p >> 6) & 31) << 5) | (p & 31));
    }
    return out;
}

// Runs llvmpipe twice, on the calling thread alone and with one thread per online processor. Our
// soup must already have been drawn, as its picture is compared with theirs.
void CompareWithLlvmpipe(const TriangleSoup& soup, const Options& options, OurSoup& ours, const FrameTimes& our) {
    const int processors = static_cast<int>(sysconf(_SC_NPROCESSORS_ONLN));
    for (const int threads : {0, processors}) {
        // A quarter of our frames, 50 for the default 200; the max keeps one when frames is below
        // 4. Times are per frame, so the ratios still hold.
        const LlvmpipeTiming timing = TimeLlvmpipe(soup, kBackground565, threads, options.runs, std::max(1, options.frames / 4));
        if (!timing.ok) {
            std::printf("llvmpipe, LP_NUM_THREADS=%-3d  %s\n", threads, timing.error.c_str());
            continue;
        }
        // Their time over ours: 2 ms against 0.5 prints 4.0x, and a figure below 1 means ours is
        // slower.
        std::printf("llvmpipe, LP_NUM_THREADS=%-3d  %8.4f ms per frame   ours is %5.1fx faster\n", threads,
                    timing.times.wall, timing.times.wall / our.wall);
        std::printf("  fastest runs               %8.4f ms per frame   ours is %5.1fx faster\n",
                    timing.times.fastestWall, timing.times.fastestWall / our.fastestWall);
        if (threads == 0) {
            // Drawn on the calling thread alone, so its processor time is the
            // whole work: a figure that other work on the machine hardly moves.
            std::printf("  processor time             %8.4f ms per frame   ours is %5.1fx faster\n",
                        timing.times.processor, timing.times.processor / our.processor);
            const std::vector<std::uint16_t> theirs = Rgb565To555(timing.picture);
            const std::vector<std::uint16_t>& mine = ours.Picture();
            long differing = 0;
            for (std::size_t i = 0; i < mine.size(); ++i) {
                // Bit 15 is no colour and the converted picture has it clear, so it is masked off
                // ours.
                differing += (mine[i] & 0x7FFF) != theirs[i];
            }
            std::printf("pictures: %ld of %zu pixels differ (texel centres round differently at edges)\n", differing,
                        mine.size());
            if (!options.png.empty()) {
                WritePicture(options.png + "llvmpipe.png", theirs, soup.width, soup.height);
            }
        }
    }
}
#endif

}  // namespace

// Returns 2 for bad arguments and 1 for a soup that cannot be read; a failed picture or llvmpipe
// run still ends in 0.
int main(int argc, char** argv) {
    Options options;
    if (!ParseOptions(argc, argv, options)) {
        std::fprintf(stderr, "usage: soup_compare [--soup FILE] [--runs N] [--frames N] [--png PREFIX] [--ours-only 1]\n");
        return 2;
    }
    TriangleSoup soup;
    std::string error;
    if (!ReadSoup(options.soup, soup, error)) {
        std::fprintf(stderr, "soup_compare: %s\n", error.c_str());
        return 1;
    }
    OurSoup ours(soup);
    std::printf("soup: %zu triangles over %zu textures, %ld pixels covered, %d x %d picture\n", soup.triangles.size(),
                soup.textures.size(), ours.CoveredPixels(), soup.width, soup.height);
    std::printf("medians of %d runs\n", options.runs);
    // The finishing step is empty because our drawing is done when DrawFrame returns. This call
    // also leaves the picture that the steps below write out and compare.
    const FrameTimes our = MedianFrameTimes(options.runs, options.frames, [&ours] { ours.DrawFrame(); }, [] {});
    std::printf("ours                        %8.4f ms per frame, %.4f in the fastest run\n", our.wall,
                our.fastestWall);
    std::printf("  processor time             %8.4f ms per frame, %.4f in the fastest run\n", our.processor,
                our.fastestProcessor);
    if (!options.png.empty()) {
        WritePicture(options.png + "ours.png", ours.Picture(), soup.width, soup.height);
    }
    if (options.oursOnly != 0) {
        return 0;
    }
#ifdef COZUMO_HAVE_OSMESA
    CompareWithLlvmpipe(soup, options, ours, our);
#else
    std::printf("llvmpipe: OSMesa was not found when this program was built; the comparison is skipped\n");
#endif
    return 0;
}
