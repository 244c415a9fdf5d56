#pragma once

// The shop: four object categories and the hamsters, the offer shown with
// its stock, the shopkeeper's talk and face, and the buy button. What is on
// offer, what a purchase does and what goes back to the stock is the visit's
// (game/rules/shop_visit.h); the talk is game/rules/shop_talk.h's.

#include <array>
#include <optional>
#include <string>

#include "game/controls/bitmap_dialog.h"
#include "game/rules/shop_grading.h"
#include "game/rules/shop_talk.h"
#include "game/rules/shop_visit.h"
#include "pet/csv_table.h"
#include "pet/preview_room.h"
#include "platform/core/picture16.h"

class QLabel;
class CBitmapButton;
class CDIBStatic;

// The shop's controls by number.
enum ShopButtonId {
  kShopTalkUp = 1070,
  kShopTalkDown = 1064,
  kShopHamsters = 1071,
  kShopCategory1 = 1072,
  kShopCategory2 = 1073,
  kShopCategory3 = 1074,
  kShopCategory4 = 1075,
  kShopReturn = 1079,
  kShopPrevious = 1076,
  kShopNext = 1077,
  kShopBuy = 1078,
};

inline constexpr int kShopBackground = 215;
// Face pictures 1..7.
inline constexpr std::array<int, kShopFaceCount> kShopFaceBitmaps{214, 217, 218, 219, 220, 221, 222};

class CShopDlg : public CBitmapDialog {
 public:
  // `hamstersInGame` counts the hamsters in the cages and out walking.
  CShopDlg(int hamstersInGame, QWidget* parent);
  ~CShopDlg() override;

  CBitmapButton* Button(int id) const;
  const CShopVisit& Visit() const { return m_visit; }
  QString CommentText() const;
  int Face() const { return m_nFace; }
  int TalkIndex() const { return m_nTalkIndex; }

  void OnCategory(int category);
  void OnStep(int delta);
  void OnTalkStep(int delta);
  void OnBuy();
  // Every way out (the return button, Escape, closing the window) writes the
  // visit's counts back first.
  void reject() override;
  void accept() override;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void timerEvent(QTimerEvent* event) override;

 private:
  void SetupButtons();
  void EnableNavButtons(bool on);
  void ShowItem();
  // The offer's model, texture and motion into the preview; false, with the
  // preview as it was, when a file is missing or cannot be read.
  bool LoadPreview();
  void StepPreview();
  bool LoadTalk(const std::string& key);
  void ShowTalk();
  void SetFace(int face);

  CsvTable m_grades{kShopGradeRows};
  CShopVisit m_visit;
  int m_nHamstersInGame;
  std::array<CBitmapButton*, 11> m_buttons{};
  CBitmapButton* m_pPressed = nullptr;
  QLabel* m_pComment = nullptr;
  CDIBStatic* m_pFace = nullptr;
  CPreviewRoom m_preview;
  bool m_bPreviewReady = false;
  // The background under the preview, and the figure composed over it.
  platform::Picture16 m_previewBackground;
  platform::Picture16 m_previewShown;
  CShopTalk m_talk;
  int m_nTalkIndex = 0;
  int m_nFace = 1;
  int m_nTimer = 0;
  bool m_bFirstTick = true;
  bool m_bClosed = false;
};

// The panel's shop button: the shop under the modal flag, the main windows
// hidden while it shows and back after; hamsters bought wait in the naming
// dialog, which opens then.
void RunShop(QWidget* parent);
