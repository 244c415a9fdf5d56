// Babies growing up into new hamsters.

#include <memory>
#include <string>
#include <vector>

#include "pet/coat_texture.h"
#include "pet/folders.h"
#include "pet/hamster_figure.h"
#include "pet/hamster_id.h"
#include "pet/life_constants.h"
#include "pet/life_hooks.h"
#include "pet/message_box.h"
#include "pet/random_range.h"
#include "pet/room.h"
#include "pet/room_globals.h"
#include "pet/string_table.h"
#include "pet/ui_hooks.h"
#include "platform/core/clock.h"
#include "platform/core/random.h"

namespace {

constexpr std::int64_t kGrowUpHours = 48;
// The naming dialog takes at most this many new hamsters at a time.
constexpr int kMostPending = 6;

}  // namespace

void CRoom::GrowBabies() {
  const std::int64_t now = platform::ProgramClock().Now();
  bool grown = false;
  for (int i = GetBabyCount() - 1; i >= 0; --i) {
    const std::int64_t hours = (now - m_babies[static_cast<std::size_t>(i)].birth) / 3600;
    if (hours < kGrowUpHours || GetPendingHamsterCount() >= kMostPending) continue;
    // What stops one baby (no free letter, no folder) stops the rest: they
    // wait together, and the player is told once.
    if (!BabyToHamster(i)) break;
    grown = true;
  }
  if (grown) UpdateCageView(m_nCage);
}

bool CRoom::BabyToHamster(int i) {
  const BabyInfo* baby = GetBaby(i);
  if (baby == nullptr) return false;

  std::vector<std::string> folders = HamsterFoldersInUse();
  for (const auto& slot : m_pSlots) {
    if (slot) folders.push_back(slot->GetRecord().GetFolder());
  }
  if (g_pWalkingHamster) folders.push_back(g_pWalkingHamster->GetRecord().GetFolder());
  // No free letter or no folder: the baby waits for the next growth.
  const std::string id = MakeHamsterId(folders);
  if (id.empty()) return false;
  if (!CreateDirectories(HamsterFolderPath(id) + "\\")) {
    MessageBoxId(kStrCannotCreateDirectory, platform::kButtonsOk);
    return false;
  }

  auto hamster = std::make_unique<CHamsterFigure>();
  CHamsterRecord& record = hamster->GetRecord();
  record.SetFolder(id);
  // Its parents' cage, where a restart before it is placed looks for it.
  record.SetCage(m_nCage);
  record.SetBirth(baby->birth);
  record.SetCoat(baby->coat);
  record.SetTexture(TextureName(baby->coat));
  RemoveBaby(i);
  record.SetSex(platform::Rand() % 2 == 1 ? kSexMale : kSexFemale);
  record.SetCharacter(RandomInRange(1, 10));
  record.InitProperties();
  record.Save();
  AddPendingHamster(std::move(hamster));

  if (m_babies.empty()) EndMotherhood();
  return true;
}

void CRoom::EndMotherhood() {
  for (auto& slot : m_pSlots) {
    if (slot && slot->GetRecord().GetSex() == kSexMother) slot->GetRecord().SetSex(kSexFemale);
  }
  if (CHamsterRecord* walker = WalkerOut(); walker != nullptr && walker->GetSex() == kSexMother) {
    walker->SetSex(kSexFemale);
  }
}
