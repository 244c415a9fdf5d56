// The engine's hot path: posing a figure and drawing it into a cage picture, and
// the rasterizer alone.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "bench/bench_model.h"
#include "engine/rasterizer.h"
#include "tools/model_render.h"

namespace {

BenchFigure& Figure() {
    static BenchFigure* figure = [] {
        auto* built = new BenchFigure;
        if (!BuildBenchFigure(*built)) {
            std::abort();
        }
        return built;
    }();
    return *figure;
}

// One frame as the cage draws it: pose every bone at the next frame, clear the
// 470 x 476 picture, project, bucket and draw the figure.
void BM_PoseAndRenderFrame(benchmark::State& state) {
    BenchFigure& figure = Figure();
    ModelRenderer renderer(RenderSettings{});
    const int frames = figure.motion.GetFrameCount();
    int frame = 0;
    for (auto _ : state) {
        figure.motion.Apply(static_cast<float>(frame));
        renderer.Render(figure.model, figure.texture);
        benchmark::DoNotOptimize(renderer.Picture().data());
        frame = (frame + 1) % frames;
    }
    state.counters["polygons"] = figure.model.GetPolygonCount();
    state.counters["frames/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PoseAndRenderFrame)->Unit(benchmark::kMicrosecond);

// Posing alone, to see how the frame divides.
void BM_PoseOnly(benchmark::State& state) {
    BenchFigure& figure = Figure();
    float frame = 0.0f;
    for (auto _ : state) {
        figure.motion.Apply(frame);
        frame = frame >= 39.0f ? 0.0f : frame + 1.0f;
    }
    state.counters["poses/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PoseOnly)->Unit(benchmark::kMicrosecond);

// A fixed set of keyed triangles of every size and slant over a 256 x 256 texture
// with transparent texels, drawn into a 470 x 476 picture; the rate counts the
// pixels the triangles cover (drawn or keyed out).
struct TriangleSet {
    std::vector<int> xy;
    std::vector<int> uv;
    std::int64_t pixels = 0;
};

TriangleSet MakeTriangles() {
    TriangleSet set;
    std::uint32_t seed = 12345;
    auto next = [&](int range) {
        seed = seed * 1103515245u + 12345u;
        return static_cast<int>((seed >> 8) % static_cast<std::uint32_t>(range));
    };
    for (int i = 0; i < 400; ++i) {
        const int size = 4 + next(i % 4 == 0 ? 120 : 30);
        const int x = next(470 - size), y = next(476 - size);
        const int corners[] = {x + next(size), y, x, y + next(size), x + size, y + size};
        set.xy.insert(set.xy.end(), std::begin(corners), std::end(corners));
        for (int c = 0; c < 6; ++c) {
            set.uv.push_back(next(256));
        }
    }
    // Count covered pixels once with flat fills into a scratch picture.
    std::vector<std::uint16_t> scratch(470 * 476);
    CRasterizer counter;
    counter.SetMode(CRasterizer::kMode16);
    counter.SetTarget(scratch.data(), 470);
    counter.SetClip(0, 476, 0, 470);
    for (std::size_t t = 0; t < set.xy.size(); t += 6) {
        std::fill(scratch.begin(), scratch.end(), 0);
        counter.DrawFlat(3, &set.xy[t], 1);
        for (const std::uint16_t p : scratch) {
            set.pixels += p;
        }
    }
    return set;
}

void BM_RasterizeKeyedTriangles(benchmark::State& state) {
    static const TriangleSet triangles = MakeTriangles();
    BenchFigure& figure = Figure();
    std::vector<std::uint16_t> picture(470 * 476, 0x7FFF);
    CRasterizer rasterizer;
    rasterizer.SetMode(CRasterizer::kMode16);
    rasterizer.SetTarget(picture.data(), 470);
    rasterizer.SetClip(0, 476, 0, 470);
    rasterizer.SetKeyTexel(0xFFFF);
    rasterizer.SetTexture(figure.texture.m_pPixels, figure.texture.Width(), figure.texture.Height());
    for (auto _ : state) {
        for (std::size_t t = 0; t < triangles.xy.size(); t += 6) {
            rasterizer.DrawKeyed(3, &triangles.xy[t], &triangles.uv[t]);
        }
        benchmark::ClobberMemory();
    }
    state.counters["pixels/s"] = benchmark::Counter(static_cast<double>(triangles.pixels) *
                                                        static_cast<double>(state.iterations()),
                                                    benchmark::Counter::kIsRate);
    state.counters["triangles"] = static_cast<double>(triangles.xy.size() / 6);
}
BENCHMARK(BM_RasterizeKeyedTriangles)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
