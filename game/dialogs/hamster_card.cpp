/*
 * Turns a hamster's record into display texts and puts them into a set of labels. CardTextsOf does
 * the conversion without any widget; Fill calls it and can be repeated for another hamster, as the
 * labels are made once in the constructor.
 */
#include "game/dialogs/hamster_card.h"

#include <QLabel>

#include "game/controls/picture_loader.h"
#include "pet/comment_picker.h"
#include "pet/hamster_record.h"

namespace {

constexpr int kMale = 1;
constexpr int kMonthsPerYear = 12;
constexpr int kSexIconSize = 22;

QLabel* TextAt(const QRect& rect, const QFont& font, QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setGeometry(rect);
  label->setFont(font);
  return label;
}

}  // namespace

HamsterCardTexts CardTextsOf(const CHamsterRecord& record, bool healthForSanitation) {
  HamsterCardTexts texts;
  // The record keeps the age in months alone: 27 becomes "2" and "3", 12 becomes "1" and "0".
  const int months = record.GetAgeMonths();
  texts.years = QString::number(months / kMonthsPerYear);
  texts.months = QString::number(months % kMonthsPerYear);
  texts.character = QString::fromStdString(GetCharacterName(record.GetCharacter()));
  texts.remark = QString::fromStdString(PickComment(record, healthForSanitation));
  texts.sexBitmap = record.GetSex() == kMale ? kMaleSexBitmap : kOtherSexBitmap;
  return texts;
}

// Qt's parent owns the labels and deletes them; this class holds bare pointers and must not be
// used once the parent is gone.
HamsterCardLabels::HamsterCardLabels(const HamsterCardPlaces& places, const QFont& font, QWidget* parent)
    : m_places(places),
      m_pYears(TextAt(places.years, font, parent)),
      m_pMonths(TextAt(places.months, font, parent)),
      m_pCharacter(TextAt(places.character, font, parent)),
      m_pRemark(TextAt(places.remark, font, parent)),
      m_pSex(new QLabel(parent)) {}

void HamsterCardLabels::Fill(const CHamsterRecord& record, bool healthForSanitation) {
  const HamsterCardTexts texts = CardTextsOf(record, healthForSanitation);
  m_pYears->setText(texts.years);
  m_pMonths->setText(texts.months);
  m_pCharacter->setText(texts.character);
  m_pRemark->setText(texts.remark);
  const QImage sex = LoadBitmapResource(texts.sexBitmap);
  m_pSex->setPixmap(QPixmap::fromImage(sex));
  // The icon takes its picture's own size; a null picture leaves an empty square of 22 by 22 in
  // its place.
  m_pSex->setGeometry(QRect(m_places.sex, sex.isNull() ? QSize(kSexIconSize, kSexIconSize) : sex.size()));
}

void HamsterCardLabels::SetVisible(bool visible) {
  for (QLabel* label : {m_pYears, m_pMonths, m_pCharacter, m_pRemark, m_pSex}) label->setVisible(visible);
}

QString HamsterCardLabels::Years() const { return m_pYears->text(); }
QString HamsterCardLabels::Months() const { return m_pMonths->text(); }
QString HamsterCardLabels::Character() const { return m_pCharacter->text(); }
// isHidden tells of the label's own state, not of its dialog's, so a remark can be read while the
// dialog is off screen, yet comes out empty after SetVisible(false).
QString HamsterCardLabels::Remark() const { return m_pRemark->isHidden() ? QString() : m_pRemark->text(); }
