/*
 * Runs the sample cages tick by tick, one in view at a time, and gathers counts, longest spans and
 * the first problem met. SoakSampleCages drives the loop: Show brings a cage into view, Step
 * advances it and checks both hamsters, and Finish closes the last one. All of them share one
 * SoakFigures, whose tick count is the clock for every span. Message boxes and close requests go
 * to local recorders that are installed for the length of the run.
 */
#include "pet/room_soak.h"

#include <algorithm>
#include <array>
#include <vector>

#include "pet/grid_pos.h"
#include "pet/hamster_brain.h"
#include "pet/hamster_figure.h"
#include "pet/hamster_params.h"
#include "pet/param_limits.h"
#include "pet/room.h"
#include "pet/room_object.h"
#include "pet/room_sample.h"
#include "pet/ui_hooks.h"
#include "platform/core/messages.h"

namespace {

// An empty tray is filled only on multiples of this: one emptied at tick 2001 waits until 4000.
constexpr int kRefillEvery = 2000;
// The parameter codes of positions k = 0..6.
constexpr std::array<int, 7> kParamCodes = {kParamIntimacy, kParamHunger, kParamMotion, kParamStress,
                                            kParamHealth,   kParam400,    kParamSanitation};

struct CloseCounter final : MainWindowHook {
  void OnCloseRequested() override { ++requests; }
  int requests = 0;
};

// What one hamster was last seen doing.
struct Watch {
  std::string action;
  std::int64_t since = 0;        // when the action began
  // No frame seen yet; any frame from 0 up then counts neither as a standstill nor as a motion's
  // end.
  int frame = -1;
  std::int64_t motionSince = 0;  // when its motion last ended
};

class Soak {
 public:
  Soak(SampleCage& cages, SoakFigures& figures) : m_cages(cages), m_figures(figures), m_watch(2 * cages.Count()) {}

  // Only the first problem keeps its text; later ones show up in the counters alone.
  void Problem(const std::string& what) {
    if (m_figures.firstProblem.empty()) m_figures.firstProblem = "tick " + std::to_string(m_figures.ticks) + ": " + what;
  }

  // The old room is reset before the new one is created, even when both are the same cage. After a
  // failed Create the room is still remembered, so the next Show or Finish resets it.
  bool Show(int cage) {
    if (m_room) {
      m_room->Reset();
      CloseWatches(m_room->GetCage());
    }
    m_room = &m_cages.Room(cage);
    // A cage coming into view starts its hamsters afresh.
    for (int n = 1; n <= 2; ++n) m_watch[WatchIndex(cage, n)] = {"", m_figures.ticks, -1, m_figures.ticks};
    if (m_room->Create()) return true;
    ++m_figures.failedScenes;
    Problem("the scene of cage " + std::to_string(cage) + " did not load");
    return false;
  }

  // Food eaten is the trays' sum before the step less their sum after it: 100 and 40, then 97 and
  // 40, gives 3.
  void Step(int cage) {
    std::vector<CRoomObject*> trays;
    for (int x = 0; x < 3; ++x) {
      for (int y = 0; y < 3; ++y) {
        auto* object = dynamic_cast<CRoomObject*>(m_room->GetGrid().GetObjectAt(x, y, 0));
        if (object && object->GetClass() == 1000) trays.push_back(object);
      }
    }
    int food = 0;
    for (const CRoomObject* tray : trays) food += tray->m_nFood;
    m_room->Step();
    for (CRoomObject* tray : trays) {
      // Subtracted before any refill, which would otherwise hide what was eaten.
      food -= tray->m_nFood;
      if (tray->IsEmpty() && m_figures.ticks % kRefillEvery == 0) {
        tray->FillFood();
        // The flag and the loaded picture must agree, so both go back to the full tray.
        tray->m_bEmptyModel = false;
        LoadRoomObjectAssets(*tray, false);
        ++m_figures.refills;
      }
    }
    // A sum that grew during the step counts as nothing eaten, not as a negative amount.
    m_figures.eaten += std::max(food, 0);
    m_figures.met = m_figures.met || m_room->m_bPairBusy;
    for (int n = 1; n <= 2; ++n) Check(cage, n);
  }

  // The last cage in view has no later Show to close its watches.
  void Finish() {
    if (!m_room) return;
    m_room->Reset();
    CloseWatches(m_room->GetCage());
  }

 private:
  // Hamsters are numbered from 1: the second one of cage 1 has watch 2 * 1 + 2 - 1 = 3.
  static std::size_t WatchIndex(int cage, int n) { return static_cast<std::size_t>(2 * cage + n - 1); }

  // The actions the cage's hamsters keep as it leaves view count up to now.
  void CloseWatches(int cage) {
    for (int n = 1; n <= 2; ++n) {
      m_figures.longestAction = std::max(m_figures.longestAction, m_figures.ticks - m_watch[WatchIndex(cage, n)].since);
    }
  }

  void Check(int cage, int n) {
    const CHamsterFigure* hamster = m_room->GetHamster(n);
    if (!hamster || !hamster->GetBrain()) {
      Problem("cage " + std::to_string(cage) + " lost hamster " + std::to_string(n));
      return;
    }
    const CHamsterBrain& brain = *hamster->GetBrain();
    if (!InGrid(brain.m_pos)) {
      ++m_figures.outsideGrid;
      Problem("hamster " + std::to_string(n) + " of cage " + std::to_string(cage) + " outside the grid");
    }
    // These flags stay set once raised, so they speak for the whole run and not for one hamster.
    m_figures.climbed = m_figures.climbed || brain.m_pos.z > 0;
    m_figures.cameDown = m_figures.cameDown || (m_figures.reachedTop && brain.m_pos.z < 2);
    m_figures.reachedTop = m_figures.reachedTop || brain.m_pos.z == 2;
    m_figures.played = m_figures.played || ActionStartsWith(brain.m_szAction, "p-");
    for (std::size_t k = 0; k < kParamCodes.size(); ++k) {
      const int value = GetParam(hamster->GetRecord(), static_cast<int>(k));
      // A value within its limits comes back from the clamp unchanged. GetParam takes the
      // position, the clamp the code at that position.
      if (ClampParamValue(value, kParamCodes[k]) != value) {
        ++m_figures.outOfLimits;
        Problem("parameter " + std::to_string(kParamCodes[k]) + " at " + std::to_string(value));
      }
    }
    Watch& watch = m_watch[WatchIndex(cage, n)];
    // Every hamster is drawn on to another frame in every tick, and its motions end.
    if (hamster->m_nFrame == watch.frame) {
      ++m_figures.standstills;
      Problem("hamster " + std::to_string(n) + " of cage " + std::to_string(cage) + " stands still in " +
              brain.m_szAction);
    }
    // A frame number that falls, say from 40 to 2, means a new motion began. This must compare
    // before the frame is overwritten below.
    if (hamster->m_nFrame < watch.frame) watch.motionSince = m_figures.ticks;
    watch.frame = hamster->m_nFrame;
    m_figures.longestMotion = std::max(m_figures.longestMotion, m_figures.ticks - watch.motionSince);
    // After Show the watched action is empty, so the first action seen counts as a change too,
    // with a length of 0.
    if (brain.m_szAction != watch.action) {
      m_figures.longestAction = std::max(m_figures.longestAction, m_figures.ticks - watch.since);
      watch.action = brain.m_szAction;
      watch.since = m_figures.ticks;
      ++m_figures.actionChanges;
    }
  }

  SampleCage& m_cages;
  SoakFigures& m_figures;
  std::vector<Watch> m_watch;
  CRoom* m_room = nullptr;
};

}  // namespace

// Needs at least one cage, and a switchEvery other than 0 once ticks is above 1, as it divides. A
// sampleEvery of 0 turns sampling off.
SoakFigures SoakSampleCages(SampleCage& cages, std::int64_t ticks, int switchEvery, int sampleEvery,
                            const std::function<void(std::int64_t)>& sample) {
  platform::RecordingMessages messages;
  // Installed before the first Show, so that boxes raised while a scene loads are recorded too.
  platform::SetProgramMessages(&messages);
  CloseCounter window;
  SetMainWindowHook(&window);

  SoakFigures figures;
  Soak soak(cages, figures);
  int cage = 0;
  bool shown = soak.Show(cage);
  for (; figures.ticks < ticks; ++figures.ticks) {
    if (figures.ticks > 0 && figures.ticks % switchEvery == 0) {
      cage = (cage + 1) % cages.Count();
      ++figures.cageSwitches;
      shown = soak.Show(cage);
    }
    // While a scene is missing the ticks still run on, without steps, until the next switch.
    if (shown) soak.Step(cage);
    if (!messages.Log().empty()) {
      figures.messages += static_cast<int>(messages.Log().size());
      soak.Problem("a box: " + messages.Log().front().request.text);
      messages.ClearLog();
    }
    // The window's count is a running total, so only a rise since the last tick is news.
    if (window.requests > figures.closeRequests) {
      figures.closeRequests = window.requests;
      soak.Problem("a close request");
    }
    // With 1000 ticks and a sample every 500, only tick 500 is sampled: the loop ends before tick
    // 1000.
    if (sample && sampleEvery > 0 && figures.ticks > 0 && figures.ticks % sampleEvery == 0) sample(figures.ticks);
  }
  soak.Finish();

  // Both recorders are locals, so the program must let go of them before they are destroyed.
  SetMainWindowHook(nullptr);
  platform::SetProgramMessages(nullptr);
  return figures;
}
