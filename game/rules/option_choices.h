#pragma once

// The options dialog's five groups of radio-like buttons (sound effects,
// music, the cage dialog, the main window's size, the game's speed): which
// button of each group stands pressed for the settings, and what a press
// changes. A press acts at once; the settings file takes the values at the
// next save.

#include <array>

enum class OptionGroup { SoundEffects, Music, CageDialog, WindowSize, Speed };
inline constexpr int kOptionGroupCount = 5;

// The dialog's buttons by control number.
enum OptionButtonId {
  kOptionBig = 1052,
  kOptionSmall = 1053,
  kOptionBgmOn = 1054,
  kOptionSeOn = 1055,
  kOptionBgmOff = 1056,
  kOptionSeOff = 1057,
  kOptionCageShown = 1058,
  kOptionCageHidden = 1059,
  kOptionClose = 1060,
  kOptionFast = 1116,
  kOptionNormal = 1117,
  kOptionSlow = 1118,
};

struct OptionButtonPlace {
  int id;
  const char* caption;  // its pictures: caption + "U", "D", "X"
  int x;
  int y;
};

struct OptionChoice {
  OptionButtonPlace place;
  OptionGroup group;
};

inline constexpr std::array<OptionChoice, 11> kOptionChoices{{
    {{kOptionBig, "O_B", 126, 58}, OptionGroup::WindowSize},
    {{kOptionSmall, "O_S", 217, 58}, OptionGroup::WindowSize},
    {{kOptionBgmOn, "O_BGM_ON", 126, 136}, OptionGroup::Music},
    {{kOptionBgmOff, "O_BGM_OFF", 217, 136}, OptionGroup::Music},
    {{kOptionSeOn, "O_SE_ON", 126, 175}, OptionGroup::SoundEffects},
    {{kOptionSeOff, "O_SE_OFF", 217, 175}, OptionGroup::SoundEffects},
    {{kOptionCageShown, "O_HYUJI", 126, 248}, OptionGroup::CageDialog},
    {{kOptionCageHidden, "O_HIHYUJI", 217, 248}, OptionGroup::CageDialog},
    {{kOptionFast, "O_SP_HA", 35, 327}, OptionGroup::Speed},
    {{kOptionNormal, "O_SP_FU", 126, 327}, OptionGroup::Speed},
    {{kOptionSlow, "O_SP_OS", 217, 327}, OptionGroup::Speed},
}};
inline constexpr OptionButtonPlace kOptionClosePlace{kOptionClose, "O_MODORU", 217, 386};
inline constexpr int kOptionButtonWidth = 68;
inline constexpr int kOptionButtonHeight = 34;

// The group's choice of a button; null for the close button and any other id.
const OptionChoice* FindOptionChoice(int id);

// The settings the dialog switches (speed 1 slow, 2 normal, 3 fast).
struct OptionValues {
  bool se = true;
  bool bgm = true;
  bool cageShow = false;
  bool bigFrame = true;
  int speed = 2;

  bool operator==(const OptionValues&) const = default;
};

// The group's button shown pressed for the values; a speed that is neither
// normal nor fast shows slow.
int PressedOption(OptionGroup group, const OptionValues& values);

enum class OptionLayout { Unchanged, Big, Small };

// What a press of a group's button asks of the game.
struct OptionPress {
  // The settings after the press. The window size is the main window's to
  // set (through `layout`); it stays as it was here.
  OptionValues values;
  // The dialog's music is played again: it starts over with music on, and
  // stops with music off.
  bool restartMusic = false;
  OptionLayout layout = OptionLayout::Unchanged;
};

// A press of the button `id` (any other id changes nothing). On a small
// screen the big window is refused: the button shows pressed, the window
// stays small.
OptionPress PressOption(int id, const OptionValues& values, bool smallScreen);
