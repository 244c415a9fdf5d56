#include "pet/hamster_figure.h"

#include <set>
#include <utility>

#include "engine/motion.h"
#include "pet/behavior_tables.h"
#include "pet/message_box.h"
#include "pet/room.h"
#include "pet/sound_shortcuts.h"
#include "pet/string_table.h"
#include "pet/ui_hooks.h"
#include "platform/core/game_path.h"

namespace {

constexpr float kFacingCamera = 1.57f;
constexpr std::string_view kActionFolder = ".\\3d\\action\\";
constexpr std::string_view kActionExtension = ".TRA";

// A motion that is missing stays missing: one box per name, not one per tick.
void ReportMissingMotionOnce(const std::string& action) {
  static std::set<std::string> reported;
  if (reported.insert(action).second) {
    MessageBoxStr(FormatWithPath(kFileNotFoundText, ActionMotionPath(action)), platform::kButtonsOk);
  }
}

std::string Resolved(const std::string& systemPath) { return platform::GamePath::Resolve(systemPath).string(); }

}  // namespace

std::string ActionMotionPath(const std::string& action) {
  return std::string(kActionFolder) + action + std::string(kActionExtension);
}

CHamsterFigure::CHamsterFigure() = default;

CHamsterFigure::~CHamsterFigure() = default;

bool CHamsterFigure::ResetAngle() {
  SetAngle(kFacingCamera);
  return true;
}

bool CHamsterFigure::LoadModel(CRoom* room, const std::string& modelPath, const std::string& texturePath) {
  if (!Load(modelPath, texturePath)) return false;
  SetAngle(kFacingCamera);
  m_nSlot = m_record.GetSlot();
  m_pRoom = room;
  return true;
}

void CHamsterFigure::AttachBrain(CCellGrid* grid) {
  m_pBrain = std::make_unique<CHamsterBrain>(*grid, *this);
}

void CHamsterFigure::DetachBrain() { m_pBrain.reset(); }

CHamsterBrain* CHamsterFigure::PartnerBrain() {
  if (m_pRoom == nullptr) return nullptr;
  CHamsterFigure* partner = m_pRoom->GetPartner(this);
  return partner == nullptr || partner == this ? nullptr : partner->GetBrain();
}

std::unique_ptr<CMotion> CHamsterFigure::ReadActionMotion(const std::string& action) const {
  if (!m_bLoaded || GetModel() == nullptr) return nullptr;
  auto motion = std::make_unique<CMotion>();
  if (read_tra_file(*motion, Resolved(ActionMotionPath(action))) != 0 || refresh(*motion, GetModel()) != 0) {
    return nullptr;
  }
  return motion;
}

std::string CHamsterFigure::FallBackToIdle() {
  std::string idle = IdleActionForFacing(m_pBrain ? m_pBrain->m_nFacing : 0);
  if (m_pBrain) m_pBrain->m_szAction = idle;
  return idle;
}

bool CHamsterFigure::LoadAction(const GridPos& cell, const std::string& action) {
  PlaceAtCell(cell.x, cell.y, cell.z);
  std::unique_ptr<CMotion> motion = ReadActionMotion(action);
  if (!motion) {
    ReportMissingMotionOnce(action);
    motion = ReadActionMotion(FallBackToIdle());
  }
  if (!motion) {
    // Not even the idle motion: the game cannot show this hamster.
    RequestMainWindowClose();
    return false;
  }
  SetMotion(std::move(motion));
  return true;
}

void CHamsterFigure::make_change(const std::string& action, int n) {
  if (m_pBrain) PlaceAtCell(m_pBrain->m_pos.x, m_pBrain->m_pos.y, m_pBrain->m_pos.z);
  std::unique_ptr<CMotion> next = ReadActionMotion(action);
  if (!next) {
    ReportMissingMotionOnce(action);
    next = ReadActionMotion(FallBackToIdle());
  }
  const CMotion* current = GetMotion();
  if (!next || current == nullptr) {
    RequestMainWindowClose();
    return;
  }
  auto transition = std::make_unique<CMotion>();
  transition->MakeTransition(*current, static_cast<float>(current->GetFrameCount() - 1), *next, 0.0f, n + 1);
  if (refresh(*transition, GetModel()) == 0) SetMotion(std::move(transition));
}

int CHamsterFigure::GetActionLength(const std::string& action) {
  CMotion motion;
  if (read_tra_file(motion, Resolved(ActionMotionPath(action))) != 0) return 0;
  return motion.GetFrameCount();
}

bool CHamsterFigure::FindActionSound(std::string& file, const std::string& action) {
  const SoundTableRow* row = FindSoundRow(action);
  if (row == nullptr) return false;
  file = row->file;
  return true;
}

void CHamsterFigure::PlayActionSound(const std::string& action) const {
  std::string file;
  if (FindActionSound(file, action)) PlaySe(file, m_nSlot);
}
