// Death, and hamsters leaving their slot for good or for a walk.

#include <string>

#include "pet/data_file.h"
#include "pet/folders.h"
#include "pet/hamster_figure.h"
#include "pet/life_constants.h"
#include "pet/life_hooks.h"
#include "pet/room.h"
#include "pet/ui_hooks.h"

namespace {

constexpr char kDeathNoticeSuffix[] = "が死んでしまいました。";

}  // namespace

void CRoom::CheckDeath() {
  for (int slot = 0; slot < kRoomSlots; ++slot) {
    if (!m_pSlots[slot]) continue;
    const CHamsterRecord& record = m_pSlots[slot]->GetRecord();
    // Truncated toward zero, so a little below zero still lives.
    const double life = static_cast<double>(record.GetVitality()) + record.GetHealth() * g_fDeathFactor;
    if (TruncateToInt(life) >= 0) continue;

    if (record.GetSex() == kSexMother) m_babies.clear();
    const std::string name = record.GetName();
    RemoveHamster(slot);
    ShowNotice(name + kDeathNoticeSuffix, DataFilePath("deceased", kDataKindPicture));
    PlayScene(kLifeSceneMs, "death.wav", "death");
    UpdateCageView(m_nCage);
    if (m_bSceneLoaded) SetMenuPanelCage(m_nCage);
  }
}

void CRoom::RemoveHamster(int slot) {
  if (slot < 0 || slot >= kRoomSlots || !m_pSlots[slot]) return;
  if (m_bSceneLoaded) {
    m_pSlots[slot]->DetachBrain();
    m_pSlots[slot]->Reset();
  }
  const std::string folder = m_pSlots[slot]->GetRecord().GetFolder();
  // Her folder letter may come back on a newcomer, who has had no litter.
  if (folder == m_lastLitter.mother) m_lastLitter = LastLitter{};
  TakeHamster(slot).reset();
  DeleteFolder(HamsterFolderPath(folder) + "\\");
  UpdateMenuPanelPetNames();
  UpdateCageView(m_nCage);
}

