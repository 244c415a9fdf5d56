#pragma once

// The start-up splash: the "load" picture with a progress bar under it. The
// start-up and the behaviour-table loaders advance the bar while it exists.

#include <QDialog>

#include "pet/ui_hooks.h"

class CDIBStatic;
class QProgressBar;

// Each step of the start-up and of the table loaders.
inline constexpr int kLoadingStep = 5;
inline constexpr int kLoadingBarHeight = 15;

class CLoadingDlg : public QDialog {
 public:
  explicit CLoadingDlg(QWidget* parent = nullptr);
  ~CLoadingDlg() override;

  // Moves the bar on by n (it stops at its end) and paints at once: the
  // start-up gives the loop no time to paint until it is done.
  void Step(int n);
  int Position() const;
  bool HasPicture() const;

 private:
  CDIBStatic* m_pPicture = nullptr;
  QProgressBar* m_pProgress = nullptr;
};

// The splash of the start-up, shown unless its picture is missing.
CLoadingDlg* OpenLoadingDlg();
// The splash while it exists, else nullptr.
CLoadingDlg* CurrentLoadingDlg();
// Steps the splash's bar when there is a splash.
void AdvanceLoadingProgress(int n);
// The end of the start-up: the splash goes, whether it is still showing or
// closed itself.
void DestroyLoadingDlg();

// The behaviour-table loaders' steps, through the room table.
class CLoadingProgressHook final : public SplashHook {
 public:
  void StepProgress() override { AdvanceLoadingProgress(kLoadingStep); }
};
