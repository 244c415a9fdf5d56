/*
 * Owns the cages and stands between the cage world and the game's windows. It registers itself for
 * the cage world's hooks while it lives; calls arriving there are answered from the cages or
 * passed on to the window attached for them. A call for a window that is not attached is dropped,
 * apart from a close request, which is marked as handled. Windows can therefore come and go while
 * the cages stay.
 */
#include "game/app/room_table.h"

#include <algorithm>

#include "pet/hamster_figure.h"
#include "pet/room_globals.h"

CRoomTable::CRoomTable() {
  // The cages are built before the hooks are installed, so a call through a hook never meets an
  // empty entry.
  for (int i = 0; i < kRoomCount; ++i) m_pCages[i] = std::make_unique<CRoom>(i);
  Install();
}

// Members are destroyed after this body, so the hooks are already cleared when the cages go and
// nothing can reach a half-destroyed table through them.
CRoomTable::~CRoomTable() { Uninstall(); }

void CRoomTable::Install() {
  SetProgramCageSanitation(this);
  SetHamsterFoldersHook(this);
  SetMainWindowHook(this);
  SetMenuPanelHook(this);
  SetCageViewHook(this);
  SetSplashHook(this);
  SetSceneHook(this);
  SetNamingHook(this);
}

void CRoomTable::Uninstall() {
  SetProgramCageSanitation(nullptr);
  SetHamsterFoldersHook(nullptr);
  SetMainWindowHook(nullptr);
  SetMenuPanelHook(nullptr);
  SetCageViewHook(nullptr);
  SetSplashHook(nullptr);
  SetSceneHook(nullptr);
  SetNamingHook(nullptr);
}

CRoom* CRoomTable::GetRoom(int cage) const {
  return cage >= 0 && cage < kRoomCount ? m_pCages[cage].get() : nullptr;
}

// Slots count from 0 here but from 1 in CRoom: slot 0 asks for hamster 1.
CHamsterFigure* CRoomTable::GetRoomHamster(int cage, int slot) const {
  const CRoom* room = GetRoom(cage);
  return room != nullptr ? room->GetHamster(slot + 1) : nullptr;
}

// The walking hamster is added apart from the cages: five caged and one walking make 6. The
// start-up scan subtracts this count from the game's limit to find how many more may wait.
int CRoomTable::CountHamsters() const {
  int count = g_pWalkingHamster ? 1 : 0;
  for (const auto& cage : m_pCages) count += cage->GetHamsterCount();
  return count;
}

void CRoomTable::LoadRoomFiles() {
  for (auto& cage : m_pCages) cage->Load();
}

// The table keeps the bare pointer and does not own it, so a holder must be removed before it is
// destroyed, or FoldersInUse would call a dead object. Adding one twice has no effect, which keeps
// its folders from being listed twice.
void CRoomTable::AddHolder(const HamsterHolder* holder) {
  if (std::find(m_holders.begin(), m_holders.end(), holder) == m_holders.end()) m_holders.push_back(holder);
}

void CRoomTable::RemoveHolder(const HamsterHolder* holder) { std::erase(m_holders, holder); }

// A cage outside the range gives 0, which a caller cannot tell from a real value of 0.
int CRoomTable::GetSanitation(int cage) const {
  const CRoom* room = GetRoom(cage);
  return room != nullptr ? room->GetSanitation() : 0;
}

void CRoomTable::SetSanitation(int cage, int value) {
  if (CRoom* room = GetRoom(cage)) room->SetSanitation(value);
}

// Gathers the folders from the cages, the walking hamster and the holders. A new place that keeps
// hamsters must be added here or register as a holder, or its folders would look free.
std::vector<std::string> CRoomTable::FoldersInUse() const {
  std::vector<std::string> folders;
  for (int cage = 0; cage < kRoomCount; ++cage) {
    for (int slot = 0; slot < kRoomSlots; ++slot) {
      if (const CHamsterFigure* hamster = GetRoomHamster(cage, slot)) {
        folders.push_back(hamster->GetRecord().GetFolder());
      }
    }
  }
  if (g_pWalkingHamster) folders.push_back(g_pWalkingHamster->GetRecord().GetFolder());
  for (const HamsterHolder* holder : m_holders) {
    const std::vector<std::string> held = holder->HeldFolders();
    folders.insert(folders.end(), held.begin(), held.end());
  }
  return folders;
}

void CRoomTable::OnCloseRequested() {
  if (m_pMainWindow != nullptr) {
    m_pMainWindow->OnCloseRequested();
  } else {
    // Nobody can answer: a later fault may ask again.
    CloseRequestHandled();
  }
}

// Start-up loads the hamsters before it creates the menu panel, so panel calls made that early end
// here without effect.
void CRoomTable::SetPetState(int tab, int state) {
  if (m_pMenuPanel != nullptr) m_pMenuPanel->SetPetState(tab, state);
}

void CRoomTable::UpdateButtons(int tab, int state) {
  if (m_pMenuPanel != nullptr) m_pMenuPanel->UpdateButtons(tab, state);
}

void CRoomTable::SetCage(int cage) {
  if (m_pMenuPanel != nullptr) m_pMenuPanel->SetCage(cage);
}

void CRoomTable::UpdatePetNames() {
  if (m_pMenuPanel != nullptr) m_pMenuPanel->UpdatePetNames();
}

void CRoomTable::UpdateCage(int cage) {
  if (m_pCageView != nullptr) m_pCageView->UpdateCage(cage);
}

// InitInstance detaches the splash before destroying the loading dialog; later steps do nothing.
void CRoomTable::StepProgress() {
  if (m_pSplash != nullptr) m_pSplash->StepProgress();
}

// The caller is held until the scene has ended; with no player attached the scene is skipped and
// the call returns at once.
void CRoomTable::PlayScene(int ms, const std::string& sound, const std::string& picture,
                           const SceneHamster& hamster) {
  if (m_pScenePlayer != nullptr) m_pScenePlayer->PlayScene(ms, sound, picture, hamster);
}

void CRoomTable::ShowNotice(const std::string& text, const std::string& picturePath) {
  if (m_pScenePlayer != nullptr) m_pScenePlayer->ShowNotice(text, picturePath);
}

void CRoomTable::ShowRoomPicture() {
  if (m_pMainWindow != nullptr) m_pMainWindow->ShowRoomPicture();
}

// Takes ownership: with no naming list attached, the figure is destroyed when the call returns.
void CRoomTable::AddPending(std::unique_ptr<CHamsterFigure> hamster) {
  if (m_pNaming != nullptr) m_pNaming->AddPending(std::move(hamster));
}

int CRoomTable::GetPendingCount() const { return m_pNaming != nullptr ? m_pNaming->GetPendingCount() : 0; }
