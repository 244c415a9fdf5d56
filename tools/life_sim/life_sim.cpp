// Lives of the eight cages over simulated months, run by the game's own code
// and content: the application's day events and clock, the menu panel's care
// commands and event table, and the shown cage stepped tick by tick while the
// game runs. Prints, per care regime, lifespans, litters, babies, population,
// time at each parameter bound, runaways and the babies' coats, and for the watched cage the
// share and bout lengths of every action.
//
//   life_sim [--pattern daily|running|weekly] [--regime well|average|neglected|all]
//            [--seeds N] [--days N] [--visit MINUTES] [--tick MS] [--pairs N] [--game DIR]
//            [--deaths yes]
//
// --deaths lists every death with the hamster's last sampled day.

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unistd.h>
#include <vector>

#include "game/app/game_state.h"
#include "game/app/hamster_app.h"
#include "game/rules/button_events.h"
#include "game/rules/care_commands.h"
#include "pet/coat_texture.h"
#include "pet/csv_table.h"
#include "pet/folders.h"
#include "pet/grid_queries.h"
#include "pet/hamster_brain.h"
#include "pet/hamster_figure.h"
#include "pet/hamster_id.h"
#include "pet/hamster_params.h"
#include "pet/life_constants.h"
#include "pet/life_hooks.h"
#include "pet/object_catalogue.h"
#include "pet/param_limits.h"
#include "pet/random_range.h"
#include "pet/room.h"
#include "pet/room_globals.h"
#include "pet/room_object.h"
#include "pet/room_sample.h"
#include "platform/core/clock.h"
#include "platform/core/game_path.h"
#include "platform/core/messages.h"
#include "platform/core/processes.h"
#include "platform/core/random.h"

namespace fs = std::filesystem;

namespace {

constexpr std::int64_t kDay = 86'400;
// 2027-01-04, a Monday, midnight (the test clock's local time is UTC).
constexpr std::int64_t kFirstDay = 1'798'934'400;
constexpr int kVisitHour = 19;
constexpr int kWatchedCage = 0;
// The first cage hamsters start with coats 0..3 (e, d); c and above are rarer.
constexpr int kRareCoat = 4;
// The watched cage's eating is told by hunger: hungry below 40, full from 80.
constexpr int kHungry = 40;
constexpr int kFull = 80;

enum class Pattern { Daily, Running, Weekly };
enum class Regime { Well, Average, Neglected };

struct Options {
  Pattern pattern = Pattern::Daily;
  std::vector<Regime> regimes = {Regime::Well, Regime::Average, Regime::Neglected};
  int seeds = 8;
  int days = 365;
  int visitMinutes = 15;
  int tickMs = 45;
  // Cages that hold a pair at the start; the others wait for the young.
  int pairs = kRoomCount;
  fs::path game = COZUMO_GAME_DIR;
  bool listDeaths = false;
};

const char* Name(Pattern p) {
  switch (p) {
    case Pattern::Daily: return "daily";
    case Pattern::Running: return "running";
    case Pattern::Weekly: return "weekly";
  }
  return "";
}
const char* Name(Regime r) {
  switch (r) {
    case Regime::Well: return "well kept";
    case Regime::Average: return "average";
    case Regime::Neglected: return "neglected";
  }
  return "";
}

// The action without its final facing digit and dash: "walk-3" is "walk".
std::string ActionGroup(std::string name) {
  while (!name.empty() && (std::isdigit(static_cast<unsigned char>(name.back())) || name.back() == '-')) {
    name.pop_back();
  }
  return name;
}

struct ActionStats {
  double ticks = 0;
  double bouts = 0;
};

struct Figures {
  std::vector<double> lifespans;
  std::vector<double> firstLitterAge;  // days from adulthood (day 30) to the mother's first litter
  std::vector<double> litterGaps;
  int litters = 0;
  int babies = 0;
  int coatBabies[kHighestCoat / 2 + 1] = {};  // by coat letter, e (coats 0, 1) first
  // By coat letter, one entry for each seed that saw it: the day its first baby was born.
  std::vector<double> firstDayOf[kHighestCoat / 2 + 1];
  int runaways = 0;
  int neglectedBreeders = 0;
  std::vector<double> population;  // summed over seeds, by month
  double hamsterDays = 0;
  double atLow[kParamCount] = {};
  double atHigh[kParamCount] = {};
  // The same for the cages that are not shown (stepped only by the day events).
  double unshownDays = 0;
  double unshownAtLow[kParamCount] = {};
  double unshownAtHigh[kParamCount] = {};
  double sum[kParamCount] = {};
  // What the player finds on arriving, before any care: hamsters seen and
  // their parameters summed.
  double found = 0;
  double foundSum[kParamCount] = {};
  // Health found a week after the start, when neglect must already show.
  double foundWeekIn = 0;
  double healthWeekIn = 0;
  std::map<std::string, ActionStats> actions;
  std::map<std::string, double> places;  // watched hamster-ticks by what the hamster's cell holds
  // Watched hamster-ticks while a tray holds food, by hunger (hungry below
  // 40, full from 80), and of those spent eating.
  double byHunger[3] = {};
  double eatingByHunger[3] = {};
  double watchedTicks = 0;
  double sounds = 0;
  double eaten = 0;
  double playMinutes = 0;
};

// What a hamster's cell is, for the watched cage's report of where the time
// goes.
std::string PlaceOf(const CRoom& room, const GridPos& cell) {
  if (cell.z > 0) return "upper level";
  const CFigure* thing = room.GetGrid().GetObjectAt(cell.x, cell.y, cell.z);
  if (thing == nullptr) return "open floor";
  switch (thing->m_nType / 100 * 100) {
    case 300: return "ladder";
    case 400:
    case 500: return "house";
    case 800: return "play thing";
    case 900: return "bottle";
    case kFoodTrayClass: return "tray";
    case 1100: return "sand bath";
    default: return "other";
  }
}

// New hamsters are named and kept while a cage has room, as a player who
// wants more of them keeps them: beside a lone hamster of the other sex
// first, then in an empty cage, then beside one of its own. When every cage
// is full, a newcomer of a rarer coat takes the place of the kept hamster of
// its sex with the commonest coat below its own, as a player after the rare
// coats would; the others are given away.
class Keeper final : public NamingHook {
 public:
  // Told the coat of every baby grown up, kept or not.
  explicit Keeper(std::function<void(int coat)> grown) : m_grown(std::move(grown)) {}

  void AddPending(std::unique_ptr<CHamsterFigure> hamster) override {
    m_grown(hamster->GetRecord().GetCoat());
    const bool male = hamster->GetRecord().GetSex() == kSexMale;
    const auto lonePartner = [male](const CRoom& room) {
      for (int n = 1; n <= kRoomSlots; ++n) {
        if (const CHamsterFigure* other = room.GetHamster(n)) return (other->GetRecord().GetSex() == kSexMale) != male;
      }
      return false;
    };
    for (const int pass : {0, 1, 2}) {
      for (int cage = 0; cage < kRoomCount; ++cage) {
        CRoom* room = theApp.GetRoom(cage);
        if (room == nullptr || room->GetHamsterCount() >= kRoomSlots || room->HasScene()) continue;
        if (pass == 0 && (room->GetHamsterCount() != 1 || !lonePartner(*room))) continue;
        if (pass == 1 && room->GetHamsterCount() != 0) continue;
        if (Keep(hamster, *room, cage)) return;
      }
    }
    // The coat letter: coats 0 and 1 are e, and so on up to a.
    const int letter = hamster->GetRecord().GetCoat() / 2;
    CRoom* commonest = nullptr;
    int commonestSlot = -1;
    int commonestLetter = letter;
    for (int cage = 0; cage < kRoomCount; ++cage) {
      CRoom* room = theApp.GetRoom(cage);
      if (room == nullptr || room->HasScene()) continue;
      for (int slot = 0; slot < kRoomSlots; ++slot) {
        const CHamsterFigure* kept = room->GetHamster(slot + 1);
        if (kept == nullptr || kept->GetRecord().GetSex() != hamster->GetRecord().GetSex()) continue;
        if (kept->GetRecord().GetCoat() / 2 < commonestLetter) {
          commonest = room;
          commonestSlot = slot;
          commonestLetter = kept->GetRecord().GetCoat() / 2;
        }
      }
    }
    if (commonest == nullptr) return;
    const CHamsterRecord& leaving = commonest->GetHamster(commonestSlot + 1)->GetRecord();
    m_givenAway.insert(leaving.GetFolder() + "@" + std::to_string(leaving.GetBirth()));
    commonest->RemoveHamster(commonestSlot);
    Keep(hamster, *commonest, commonest->GetCage());
  }
  int GetPendingCount() const override { return 0; }
  // Kept hamsters given away for a newcomer, by folder and birth: they did not die.
  bool WasGivenAway(const std::string& key) const { return m_givenAway.count(key) > 0; }

 private:
  static bool Keep(std::unique_ptr<CHamsterFigure>& hamster, CRoom& room, int cage) {
    hamster->GetRecord().SetCage(cage);
    CHamsterFigure* kept = hamster.get();
    if (!room.AddHamster(hamster, -1)) return false;
    kept->GetRecord().Save();
    return true;
  }

  std::function<void(int coat)> m_grown;
  std::set<std::string> m_givenAway;
};

struct Limits {
  int low[kParamCount];
  int high[kParamCount];
};

Limits ReadLimits() {
  // The parameter codes in the order of the behaviour rows.
  constexpr int kCodes[kParamCount] = {kParamIntimacy, kParamHunger, kParamMotion, kParamStress,
                                       kParamHealth,   kParam400,    kParamSanitation};
  Limits limits{};
  for (int k = 0; k < kParamCount; ++k) {
    limits.low[k] = CsvCellInt(2, MaxMinColumn(kCodes[k]), g_MaxMinTable);
    limits.high[k] = CsvCellInt(1, MaxMinColumn(kCodes[k]), g_MaxMinTable);
  }
  return limits;
}

class Life {
 public:
  Life(const Options& options, Regime regime, int seed, Figures& figures, platform::TestClock& clock)
      : m_options(options), m_regime(regime), m_figures(figures), m_clock(clock) {
    platform::SeedRand(static_cast<unsigned>(seed));
  }

  void Run() {
    m_clock.SetNow(kFirstDay + kVisitHour * 3600);
    theApp.LoadSettings();
    theApp.CreateCages();
    theApp.GetRooms()->AttachNaming(&m_keeper);
    m_events.Load();
    m_limits = ReadLimits();
    Populate();
    theApp.SaveSettings();

    const std::int64_t end = kFirstDay + static_cast<std::int64_t>(m_options.days) * kDay;
    if (m_options.pattern == Pattern::Running) {
      StartGame();
      for (int day = 0; day < m_options.days; ++day) {
        const std::int64_t visit = kFirstDay + day * kDay + kVisitHour * 3600;
        RunUntil(visit);
        Care();
        Sample(day);
      }
      RunUntil(end);
      ExitGame();
    } else {
      const int every = m_options.pattern == Pattern::Weekly ? 7 : 1;
      for (int day = 0; day < m_options.days; ++day) {
        if (day % every == 0) {
          m_clock.SetNow(kFirstDay + day * kDay + kVisitHour * 3600);
          StartGame();
          Care();
          RunUntil(m_clock.Now() + m_options.visitMinutes * 60);
          ExitGame();
        }
        Sample(day);
      }
    }
    theApp.GetRooms()->AttachNaming(nullptr);
  }

 private:
  void Populate() {
    for (int cage = 0; cage < kRoomCount; ++cage) {
      CRoom& room = *theApp.GetRoom(cage);
      FurnishSampleCage(room);
      if (cage >= m_options.pairs) continue;
      for (const int sex : {kSexMale, kSexFemale}) {
        auto hamster = MakeSampleHamster(room, sex, RandomInRange(1, 10), "d1");
        hamster->GetRecord().SetCoat(RandomInRange(0, 3));
        hamster->GetRecord().SetTexture(TextureName(hamster->GetRecord().GetCoat()));
        hamster->GetRecord().SetBirth(m_clock.Now());
        const std::string id = MakeHamsterId(HamsterFoldersInUse());
        CreateDirectories(HamsterFolderPath(id) + "\\");
        hamster->GetRecord().SetFolder(id);
        CHamsterFigure* raw = hamster.get();
        room.AddHamster(hamster, -1);
        raw->GetRecord().Save();
      }
    }
    SetObjectStock(kSunflowerSeedType, 99);
    Census();
  }

  // Start-up: the day events of the days not yet counted, then the shown
  // cage's scene.
  void StartGame() {
    theApp.LoadSettings();
    theApp.RunStartUpDay();
    Census();
    CountRunaway();
    ReturnRunaway();
    g_nCurrentCage = kWatchedCage;
    CRoom& shown = *theApp.GetRoom(kWatchedCage);
    shown.SetDrawing(false);
    shown.Create();
  }

  void ExitGame() {
    theApp.GetRoom(kWatchedCage)->Reset();
    theApp.SaveSettings();
  }

  // The game runs: the shown cage is stepped every tick, the clock asked
  // every second.
  void RunUntil(std::int64_t until) {
    CRoom& room = *theApp.GetRoom(kWatchedCage);
    std::uint32_t sinceSecond = 0;
    while (m_clock.Now() < until) {
      WatchBefore(room);
      room.Step();
      WatchAfter(room);
      m_clock.Advance(static_cast<std::uint32_t>(m_options.tickMs));
      sinceSecond += static_cast<std::uint32_t>(m_options.tickMs);
      if (sinceSecond >= 1000) {
        sinceSecond = 0;
        const int before = theApp.CountHamsters();
        theApp.UpdateClock();
        CountRunaway();
        if (theApp.CountHamsters() != before || m_clock.Now() % kDay < 2) Census();
        if (!room.HasScene()) room.Create();
      }
    }
  }

  void WatchBefore(const CRoom& room) {
    for (int n = 1; n <= kRoomSlots; ++n) {
      const CHamsterFigure* hamster = room.GetHamster(n);
      m_frame[n - 1] = hamster ? hamster->m_nFrame : -1;
    }
    m_food = 0;
    for (int x = 0; x < 3; ++x)
      for (int y = 0; y < 3; ++y) {
        const auto* tray = dynamic_cast<const CRoomObject*>(room.GetGrid().GetObjectAt(x, y, 0));
        if (tray != nullptr && tray->GetClass() == kFoodTrayClass) m_food += tray->m_nFood;
      }
  }

  void WatchAfter(const CRoom& room) {
    int food = 0;
    for (int x = 0; x < 3; ++x)
      for (int y = 0; y < 3; ++y) {
        const auto* tray = dynamic_cast<const CRoomObject*>(room.GetGrid().GetObjectAt(x, y, 0));
        if (tray != nullptr && tray->GetClass() == kFoodTrayClass) food += tray->m_nFood;
      }
    if (food < m_food) m_figures.eaten += m_food - food;
    if (room.GetHamsterCount() == 2) m_figures.playMinutes += m_options.tickMs / 60000.0;
    for (int n = 1; n <= kRoomSlots; ++n) {
      const CHamsterFigure* hamster = room.GetHamster(n);
      if (hamster == nullptr || hamster->GetBrain() == nullptr) continue;
      m_figures.places[PlaceOf(room, hamster->GetBrain()->m_pos)] += 1;
      const std::string group = ActionGroup(hamster->GetBrain()->m_szAction);
      const int hunger = hamster->GetRecord().GetHunger();
      const int band = hunger < kHungry ? 0 : hunger < kFull ? 1 : 2;
      if (m_food > 0) {
        m_figures.byHunger[band] += 1;
        m_figures.eatingByHunger[band] += group == "t-eat";
      }
      ActionStats& stats = m_figures.actions[group];
      stats.ticks += 1;
      m_figures.watchedTicks += 1;
      if (group != m_lastGroup[n - 1]) {
        stats.bouts += 1;
        m_lastGroup[n - 1] = group;
      }
      if (hamster->m_nFrame < m_frame[n - 1]) {
        std::string file;
        if (CHamsterFigure::FindActionSound(file, hamster->GetBrain()->m_szAction)) m_figures.sounds += 1;
      }
    }
  }

  // The player's care on a visit (or, left running, at the evening look).
  void Care() {
    ++m_visits;
    const bool weekIn = (m_clock.Now() - kFirstDay) / kDay == 7;
    for (int cage = 0; cage < kRoomCount; ++cage) {
      for (int slot = 0; slot < kRoomSlots; ++slot) {
        const CHamsterFigure* h = theApp.GetRoomHamster(cage, slot);
        if (h == nullptr) continue;
        m_figures.found += 1;
        for (int k = 0; k < kParamCount; ++k) m_figures.foundSum[k] += GetParam(h->GetRecord(), k);
        m_figures.foundWeekIn += weekIn;
        if (weekIn) m_figures.healthWeekIn += h->GetRecord().GetHealth();
      }
    }
    // A player who finds a hamster gone brings it home (left running, one
    // that ran away in the day is out until the evening look).
    ReturnRunaway();
    for (int cage = 0; cage < kRoomCount; ++cage) {
      CRoom& room = *theApp.GetRoom(cage);
      if (room.GetHamsterCount() == 0) continue;
      SetObjectStock(kSunflowerSeedType, 99);
      switch (m_regime) {
        case Regime::Well:
          RefillFoodTrays(room, m_events);
          if (room.GetSanitation() < 85) CleanRoom(room, m_events);
          for (int n = 1; n <= kRoomSlots; ++n) {
            if (CHamsterFigure* h = room.GetHamster(n)) m_events.ApplyEvent(CareEvent::Snack, h->GetRecord(), room, false);
          }
          break;
        case Regime::Average:
          if (room.CountFullTrays() == 0 || m_visits % 2 == 0) RefillFoodTrays(room, m_events);
          if (room.GetSanitation() < 30) CleanRoom(room, m_events);
          break;
        case Regime::Neglected:
          // Never fed, never cleaned: the cage's one tray is all it gets.
          break;
      }
    }
  }

  void CountRunaway() {
    if (!g_pWalkingHamster || m_walkerCounted) return;
    ++m_figures.runaways;
    m_walkerCounted = true;
  }

  void ReturnRunaway() {
    if (!g_pWalkingHamster || g_nWalkingCage < 0) return;
    if (m_regime == Regime::Neglected) return;
    ReturnWalkingHamster(*theApp.GetRoom(g_nWalkingCage));
    m_walkerCounted = false;
  }

  // Who is alive now: births and deaths since the last census.
  void Census() {
    std::map<std::string, std::int64_t> alive;
    for (int cage = 0; cage < kRoomCount; ++cage) {
      for (int slot = 0; slot < kRoomSlots; ++slot) {
        const CHamsterFigure* h = theApp.GetRoomHamster(cage, slot);
        if (h == nullptr) continue;
        const CHamsterRecord& r = h->GetRecord();
        alive[r.GetFolder() + "@" + std::to_string(r.GetBirth())] = r.GetBirth();
      }
      // A litter is known by the room's last one: the mother rests for weeks
      // after it, so no census misses one, even a week apart.
      const CRoom& room = *theApp.GetRoom(cage);
      const CRoom::LastLitter& litter = room.GetLastLitter();
      if (litter.mother.empty() || m_lastLitterSeen[cage] == litter.birth) continue;
      m_lastLitterSeen[cage] = litter.birth;
      const CHamsterFigure* mother = nullptr;
      for (int n = 1; n <= kRoomSlots; ++n) {
        const CHamsterFigure* h = room.GetHamster(n);
        if (h != nullptr && h->GetRecord().GetFolder() == litter.mother) mother = h;
      }
      if (mother == nullptr) continue;
      ++m_figures.litters;
      if (m_regime == Regime::Neglected) ++m_figures.neglectedBreeders;
      const std::string key = litter.mother + "@" + std::to_string(mother->GetRecord().GetBirth());
      const double age = static_cast<double>(litter.birth - mother->GetRecord().GetBirth()) / kDay;
      if (!m_lastLitter.count(key)) {
        m_figures.firstLitterAge.push_back(age - 30);
      } else {
        m_figures.litterGaps.push_back(age - m_lastLitter[key]);
      }
      m_lastLitter[key] = age;
    }
    for (const auto& [key, birth] : m_alive) {
      if (!alive.count(key) && !m_keeper.WasGivenAway(key) &&
          !(g_pWalkingHamster && key.rfind(g_pWalkingHamster->GetRecord().GetFolder() + "@", 0) == 0)) {
        const double lifespan = static_cast<double>(m_clock.Now() - birth) / kDay;
        m_figures.lifespans.push_back(lifespan);
        if (m_options.listDeaths) PrintDeath(key, lifespan);
      }
    }
    m_alive = alive;
  }

  void PrintDeath(const std::string& key, double lifespan) const {
    const auto last = m_lastDay.find(key);
    std::printf("death on day %.1f at %.1f days", static_cast<double>(m_clock.Now() - kFirstDay) / kDay, lifespan);
    if (last != m_lastDay.end()) {
      const LastDay& d = last->second;
      std::printf(", cage %d; its last day: vitality %d, intimacy %d, hunger %d, motion %d, stress %d, health %d, "
                  "sanitation %d, full trays %d",
                  d.cage, d.vitality, d.params[0], d.params[1], d.params[2], d.params[3], d.params[4], d.params[6],
                  d.fullTrays);
    }
    std::printf("\n");
  }

  void CountBaby(int coat) {
    ++m_figures.babies;
    if (coat < 0 || coat > kHighestCoat) return;
    ++m_figures.coatBabies[coat / 2];
    if (!m_seen[coat / 2]) {
      m_seen[coat / 2] = true;
      m_figures.firstDayOf[coat / 2].push_back(static_cast<double>(m_clock.Now() - kFirstDay) / kDay);
    }
  }

  void Sample(int day) {
    const std::size_t month = static_cast<std::size_t>(day / 30);
    if (day % 30 == 0) {
      if (m_figures.population.size() <= month) m_figures.population.resize(month + 1);
      m_figures.population[month] += theApp.CountHamsters();
    }
    for (int cage = 0; cage < kRoomCount; ++cage) {
      for (int slot = 0; slot < kRoomSlots; ++slot) {
        const CHamsterFigure* h = theApp.GetRoomHamster(cage, slot);
        if (h == nullptr) continue;
        const CHamsterRecord& r = h->GetRecord();
        LastDay& last = m_lastDay[r.GetFolder() + "@" + std::to_string(r.GetBirth())];
        last.cage = cage;
        last.vitality = r.GetVitality();
        last.fullTrays = theApp.GetRoom(cage)->CountFullTrays();
        for (int k = 0; k < kParamCount; ++k) last.params[k] = GetParam(r, k);
        m_figures.hamsterDays += 1;
        const bool unshown = cage != kWatchedCage;
        m_figures.unshownDays += unshown;
        for (int k = 0; k < kParamCount; ++k) {
          const int v = GetParam(r, k);
          m_figures.sum[k] += v;
          m_figures.atLow[k] += v <= m_limits.low[k];
          m_figures.atHigh[k] += v >= m_limits.high[k];
          m_figures.unshownAtLow[k] += unshown && v <= m_limits.low[k];
          m_figures.unshownAtHigh[k] += unshown && v >= m_limits.high[k];
        }
      }
    }
  }

  const Options& m_options;
  Regime m_regime;
  Figures& m_figures;
  platform::TestClock& m_clock;
  Keeper m_keeper{[this](int coat) { CountBaby(coat); }};
  ButtonEventTable m_events;
  Limits m_limits{};
  std::map<std::string, std::int64_t> m_alive;
  struct LastDay {
    int cage = 0;
    int vitality = 0;
    int fullTrays = 0;
    int params[kParamCount] = {};
  };
  std::map<std::string, LastDay> m_lastDay;
  std::int64_t m_lastLitterSeen[kRoomCount] = {};
  std::map<std::string, double> m_lastLitter;
  int m_frame[kRoomSlots] = {};
  std::string m_lastGroup[kRoomSlots];
  int m_food = 0;
  int m_visits = 0;
  bool m_seen[kHighestCoat / 2 + 1] = {};
  bool m_walkerCounted = false;
};

double Mean(const std::vector<double>& v) {
  if (v.empty()) return 0;
  double s = 0;
  for (const double x : v) s += x;
  return s / static_cast<double>(v.size());
}
double Quantile(std::vector<double> v, double q) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[static_cast<std::size_t>(q * static_cast<double>(v.size() - 1))];
}

void Print(const Options& options, Regime regime, const Figures& f) {
  static const char* kParams[] = {"intimacy", "hunger", "motion", "stress", "health", "p400", "sanitation"};
  std::printf("\n== %s, %s, %d seeds x %d days, %d pairs at the start ==\n", Name(options.pattern), Name(regime),
              options.seeds, options.days, options.pairs);
  std::printf("lifespan (days): n %zu, mean %.0f, 10%% %.0f, median %.0f, 90%% %.0f\n", f.lifespans.size(),
              Mean(f.lifespans), Quantile(f.lifespans, 0.1), Quantile(f.lifespans, 0.5), Quantile(f.lifespans, 0.9));
  std::printf("litters %.1f a cage-year, babies grown up %.1f a cage-year; first litter %.0f days after adulthood (median); "
              "litters %.0f days apart (median of %zu gaps, 10%% %.0f, 90%% %.0f)\n",
              f.litters * 365.0 / options.days / options.seeds / kRoomCount,
              f.babies * 365.0 / options.days / options.seeds / kRoomCount, Quantile(f.firstLitterAge, 0.5),
              Quantile(f.litterGaps, 0.5), f.litterGaps.size(), Quantile(f.litterGaps, 0.1),
              Quantile(f.litterGaps, 0.9));
  std::printf("runaways %.1f a year\n", f.runaways * 365.0 / options.days / options.seeds);
  std::printf("grown babies' coats:");
  static const char kLetters[] = "edcba";
  for (int k = 0; k <= kHighestCoat / 2; ++k) {
    std::printf(" %c %.0f%%", kLetters[k], f.babies > 0 ? 100.0 * f.coatBabies[k] / f.babies : 0.0);
  }
  std::printf("; first born (median day, seeds):");
  for (int k = kRareCoat / 2; k <= kHighestCoat / 2; ++k) {
    std::printf(" %c %.0f, %zu of %d;", kLetters[k], Quantile(f.firstDayOf[k], 0.5), f.firstDayOf[k].size(), options.seeds);
  }
  std::printf("\n");
  std::printf("population by month:");
  for (const double p : f.population) std::printf(" %.1f", p / options.seeds);
  std::printf("\n%-11s %6s %7s %7s   %s\n", "parameter", "mean", "at low", "at high", "unshown cages: at low, at high");
  for (int k = 0; k < kParamCount; ++k) {
    const double n = std::max(1.0, f.hamsterDays);
    const double u = std::max(1.0, f.unshownDays);
    std::printf("%-11s %6.1f %6.1f%% %6.1f%%   %6.1f%% %6.1f%%\n", kParams[k], f.sum[k] / n, 100 * f.atLow[k] / n,
                100 * f.atHigh[k] / n, 100 * f.unshownAtLow[k] / u, 100 * f.unshownAtHigh[k] / u);
  }
  if (f.found > 0) {
    std::printf("found at the player's visits, before care:");
    for (int k = 0; k < kParamCount; ++k) {
      if (k == 5) continue;  // parameter 400 means nothing
      std::printf(" %s %.0f", kParams[k], f.foundSum[k] / f.found);
    }
    if (f.foundWeekIn > 0) std::printf("; health a week in %.0f", f.healthWeekIn / f.foundWeekIn);
    std::printf("\n");
  }
  if (f.watchedTicks > 0) {
    const double seconds = f.watchedTicks * options.tickMs / 1000.0;
    std::printf("watched cage: %.1f hamster-hours; a sound every %.1f s; trays: %.1f units eaten an hour of play\n",
                seconds / 3600, f.sounds > 0 ? seconds / f.sounds : 0.0, f.playMinutes > 0 ? f.eaten * 60 / f.playMinutes : 0.0);
    std::printf("  eating, while a tray holds food:");
    static const char* kBands[] = {"hungry (below 40)", "middling", "full (80 and more)"};
    for (int band = 0; band < 3; ++band) {
      const double ticks = f.byHunger[band];
      std::printf("%s %s %.1f%% of the time (%.0f%% of the watched time)", band > 0 ? "," : "", kBands[band],
                  ticks > 0 ? 100 * f.eatingByHunger[band] / ticks : 0.0, 100 * ticks / f.watchedTicks);
    }
    std::printf("\n  where:");
    for (const auto& [place, ticks] : f.places) std::printf(" %s %.1f%%", place.c_str(), 100 * ticks / f.watchedTicks);
    std::printf("\n");
    std::vector<std::pair<double, std::string>> order;
    for (const auto& [name, s] : f.actions) order.emplace_back(-s.ticks, name);
    std::sort(order.begin(), order.end());
    for (const auto& [negTicks, name] : order) {
      const ActionStats& s = f.actions.at(name);
      std::printf("  %-10s %5.1f%%  bout %6.1f s\n", name.c_str(), 100 * s.ticks / f.watchedTicks,
                  s.ticks * options.tickMs / 1000.0 / std::max(1.0, s.bouts));
    }
  }
}

bool ParseOptions(int argc, char** argv, Options& o) {
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string key = argv[i];
    const std::string value = argv[i + 1];
    if (key == "--pattern") {
      if (value == "daily") o.pattern = Pattern::Daily;
      else if (value == "running") o.pattern = Pattern::Running;
      else if (value == "weekly") o.pattern = Pattern::Weekly;
      else return false;
    } else if (key == "--regime") {
      if (value == "well") o.regimes = {Regime::Well};
      else if (value == "average") o.regimes = {Regime::Average};
      else if (value == "neglected") o.regimes = {Regime::Neglected};
      else if (value != "all") return false;
    } else if (key == "--seeds") {
      o.seeds = std::max(1, std::atoi(value.c_str()));
    } else if (key == "--days") {
      o.days = std::max(1, std::atoi(value.c_str()));
    } else if (key == "--visit") {
      o.visitMinutes = std::max(0, std::atoi(value.c_str()));
    } else if (key == "--tick") {
      o.tickMs = std::clamp(std::atoi(value.c_str()), 10, 1000);
    } else if (key == "--pairs") {
      o.pairs = std::clamp(std::atoi(value.c_str()), 1, kRoomCount);
    } else if (key == "--game") {
      o.game = value;
    } else if (key == "--deaths") {
      o.listDeaths = value == "yes";
    } else {
      return false;
    }
  }
  return argc % 2 == 1;
}

// A game folder of its own: the game's content linked in, rooms/ and the
// desktop program's folder empty, so nothing of the real folder is written.
fs::path MakeScratchFolder(const fs::path& game) {
  const fs::path folder = fs::temp_directory_path() / ("life_sim_" + std::to_string(::getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder / "rooms");
  fs::create_directories(folder / "sl" / "data");
  for (const auto& entry : fs::directory_iterator(game)) {
    const std::string name = entry.path().filename().string();
    if (name == "rooms" || name == "sl") continue;
    fs::create_directory_symlink(fs::absolute(entry.path()), folder / name);
  }
  // A runaway starts the desktop program: here a stand-in nobody runs.
  std::ofstream(folder / "sl" / "pip.exe") << "";
  return folder;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!ParseOptions(argc, argv, options)) {
    std::fprintf(stderr,
                 "usage: life_sim [--pattern daily|running|weekly] [--regime well|average|neglected|all] "
                 "[--seeds N] [--days N] [--visit MINUTES] [--tick MS] [--pairs N] [--game DIR] [--deaths yes]\n");
    return 2;
  }
  const fs::path folder = MakeScratchFolder(options.game);
  platform::GamePath::SetProgramFolder(folder);
  platform::RecordingMessages messages;
  platform::SetProgramMessages(&messages);
  platform::RecordingProcesses processes;
  platform::SetProgramProcesses(&processes);
  platform::TestClock clock{kFirstDay};
  platform::SetProgramClock(&clock);
  g_bSe = false;
  g_bBgm = false;
  if (!LoadCageWorldTables()) {
    std::fprintf(stderr, "life_sim: the game's tables cannot be read under %s\n", options.game.c_str());
    return 1;
  }
  for (const Regime regime : options.regimes) {
    Figures figures;
    for (int seed = 1; seed <= options.seeds; ++seed) {
      fs::remove_all(folder / "rooms");
      fs::create_directories(folder / "rooms");
      g_pWalkingHamster.reset();
      g_nWalkingCage = -1;
      g_nWalkingSlot = -1;
      Life(options, regime, seed, figures, clock).Run();
    }
    Print(options, regime, figures);
  }
  std::fflush(stdout);
  platform::SetProgramClock(nullptr);
  platform::SetProgramMessages(nullptr);
  platform::SetProgramProcesses(nullptr);
  fs::remove_all(folder);
  return 0;
}
