/*
 * Loads and saves the game for the application object and answers lookups by cage and slot.
 * LoadSettings prepares the rooms folder and the tables, CreateCages builds the room table, and
 * LoadHamsters then fills it, so the cages must exist before the scan. Until they do, lookups give
 * null and counts give 0.
 */
#include "game/app/hamster_app.h"

#include "game/app/game_state.h"
#include "game/app/hamster_scan.h"
#include "game/app/save_batch.h"
#include "game/app/settings.h"
#include "game/app/torn_writes.h"
#include "pet/behavior_tables.h"
#include "pet/days_passed.h"
#include "pet/folders.h"
#include "pet/hamster_figure.h"
#include "pet/life_constants.h"
#include "pet/message_box.h"
#include "pet/object_catalogue.h"
#include "pet/param_limits.h"
#include "pet/store_info.h"
#include "platform/core/clock.h"
#include "platform/core/game_path.h"
#include "platform/core/single_instance.h"
#include "platform/qt/window_channel_listener.h"

namespace {

constexpr int kStrHamstersWaiting = 2208;
constexpr const char* kRoomsFolder = ".\\rooms\\";

}  // namespace

CHamsterApp theApp;

CHamsterApp::CHamsterApp() = default;
CHamsterApp::~CHamsterApp() = default;

bool CHamsterApp::CreateCages() {
  // The old table must be destroyed before the new one is built. A table's constructor installs
  // the program's hooks and its destructor sets them to null, so a plain assignment would end with
  // the new table unhooked.
  m_pRooms.reset();
  m_pRooms = std::make_unique<CRoomTable>();
  m_pRooms->LoadRoomFiles();
  return true;
}

bool CHamsterApp::LoadHamsters() {
  m_unhoused.clear();
  m_bHamstersLeftOnDisk = false;
  if (!m_pRooms) return true;
  // The leading :: picks the free function of the scan; without it the name would find this
  // method, which takes no argument.
  HamsterScanResult scan = ::LoadHamsters(*m_pRooms);
  m_unhoused = std::move(scan.unhoused);
  m_bHamstersLeftOnDisk = scan.gameFull;
  return true;
}

// Stops at the first table that fails to load; InitInstance then ends the start-up.
bool CHamsterApp::InitActionEngine() { return LoadCommonActions() && LoadPairActions() && LoadSoundTable(); }

int CHamsterApp::CountHamsters() const { return m_pRooms ? m_pRooms->CountHamsters() : 0; }

CRoom* CHamsterApp::GetRoom(int cage) const { return m_pRooms ? m_pRooms->GetRoom(cage) : nullptr; }

CHamsterFigure* CHamsterApp::GetRoomHamster(int cage, int slot) const {
  return m_pRooms ? m_pRooms->GetRoomHamster(cage, slot) : nullptr;
}

bool CHamsterApp::LoadSettings() {
  // A save killed after its journal lands now; one killed before it leaves
  // temp files beside whole targets.
  FinishInterruptedSave();
  RemoveTornWrites(platform::GamePath::Resolve(kRoomsFolder));
  LoadLifeConstants();
  const GameSettings settings = ReadSettings(SettingsProfile());
  ApplySettings(settings);
  m_bBigFrame = settings.bigFrame;
  m_timeStart = platform::ProgramClock().Now();
  // The rule has no default constructor, so it is built here, once the start time is known. Its
  // period 0 begins at m_timeStart.
  m_clock.emplace(m_timeStart, platform::ProgramClock());
  if (!CreateDirectories(kRoomsFolder)) return false;
  if (FillObjectCatalogue() == 0) return false;
  LoadStoreInfo();
  LoadMaxMinTable();
  return true;
}

void CHamsterApp::SaveSettings() {
  // One box for every file the save could not write; the files land together.
  const WriteErrorsTogether oneBox;
  SaveBatch batch;
  for (int cage = 0; cage < kRoomCount; ++cage) {
    for (int slot = 0; slot < kRoomSlots; ++slot) {
      if (const CHamsterFigure* hamster = GetRoomHamster(cage, slot)) hamster->GetRecord().Save();
    }
  }
  for (int cage = 0; cage < kRoomCount; ++cage) {
    if (const CRoom* room = GetRoom(cage)) room->Save();
  }
  platform::Profile profile = SettingsProfile();
  // A failure here is reported but does not stop the save: the shop stock is still written and the
  // batch still lands.
  if (!WriteSettings(profile, CurrentSettings(), platform::ProgramClock().Now())) {
    ReportFileWriteError(kSettingsFile);
  }
  SaveStoreInfo();
  batch.Land();
}

bool CHamsterApp::MayExit() const {
  // Without a waiting row no hamster can be waiting in it, so the exit is allowed.
  if (m_pWaitingRow == nullptr || m_pWaitingRow->HeldFolders().empty()) return true;
  MessageBoxId(kStrHamstersWaiting, platform::kButtonsOk);
  return false;
}
