/*
 * Renders an OpenAL mix into memory and compares two such renderings. Opening looks up the
 * extension's functions, opens a loopback device and hands it to a shared context; sound devices
 * made from it play into that context, and each render call advances the mix by the frames asked
 * for. The comparison lines up two recordings at their first loud sample, so a constant delay does
 * not count as a difference.
 */
#include "platform/audio/openal_loopback.h"

#include <AL/alext.h>

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "platform/audio/openal_context.h"

namespace platform {

namespace {

using LoopbackOpen = ALCdevice*(ALC_APIENTRY*)(const ALCchar*);
using RenderSamples = void(ALC_APIENTRY*)(ALCdevice*, ALCvoid*, ALCsizei);

// The first stereo frame louder than the dither's hiss, or none.
std::optional<std::size_t> FirstSound(const std::vector<std::int16_t>& samples) {
    constexpr int kHiss = 100;
    const auto loud = std::ranges::find_if(samples, [](std::int16_t s) { return std::abs(s) >= kHiss; });
    if (loud == samples.end()) {
        return std::nullopt;
    }
    // Samples alternate left and right, so samples 6 and 7 both belong to frame 3.
    return static_cast<std::size_t>(loud - samples.begin()) / 2;
}

}  // namespace

std::unique_ptr<OpenAlLoopback> OpenAlLoopback::Open(int sampleRate, OpenAlMix mix) {
    if (alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback") != ALC_TRUE) {
        return nullptr;
    }
    auto open = reinterpret_cast<LoopbackOpen>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    void* render = alcGetProcAddress(nullptr, "alcRenderSamplesSOFT");
    if (open == nullptr || render == nullptr) {
        return nullptr;
    }
    ALCdevice* device = open(nullptr);
    const std::vector<ALCint> attributes = MixAttributes(
        device, mix,
        {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_SHORT_SOFT, ALC_FREQUENCY, sampleRate});
    // A null device passes through: the attributes are still built and Create returns null. On
    // failure Create has already closed the device, so nothing is left to release.
    std::shared_ptr<OpenAlContext> context = OpenAlContext::Create(device, attributes.data());
    if (!context) {
        return nullptr;
    }
    return std::unique_ptr<OpenAlLoopback>(new OpenAlLoopback(std::move(context), render));
}

OpenAlLoopback::OpenAlLoopback(std::shared_ptr<OpenAlContext> context, void* render)
    : m_context(std::move(context)), m_render(render) {}

OpenAlLoopback::~OpenAlLoopback() = default;

std::unique_ptr<SoundDevice> OpenAlLoopback::Device() const {
    return MakeOpenAlSoundDevice(m_context);
}

bool OpenAlLoopback::Limited() const {
    // Stays true when the query leaves it unwritten, so a library that does not know the limiter
    // query reports a limited mix.
    ALCint limited = ALC_TRUE;
    alcGetIntegerv(m_context->Device(), ALC_OUTPUT_LIMITER_SOFT, 1, &limited);
    return limited != ALC_FALSE;
}

std::vector<std::int16_t> OpenAlLoopback::Render(int frames) {
    std::vector<std::int16_t> samples(static_cast<std::size_t>(frames) * 2);
    m_context->MakeCurrent();
    reinterpret_cast<RenderSamples>(m_render)(m_context->Device(), samples.data(), frames);
    return samples;
}

std::optional<MixDifference> CompareMixes(const std::vector<std::int16_t>& sooner,
                                          const std::vector<std::int16_t>& later) {
    const std::optional<std::size_t> soonerStart = FirstSound(sooner);
    const std::optional<std::size_t> laterStart = FirstSound(later);
    if (!soonerStart || !laterStart || *laterStart < *soonerStart) {
        return std::nullopt;
    }
    // Delay in samples, two per frame: starts at frames 10 and 32 give 44 here and 22 in the
    // result.
    const std::size_t delay = 2 * (*laterStart - *soonerStart);
    int largest = 0;
    // Samples past the end of either recording are not compared.
    for (std::size_t i = 0; i < sooner.size() && i + delay < later.size(); ++i) {
        largest = std::max(largest, std::abs(later[i + delay] - sooner[i]));
    }
    return MixDifference{delay / 2, largest};
}

}  // namespace platform
