#pragma once

// Motion (.tra) files: one track per bone name, ten channels of keys each.
//
//   MotionData motion;
//   motion.frameCount = 39;
//   MotionTrack& head = motion.tracks.emplace_back();
//   head.name = "head";
//   head.channels[kChannelRoll] = {{0, 0.0f}, {38, 15.0f}};
//   WriteMotionFile("3d/action/stand-1.TRA", motion);
//
// A channel left without keys is written without keys; give every channel at
// least one key (MotionAuthor does) so the bone's rest value never depends on
// the reader.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// Channel numbers and their file units.
inline constexpr int kChannelTranslateX = 0;  // 0..2: translation in the bone's rest frame, model units
inline constexpr int kChannelScaleX = 3;      // 3..5: scale, percent
inline constexpr int kChannelDirectionX = 6;  // 6..8: where the bone's +Z points, any length
inline constexpr int kChannelRoll = 9;        // roll about the bone's own Z, degrees
inline constexpr int kChannelCount = 10;

struct MotionKey {
    uint16_t frame = 0;
    float value = 0.0f;
};

struct MotionTrack {
    std::string name;
    std::array<std::vector<MotionKey>, kChannelCount> channels;
};

struct MotionData {
    uint16_t frameCount = 1;
    std::vector<MotionTrack> tracks;
};

// The file's bytes. Throws std::invalid_argument when keys are not in strictly
// ascending frame order or counts exceed 16 bits.
std::vector<uint8_t> EncodeMotion(const MotionData& motion);

// EncodeMotion, then WriteBinaryFile.
void WriteMotionFile(const std::string& path, const MotionData& motion);
