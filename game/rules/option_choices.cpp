/*
 * Translates between the options dialog's buttons and the settings, in both directions.
 * PressedOption goes from values to the button shown down, and PressOption from a button to new
 * values plus requests for music or window size. Neither keeps state: the caller passes the
 * current values in and applies what comes back.
 */
#include "game/rules/option_choices.h"

namespace {

constexpr int kSpeedNormal = 2;
constexpr int kSpeedFast = 3;
constexpr int kSpeedSlow = 1;

}  // namespace

// The result points into the constant table, so it stays valid and must not be freed.
const OptionChoice* FindOptionChoice(int id) {
  for (const OptionChoice& choice : kOptionChoices) {
    if (choice.place.id == id) return &choice;
  }
  return nullptr;
}

int PressedOption(OptionGroup group, const OptionValues& values) {
  switch (group) {
    case OptionGroup::SoundEffects:
      return values.se ? kOptionSeOn : kOptionSeOff;
    case OptionGroup::Music:
      return values.bgm ? kOptionBgmOn : kOptionBgmOff;
    case OptionGroup::CageDialog:
      return values.cageShow ? kOptionCageShown : kOptionCageHidden;
    case OptionGroup::WindowSize:
      return values.bigFrame ? kOptionBig : kOptionSmall;
    case OptionGroup::Speed:
      if (values.speed == kSpeedNormal) return kOptionNormal;
      return values.speed == kSpeedFast ? kOptionFast : kOptionSlow;
  }
  // Reached only by a group value outside the enumeration; 0 is no button's id.
  return 0;
}

OptionPress PressOption(int id, const OptionValues& values, bool smallScreen) {
  // Starts as a copy of the current values with no requests, which is what an unknown id gets
  // back.
  OptionPress press{values};
  switch (id) {
    case kOptionSeOn:
    case kOptionSeOff:
      press.values.se = id == kOptionSeOn;
      break;
    case kOptionBgmOn:
    case kOptionBgmOff:
      press.values.bgm = id == kOptionBgmOn;
      // Set even if music was already on, so pressing the same button again starts the tune over.
      press.restartMusic = true;
      break;
    case kOptionCageShown:
    case kOptionCageHidden:
      press.values.cageShow = id == kOptionCageShown;
      break;
    case kOptionBig:
      if (!smallScreen) press.layout = OptionLayout::Big;
      break;
    case kOptionSmall:
      press.layout = OptionLayout::Small;
      break;
    case kOptionFast:
      press.values.speed = kSpeedFast;
      break;
    case kOptionNormal:
      press.values.speed = kSpeedNormal;
      break;
    case kOptionSlow:
      press.values.speed = kSpeedSlow;
      break;
    default:
      break;
  }
  return press;
}
