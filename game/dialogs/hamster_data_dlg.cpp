/*
 * Shows one hamster's data sheet: a moving preview, three rows of gauge icons, the name and the
 * card labels. OnInitDialog builds the controls, fills them from the record and then starts the
 * timer that drives the preview; reject stops it again. The hamster's record is read when the
 * sheet is filled, so later changes to it appear after another FillSheet.
 */
#include "game/dialogs/hamster_data_dlg.h"

#include <QFont>
#include <QLabel>

#include "game/controls/bitmap_button.h"
#include "game/controls/picture_loader.h"
#include "game/controls/screen_place.h"
#include "game/dialogs/hamster_card.h"
#include "game/dialogs/preview_control.h"
#include "game/rules/condition_gauge.h"
#include "pet/hamster_figure.h"
#include "pet/sound_shortcuts.h"
#include "platform/core/messages.h"

namespace {

constexpr int kBackground = 247;
constexpr int kTimerMs = 50;
const QColor kTextColour(38, 30, 28);
// Given as x, y, width and height, unlike the rectangles below, which are made from two corners
// that both belong to them: the name's is 104 by 17.
const QRect kPreviewPlace(50, 10, 210, 190);
const QRect kNameRect(QPoint(62, 234), QPoint(165, 250));
const HamsterCardPlaces kCardPlaces{QRect(QPoint(189, 235), QPoint(201, 247)), QRect(QPoint(241, 235), QPoint(266, 247)),
                                    QRect(QPoint(137, 272), QPoint(266, 300)), QRect(QPoint(46, 309), QPoint(266, 326)),
                                    QPoint(50, 265)};
const QPoint kClosePlace(218, 391);
constexpr int kGaugeBitmaps[3] = {207, 204, 201};
constexpr int kGaugeRows[3] = {343, 372, 401};
constexpr int kIconSize = 25;

}  // namespace

CHamsterDataDlg::CHamsterDataDlg(const CHamsterFigure& hamster, QWidget* parent)
    : CBitmapDialog(kBackground, false, parent), m_hamster(hamster) {
  setWindowTitle(QString::fromUtf8(platform::kMessageCaption.data(), static_cast<int>(platform::kMessageCaption.size())));
  SetControlTextColour(kTextColour);
  m_timer.setInterval(kTimerMs);
  // The preview is used unchecked, so the timer may not run before OnInitDialog has made it.
  connect(&m_timer, &QTimer::timeout, this, [this] { m_pPreview->Tick(); });
}

CHamsterDataDlg::~CHamsterDataDlg() = default;

void CHamsterDataDlg::OnInitDialog() {
  m_pClose = new CBitmapButton(QStringLiteral("D_MDR"), this);
  m_pClose->AutoLoad();
  m_pClose->move(kClosePlace);
  connect(m_pClose, &CBitmapButton::clicked, this, [this] { reject(); });
  m_pPreview = new CPreviewControl(Background(), kPreviewPlace, this);
  m_pPreview->Init();
  m_pPreview->LoadHamster(m_hamster.GetRecord());
  FillSheet();
  CentreOnScreen(*this);
  m_timer.start();
  PlayBgm("data.wav", true);
}

void CHamsterDataDlg::FillSheet() {
  const CHamsterRecord& record = m_hamster.GetRecord();
  // The order must match kGaugeBitmaps and kGaugeRows, which share the index g.
  const int values[3] = {record.GetIntimacy(), record.GetHunger(), record.GetHealth()};
  for (int g = 0; g < 3; ++g) {
    // ConditionLevel numbers the gauges from 1, the arrays from 0.
    const int shown = ConditionLevel(g + 1, values[g]);
    const QPixmap icon = QPixmap::fromImage(LoadBitmapResource(kGaugeBitmaps[g]));
    for (int i = 0; i < kGaugeIcons; ++i) {
      // A reference to the array's own entry, so a label made here is kept and a second FillSheet
      // reuses it.
      QLabel*& label = m_gauges[static_cast<std::size_t>(g)][static_cast<std::size_t>(i)];
      if (label == nullptr) label = new QLabel(this);
      // Icons 25 wide at steps of 28 leave gaps of 3: the third one starts at 56 + 56 = 112. All
      // are placed, and with a level of 2 the first two are shown.
      label->setGeometry(56 + 28 * i, kGaugeRows[g], kIconSize, kIconSize);
      label->setPixmap(icon);
      label->setVisible(i < shown);
    }
  }
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(14);
  if (m_pName == nullptr) {
    m_pName = new QLabel(this);
    m_pName->setGeometry(kNameRect);
    m_pName->setFont(font);
    m_pCard = std::make_unique<HamsterCardLabels>(kCardPlaces, font, this);
  }
  m_pName->setText(QString::fromStdString(record.GetName()));
  m_pCard->Fill(record, false);
}

// Takes gauge numbers from 1 to 3. Labels not made yet count as not shown, and isHidden lets the
// count work while the dialog itself is off screen.
int CHamsterDataDlg::ShownIcons(int gauge) const {
  int shown = 0;
  for (const QLabel* label : m_gauges[static_cast<std::size_t>(gauge - 1)]) shown += label != nullptr && !label->isHidden();
  return shown;
}

QString CHamsterDataDlg::Text(int control) const {
  // FillSheet makes the name label and the card together, so this one test covers both.
  if (m_pCard == nullptr) return QString();
  switch (control) {
    case kDataName:
      return m_pName->text();
    case kDataYears:
      return m_pCard->Years();
    case kDataMonths:
      return m_pCard->Months();
    case kDataCharacter:
      return m_pCard->Character();
    case kDataRemark:
      return m_pCard->Remark();
    default:
      return QString();
  }
}

void CHamsterDataDlg::reject() {
  PlaySe02();
  // QDialog::reject hides the dialog without deleting it, so a running timer would go on ticking
  // the preview unseen.
  m_timer.stop();
  QDialog::reject();
}
