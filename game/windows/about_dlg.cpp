/*
 * Shows a still picture with a scrolling column of credits to its right. The constructor loads
 * both images, fixes the window's size and prepares the column before it starts the timer. Each
 * timer event runs Scroll, which asks m_scroll for the next strip row, shifts it into m_column and
 * requests a repaint; paintEvent only draws m_column as it stands.
 */
#include "game/windows/about_dlg.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTimerEvent>

#include "game/controls/dib_static.h"
#include "game/controls/picture_loader.h"
#include "pet/data_file.h"
#include "platform/qt/modal_scope.h"

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
  m_pPicture = new CDIBStatic(this);
  // A picture that is missing has been reported by its path's lookup; the
  // box opens with whatever loaded.
  m_pPicture->LoadFile(DataFilePath("about", kDataKindPicture), true);
  LoadBitmapFile(m_strip, DataFilePath("scroll", kDataKindPicture));
  const QSize about = m_pPicture->HasPicture() ? m_pPicture->PictureSize() : QSize(0, 0);
  m_pPicture->move(0, 0);
  const int creditsWidth = m_strip.isNull() ? 0 : m_strip.width();
  // The height is the picture's alone: a 300x200 picture and a 120x900 strip give a 420x200
  // window. Without the picture the height is 0, so m_column stays null and nothing scrolls.
  setFixedSize(about.width() + creditsWidth, about.height());
  // Centring uses rect(), so it has to follow setFixedSize.
  if (const QScreen* screen = this->screen()) move(screen->geometry().center() - rect().center());

  // The column and the scroll state both take the window's final height, so they too come after
  // setFixedSize.
  m_column = FirstCreditsColumn(m_strip, height());
  m_scroll = std::make_unique<CreditsScroll>(m_strip.isNull() ? 0 : m_strip.height(), height());
  m_timer.start(kCreditsTickMs, this);
}

CAboutDlg::~CAboutDlg() = default;

void CAboutDlg::Scroll() {
  // Tick runs first, so the scroll state advances even when there is no column to draw.
  if (const std::optional<int> row = m_scroll->Tick(); row && !m_column.isNull()) {
    ScrollCreditsColumn(m_column, m_strip, *row);
    // Only the column's rectangle is repainted; the still picture is a child widget that paints
    // itself.
    update(width() - m_column.width(), 0, m_column.width(), m_column.height());
  }
}

void CAboutDlg::paintEvent(QPaintEvent*) {
  if (m_column.isNull()) return;
  QPainter painter(this);
  painter.drawImage(QPoint(width() - m_column.width(), 0), m_column);
}

void CAboutDlg::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton || event->button() == Qt::RightButton) {
    reject();
    return;
  }
  QDialog::mousePressEvent(event);
}

void CAboutDlg::timerEvent(QTimerEvent* event) {
  if (event->timerId() == m_timer.timerId()) {
    Scroll();
    return;
  }
  QDialog::timerEvent(event);
}

void ShowAboutBox(QWidget* parent) {
  CAboutDlg about(parent);
  // Modal for the whole program: no other window of the game takes input
  // while it shows.
  about.setWindowModality(Qt::ApplicationModal);
  platform::ModalScope::Exec(about);
}
