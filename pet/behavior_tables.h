#pragma once

// The tables that drive the behaviour brains: the common behaviour table
// PIPBEH (what a hamster may do after each action), the ten pair tables
// Nibnib1..Nibnib10 (what two hamsters that meet do together) and the SOUND
// table (which wave file an action plays). They are read once at start-up.
//
// A behaviour row mirrors the brain's situation vector: word i of a row is the
// weight of situation slot i, so a score is a sum of slot x word products.

#include <array>
#include <cstdint>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

inline constexpr int kSituationSlots = 80;
inline constexpr int kPairRowWords = 82;
inline constexpr int kPairModes = 10;
// The pair table of a meeting that has no initiator, and of a character
// outside 1..10.
inline constexpr int kDefaultPairMode = 7;

// Situation slots (and the words of a common row that weigh them).
namespace slot {
inline constexpr int kSelected = 8;
inline constexpr int kWindowClicked = 9;
inline constexpr int kCharacter = 10;  // not weighted: picks the bias word 10 + character
inline constexpr int kSex1 = 21;
inline constexpr int kSex0 = 22;
inline constexpr int kSex2 = 23;
inline constexpr int kOutsideAhead = 24;
inline constexpr int kPartnerAhead = 25;
inline constexpr int kLadderAhead = 27;
inline constexpr int kLadderUnder = 38;
inline constexpr int kEmptyTrayUnder = 43;
inline constexpr int kFacingAhead = 47;   // 47..50: facing 4, 1, 2, 3
inline constexpr int kFacingUnder = 51;   // 51..54: facing 4, 1, 2, 3
inline constexpr int kFirstParam = 55;    // 55..61: the seven parameters
inline constexpr int kMeeting = 72;
inline constexpr int kNoFootingAhead = 73;
inline constexpr int kWayDownAhead = 74;
inline constexpr int kNothingAhead = 76;
inline constexpr int kNothingUnder = 78;
}  // namespace slot

// The seven hamster parameters, in the order rows and situations keep them:
// intimacy, hunger, motion, stress, health, the code-400 parameter and the
// sanitation of the hamster's cage.
inline constexpr int kParamCount = 7;

// Common-row words that are no weights.
inline constexpr int kWordFirstDelta = 62;  // 62..68: added to the seven parameters
inline constexpr int kWordStored = 75;      // read from the file, never used
inline constexpr int kWordStay = 77;        // 0: the action moves into the cell ahead

// Pair-row words (own = the hamster that decides, the initiator).
namespace pair_word {
inline constexpr int kSelected = 16;
inline constexpr int kWindowClicked = 17;
inline constexpr int kCharacterBias = 18;  // 19..28: bias for the partner's character 1..10
inline constexpr int kSexBonus = 29;       // 29..36: see PairSexBonusWord
inline constexpr int kOwnFacing = 37;      // 37..40: own facing slots 47..50
inline constexpr int kPartnerFacing = 41;  // 41..44: the partner's facing slots 47..50
inline constexpr int kOwnParams = 45;      // 45..51: own parameter slots 55..61
inline constexpr int kPartnerParams = 52;  // 52..58
inline constexpr int kOwnDeltas = 59;      // 59..65
inline constexpr int kPartnerDeltas = 66;  // 66..72
inline constexpr int kEnd = 76;            // 1 ends the meeting after this row
}  // namespace pair_word

// One row line of the common table: the next action and its words.
struct BehaviorRow {
  std::string name;
  std::array<std::int32_t, kSituationSlots> words{};

  int StayFlag() const { return words[kWordStay]; }
};

// One row line of a pair table: the two next actions and their words.
struct PairBehaviorRow {
  std::string ownName;
  std::string partnerName;
  std::array<std::int32_t, kPairRowWords> words{};

  bool EndsMeeting() const { return words[pair_word::kEnd] == 1; }
};

// One entry line: a current action and the block of rows its group shares.
struct BehaviorEntry {
  std::string name;
  int firstRow = 0;
  int rowCount = 0;
};

template <typename Row>
struct ActionTable {
  std::vector<BehaviorEntry> entries;
  std::vector<Row> rows;

  // The candidate rows of the first entry whose name is exactly `action`;
  // nothing when no entry has that name.
  std::optional<std::span<const Row>> Find(std::string_view action) const {
    for (const BehaviorEntry& entry : entries) {
      if (entry.name == action) {
        return std::span<const Row>(rows).subspan(static_cast<std::size_t>(entry.firstRow),
                                                  static_cast<std::size_t>(entry.rowCount));
      }
    }
    return std::nullopt;
  }

  // True only the first time it is asked about `action`, so that an action
  // missing from the table is reported once, not at every decision.
  bool FirstReportOf(std::string_view action) const {
    return reportedMissing.emplace(action).second;
  }

  mutable std::set<std::string, std::less<>> reportedMissing;
};

using CommonActionTable = ActionTable<BehaviorRow>;
using PairActionTable = ActionTable<PairBehaviorRow>;

struct SoundTableRow {
  std::string action;
  std::string file;
};

// Filled by the loaders below, read by the brains and the hamster figures.
extern CommonActionTable g_CommonActions;
extern std::array<PairActionTable, kPairModes> g_PairActions;  // index m - 1 holds pair mode m
extern std::vector<SoundTableRow> g_SoundTable;

// The pair table of mode m; a mode outside 1..10 reads the default table.
const PairActionTable& PairTableForMode(int mode);

// Each loader reads its file(s) from dat/ and, on success, replaces its
// global. A file that cannot be read (or is over 1 MiB) shows " %s file open
// error!!!" with its path, and a file of more than 8192 lines, or a behaviour
// or pair table without its two header lines or without any row, shows "%s
// file is damaged!"; either gives false and leaves the global as it was. The loaders step the start-up splash's progress bar.
bool LoadCommonActions();
bool LoadPairActions();  // all ten or none
bool LoadSoundTable();

// The first SOUND row whose action is exactly `action`, or null.
const SoundTableRow* FindSoundRow(std::string_view action);

// The table file of pair mode m (1..10): "Nibnib" followed by m.
std::string PairTableName(int mode);
