#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/audio/openal_sound_device.h"
#include "platform/core/sound_device.h"

namespace platform {

class OpenAlContext;

// OpenAL Soft's loopback output: nothing reaches a speaker, and the mix is
// rendered into memory on request, so a program (or a test) can hear exactly
// what its sound device plays.
class OpenAlLoopback {
public:
    // Null when the library lacks the loopback extension or refuses the format.
    static std::unique_ptr<OpenAlLoopback> Open(int sampleRate, OpenAlMix mix = OpenAlMix::Limited);
    ~OpenAlLoopback();

    // A sound device whose buffers play into this loopback.
    std::unique_ptr<SoundDevice> Device() const;
    // Mixes the next `frames` frames: interleaved 16-bit stereo.
    std::vector<std::int16_t> Render(int frames);
    // Whether the output limiter works on the mix.
    bool Limited() const;

private:
    OpenAlLoopback(std::shared_ptr<OpenAlContext> context, void* render);

    std::shared_ptr<OpenAlContext> m_context;
    void* m_render;
};

// Two renderings of the same sounds, one of them later (a limiter's look-ahead):
// how many frames later the first sound comes in `later`, and the largest
// difference of a sample once it is moved back by that. None when `later`
// starts sooner, or either is silent.
struct MixDifference {
    std::size_t delayFrames;
    int largest;
};
std::optional<MixDifference> CompareMixes(const std::vector<std::int16_t>& sooner,
                                          const std::vector<std::int16_t>& later);

}  // namespace platform
