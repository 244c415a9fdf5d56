/*
 * Gives a fuzz target a game folder of its own, recorded messages and a fixed clock, and turns a
 * failed check into an abort. Initialize must run first: it picks the folder that the path and
 * write helpers resolve against, and installs the message recorder and clock shared by the whole
 * run. File writes end in WriteFile, where a failed write stops the run like any other failed
 * check.
 */
#include "fuzz/support/fuzz_support.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "platform/core/game_path.h"

namespace fuzz {

namespace {

std::filesystem::path g_folder;
platform::RecordingMessages g_messages;
platform::TestClock g_clock{1'700'000'000};

// Most targets write every input to a file: in memory where the machine has
// a memory file system, a disk would slow them a hundredfold.
std::filesystem::path ScratchFolder() {
  // With an error code, a missing /dev/shm gives false instead of throwing.
  std::error_code error;
  if (std::filesystem::is_directory("/dev/shm", error) && ::access("/dev/shm", W_OK) == 0) return "/dev/shm";
  return std::filesystem::temp_directory_path();
}

// Runs before setup, for leftovers under a reused process id, and again at normal exit. An abort
// skips exit handlers, so a finding leaves its folder behind.
void RemoveGameFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(g_folder, ignored);
}

}  // namespace

void Fail(const char* check, const char* file, int line) {
  std::fprintf(stderr, "==FUZZ CHECK FAILED== %s (%s:%d)\n", check, file, line);
  std::abort();
}

int Initialize(SeedWriter writeSeeds) {
  if (const char* seeds = std::getenv("COZUMO_FUZZ_WRITE_SEEDS")) {
    g_folder = std::filesystem::path(seeds) / ("game-" + std::to_string(::getpid()));
  } else {
    g_folder = ScratchFolder() / ("cozumo-fuzz-" + std::to_string(::getpid()));
  }
  RemoveGameFolder();
  std::filesystem::create_directories(g_folder / "dat");
  std::filesystem::create_directories(g_folder / "rooms");
  std::atexit(RemoveGameFolder);
  platform::GamePath::SetProgramFolder(g_folder);
  platform::SetProgramMessages(&g_messages);
  platform::SetProgramClock(&g_clock);
  if (const char* seeds = std::getenv("COZUMO_FUZZ_WRITE_SEEDS")) {
    if (writeSeeds) writeSeeds(seeds);
    // exit still runs RemoveGameFolder, so the game folder inside the seeds folder goes and the
    // seeds stay.
    std::exit(0);
  }
  return 0;
}

std::filesystem::path BuiltGameFolder() {
  if (const char* folder = std::getenv("COZUMO_FUZZ_GAME_DIR")) return folder;
  return COZUMO_FUZZ_GAME_DIR;
}

const std::filesystem::path& GameFolder() { return g_folder; }

std::filesystem::path GamePath(std::string_view relative) { return g_folder / relative; }

void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
  // Truncation drops the rest of a longer earlier input. The parent folder must exist, as the
  // stream creates none.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  FUZZ_CHECK(out.good());
}

void WriteGameFile(std::string_view relative, std::string_view bytes) { WriteFile(GamePath(relative), bytes); }

platform::RecordingMessages& Messages() { return g_messages; }

void ForgetMessages() { g_messages.ClearLog(); }

}  // namespace fuzz
