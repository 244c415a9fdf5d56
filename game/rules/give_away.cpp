/*
 * Repeats the choice until it has an outcome; saving is done here through the callback, while
 * fostering is only confirmed and left to the caller.
 */
#include "game/rules/give_away.h"

#include "game/rules/naming_list.h"
#include "pet/hamster_record.h"
#include "pet/message_box.h"
#include "platform/core/messages.h"

GiveAwayOutcome AskGiveAway(const CHamsterRecord& record, const GiveAwayChooser& choose, const HamsterSaver& save) {
  for (;;) {
    const std::optional<GiveAwayChoice> choice = choose();
    if (!choice) return GiveAwayOutcome::Kept;
    if (*choice == GiveAwayChoice::Foster) {
      if (MessageBoxId(kStrConfirmFoster, platform::kButtonsYesNo) == platform::kAnswerYes) {
        return GiveAwayOutcome::Fostered;
      }
      continue;
    }
    // Unlike a No or a failed save, a missing name ends the question.
    if (record.GetName().empty()) {
      MessageBoxId(kStrNameMissing, platform::kButtonsOk);
      return GiveAwayOutcome::Kept;
    }
    if (save(record)) return GiveAwayOutcome::Saved;
  }
}
