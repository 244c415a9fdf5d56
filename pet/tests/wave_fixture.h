#pragma once

#include <cstdint>
#include <string>

// A mono 16-bit wave of the given length at 1000 frames a second.
inline std::string WaveBytes(std::uint32_t ms) {
  auto put = [](std::string& b, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) b.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
  };
  const std::uint32_t data = ms * 2;
  std::string b = "RIFF";
  put(b, 36 + data, 4);
  b += "WAVEfmt ";
  put(b, 16, 4);
  put(b, 1, 2);
  put(b, 1, 2);
  put(b, 1000, 4);
  put(b, 2000, 4);
  put(b, 2, 2);
  put(b, 16, 2);
  b += "data";
  put(b, data, 4);
  b.append(data, '\x01');
  return b;
}
