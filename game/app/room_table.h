#pragma once

// The eight cages of the game, and everything the cage world asks of the rest
// of the game: the table is the cages' sanitation and stands behind every hook
// of the cage world. It installs itself behind all of them when it is made
// and takes itself out of all of them when it goes, so no hook ever outlives
// the cages. Hooks that reach a window are passed on to that window while one
// is attached.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "game/app/game_views.h"
#include "pet/cage_sanitation.h"
#include "pet/life_hooks.h"
#include "pet/room.h"
#include "pet/ui_hooks.h"

class CHamsterFigure;

class CRoomTable final : public CageSanitation,
                         public HamsterFoldersHook,
                         public MainWindowHook,
                         public MenuPanelHook,
                         public CageViewHook,
                         public SplashHook,
                         public SceneHook,
                         public NamingHook {
 public:
  CRoomTable();
  ~CRoomTable() override;
  CRoomTable(const CRoomTable&) = delete;
  CRoomTable& operator=(const CRoomTable&) = delete;

  // Null outside 0..7.
  CRoom* GetRoom(int cage) const;
  // The hamster of the cage's slot (0 or 1); null for an empty slot or a
  // cage or slot outside the table.
  CHamsterFigure* GetRoomHamster(int cage, int slot) const;
  // Occupied slots of every cage, and the hamster out walking.
  int CountHamsters() const;
  // Reads every cage's room file; a cage without one stays empty.
  void LoadRoomFiles();

  // The windows behind the hooks; null detaches.
  void AttachMainWindow(MainWindowView* view) { m_pMainWindow = view; }
  void AttachMenuPanel(MenuPanelHook* panel) { m_pMenuPanel = panel; }
  void AttachCageView(CageViewHook* view) { m_pCageView = view; }
  void AttachSplash(SplashHook* splash) { m_pSplash = splash; }
  void AttachScenePlayer(ScenePlayerView* player) { m_pScenePlayer = player; }
  void AttachNaming(NamingHook* naming) { m_pNaming = naming; }
  void AddHolder(const HamsterHolder* holder);
  void RemoveHolder(const HamsterHolder* holder);

  // CageSanitation
  int GetSanitation(int cage) const override;
  void SetSanitation(int cage, int value) override;
  // HamsterFoldersHook: every cage's hamsters, the walking one and those the
  // windows hold.
  std::vector<std::string> FoldersInUse() const override;
  // MainWindowHook
  void OnCloseRequested() override;
  // MenuPanelHook
  void SetPetState(int tab, int state) override;
  void UpdateButtons(int tab, int state) override;
  void SetCage(int cage) override;
  void UpdatePetNames() override;
  // CageViewHook
  void UpdateCage(int cage) override;
  // SplashHook
  void StepProgress() override;
  // SceneHook
  void PlayScene(int ms, const std::string& sound, const std::string& picture, const SceneHamster& hamster) override;
  void ShowNotice(const std::string& text, const std::string& picturePath) override;
  void ShowRoomPicture() override;
  // NamingHook: without a naming dialog a new hamster is dropped (its record
  // is on disk and comes back at the next start).
  void AddPending(std::unique_ptr<CHamsterFigure> hamster) override;
  int GetPendingCount() const override;

 private:
  void Install();
  void Uninstall();

  std::array<std::unique_ptr<CRoom>, kRoomCount> m_pCages;
  MainWindowView* m_pMainWindow = nullptr;
  MenuPanelHook* m_pMenuPanel = nullptr;
  CageViewHook* m_pCageView = nullptr;
  SplashHook* m_pSplash = nullptr;
  ScenePlayerView* m_pScenePlayer = nullptr;
  NamingHook* m_pNaming = nullptr;
  std::vector<const HamsterHolder*> m_holders;
};
