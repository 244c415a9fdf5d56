/*
 * Picks the next joint action of two hamsters by scoring the rows listed for the initiator's
 * current action. ChoosePairAction builds both situations, scores each row with PairRowScore, and
 * applies the chosen row's deltas to both records. The initiator's new action stays in m_szAction,
 * which is the key of its next look-up.
 */
#include "pet/pair_behavior.h"

#include <vector>

#include "pet/hamster_brain.h"
#include "pet/hamster_params.h"
#include "pet/message_box.h"

namespace {

// 0, 1, 2 for sexes 1, 0, 2: the order of the bonus words.
int SexOrder(int sex) {
  switch (sex) {
    case 1: return 0;
    case 0: return 1;
    case 2: return 2;
    default: return -1;
  }
}

// The sex a situation's one-hot slots 21..23 give; -1 for none.
int SexOf(const Situation& s) {
  if (s[slot::kSex1] == 1) return 1;
  if (s[slot::kSex0] == 1) return 0;
  if (s[slot::kSex2] == 1) return 2;
  return -1;
}

// One factor is widened first, so the multiplication is done in 64 bits and cannot overflow.
std::int64_t Product(std::int32_t slotValue, std::int32_t weight) { return std::int64_t{slotValue} * weight; }

}  // namespace

int PairSexBonusWord(int ownSex, int partnerSex) {
  const int own = SexOrder(ownSex);
  const int partner = SexOrder(partnerSex);
  if (own < 0 || partner < 0 || (own == 2 && partner == 2)) return -1;
  // The words form a grid with three partners to each initiator: own sex 0 and partner sex 2 give
  // offset 3 * 1 + 2 = 5. Two of sex 2 would be offset 8, which is excluded above.
  return pair_word::kSexBonus + 3 * own + partner;
}

std::int64_t PairRowScore(const PairBehaviorRow& row, const Situation& own, const Situation& partner) {
  const auto& w = row.words;
  std::int64_t score = Product(own[slot::kSelected], w[pair_word::kSelected]) +
                       Product(own[slot::kWindowClicked], w[pair_word::kWindowClicked]);
  for (std::size_t i = 0; i < 4; ++i) {
    score += Product(own[slot::kFacingAhead + i], w[pair_word::kOwnFacing + i]);
    score += Product(partner[slot::kFacingAhead + i], w[pair_word::kPartnerFacing + i]);
  }
  for (std::size_t k = 0; k < kParamCount; ++k) {
    score += Product(own[slot::kFirstParam + k], w[pair_word::kOwnParams + k]);
    score += Product(partner[slot::kFirstParam + k], w[pair_word::kPartnerParams + k]);
  }
  const int character = partner[slot::kCharacter];
  // The bias is added as it stands, not multiplied by a slot. Character 1 uses the word just after
  // kCharacterBias.
  if (character >= 1 && character <= 10) score += w[static_cast<std::size_t>(pair_word::kCharacterBias + character)];
  const int bonusWord = PairSexBonusWord(SexOf(own), SexOf(partner));
  if (bonusWord >= 0) score += w[static_cast<std::size_t>(bonusWord)];
  return score;
}

void ApplyPairDeltas(CHamsterRecord& record, const PairBehaviorRow& row, int role) {
  const int first = role == kPairRoleInitiator ? pair_word::kOwnDeltas : pair_word::kPartnerDeltas;
  for (int k = 0; k < kParamCount; ++k) AddToParam(record, k, row.words[static_cast<std::size_t>(first + k)]);
}

bool CHamsterBrain::ThinkPair(std::string& ownName, std::string& partnerName, int mode) {
  return ChoosePairAction(ownName, partnerName, mode);
}

bool CHamsterBrain::ChoosePairAction(std::string& ownName, std::string& partnerName, int mode) {
  CHamsterBrain* partner = m_pHamster->PartnerBrain();
  if (partner == nullptr) {
    ownName = m_szAction = IdleActionForFacing(m_nFacing);
    partnerName.clear();
    return false;
  }
  BuildSituation();
  partner->BuildSituation();

  const PairActionTable& table = PairTableForMode(mode);
  const auto rows = table.Find(m_szAction);
  // Both cases fall back to idling, but only an action absent from the table can bring up the
  // message; an empty row list stays quiet.
  if (!rows || rows->empty()) {
    if (!rows && table.FirstReportOf(m_szAction)) {
      MessageBoxText((m_szAction + "not  found ").c_str(), platform::kButtonsOk);
    }
    ownName = m_szAction = IdleActionForFacing(m_nFacing);
    partnerName = IdleActionForFacing(partner->m_nFacing);
    return false;
  }

  // PairRowScore reads the facing slots of both situations, so both brains fill them before the
  // first score.
  SetOwnFacingSlots();
  partner->SetOwnFacingSlots();
  m_scores.clear();
  for (const PairBehaviorRow& row : *rows) m_scores.push_back(PairRowScore(row, m_aSituation, partner->m_aSituation));

  // Scores are pushed in row order, so the picked index is also the row's index. The early return
  // above ensures there is at least one score.
  const PairBehaviorRow& chosen = (*rows)[static_cast<std::size_t>(PickScoredRow(m_scores))];
  // Parameters change only after all rows are scored, so the deltas cannot affect this choice.
  ApplyPairDeltas(Record(), chosen, kPairRoleInitiator);
  ClearUserFlags();
  ApplyPairDeltas(partner->Record(), chosen, kPairRolePartner);
  partner->ClearUserFlags();
  ownName = m_szAction = chosen.ownName;
  partnerName = chosen.partnerName;
  // False comes from the idle exits, where no row was applied, and also from a row that ends the
  // meeting, whose deltas are already in both records.
  return !chosen.EndsMeeting();
}
