/*
 * Forwards calls from the cage world to whichever window hooks are installed, held as plain
 * non-owning pointers. Calls without a hook reach nobody. Close requests also share a pending
 * flag, which drops repeats until the request is handled or a main window hook is set.
 */
#include "pet/ui_hooks.h"

namespace {

MainWindowHook* g_pMainWindowHook = nullptr;
MenuPanelHook* g_pMenuPanelHook = nullptr;
CageViewHook* g_pCageViewHook = nullptr;
SplashHook* g_pSplashHook = nullptr;
bool g_bCloseRequestPending = false;

constexpr int kPetStateInCage = 1;

}  // namespace

void SetMainWindowHook(MainWindowHook* hook) {
  g_pMainWindowHook = hook;
  g_bCloseRequestPending = false;
}

void SetMenuPanelHook(MenuPanelHook* hook) { g_pMenuPanelHook = hook; }
void SetCageViewHook(CageViewHook* hook) { g_pCageViewHook = hook; }
void SetSplashHook(SplashHook* hook) { g_pSplashHook = hook; }

void RequestMainWindowClose() {
  if (g_bCloseRequestPending) return;
  // Set before the call, so a hook that answers at once through CloseRequestHandled leaves the
  // flag clear, and a request made inside the hook before that is dropped. It is set even with no
  // hook installed.
  g_bCloseRequestPending = true;
  if (g_pMainWindowHook != nullptr) g_pMainWindowHook->OnCloseRequested();
}

void CloseRequestHandled() { g_bCloseRequestPending = false; }

bool IsCloseRequestPending() { return g_bCloseRequestPending; }

void NotifyHamsterReturned(int cage, int slot) {
  const int tab = slot + 1;
  if (g_pMenuPanelHook != nullptr) {
    g_pMenuPanelHook->SetPetState(tab, kPetStateInCage);
    g_pMenuPanelHook->UpdateButtons(tab, kPetStateInCage);
  }
  UpdateCageView(cage);
}

void UpdateCageView(int cage) {
  if (g_pCageViewHook != nullptr) g_pCageViewHook->UpdateCage(cage);
}

void SetMenuPanelCage(int cage) {
  if (g_pMenuPanelHook != nullptr) g_pMenuPanelHook->SetCage(cage);
}

void UpdateMenuPanelPetNames() {
  if (g_pMenuPanelHook != nullptr) g_pMenuPanelHook->UpdatePetNames();
}

void StepSplashProgress() {
  if (g_pSplashHook != nullptr) g_pSplashHook->StepProgress();
}
