// Cozumo, the game.

#include <QApplication>
#include <QCoreApplication>
#include <QWidget>
#include <chrono>

#include "game/app/game_state.h"
#include "game/app/hamster_app.h"
#include "game/controls/held_keys.h"
#include "game/resources/game_resources.h"
#include "game/windows/main_frame.h"
#include "platform/audio/openal_sound_device.h"
#include "platform/core/messages.h"
#include "platform/core/program_names.h"
#include "platform/qt/idle_pump.h"
#include "platform/qt/modal_scope.h"
#include "platform/qt/qt_file_dialogs.h"
#include "platform/qt/qt_messages.h"
#include "platform/qt/qt_screen.h"
#include "platform/qt/qt_translation.h"
#include "platform/qt/termination_requests.h"

namespace {

// 25 ticks a second: at speed 2 a walk of one cell (a 39-frame motion) takes
// about 0.8 s, and the process sleeps between ticks.
constexpr std::chrono::milliseconds kTickPeriod{40};

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  const HeldKeyGuard heldKeys;
  InitGameResources();
  // The game ends through its close prompt, not when a window closes.
  QApplication::setQuitOnLastWindowClosed(false);
  // The game's texts are Traditional Chinese; Qt's own buttons and file
  // dialog speak it too.
  const platform::QtTranslation qtWords(QStringLiteral("zh_TW"));
  QCoreApplication::setApplicationName(QString::fromUtf8(platform::kGameWindowTitle.data(),
                                                         static_cast<int>(platform::kGameWindowTitle.size())));

  platform::QtMessages messages;
  platform::SetProgramMessages(&messages);
  platform::QtFileDialogs fileDialogs;
  platform::SetProgramFileDialogs(&fileDialogs);
  platform::QtScreen screen;
  platform::SetProgramScreen(&screen);
  platform::ModalScope::SetOpenFlag(&g_bModalOpen);
  // The music and a busy moment's sounds together stay below full scale
  // (the content checks hear it), so the mix needs no limiter.
  platform::UseOpenAlSoundDevice(platform::OpenAlMix::Unlimited);

  // A signal to end (SIGTERM, the session's SIGHUP) saves and exits like a
  // confirmed close.
  bool endRequested = false;
  platform::TerminationRequests ending([&endRequested] {
    endRequested = true;
    // Nobody is there to answer: a box open now closes with its passive
    // answer, and boxes still to come take it without showing.
    platform::SetProgramMessages(nullptr);
    if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
    if (theApp.m_pMainFrame != nullptr) {
      theApp.m_pMainFrame->CloseConfirmed();
    } else {
      QCoreApplication::exit(0);
    }
  });

  int code = 0;
  // An end asked for during start-up (a signal, or a confirmed close from a
  // fault of the first tick) ends the game once start-up is done.
  if (theApp.InitInstance() && !endRequested && !theApp.m_pMainFrame->IsClosing()) {
    platform::IdlePump pump(kTickPeriod, [] { theApp.OnIdle(0); });
    pump.Start();
    code = QApplication::exec();
    pump.Stop();
  }
  theApp.ExitInstance();
  platform::SetProgramScreen(nullptr);
  platform::SetProgramFileDialogs(nullptr);
  platform::SetProgramMessages(nullptr);
  return code;
}
