/*
 * Paints a button from pictures found by its caption, choosing by the enabled and down state at
 * each paint. SetButtonPressed gives a lasting pressed look by loading other pictures into the
 * same slots, leaving Qt's own down state alone.
 */
#include "game/controls/bitmap_button.h"

#include <QPainter>

#include "game/controls/picture_loader.h"

namespace {

constexpr double kFadedOpacity = 0.45;

}  // namespace

CBitmapButton::CBitmapButton(const QString& caption, QWidget* parent) : QAbstractButton(parent) {
  setText(caption);
  setFocusPolicy(Qt::NoFocus);
}

bool CBitmapButton::AutoLoad() {
  const QString caption = text();
  return LoadBitmaps(caption + QLatin1Char('U'), caption + QLatin1Char('D'), caption + QLatin1Char('X'));
}

bool CBitmapButton::LoadBitmaps(const QString& up, const QString& down, const QString& disabled) {
  m_up = LoadBitmapResource(up);
  m_down = LoadBitmapResource(down);
  m_disabled = disabled.isEmpty() ? QImage() : LoadBitmapResource(disabled);
  // Without an up picture the button keeps the size it had.
  if (!m_up.isNull()) resize(m_up.size());
  updateGeometry();
  update();
  // The disabled picture is optional, so its absence does not make the load fail.
  return !m_up.isNull() && !m_down.isNull();
}

QSize CBitmapButton::sizeHint() const { return m_up.isNull() ? QSize(0, 0) : m_up.size(); }

void CBitmapButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (!isEnabled()) {
    if (!m_disabled.isNull()) {
      painter.drawImage(QPoint(0, 0), m_disabled);
      return;
    }
    painter.setOpacity(kFadedOpacity);
    painter.drawImage(QPoint(0, 0), m_up);
    return;
  }
  painter.drawImage(QPoint(0, 0), isDown() && !m_down.isNull() ? m_down : m_up);
}

void SetButtonPressed(CBitmapButton* button, bool pressed) {
  if (button == nullptr) return;
  const QString caption = button->text();
  const QString down = caption + QLatin1Char('D');
  // The down picture fills the up slot too: a pressed button with caption Ok shows OkD whether or
  // not the mouse holds it, and UpPicture returns OkD.
  button->LoadBitmaps(pressed ? down : caption + QLatin1Char('U'), down, caption + QLatin1Char('X'));
  // Paints at once, where update would wait for the event loop.
  button->repaint();
}

void SetButtonPairPressed(CBitmapButton* a, CBitmapButton* b) {
  SetButtonPressed(a, false);
  SetButtonPressed(b, true);
}
