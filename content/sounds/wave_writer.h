#pragma once

#include <string>

#include "content/sounds/synth.h"

namespace sound {

// Writes the buffer as a mono 16-bit PCM wave file at kRate, scaled so its
// loudest sample sits at `peakDb` below full scale (never clipping).
// Throws std::runtime_error when the file cannot be written.
void WriteWave(const std::string& path, const Buffer& buffer, double peakDb);

}  // namespace sound
