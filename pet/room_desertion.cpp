// A hamster leaving its cage for the desktop: a walk or a runaway.

#include <filesystem>

#include "pet/desktop_coat.h"
#include "pet/hamster_figure.h"
#include "pet/life_hooks.h"
#include "pet/message_box.h"
#include "pet/room.h"
#include "pet/room_globals.h"
#include "platform/core/files.h"
#include "platform/core/game_path.h"
#include "platform/core/processes.h"

namespace {

constexpr int kStrPairBusy = 2250;
constexpr char kDesktopProgram[] = ".\\sl\\pip.exe";

}  // namespace

bool CRoom::Desert(int slot, DesertCause cause) {
  if (slot < 0 || slot >= kRoomSlots || !m_pSlots[slot]) return false;
  if (m_bPairBusy) {
    // Only the player, who asked for the walk, needs to know why not.
    if (cause == DesertCause::Walk) MessageBoxId(kStrPairBusy, platform::kButtonsOk);
    return false;
  }
  if (g_pWalkingHamster) return false;

  // The desktop program and its coat first, so a failure leaves the hamster
  // where it is.
  const std::filesystem::path program = platform::GamePath::Resolve(kDesktopProgram);
  if (!platform::Files::Exists(program)) return false;
  if (!DressDesktopCoat(m_pSlots[slot]->GetRecord().GetTextureFile())) return false;

  g_pWalkingHamster = TakeHamster(slot);
  g_nWalkingCage = m_nCage;
  g_nWalkingSlot = slot;
  // The cage is drawn once without the hamster before the scene covers it.
  if (m_bSceneLoaded) {
    Step();
    ShowRoomPicture();
  }
  PlayScene(kLifeSceneMs, "desertion.wav", "desertion");

  if (!platform::ProgramProcesses().StartDetached(program, {}, platform::GamePath::ProgramFolder())) {
    // Nothing walks on the desktop: its coat and the hamster go back as they
    // were. Should its cage have filled meanwhile it stays out, and the
    // return brings it home.
    RestoreDesktopCoat();
    if (AddHamster(g_pWalkingHamster, slot) || AddHamster(g_pWalkingHamster, -1)) {
      g_nWalkingCage = -1;
      g_nWalkingSlot = -1;
    }
    return false;
  }
  if (m_bSceneLoaded) {
    g_pWalkingHamster->DetachBrain();
    g_pWalkingHamster->Reset();
  }
  return true;
}
