/*
 * One journal path serves both the saving side and the start-up repair, so a cut-short batch is
 * looked for where it was written.
 */
#include "game/app/save_batch.h"

#include "pet/message_box.h"
#include "platform/core/game_path.h"

namespace {

constexpr const char* kSaveJournal = ".\\rooms\\save.journal";

}  // namespace

SaveBatch::SaveBatch() : m_batch(platform::GamePath::Resolve(kSaveJournal)) {}

void SaveBatch::Land() {
  if (!m_batch.Commit()) ReportFileWriteError(kSaveJournal);
}

void FinishInterruptedSave() { platform::FinishWriteBatch(platform::GamePath::Resolve(kSaveJournal)); }
