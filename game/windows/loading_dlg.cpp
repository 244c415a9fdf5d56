/*
 * Builds the start-up splash and keeps a global pointer to it, so that loaders can advance the bar
 * without holding the dialog. OpenLoadingDlg creates it, AdvanceLoadingProgress steps it and
 * DestroyLoadingDlg deletes it; the last two do nothing when no splash exists.
 */
#include "game/windows/loading_dlg.h"

#include <QProgressBar>
#include <algorithm>

#include "game/controls/dib_static.h"
#include "game/controls/screen_place.h"
#include "pet/data_file.h"

namespace {

CLoadingDlg* g_pSplash = nullptr;

}  // namespace

CLoadingDlg::CLoadingDlg(QWidget* parent) : QDialog(parent, Qt::SplashScreen | Qt::FramelessWindowHint) {
  m_pPicture = new CDIBStatic(this);
  m_pProgress = new QProgressBar(this);
  m_pProgress->setRange(0, 100);
  m_pProgress->setValue(0);
  m_pProgress->setTextVisible(false);
  // Size and place come from the picture, so without it the dialog keeps its default geometry.
  if (m_pPicture->LoadFile(DataFilePath("load", kDataKindPicture), true)) {
    const QSize picture = m_pPicture->PictureSize();
    m_pPicture->move(0, 0);
    m_pProgress->setGeometry(0, picture.height(), picture.width(), kLoadingBarHeight);
    setFixedSize(picture.width(), picture.height() + kLoadingBarHeight);
    CentreOnScreen(*this);
  }
  g_pSplash = this;
}

CLoadingDlg::~CLoadingDlg() {
  // A later splash may have taken over the pointer, so only the current one clears it.
  if (g_pSplash == this) g_pSplash = nullptr;
}

void CLoadingDlg::Step(int n) {
  // QProgressBar ignores a value outside its range, so the sum is clamped: 97 plus 5 becomes 100
  // instead of staying at 97.
  m_pProgress->setValue(std::clamp(m_pProgress->value() + n, m_pProgress->minimum(), m_pProgress->maximum()));
  if (isVisible()) repaint();
}

int CLoadingDlg::Position() const { return m_pProgress->value(); }

bool CLoadingDlg::HasPicture() const { return m_pPicture->HasPicture(); }

CLoadingDlg* OpenLoadingDlg() {
  auto* splash = new CLoadingDlg();
  // Without its picture (the missing file has been reported) the splash
  // stays closed and the start-up's steps show nothing.
  if (splash->HasPicture()) splash->show();
  return splash;
}

CLoadingDlg* CurrentLoadingDlg() { return g_pSplash; }

void AdvanceLoadingProgress(int n) {
  if (g_pSplash != nullptr) g_pSplash->Step(n);
}

void DestroyLoadingDlg() {
  if (g_pSplash == nullptr) return;
  g_pSplash->hide();
  // The destructor sets g_pSplash back to nullptr, so a second call returns early.
  delete g_pSplash;
}
