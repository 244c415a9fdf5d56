#pragma once

// The game's application object: start-up, the idle step, the day events and
// the runaway check, the settings and the exit. Other parts of the game reach
// the cages, the windows and the dialogs through `theApp`.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "game/app/game_clock.h"
#include "game/app/room_table.h"
#include "game/windows/loading_dlg.h"
#include "game/windows/scene_player.h"

class CMainFrame;
class CTrayIconWnd;
class CCageDlg;
class CNamingDlg;
class CMenuPanelDlg;
class CHamsterFigure;
class CRoom;

namespace platform {
class SingleInstance;
class WindowChannelListener;
}  // namespace platform

class CHamsterApp {
 public:
  CHamsterApp();
  ~CHamsterApp();
  CHamsterApp(const CHamsterApp&) = delete;
  CHamsterApp& operator=(const CHamsterApp&) = delete;

  // Start-up; false ends the program (ExitInstance still runs).
  bool InitInstance();
  // One idle pass: a tick of the main frame once it exists. Always true.
  bool OnIdle(int count);
  // The shut-down; the program's exit code.
  int ExitInstance();

  bool CreateCages();
  // The scan; hamsters whose record names a full cage are held for
  // PlaceUnhousedHamsters.
  bool LoadHamsters();
  // Once the dialogs exist: each held hamster with a name joins the cage
  // dialog's waiting row (the dialog is then shown), one never named waits in
  // the naming dialog's list as a grown baby does. The player places them.
  // Records left on disk for want of room are told about once the main
  // windows show.
  void PlaceUnhousedHamsters();
  bool CheckScreen();
  bool InitActionEngine();
  int CountHamsters() const;

  // Null outside 0..7 (and before the cages exist).
  CRoom* GetRoom(int cage) const;
  CHamsterFigure* GetRoomHamster(int cage, int slot) const;
  CRoomTable* GetRooms() const { return m_pRooms.get(); }

  void SetTrayState(int state);
  // The tray menu's Exit and About.
  void OnTrayCommand(int command);
  int GetActiveState() const { return m_nActive; }
  std::int64_t GetStartTime() const { return m_timeStart; }

  // Settings (settings.cpp holds the file's rules).
  bool LoadSettings();
  // Everything exit saves: every caged hamster's record, every room file, the
  // settings with the time of saving (lt), the shop stock. Also run at every
  // half-hour period and after the day events, so a crash loses little and
  // start-up never counts a day twice.
  void SaveSettings();
  // A calendar day has passed since the last save.
  bool IsNewDay() const;

  // The day events, each over the cages 0..7. The days passed since the
  // last save are lived one by one (ages, drift, health, births, deaths:
  // CRoom::LiveDays), with one birth scene for them all.
  void LiveDaysPassed();
  void CheckDeaths();
  void CheckGrowth();
  void CheckDesertion();
  // While the game runs: the days passed, deaths and growth, when a day has
  // passed since they last ran.
  void RunDayEvents();
  // Start-up's day: on a day not yet counted the days passed and their
  // save, landing together; deaths and the runaway check at every start,
  // growth on a new day; on any other the naming dialog opens for hamsters
  // the start found waiting for a name.
  void RunStartUpDay();

  // The game clock: what a new half-hour period brings (the main frame's
  // tick calls it).
  void UpdateClock();

  // Exit is refused (message 2208) while hamsters wait in the cage dialog's
  // waiting row; true when the game may end.
  bool MayExit() const;

  CMainFrame* m_pMainFrame = nullptr;
  CTrayIconWnd* m_pTrayIcon = nullptr;
  CCageDlg* m_pCageDlg = nullptr;
  CNamingDlg* m_pNamingDlg = nullptr;
  CMenuPanelDlg* m_pMenuPanel = nullptr;
  bool m_bStarted = false;
  bool m_bBigFrame = true;
  int m_nActive = 0;
  std::int64_t m_timeStart = 0;
  // The waiting row of the cage dialog, once it exists.
  const HamsterHolder* m_pWaitingRow = nullptr;

 private:
  // Ends a walk the game cannot keep: the desktop program is told to close,
  // the default coat goes back, the hamster is dropped unsaved (its last saved
  // record puts it back into its cage at the next start).
  void EndWalkAtExit();

  std::unique_ptr<platform::SingleInstance> m_pInstanceLock;
  CScenePlayer m_scenePlayer;
  CLoadingProgressHook m_loadingProgress;
  // A second copy asks this one to come forward.
  std::unique_ptr<platform::WindowChannelListener> m_pRaiseListener;
  std::unique_ptr<CRoomTable> m_pRooms;
  std::vector<std::unique_ptr<CHamsterFigure>> m_unhoused;
  // The scan left records on disk for want of room.
  bool m_bHamstersLeftOnDisk = false;
  std::optional<GameClockRule> m_clock;
};

extern CHamsterApp theApp;

// Shows or hides the main frame, the menu panel and the cage dialog
// together; showing follows g_bMainShow and g_bCageShow for the two dialogs.
enum class ShowCommand { Hide, Show };
void ShowMainWindows(ShowCommand command);
