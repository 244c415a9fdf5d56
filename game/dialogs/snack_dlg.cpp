/*
 * Builds the snack dialog from a table of places and turns a press on an item into a feeding. The
 * place table, the buttons and the count labels share one index, the snack type less the first
 * type. A press runs OnItem, which hands GiveSnack a callback that applies the care event through
 * the panel. The stock isn't kept here: ShowCount reads it from the object catalogue whenever a
 * label is written.
 */
#include "game/dialogs/snack_dlg.h"

#include <QFont>
#include <QKeyEvent>
#include <QLabel>

#include "game/controls/bitmap_button.h"
#include "game/dialogs/menu_panel_dlg.h"
#include "pet/hamster_figure.h"
#include "pet/object_catalogue.h"
#include "pet/sound_shortcuts.h"
#include "platform/core/messages.h"

namespace {

const QColor kTextColour(38, 30, 28);

struct SnackPlace {
  const char* caption;
  QPoint button;
  QPoint count;
};
// By type, 101 first.
constexpr std::array<SnackPlace, kSnackCount> kPlaces{{{"F_OYA_HI", {34, 15}, {239, 25}},
                                                       {"F_OYA_KY", {34, 49}, {239, 59}},
                                                       {"F_OYA_PE", {34, 83}, {239, 93}},
                                                       {"F_OYA_NI", {34, 117}, {239, 127}},
                                                       {"F_OYA_IC", {34, 151}, {239, 161}}}};
constexpr QPoint kReturnPlace(217, 189);
constexpr QSize kCountSize(25, 12);

// The type must be a snack's, 101 to 105: 101 gives 0 and 105 gives 4. A lower type would wrap to
// a huge index.
std::size_t IndexOf(int type) { return static_cast<std::size_t>(type - kFirstSnackType); }

}  // namespace

CSnackDlg::CSnackDlg(CHamsterFigure& hamster, CMenuPanelDlg& panel, QWidget* parent)
    : CBitmapDialog(kSnackBackground, false, parent), m_hamster(hamster), m_panel(panel) {
  setWindowTitle(QString::fromUtf8(platform::kMessageCaption.data(), static_cast<int>(platform::kMessageCaption.size())));
  SetControlTextColour(kTextColour);
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(12);
  font.setBold(true);
  for (int type = kFirstSnackType; type < kFirstSnackType + kSnackCount; ++type) {
    const SnackPlace& place = kPlaces[IndexOf(type)];
    // The dialog is the Qt parent of the buttons and labels and deletes them; the arrays only
    // point at them.
    auto* button = new CBitmapButton(QString::fromLatin1(place.caption), this);
    button->AutoLoad();
    button->move(place.button);
    // `type` is captured by value, since the loop variable is gone by the time of a click.
    connect(button, &CBitmapButton::clicked, this, [this, type] { OnItem(type); });
    m_items[IndexOf(type)] = button;
    auto* count = new QLabel(this);
    count->setGeometry(QRect(place.count, kCountSize));
    count->setFont(font);
    count->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_counts[IndexOf(type)] = count;
    // ShowCount writes through m_counts, so the label has to be stored first.
    ShowCount(type);
  }
  m_pReturn = new CBitmapButton(QStringLiteral("F_OYA_R"), this);
  m_pReturn->AutoLoad();
  m_pReturn->move(kReturnPlace);
  // Calls done() directly because accept() is overridden to do nothing.
  connect(m_pReturn, &CBitmapButton::clicked, this, [this] { done(Accepted); });
}

CBitmapButton* CSnackDlg::ItemButton(int type) const { return m_items[IndexOf(type)]; }

QString CSnackDlg::CountText(int type) const { return m_counts[IndexOf(type)]->text(); }

void CSnackDlg::ShowCount(int type) {
  // A stock below zero shows as 0.
  m_counts[IndexOf(type)]->setText(QString::number(std::max(GetObjectStock(type), 0)));
}

void CSnackDlg::OnItem(int type) {
  // Handed over rather than called here, so GiveSnack decides whether the care event is applied.
  const auto feed = [this] { m_panel.ApplyEvent(CareEvent::Snack, m_hamster.GetRecord(), false); };
  // The label is rewritten only when GiveSnack reports true; a refused snack leaves the count as
  // it stood.
  if (GiveSnack(type, m_hamster.GetRecord().GetTexture(), feed)) ShowCount(type);
}

void CSnackDlg::keyPressEvent(QKeyEvent* event) {
  // Return and the keypad's Enter stop here, before the base class could press a default button;
  // other keys, Escape among them, go on to it.
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) return;
  CBitmapDialog::keyPressEvent(event);
}
