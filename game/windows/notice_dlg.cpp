/*
 * Lays a word-wrapped label over the picture dialog, centres the whole on the screen and starts
 * the display timer. The constructor leaves the notice hidden: ShowNoticeWindow shows it and then
 * waits until the timer has hidden it again.
 */
#include "game/windows/notice_dlg.h"

#include <QFont>
#include <QLabel>

#include "game/controls/screen_place.h"

namespace {

const QColor kNoticeTextColour(38, 30, 28);
constexpr int kTextLeft = 10;
constexpr int kTextTop = 14;
constexpr int kTextBottomMargin = 8;
constexpr int kFontPixels = 12;

}  // namespace

CNoticeDlg::CNoticeDlg(const QString& text, const std::string& picturePath, QWidget* parent)
    : CBitmapDialog(picturePath, false, parent) {
  setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
  SetControlTextColour(kNoticeTextColour);
  QFont font(QStringLiteral("Arial"));
  // Pixels, not points, so the text keeps its size against the picture whatever the screen's DPI.
  font.setPixelSize(kFontPixels);
  m_pText = new QLabel(text, this);
  m_pText->setFont(font);
  m_pText->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  m_pText->setWordWrap(true);
  m_pText->setGeometry(kTextLeft, kTextTop, width() - kTextLeft, height() - kTextBottomMargin);
  CentreOnScreen(*this);
  m_timer.Start(kNoticeMs);
}

QString CNoticeDlg::Text() const { return m_pText->text(); }
