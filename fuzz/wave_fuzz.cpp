// Wave files: a refused file leaves the wave as it was; a read one holds whole
// sample frames of the format it names.
#include "fuzz/support/fuzz_support.h"
#include "platform/core/wave_file.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) { return fuzz::Initialize(nullptr); }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  platform::WaveData wave;
  wave.format.channels = 7;
  wave.samples = {1, 2, 3};
  std::string error;
  if (!platform::ParseWave(std::span<const std::uint8_t>(data, size), wave, error)) {
    FUZZ_CHECK(!error.empty());
    FUZZ_CHECK(wave.format.channels == 7 && wave.samples == std::vector<std::uint8_t>({1, 2, 3}));
    return 0;
  }
  FUZZ_CHECK(wave.format.formatTag == platform::kWaveFormatPcm && wave.format.blockAlign > 0);
  FUZZ_CHECK(!wave.samples.empty() && wave.samples.size() % wave.format.blockAlign == 0);
  wave.DurationMilliseconds();
  return 0;
}
