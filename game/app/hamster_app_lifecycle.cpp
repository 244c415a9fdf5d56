// Start-up, the idle step and the exit of the game.

#include <QImage>
#include <filesystem>

#include "game/app/game_state.h"
#include "game/app/hamster_app.h"
#include "game/app/save_batch.h"
#include "game/dialogs/cage_dlg.h"
#include "game/dialogs/game_dialogs.h"
#include "game/dialogs/naming_dlg.h"
#include "game/rules/care_commands.h"
#include "game/rules/naming_list.h"
#include "game/windows/about_dlg.h"
#include "game/windows/loading_dlg.h"
#include "game/windows/main_frame.h"
#include "game/windows/tray_icon.h"
#include "pet/hamster_figure.h"
#include "pet/message_box.h"
#include "pet/room.h"
#include "pet/ui_hooks.h"
#include "platform/core/clock.h"
#include "platform/core/files.h"
#include "platform/core/game_path.h"
#include "platform/core/program_names.h"
#include "platform/core/random.h"
#include "platform/core/screen.h"
#include "platform/core/single_instance.h"
#include "platform/core/user_data_folder.h"
#include "platform/core/window_channel.h"
#include "platform/qt/bring_to_front.h"
#include "platform/qt/pip_file_type.h"
#include "platform/qt/window_channel_listener.h"

namespace {

constexpr std::uint32_t kInstanceWaitMs = 100;
constexpr std::uint32_t kSecondCopyWaitMs = 1000;
constexpr std::uint32_t kDesktopCloseWaitMs = 1000;
constexpr int kStrAlreadyRunning = 2206;
constexpr int kStrFewColours = 2281;
constexpr int kStrSmallScreen = 2211;
constexpr int kFirstTickCount = 10;
constexpr const char* kPlayerDataName = "Cozumo";

// An installed copy cannot write beside itself: the player's data then lives
// in the user's data folder.
void ChoosePlayerDataFolder() {
  if (platform::Files::IsWritable(platform::GamePath::ProgramFolder())) return;
  if (const auto data = platform::UserDataFolder()) platform::GamePath::SetPlayerDataFolder(*data / kPlayerDataName);
}

}  // namespace

bool CHamsterApp::InitInstance() {
  m_pInstanceLock = std::make_unique<platform::SingleInstance>(platform::kGameInstanceLock, kInstanceWaitMs);
  if (!m_pInstanceLock->Held()) {
    m_pInstanceLock.reset();
    platform::ProgramClock().Sleep(kSecondCopyWaitMs);
    if (!platform::WindowChannel::SendRaise(platform::kGameWindowTitle)) {
      MessageBoxId(kStrAlreadyRunning, platform::kButtonsOk);
    }
    return false;
  }
  ChoosePlayerDataFolder();
  std::error_code error;
  std::filesystem::current_path(platform::GamePath::ProgramFolder(), error);

  OpenLoadingDlg();
  AdvanceLoadingProgress(kLoadingStep);
  m_pTrayIcon = new CTrayIconWnd(
      [this] {
        if (m_pMainFrame != nullptr) platform::BringToFront(*m_pMainFrame);
      },
      [this](int command) { OnTrayCommand(command); });
  if (!m_pTrayIcon->AddIcon()) return false;

  platform::SeedRand(static_cast<std::uint32_t>(platform::ProgramClock().Now()));
  g_strProgramDir = platform::GamePath::ProgramFolder().string();
  LoadSettings();
  CreateCages();
  m_pRooms->AttachSplash(&m_loadingProgress);
  m_pRooms->AttachScenePlayer(&m_scenePlayer);
  StepSplashProgress();
  if (!LoadHamsters()) return false;
  StepSplashProgress();
  CheckScreen();

  m_pMainFrame = new CMainFrame;
  m_pRooms->AttachMainWindow(m_pMainFrame);
  m_pRaiseListener = std::make_unique<platform::WindowChannelListener>(
      platform::kGameWindowTitle, platform::WindowChannelListener::Handlers{{platform::WindowCommand::Raise, [this] {
        if (m_pMainFrame != nullptr) platform::BringToFront(*m_pMainFrame);
      }}});
  StepSplashProgress();
  if (!InitActionEngine()) return false;
  m_pMainFrame->CreateToggleButtons();
  StepSplashProgress();
  if (!CreateMenuPanel(*this)) return false;
  if (!m_pMainFrame->SetCage(GetRoom(g_nCurrentCage))) return false;
  if (!CreateCageDlg(*this)) return false;
  PlaceUnhousedHamsters();

  // The splash goes, whether it is still up or closed itself.
  m_pRooms->AttachSplash(nullptr);
  DestroyLoadingDlg();

  if (!g_bSmallScreen && m_bBigFrame) m_pMainFrame->SetLayout(kLayoutBig);
  PlaceGameDialogs(*this);
  ShowMainWindows(ShowCommand::Show);
  m_pMainFrame->setFocus();
  OnIdle(kFirstTickCount);
  // The game's hamsters fill it: the player learns, over the cage drawn,
  // that more wait and how to make room (they load at a start that finds
  // room).
  if (m_bHamstersLeftOnDisk) MessageBoxId(kStrNoRoomForNew, platform::kButtonsOk);
  platform::RegisterPipFileType(QImage(QStringLiteral(":/icons/128.png")));

  RunStartUpDay();
  return true;
}

void CHamsterApp::RunStartUpDay() {
  const bool newDay = IsNewDay();
  // Every file the day changes lands with the save that counts it.
  const WriteErrorsTogether oneBox;
  SaveBatch day;
  if (newDay) LiveDaysPassed();
  CheckDeaths();
  CheckDesertion();
  if (newDay) {
    CheckGrowth();
  } else {
    OpenNamingDlg(*this);
  }
  m_bStarted = true;
  // The day is counted now, not at exit: a crash cannot count it again.
  if (newDay) SaveSettings();
  day.Land();
}

void CHamsterApp::PlaceUnhousedHamsters() {
  bool waiting = false;
  for (std::unique_ptr<CHamsterFigure>& hamster : m_unhoused) {
    if (hamster->GetRecord().GetName().empty()) {
      if (m_pNamingDlg != nullptr) m_pNamingDlg->AddPending(std::move(hamster));
    } else if (m_pCageDlg != nullptr) {
      waiting |= m_pCageDlg->Board().AddWaiting(hamster);
    }
  }
  // One that found no place is dropped: its record stays on disk as it was.
  m_unhoused.clear();
  if (!waiting) return;
  g_bCageShow = true;
  m_pCageDlg->UpdateWaitingRow();
  m_pCageDlg->UpdateAllCages();
}

bool CHamsterApp::OnIdle(int) {
  if (m_pMainFrame != nullptr) m_pMainFrame->Tick();
  return true;
}

bool CHamsterApp::CheckScreen() {
  const platform::Screen& screen = platform::ProgramScreen();
  const int depth = screen.ColourDepth();
  if (depth > 0 && depth <= 8) MessageBoxId(kStrFewColours, platform::kButtonsOk);
  if (screen.Width() <= 640 || screen.Height() <= 480) {
    MessageBoxId(kStrSmallScreen, platform::kButtonsOk);
    g_bSmallScreen = true;
  }
  return true;
}

void CHamsterApp::SetTrayState(int state) {
  m_nActive = state;
  if (m_pTrayIcon != nullptr) m_pTrayIcon->ModifyIcon(state == 1 ? kTrayIconActive : kTrayIconInactive);
}

void CHamsterApp::OnTrayCommand(int command) {
  if (m_pMainFrame == nullptr) return;
  if (command == kTrayCommandExit) m_pMainFrame->OnCloseRequested();
  if (command == kTrayCommandAbout) ShowAboutBox(m_pMainFrame);
}

int CHamsterApp::ExitInstance() {
  m_pRaiseListener.reset();
  if (m_pTrayIcon != nullptr) m_pTrayIcon->RemoveIcon();
  if (m_bStarted) SaveSettings();
  m_bStarted = false;
  // The dialogs go before the frame that is their parent.
  DestroyGameDialogs(*this);
  if (m_pRooms) m_pRooms->AttachMainWindow(nullptr);
  // The frame releases the shown cage's scene and its sound channels.
  delete m_pMainFrame;
  m_pMainFrame = nullptr;
  m_pRooms.reset();
  delete m_pTrayIcon;
  m_pTrayIcon = nullptr;
  DestroyLoadingDlg();
  EndWalkAtExit();
  // Last, so a new copy never starts before everything is saved.
  m_pInstanceLock.reset();
  return 0;
}

void CHamsterApp::EndWalkAtExit() {
  if (!g_pWalkingHamster) return;
  EndDesktopWalk(kDesktopCloseWaitMs);
  g_pWalkingHamster.reset();
  g_nWalkingCage = -1;
  g_nWalkingSlot = -1;
}

void ShowMainWindows(ShowCommand command) {
  CMainFrame* frame = theApp.m_pMainFrame;
  if (frame == nullptr) return;
  if (command == ShowCommand::Show) {
    frame->show();
  } else {
    frame->hide();
  }
  ShowGameDialogs(theApp, command == ShowCommand::Show);
}
