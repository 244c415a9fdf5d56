/*
 * Drives AskGiveAway with scripted callbacks in place of the choice dialog and the disk. One
 * callback hands out queued choices and the other queued save results, while confirmations are
 * answered through the message fixture. Both queues are replaced at each run, but the two counters
 * keep adding up until a test clears them.
 */
#include "game/rules/give_away.h"

#include <gtest/gtest.h>

#include <deque>

#include "game/rules/naming_list.h"
#include "pet/hamster_record.h"
#include "pet/tests/game_folder_fixture.h"

namespace {

using Choice = std::optional<GiveAwayChoice>;

class GiveAwayTest : public GameFolderTest {
 protected:
  GiveAwayOutcome Ask(std::deque<Choice> choices, std::deque<bool> saves) {
    m_record.SetName("ハム");
    return Run(std::move(choices), std::move(saves));
  }
  GiveAwayOutcome Run(std::deque<Choice> choices, std::deque<bool> saves) {
    m_choices = std::move(choices);
    m_saves = std::move(saves);
    return AskGiveAway(
        m_record,
        [this]() -> Choice {
          ++asked;
          // An empty queue stands for the player's cancel, so the asking ends once the scripted
          // choices are used up.
          if (m_choices.empty()) return std::nullopt;
          const Choice next = m_choices.front();
          m_choices.pop_front();
          return next;
        },
        [this](const CHamsterRecord&) {
          ++saved;
          // With no result queued, a save counts as failed.
          const bool ok = !m_saves.empty() && m_saves.front();
          if (!m_saves.empty()) m_saves.pop_front();
          return ok;
        });
  }
  std::vector<int> ShownIds() const {
    std::vector<int> ids;
    for (const auto& shown : m_messages.Log()) ids.push_back(shown.request.stringId);
    return ids;
  }

  CHamsterRecord m_record;
  std::deque<Choice> m_choices;
  std::deque<bool> m_saves;
  int asked = 0;
  int saved = 0;
};

TEST_F(GiveAwayTest, TheChoiceIsAskedAgainUntilTheHamsterLeavesOrThePlayerCancels) {
  EXPECT_EQ(Ask({}, {}), GiveAwayOutcome::Kept);
  EXPECT_EQ(asked, 1);

  // No to the confirmation asks again; Yes fosters.
  asked = 0;
  // The No sends the question back to the second Foster choice, and the Yes then ends it.
  m_messages.QueueAnswer(platform::kAnswerNo);
  m_messages.QueueAnswer(platform::kAnswerYes);
  EXPECT_EQ(Ask({GiveAwayChoice::Foster, GiveAwayChoice::Foster}, {}), GiveAwayOutcome::Fostered);
  EXPECT_EQ(asked, 2);
  EXPECT_EQ(ShownIds(), (std::vector<int>{kStrConfirmFoster, kStrConfirmFoster}));

  // A failed export asks again; the second one saves.
  asked = 0;
  EXPECT_EQ(Ask({GiveAwayChoice::SaveToFile, GiveAwayChoice::SaveToFile}, {false, true}), GiveAwayOutcome::Saved);
  EXPECT_EQ(asked, 2);
  EXPECT_EQ(saved, 2);

  // A failed export, then a cancel: the hamster stays.
  asked = saved = 0;
  EXPECT_EQ(Ask({GiveAwayChoice::SaveToFile}, {false}), GiveAwayOutcome::Kept);
  // The second call finds the queue empty, which is the cancel.
  EXPECT_EQ(asked, 2);
}

TEST_F(GiveAwayTest, AHamsterWithoutANameIsNotSaved) {
  m_record.SetName("");
  // Run is called directly because Ask would give the record a name again.
  EXPECT_EQ(Run({GiveAwayChoice::SaveToFile}, {true}), GiveAwayOutcome::Kept);
  EXPECT_EQ(saved, 0);
  EXPECT_EQ(ShownIds(), std::vector<int>{kStrNameMissing});
}

}  // namespace
