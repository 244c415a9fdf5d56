#pragma once

// The game's command window beside the main window: a tab for each of the
// shown cage's two hamsters with their names, the per-pet buttons (walk or
// return, data sheet, give away) and the cage's commands (feed, food refill,
// clean, shop, layout, options, exit). What the commands do is the rules'
// (game/rules/care_commands.h); the tab pictures and button sets are
// game/rules/panel_tabs.h's.

#include <QImage>
#include <QPoint>
#include <array>
#include <map>
#include <string>

#include "game/controls/bitmap_dialog.h"
#include "game/rules/button_events.h"
#include "game/rules/cage_board.h"
#include "game/rules/panel_tabs.h"
#include "pet/ui_hooks.h"

class QLabel;
class CBitmapButton;
class CHamsterRecord;
class CHamsterDataDlg;
class CHamsterFigure;

// The panel's buttons by control number.
enum PanelButtonId {
  kButtonFeed = 1052,
  kButtonRefill = 1053,
  kButtonClean = 1054,
  kButtonShop = 1055,
  kButtonLayout = 1056,
  kButtonOption = 1057,
  kButtonExit = 1058,
  kButtonSend1 = 1060,
  kButtonData1 = 1061,
  kButtonSend2 = 1063,
  kButtonData2 = 1064,
  kButtonWalk1 = 1066,
  kButtonReturn2 = 1068,
  kButtonWalk2 = 1069,
  kButtonReturn1 = 1070,
};

class CMenuPanelDlg : public CBitmapDialog, public MenuPanelHook {
 public:
  CMenuPanelDlg(const CageBoard::RoomTable& rooms, QWidget* parent);
  ~CMenuPanelDlg() override;

  // Reads the event table and builds the buttons and name labels; the window
  // stays hidden.
  bool Create();

  // MenuPanelHook
  void SetPetState(int tab, int state) override;
  // Shows the tab's button set and enables or disables walk and return.
  void UpdateButtons(int tab, int enable) override;
  void SetCage(int cage) override;
  void UpdatePetNames() override;

  // The event's deltas for the hamster; the cage shown takes the sanitation
  // delta unless skipSanitation (the snack dialog applies its event here).
  void ApplyEvent(CareEvent event, CHamsterRecord& record, bool skipSanitation);

  void OnWalk();
  void OnReturn();
  // The selected pet's data sheet (also of one out walking), and its gift.
  void OnData();
  void OnSend();
  // The sheet while it is open (tests close it).
  CHamsterDataDlg* OpenDataSheet() const { return m_pDataSheet; }
  void OnFoodRefill();
  void OnClean();
  // The snack dialog for the selected tab's hamster; nothing without one.
  void OnFeed();
  // The shop and the options dialog; neither while hamsters wait for a cage.
  void OnShop();
  void OnLayout();
  void OnOption();
  void OnExit();

  int SelectedTab() const { return m_nTab; }
  int PetState(int tab) const { return m_nPetState[static_cast<std::size_t>(tab - 1)]; }
  CRoom* ShownRoom() const { return m_pRoom; }
  const std::string& TabPicturePath(int tab) const { return m_strTabPicture[static_cast<std::size_t>(tab - 1)]; }
  const QImage& TabPicture() const { return m_tabBitmap; }
  CBitmapButton* Button(int id) const;
  QString PetName(int slot) const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  // Neither Enter nor Escape closes the panel.
  void accept() override {}
  void reject() override {}

 private:
  void UpdateTabPictures();
  void LoadTabPicture(int tab);
  void ShowPetName(int slot, const CHamsterRecord& record);
  // The hamster of the selected tab, or the walking one that slot belongs to.
  const CHamsterFigure* SelectedPet() const;
  // The tab's walk, data and gift buttons enabled only with a hamster to act
  // on; walk and return also only while the walk buttons are meant to work.
  void EnablePetButtons(int tab);

  CageBoard::RoomTable m_rooms;
  CRoom* m_pRoom = nullptr;
  int m_nTab = 1;
  std::array<int, kTabCount> m_nPetState{kPetInCage, kPetInCage};
  std::array<bool, kTabCount> m_bFirstLook{true, false};
  std::array<std::string, kTabCount> m_strTabPicture;
  QImage m_tabBitmap;
  ButtonEventTable m_EventTable;
  std::array<QLabel*, kRoomSlots> m_pNames{};
  bool m_bWalkEnabled = true;
  std::map<int, CBitmapButton*> m_buttons;
  CHamsterDataDlg* m_pDataSheet = nullptr;
};
