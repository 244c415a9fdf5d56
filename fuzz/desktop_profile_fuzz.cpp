// The desktop program's own profile (speed and size): any file gives a step
// count of 1..15 and scales within the presets, and a speed or size written
// over it reads back as written.
#include "desktop/runtime/desktop_profile.h"
#include "fuzz/support/fuzz_support.h"

namespace {

bool WithinPresets(double scale, const ScalePresets& presets) {
  return scale >= presets.Smallest() && scale <= presets.Largest();
}

void WriteSeeds(const std::filesystem::path& folder) {
  DesktopProfile profile(folder / "pip.INI");
  FUZZ_CHECK(profile.WriteFrameStep(7) && profile.WriteScalePreset(2, ScalePresets{}));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) { return fuzz::Initialize(WriteSeeds); }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::filesystem::path file = fuzz::GamePath("pip.INI");
  fuzz::WriteFile(file, fuzz::Bytes(data, size));
  DesktopProfile profile(file);
  const ScalePresets presets;
  const int steps = profile.FrameStep();
  FUZZ_CHECK(steps >= kMinFrameStep && steps <= kMaxFrameStep);
  FUZZ_CHECK(WithinPresets(profile.StartScale(presets), presets));
  FUZZ_CHECK(WithinPresets(profile.CharacterScale(presets), presets));
  // The written values win over whatever the file held.
  const int written = steps % kMaxFrameStep + 1;
  if (profile.WriteFrameStep(written)) FUZZ_CHECK(profile.FrameStep() == written);
  if (profile.WriteScalePreset(2, presets)) FUZZ_CHECK(profile.StartScale(presets) == presets.values[1]);
  return 0;
}
