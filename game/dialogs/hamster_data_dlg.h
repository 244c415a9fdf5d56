#pragma once

// The data sheet of one hamster: its turning figure, three gauges of up to
// five icons (intimacy, hunger, health), age, name, character, a remark and
// its sex. It only shows. The caller runs it modally with g_bModalOpen set.

#include <QTimer>
#include <array>
#include <memory>

#include "game/controls/bitmap_dialog.h"

class QLabel;
class CBitmapButton;
class CHamsterFigure;
class CPreviewControl;
class HamsterCardLabels;

class CHamsterDataDlg : public CBitmapDialog {
 public:
  CHamsterDataDlg(const CHamsterFigure& hamster, QWidget* parent);
  ~CHamsterDataDlg() override;

  // The preview, the texts and gauges, data.wav looped. The texts and gauges
  // are filled even when the figure does not load.
  void OnInitDialog();
  void FillSheet();

  // Icons shown in gauge 1..3.
  int ShownIcons(int gauge) const;
  QString Text(int control) const;
  CPreviewControl* Preview() const { return m_pPreview; }
  CBitmapButton* CloseButton() const { return m_pClose; }

 protected:
  void reject() override;

 private:
  const CHamsterFigure& m_hamster;
  CPreviewControl* m_pPreview = nullptr;
  CBitmapButton* m_pClose = nullptr;
  std::array<std::array<QLabel*, 5>, 3> m_gauges{};
  QLabel* m_pName = nullptr;
  std::unique_ptr<HamsterCardLabels> m_pCard;
  QTimer m_timer;
};

// Control numbers of the sheet's texts.
inline constexpr int kDataName = 1079;
inline constexpr int kDataYears = 1081;
inline constexpr int kDataMonths = 1080;
inline constexpr int kDataCharacter = 1082;
inline constexpr int kDataRemark = 1083;
