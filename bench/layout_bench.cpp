// The layout dialog's answers on the furnished sample cage with its shelves,
// as a click asks them: what fits a free cell (cell mode) and where a type
// may go (item mode), every rule and the reach of the whole cage checked for
// each candidate.
//
// Reads the game folder beside the build's bench folder (../Cozumo), or the
// one COZUMO_GAME_DIR names.

#include <benchmark/benchmark.h>

#include <filesystem>

#include "bench/bench_game_folder.h"
#include "game/rules/layout_rules.h"
#include "pet/object_catalogue.h"
#include "pet/room.h"
#include "pet/room_sample.h"
#include "platform/core/game_path.h"
#include "platform/core/messages.h"

namespace {

void BM_LayoutClick(benchmark::State& state) {
  platform::GamePath::SetProgramFolder(BenchGameFolder());
  platform::RecordingMessages messages;
  platform::SetProgramMessages(&messages);
  if (FillObjectCatalogue() <= 0) {
    state.SkipWithError("the game folder's catalogue cannot be read");
    return;
  }
  for (ObjectTypeEntry& entry : g_ObjectTypes) entry.m_nStock = entry.m_nType != 0 ? 1 : 0;
  CRoom room(0);
  FurnishSampleCage(room);
  AddUpperShelves(room);
  CLayoutRules rules(room.GetGrid());
  if (!rules.Load()) {
    state.SkipWithError("the placement table cannot be read");
    return;
  }
  const bool cellMode = state.range(0) != 0;
  for (auto _ : state) {
    if (cellMode) {
      for (int n = 1; n <= kLayoutCellCount; ++n) benchmark::DoNotOptimize(rules.FitsAt(CellFromNumber(n)));
    } else {
      for (const ObjectTypeEntry& entry : g_ObjectTypes) {
        if (entry.m_nType != 0) benchmark::DoNotOptimize(rules.TargetsFor(entry.m_nType, 1));
      }
    }
  }
  platform::SetProgramMessages(nullptr);
}
// Per iteration: cell mode asks all 19 cells, item mode every type once.
BENCHMARK(BM_LayoutClick)->Arg(1)->Arg(0)->ArgName("cells")->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
