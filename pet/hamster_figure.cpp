/*
 * Puts actions on a hamster's figure: a name is looked up among the shared motions and bound to
 * the figure's model, with the idle action as fallback. LoadAction shows the result at once, while
 * make_change first blends into it from the current motion. Both prepare a spare motion and swap
 * it in only on success, so a failure leaves the current one in place. Binding is refused until
 * the model is loaded.
 */
#include "pet/hamster_figure.h"

#include <set>
#include <utility>

#include "engine/motion.h"
#include "pet/behavior_tables.h"
#include "pet/message_box.h"
#include "pet/motion_cache.h"
#include "pet/room.h"
#include "pet/sound_shortcuts.h"
#include "pet/string_table.h"
#include "pet/ui_hooks.h"

namespace {

constexpr float kFacingCamera = 1.57f;
constexpr std::string_view kActionFolder = ".\\3d\\action\\";
constexpr std::string_view kActionExtension = ".TRA";

// A motion that is missing stays missing: one box per name, not one per tick.
void ReportMissingMotionOnce(const std::string& action) {
  // One set serves all figures for as long as the program runs.
  static std::set<std::string> reported;
  if (reported.insert(action).second) {
    MessageBoxStr(FormatWithPath(kFileNotFoundText, ActionMotionPath(action)), platform::kButtonsOk);
  }
}

}  // namespace

std::string ActionMotionPath(std::string_view action) {
  std::string path;
  AppendActionMotionPath(path, action);
  return path;
}

void AppendActionMotionPath(std::string& path, std::string_view action) {
  path.append(kActionFolder).append(action).append(kActionExtension);
}

CHamsterFigure::CHamsterFigure() : m_pNextMotion(std::make_unique<CMotion>()) {}

CHamsterFigure::~CHamsterFigure() = default;

bool CHamsterFigure::ResetAngle() {
  SetAngle(kFacingCamera);
  return true;
}

bool CHamsterFigure::LoadModel(CRoom* room, const std::string& modelPath, const std::string& texturePath) {
  if (!Load(modelPath, texturePath)) return false;
  SetAngle(kFacingCamera);
  // A copy of the record's slot, which PlayActionSound uses; it does not follow later changes to
  // the record.
  m_nSlot = m_record.GetSlot();
  m_pRoom = room;
  return true;
}

void CHamsterFigure::AttachBrain(CCellGrid* grid) {
  // The grid must not be null and must outlive the brain, which also keeps this figure as its
  // owner.
  m_pBrain = std::make_unique<CHamsterBrain>(*grid, *this);
}

void CHamsterFigure::DetachBrain() { m_pBrain.reset(); }

CHamsterBrain* CHamsterFigure::PartnerBrain() {
  if (m_pRoom == nullptr) return nullptr;
  CHamsterFigure* partner = m_pRoom->GetPartner(this);
  // A figure that is given as its own partner counts as alone; otherwise its brain would find its
  // own cell taken.
  return partner == nullptr || partner == this ? nullptr : partner->GetBrain();
}

bool CHamsterFigure::BindAction(CMotion& motion, const std::string& action) {
  const CMotion* parsed = GameMotions().FindAction(action);
  return m_bLoaded && parsed != nullptr && BindMotion(motion, *parsed, GetModel()) == 0;
}

bool CHamsterFigure::BindActionOrIdle(CMotion& motion, const std::string& action) {
  if (BindAction(motion, action)) return true;
  ReportMissingMotionOnce(action);
  // The brain's action is switched to idle before the binding is tried, so it stays idle even if
  // that fails too.
  return BindAction(motion, FallBackToIdle());
}

std::string CHamsterFigure::FallBackToIdle() {
  // Without a brain, facing 0 selects "stand-1".
  std::string idle = IdleActionForFacing(m_pBrain ? m_pBrain->m_nFacing : 0);
  if (m_pBrain) m_pBrain->m_szAction = idle;
  return idle;
}

bool CHamsterFigure::LoadAction(const GridPos& cell, const std::string& action) {
  PlaceAtCell(cell.x, cell.y, cell.z);
  if (!BindActionOrIdle(SpareMotion(), action)) {
    // Not even the idle motion: the game cannot show this hamster.
    RequestMainWindowClose();
    return false;
  }
  SwapInSpareMotion();
  return true;
}

void CHamsterFigure::make_change(const std::string& action, int n) {
  if (m_pBrain) PlaceAtCell(m_pBrain->m_pos.x, m_pBrain->m_pos.y, m_pBrain->m_pos.z);
  const CMotion* current = GetMotion();
  // The next action gets its own motion because the spare one receives the blend, which reads both
  // the current and the next.
  if (!BindActionOrIdle(*m_pNextMotion, action) || current == nullptr) {
    RequestMainWindowClose();
    return;
  }
  CMotion& transition = SpareMotion();
  // With a current motion of 30 frames and n = 9, the blend leads from frame 29 to frame 0 of the
  // next motion over 10 frames.
  transition.MakeTransition(*current, static_cast<float>(current->GetFrameCount() - 1), *m_pNextMotion, 0.0f, n + 1);
  // If this fails, the current motion simply stays; the window is not asked to close.
  if (refresh(transition, GetModel()) == 0) SwapInSpareMotion();
}

int CHamsterFigure::GetActionLength(const std::string& action) {
  const CMotion* motion = GameMotions().FindAction(action);
  return motion != nullptr ? motion->GetFrameCount() : 0;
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
