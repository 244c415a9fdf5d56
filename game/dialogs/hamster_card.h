#pragma once

// What the naming dialog and the data sheet both show of a hamster: its age
// in years and months, the name of its character, a remark and its sex icon.

#include <QFont>
#include <QPoint>
#include <QRect>
#include <QString>

class QLabel;
class QWidget;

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

// Where a dialog puts those texts and the icon.
struct HamsterCardPlaces {
  QRect years;
  QRect months;
  QRect character;
  QRect remark;
  QPoint sex;
};

// The labels of those texts and the sex icon, children of the dialog.
class HamsterCardLabels {
 public:
  HamsterCardLabels(const HamsterCardPlaces& places, const QFont& font, QWidget* parent);
  void Fill(const CHamsterRecord& record, bool healthForSanitation);
  void SetVisible(bool visible);
  QString Years() const;
  QString Months() const;
  QString Character() const;
  QString Remark() const;

 private:
  HamsterCardPlaces m_places;
  QLabel* m_pYears;
  QLabel* m_pMonths;
  QLabel* m_pCharacter;
  QLabel* m_pRemark;
  QLabel* m_pSex;
};
