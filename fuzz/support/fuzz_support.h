#pragma once

// What every fuzz target shares: checks that stop the run with a finding, a
// game folder of its own, and the seeds a target makes with the game's own
// writers.
//
// A target is one file, fuzz/NAME_fuzz.cpp, with
//   extern "C" int LLVMFuzzerInitialize(int*, char***) { return fuzz::Initialize(WriteSeeds); }
//   extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) { ...; return 0; }
// and one line in fuzz/CMakeLists.txt naming it, its libraries and the game
// folder's files it starts from.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/core/clock.h"
#include "platform/core/messages.h"

namespace fuzz {

// A finding beyond the sanitizers: prints it and aborts, so libFuzzer keeps the input.
[[noreturn]] void Fail(const char* check, const char* file, int line);

#define FUZZ_CHECK(condition) \
  do {                         \
    if (!(condition)) ::fuzz::Fail(#condition, __FILE__, __LINE__); \
  } while (false)

inline std::string Bytes(const std::uint8_t* data, std::size_t size) {
  return std::string(reinterpret_cast<const char*>(data), size);
}

// Writes the seeds a target makes itself (files its writers wrote) into a folder.
using SeedWriter = void (*)(const std::filesystem::path& folder);

// Sets up the run: a fresh game folder in the temp folder as the program
// folder, recorded message boxes and a fixed clock. When the environment
// names a folder in COZUMO_FUZZ_WRITE_SEEDS, writes the seeds there and ends
// the program instead. Returns 0 for LLVMFuzzerInitialize.
int Initialize(SeedWriter writeSeeds);

// The built game folder the seeds come from (COZUMO_FUZZ_GAME_DIR, else the
// one the build was configured with), for a target that reads its assets.
std::filesystem::path BuiltGameFolder();

// The run's game folder and a file in it (a relative game path such as "dat/x.qd").
const std::filesystem::path& GameFolder();
std::filesystem::path GamePath(std::string_view relative);
void WriteGameFile(std::string_view relative, std::string_view bytes);
void WriteFile(const std::filesystem::path& path, std::string_view bytes);

// The message boxes shown for the current input; forgotten at each call.
platform::RecordingMessages& Messages();
void ForgetMessages();

}  // namespace fuzz
