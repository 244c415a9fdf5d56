#include "game/dialogs/hamster_card.h"

#include "pet/comment_picker.h"
#include "pet/hamster_record.h"

namespace {

constexpr int kMale = 1;
constexpr int kMonthsPerYear = 12;

}  // namespace

HamsterCardTexts CardTextsOf(const CHamsterRecord& record, bool healthForSanitation) {
  HamsterCardTexts texts;
  const int months = record.GetAgeMonths();
  texts.years = QString::number(months / kMonthsPerYear);
  texts.months = QString::number(months % kMonthsPerYear);
  texts.character = QString::fromStdString(GetCharacterName(record.GetCharacter()));
  texts.remark = QString::fromStdString(PickComment(record, healthForSanitation));
  texts.sexBitmap = record.GetSex() == kMale ? kMaleSexBitmap : kOtherSexBitmap;
  return texts;
}
