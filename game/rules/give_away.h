#pragma once

// The give-away question both the menu panel and the naming dialog ask: to
// foster parents (confirmed, 2191) or into a file (the export). The choice
// dialog is asked again after a No or a failed export, until the player
// cancels.

#include <functional>
#include <optional>

class CHamsterRecord;

// "如送給養父母的話、黃金鼠的資料就會被刪除。要送給養父母嗎？"
inline constexpr int kStrConfirmFoster = 2191;

enum class GiveAwayChoice { Foster = 0, SaveToFile = 1 };
enum class GiveAwayOutcome { Kept, Fostered, Saved };

// The choice dialog: nothing when cancelled.
using GiveAwayChooser = std::function<std::optional<GiveAwayChoice>()>;
// Saves the hamster to a file; true when it left the game that way.
using HamsterSaver = std::function<bool(const CHamsterRecord&)>;

// Fostered: the caller takes the hamster out (or keeps it for an undo).
// Saved: the file is written and the hamster's folder gone; the caller drops
// it. A hamster without a name is not saved (2217).
GiveAwayOutcome AskGiveAway(const CHamsterRecord& record, const GiveAwayChooser& choose, const HamsterSaver& save);
