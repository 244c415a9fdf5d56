/*
 * Normalises a buffer to a chosen peak and packs it as a 16-bit mono wave file. The bytes are
 * assembled in memory first, so empty or silent input throws before the path is touched.
 */
#include "content/sounds/wave_writer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "content/kit/binary_output.h"

namespace sound {

void WriteWave(const std::string& path, const Buffer& buffer, double peakDb) {
  if (buffer.empty()) throw std::runtime_error("empty sound for " + path);
  float loudest = 0;
  for (float s : buffer) loudest = std::max(loudest, std::fabs(s));
  if (!(loudest > 0)) throw std::runtime_error("silent sound for " + path);
  // The silence check above keeps this division valid. A peakDb of 6 or -6 puts the loudest sample
  // near 16422.
  const double gain = std::pow(10.0, -std::fabs(peakDb) / 20.0) * 32767.0 / loudest;

  const auto dataBytes = static_cast<std::uint32_t>(buffer.size() * 2);
  ByteWriter out;
  for (char c : std::string("RIFF")) out.U8(static_cast<std::uint8_t>(c));
  // This size leaves out the first 8 bytes: 4 for "WAVE", 24 for the format chunk, 8 for the data
  // header, then the samples.
  out.U32(36 + dataBytes);
  for (char c : std::string("WAVEfmt ")) out.U8(static_cast<std::uint8_t>(c));
  out.U32(16);
  out.U16(1);  // PCM
  out.U16(1);  // mono
  out.U32(kRate);
  out.U32(kRate * 2);
  out.U16(2);
  out.U16(16);
  for (char c : std::string("data")) out.U8(static_cast<std::uint8_t>(c));
  out.U32(dataBytes);
  for (float s : buffer) {
    const long v = std::clamp(std::lround(s * gain), -32767L, 32767L);
    out.U16(static_cast<std::uint16_t>(static_cast<std::int16_t>(v)));
  }
  WriteBinaryFile(path, out.Bytes());
}

}  // namespace sound
