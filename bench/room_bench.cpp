// One game tick of a shown cage: both brains, every object, the render of all
// three levels and the compose, in a furnished cage with two hamsters; with
// how much of the picture each tick draws again.
//
// Reads the game folder beside the build's bench folder (../Cozumo), or the
// one COZUMO_GAME_DIR names.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>

#include "bench/bench_game_folder.h"
#include "pet/room.h"
#include "pet/room_globals.h"
#include "pet/room_sample.h"
#include "pet/sound_shortcuts.h"
#include "platform/core/game_path.h"
#include "platform/core/messages.h"
#include "platform/core/random.h"

namespace {

void BM_RoomStep(benchmark::State& state) {
  platform::GamePath::SetProgramFolder(BenchGameFolder());
  platform::RecordingMessages messages;
  platform::SetProgramMessages(&messages);
  platform::SeedRand(1);
  g_bSe = false;
  g_bBgm = false;
  g_nSpeed = 2;
  g_bBigFrame = static_cast<bool>(state.range(0));
  if (!LoadCageWorldTables()) {
    state.SkipWithError("the game folder's tables cannot be read");
    return;
  }
  SampleCage cage;
  CRoom& room = cage.Room();
  if (!room.Create()) {
    state.SkipWithError("the cage's scene cannot be loaded");
    return;
  }
  // How much of the picture a tick draws again: the changed areas, and the
  // pixels they hold against those of the one rectangle around them all.
  double areas = 0, pixels = 0, bounded = 0;
  for (auto _ : state) {
    room.Step();
    benchmark::DoNotOptimize(room.GetPicture().Pixels());
    PictureArea around;
    for (const PictureArea& area : room.GetChangedAreas()) {
      pixels += (area.right - area.left) * (area.bottom - area.top);
      around = Union(around, area);
    }
    areas += static_cast<double>(room.GetChangedAreas().size());
    bounded += (around.right - around.left) * (around.bottom - around.top);
  }
  state.counters["ticks/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["areas"] = benchmark::Counter(areas, benchmark::Counter::kAvgIterations);
  state.counters["kpx"] = benchmark::Counter(pixels / 1000, benchmark::Counter::kAvgIterations);
  state.counters["kpx_around"] = benchmark::Counter(bounded / 1000, benchmark::Counter::kAvgIterations);
  state.counters["boxes"] = static_cast<double>(messages.Log().size());
  platform::SetProgramMessages(nullptr);
}
BENCHMARK(BM_RoomStep)->Arg(1)->Arg(0)->ArgName("big")->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
