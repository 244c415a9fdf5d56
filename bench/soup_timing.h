#pragma once

#include <time.h>

#include <algorithm>
#include <chrono>
#include <vector>

// Milliseconds per frame, each the median over the same runs: on the wall
// clock, and in processor time of the drawing thread. On a machine shared
// with other work the second leaves out the time the thread waited for a
// processor; it says nothing of helper threads.
struct FrameTimes {
    double wall = 0.0;
    double processor = 0.0;
    // The runs least disturbed by other work: on a busy machine the fairest
    // figures to compare, since a run's speed there swings with its
    // neighbours' load.
    double fastestWall = 0.0;
    double fastestProcessor = 0.0;
};

inline double ThreadProcessorMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
}

inline double Median(std::vector<double> values) {
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2), values.end());
    return values[values.size() / 2];
}

// `runs` runs of `frames` frames each, after one run to warm up; each run ends
// with finish() (a renderer that queues its work does it there). Medians,
// because other work shares the machine.
template <class DrawFrame, class Finish>
FrameTimes MedianFrameTimes(int runs, int frames, DrawFrame drawFrame, Finish finish) {
    std::vector<double> wall, processor;
    for (int run = -1; run < runs; ++run) {
        const auto wallStart = std::chrono::steady_clock::now();
        const double processorStart = ThreadProcessorMilliseconds();
        for (int f = 0; f < frames; ++f) {
            drawFrame();
        }
        finish();
        const double processorElapsed = ThreadProcessorMilliseconds() - processorStart;
        const std::chrono::duration<double, std::milli> wallElapsed = std::chrono::steady_clock::now() - wallStart;
        if (run >= 0) {
            wall.push_back(wallElapsed.count() / frames);
            processor.push_back(processorElapsed / frames);
        }
    }
    return {Median(wall), Median(processor), *std::min_element(wall.begin(), wall.end()),
            *std::min_element(processor.begin(), processor.end())};
}
