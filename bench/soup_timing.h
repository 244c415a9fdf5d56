#pragma once

#include <algorithm>
#include <chrono>
#include <vector>

// Milliseconds per frame: the median over `runs` runs of `frames` frames each,
// after one run to warm up; each run ends with finish() (a renderer that
// queues its work does it there). Medians, because other work shares the
// machine.
template <class DrawFrame, class Finish>
double MedianFrameMilliseconds(int runs, int frames, DrawFrame drawFrame, Finish finish) {
    std::vector<double> perFrame;
    for (int run = -1; run < runs; ++run) {
        const auto start = std::chrono::steady_clock::now();
        for (int f = 0; f < frames; ++f) {
            drawFrame();
        }
        finish();
        const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
        if (run >= 0) {
            perFrame.push_back(elapsed.count() / frames);
        }
    }
    std::nth_element(perFrame.begin(), perFrame.begin() + runs / 2, perFrame.end());
    return perFrame[static_cast<std::size_t>(runs / 2)];
}
