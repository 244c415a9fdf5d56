// The desktop program's definition file: any file reads without harm; the
// size presets it gives are scales a window can have, and a refused SIZE
// leaves the presets as they were.
#include <cmath>

#include "desktop/runtime/definition_file.h"
#include "fuzz/support/fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) { return fuzz::Initialize(nullptr); }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::ForgetMessages();
  const std::filesystem::path file = fuzz::GamePath("pip.zrd");
  fuzz::WriteFile(file, fuzz::Bytes(data, size));
  const Definition definition = ReadDefinition(file);
  CheckVersion(definition);
  for (const std::string* name : {&definition.motorFile, &definition.body, &definition.wallPaper}) {
    FUZZ_CHECK(definition.Asset(*name).native().find('\\') == std::string::npos);
  }
  const ScalePresets before;
  ScalePresets presets = before;
  if (!ReadScalePresets(definition, presets)) {
    FUZZ_CHECK(presets.texts == before.texts && presets.values == before.values);
    return 0;
  }
  for (const double value : presets.values) FUZZ_CHECK(std::isfinite(value) && value > 0.0);
  return 0;
}
