// cage_soak: two furnished sample cages with shelves up to the top level live
// on their own for a long run (a million ticks by default, some 14 hours of
// game time), the shown cage switching every so many ticks, and the figures
// of the run are printed: boxes, close requests, parameters outside their
// limits, the longest any hamster kept one action, and the heap and resident
// memory along the way.

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "pet/room_globals.h"
#include "pet/room_sample.h"
#include "pet/room_soak.h"
#include "pet/sound_shortcuts.h"
#include "platform/core/clock.h"
#include "platform/core/game_path.h"
#include "platform/core/random.h"
#include "tools/tool_support.h"

namespace {

const char kUsage[] =
    "usage: cage_soak --game FOLDER [--ticks N] [--switch-every N] [--seed S]\n"
    "\n"
    "  --game FOLDER      the generated game folder (the one holding dat/ and 3d/)\n"
    "  --ticks N          ticks in all (default 1000000)\n"
    "  --switch-every N   ticks between cage switches (default 10000)\n"
    "  --seed S           random seed (default 1)\n"
    "\n"
    "Exit status: 0 a sound run with flat memory, 1 a problem (printed), 2 bad\n"
    "command line.\n";

struct Options {
  std::string game;
  int ticks = 1'000'000;
  int switchEvery = 10'000;
  int seed = 1;
};

struct Memory {
  std::size_t heap = 0;      // bytes in use by malloc
  std::size_t resident = 0;  // resident pages, in bytes
};

Memory MeasureMemory() {
  Memory memory;
  memory.heap = mallinfo2().uordblks;
  long pages = 0;
  long resident = 0;
  if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(statm, "%ld %ld", &pages, &resident) == 2) memory.resident = static_cast<std::size_t>(resident) * 4096;
    std::fclose(statm);
  }
  return memory;
}

double Mib(std::size_t bytes) { return static_cast<double>(bytes) / (1024.0 * 1024.0); }

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (const std::optional<int> stop = ParseToolOptions(
          "cage_soak", kUsage, argc, argv,
          {RequiredTextOption("game", options.game), CountOption("ticks", 1, options.ticks),
           CountOption("switch-every", 1, options.switchEvery), CountOption("seed", 0, options.seed)})) {
    return *stop;
  }
  platform::GamePath::SetProgramFolder(options.game);
  platform::TestClock clock{1'700'000'000};
  platform::SetProgramClock(&clock);
  platform::SeedRand(static_cast<unsigned>(options.seed));
  g_bSe = false;
  g_bBgm = false;
  g_nSpeed = 2;
  if (!LoadCageWorldTables()) {
    std::fprintf(stderr, "cage_soak: the tables of %s cannot be read\n", options.game.c_str());
    return 1;
  }

  SampleCage cages(2);
  for (int cage = 0; cage < cages.Count(); ++cage) AddUpperShelves(cages.Room(cage));
  // Memory is taken every tenth of the run, the first time after both cages were shown.
  const int sampleEvery = std::max(options.ticks / 10, 2 * options.switchEvery);
  std::vector<std::pair<std::int64_t, Memory>> samples;
  const SoakFigures figures = SoakSampleCages(cages, options.ticks, options.switchEvery, sampleEvery,
                                              [&samples](std::int64_t tick) { samples.emplace_back(tick, MeasureMemory()); });

  std::printf("ticks %lld, cage switches %d\n", static_cast<long long>(figures.ticks), figures.cageSwitches);
  std::printf("boxes %d, close requests %d, failed scenes %d\n", figures.messages, figures.closeRequests,
              figures.failedScenes);
  std::printf("parameters outside their limits %d, positions outside the grid %d\n", figures.outOfLimits,
              figures.outsideGrid);
  std::printf("standstills %d, action changes %lld, longest one action %lld ticks, longest motion %lld ticks\n",
              figures.standstills, static_cast<long long>(figures.actionChanges),
              static_cast<long long>(figures.longestAction), static_cast<long long>(figures.longestMotion));
  const auto yes = [](bool done) { return done ? "yes" : "no"; };
  std::printf("food eaten %d, refills %d, climbed %s, top level %s and down %s, met %s, played %s\n", figures.eaten,
              figures.refills, yes(figures.climbed), yes(figures.reachedTop), yes(figures.cameDown), yes(figures.met),
              yes(figures.played));
  for (const auto& [tick, memory] : samples) {
    std::printf("memory at tick %8lld: heap %.2f MiB, resident %.2f MiB\n", static_cast<long long>(tick),
                Mib(memory.heap), Mib(memory.resident));
  }
  // Flat: the heap after the first sample grows by no more than 64 KiB.
  const std::size_t first = samples.empty() ? 0 : samples.front().second.heap;
  std::size_t most = 0;
  for (const auto& sample : samples) most = std::max(most, sample.second.heap);
  const bool flat = samples.size() < 2 || most <= first + 64 * 1024;
  std::printf("heap growth after the first sample: %.1f KiB (%s)\n",
              static_cast<double>(most - std::min(most, first)) / 1024.0, flat ? "flat" : "growing");
  if (!figures.Sound()) std::printf("problem: %s\n", figures.firstProblem.c_str());
  platform::SetProgramClock(nullptr);
  return figures.Sound() && flat ? 0 : 1;
}
