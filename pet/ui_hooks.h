#pragma once

// The few ways the cage world reaches the user interface. The game installs
// its windows behind these; until it does, every call does nothing. Tests
// install recorders.

// The main window: a close request makes it ask the player whether to end the
// game (the answer may be no, and the game goes on).
class MainWindowHook {
 public:
  virtual ~MainWindowHook() = default;
  virtual void OnCloseRequested() = 0;
};

// The menu panel's hamster tabs (tab 1 for slot 0, tab 2 for slot 1).
class MenuPanelHook {
 public:
  virtual ~MenuPanelHook() = default;
  // The tab's walk state: 1 while the hamster is in its cage.
  virtual void SetPetState(int tab, int state) = 0;
  virtual void UpdateButtons(int tab, int state) = 0;
  // The panel now shows the cage's hamsters.
  virtual void SetCage(int cage) = 0;
  // A hamster left the game: the tabs' names change.
  virtual void UpdatePetNames() = 0;
};

// The cage list: a cage's hamsters or babies changed. The window knows which
// cage the main frame shows.
class CageViewHook {
 public:
  virtual ~CageViewHook() = default;
  virtual void UpdateCage(int cage) = 0;
};

// The splash's progress bar during start-up.
class SplashHook {
 public:
  virtual ~SplashHook() = default;
  virtual void StepProgress() = 0;
};

void SetMainWindowHook(MainWindowHook* hook);
void SetMenuPanelHook(MenuPanelHook* hook);
void SetCageViewHook(CageViewHook* hook);
void SetSplashHook(SplashHook* hook);

// Asks the main window to close. A fault met every tick (a motion that cannot
// be read, a position outside the grid) must not stack up prompts, so a
// request made while one is still open is dropped.
void RequestMainWindowClose();
// The main window calls this once it has answered a request; a later fault may
// then ask again.
void CloseRequestHandled();
bool IsCloseRequestPending();

// The walking hamster is back in its cage's slot.
void NotifyHamsterReturned(int cage, int slot);

// A cage's hamsters or babies changed; the menu panel shows another cage; a
// hamster left the game.
void UpdateCageView(int cage);
void SetMenuPanelCage(int cage);
void UpdateMenuPanelPetNames();

void StepSplashProgress();
