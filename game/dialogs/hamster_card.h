#pragma once

// What the naming dialog and the data sheet both show of a hamster: its age
// in years and months, the name of its character, a remark and its sex icon.

#include <QString>

class CHamsterRecord;

inline constexpr int kMaleSexBitmap = 311;
inline constexpr int kOtherSexBitmap = 312;

struct HamsterCardTexts {
  QString years;
  QString months;
  QString character;
  QString remark;
  int sexBitmap = kOtherSexBitmap;
};

// healthForSanitation: the remarks on the cage's sanitation are replaced by
// those on health (the naming dialog's hamsters have no cage yet).
HamsterCardTexts CardTextsOf(const CHamsterRecord& record, bool healthForSanitation);
