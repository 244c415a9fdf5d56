/*
 * Drives the scene, notice, splash, about and tray windows through Qt's event handling, with
 * sounds on a fake device that follows the test clock. Scenes and the tray menu block their caller
 * in a local loop, so whatever a test wants to see or do meanwhile is queued beforehand with a
 * zero timer. Picture faults are read back through ShownTexts and sound activity through
 * NewSoundEvents. Some tests change globals such as theApp and g_bModalOpen and set them back
 * before they end.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QProgressBar>
#include <QTimer>
#include <string>
#include <vector>

#include "game/app/game_state.h"
#include "game/app/hamster_app.h"
#include "game/windows/about_dlg.h"
#include "game/windows/loading_dlg.h"
#include "game/windows/notice_dlg.h"
#include "game/windows/scene_picture_dlg.h"
#include "game/windows/scene_player.h"
#include "game/controls/dib_static.h"
#include "game/windows/tray_icon.h"
#include "game/windows/tests/window_fixture.h"
#include "platform/qt/modal_scope.h"

namespace {

using Sounds = std::vector<std::string>;

// A window of the game that counts what reaches it.
class RecordingWindow : public QWidget {
 public:
  int presses = 0;
  int keys = 0;
  int others = 0;

 protected:
  // Counts before the base class handles the event. Input dropped before delivery never gets here,
  // so its counter stays as it was.
  bool event(QEvent* event) override {
    if (event->type() == QEvent::MouseButtonPress) ++presses;
    if (event->type() == QEvent::KeyPress) ++keys;
    if (event->type() == QEvent::User) ++others;
    return QWidget::event(event);
  }
};

// Posts rather than sends: the events wait in the queue until some event loop runs, which may be a
// scene's own. Qt owns and deletes posted events, hence the plain new. The User event is the
// control that is no player input.
void PostClickAndKey(QWidget& window) {
  QApplication::postEvent(&window, new QMouseEvent(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5),
                                                   Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
  QApplication::postEvent(&window, new QKeyEvent(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier));
  QApplication::postEvent(&window, new QEvent(QEvent::User));
}

class SceneTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    WritePicture("birth", SolidBmp(120, 90, 0xF0C0A0));
    WriteBytes("sound/se/birth.wav", WaveBytes(5000));
    WriteBytes("sound/bgm/main.wav", WaveBytes(3000));
    OpenChannels();
    PlayBgm("main.wav", true);
    // Forgets the events of the music's start, so that a test sees only what its own scene caused.
    NewSoundEvents();
  }
};

TEST_F(SceneTest, MusicStopsForTheSoundAndComesBackOnlyAfterTheSoundEnded) {
  const std::uint32_t start = m_clock.Milliseconds();
  PlaySceneWindow(0, "birth.wav", "birth");
  // The music is buffer 1, the scene's sound the next one the device made.
  EXPECT_EQ(NewSoundEvents(), (Sounds{"stop 1", "play 2 once", "play 1 loop"}));
  // The picture's time is 0 ms, so these 5000 ms come from the wait for the 5000 ms sound alone.
  EXPECT_GE(m_clock.Milliseconds() - start, 5000u);
  EXPECT_EQ(g_pSeChannel->IsPlaying(), 0);
  EXPECT_EQ(g_pBgmChannel->IsPlaying(), 1);
  EXPECT_TRUE(ShownTexts().empty());
}

TEST_F(SceneTest, SceneWithoutSoundLeavesTheMusicPlaying) {
  PlaySceneWindow(0, "", "birth");
  EXPECT_TRUE(NewSoundEvents().empty());
  EXPECT_EQ(g_pBgmChannel->IsPlaying(), 1);
  // Without a sound there is no wait for its end, the step that would let the test clock sleep.
  EXPECT_EQ(m_clock.SleptMilliseconds(), 0u);
}

TEST_F(SceneTest, MissingPictureIsReportedAndTheMusicStillPausesAndResumes) {
  // The sound starts before the picture is read, and the wait for its end stands outside the
  // window's block. A failed read therefore skips only the window, and the sound events are the
  // same as with a picture.
  PlaySceneWindow(0, "birth.wav", "nothing");
  ASSERT_EQ(ShownTexts().size(), 1u);
  EXPECT_NE(ShownTexts()[0].find("nothing.qd"), std::string::npos);
  EXPECT_EQ(NewSoundEvents(), (Sounds{"stop 1", "play 2 once", "play 1 loop"}));
}

// The snack scene's hamster in another coat: the mask's share of the change
// from the painted coat to the worn one, or the scene as painted when a layer
// is missing or of another size.
TEST_F(SceneTest, TheScenesHamsterWearsTheCoatAskedFor) {
  WritePicture("food1", SolidBmp(120, 90, 0x808080));
  WritePicture("food1_mask", SolidBmp(120, 90, 0x808080));
  WritePicture("eater", SolidBmp(120, 90, 0x604020));
  WritePicture("eater_c3", SolidBmp(120, 90, 0x2040A0));
  WritePicture("eater_d1", SolidBmp(60, 90, 0x2040A0));
  struct Case {
    const char* what;
    SceneHamster hamster;
    QRgb shown;
  };
  // In the first case the mask 0x80 lets through about half the change. Red goes from 0x60 to
  // 0x20, a change of -64, so -32 takes 0x80 to 0x60. Green does not change. Blue goes from 0x20
  // to 0xA0, +128, so +64 gives 0xC0.
  const Case cases[] = {
      {"another coat", {"food1_mask", "eater", "eater_c3"}, qRgb(0x60, 0x80, 0xC0)},
      {"no coat asked for", {}, qRgb(0x80, 0x80, 0x80)},
      {"a coat without its layer", {"food1_mask", "eater", "eater_b9"}, qRgb(0x80, 0x80, 0x80)},
      {"a layer of another size", {"food1_mask", "eater", "eater_d1"}, qRgb(0x80, 0x80, 0x80)},
      {"a layer name that leaves the folder", {"food1_mask", "eater", "..\\2d\\eater_c3"}, qRgb(0x80, 0x80, 0x80)},
  };
  for (const Case& c : cases) {
    CScenePictureDlg window;
    ASSERT_TRUE(window.ShowByName(0, ".\\2d\\food1.qd", c.hamster)) << c.what;
    const auto* picture = window.findChild<CDIBStatic*>();
    ASSERT_NE(picture, nullptr);
    // The alpha byte is masked off on both sides, as qRgb sets it to 0xFF and only the colour
    // matters here.
    EXPECT_EQ(picture->Picture().pixel(60, 45) & 0xFFFFFF, c.shown & 0xFFFFFF) << c.what;
    EXPECT_EQ(picture->PictureSize(), QSize(120, 90)) << c.what;
  }
  EXPECT_TRUE(ShownTexts().empty()) << "a missing layer is no fault to report";
}

TEST_F(SceneTest, ClicksAndKeysDuringASceneAreThrownAwayOtherEventsGoOnAndTheGameIsPaused) {
  RecordingWindow game;
  game.show();
  PostClickAndKey(game);
  // From here an open ModalScope shows in g_bModalOpen, the flag that pauses the game.
  platform::ModalScope::SetOpenFlag(&g_bModalOpen);
  bool pausedDuringScene = false;
  int depthDuringScene = 0;
  // Queued now, it fires inside the scene's loop, the one place where the pause can be observed.
  QTimer::singleShot(0, [&] {
    pausedDuringScene = g_bModalOpen;
    depthDuringScene = platform::ModalScope::Depth();
  });
  PlaySceneWindow(0, "birth.wav", "birth");
  platform::ModalScope::SetOpenFlag(nullptr);
  EXPECT_TRUE(pausedDuringScene);
  EXPECT_GT(depthDuringScene, 0);
  EXPECT_FALSE(g_bModalOpen);
  EXPECT_EQ(platform::ModalScope::Depth(), 0);
  // Delivers whatever is still queued: counts of zero after this mean the click and key were
  // discarded, not just put off.
  QApplication::processEvents();
  EXPECT_EQ(game.presses, 0);
  EXPECT_EQ(game.keys, 0);
  EXPECT_EQ(game.others, 1);

  // Once the scene is over the window hears the player again.
  PostClickAndKey(game);
  QApplication::processEvents();
  // One, not two: the click posted before the scene does not turn up late.
  EXPECT_EQ(game.presses, 1);
  EXPECT_EQ(game.keys, 1);
}

TEST_F(SceneTest, NoticeShowsItsTextOverItsPictureUntilItsTimeIsUp) {
  WritePicture("dead", SolidBmp(200, 60, 0xFFFFFF));
  CNoticeDlg notice(QString::fromUtf8("小花走了"), ".\\2d\\dead.qd");
  EXPECT_EQ(notice.size(), QSize(200, 60));
  EXPECT_EQ(notice.Text(), QString::fromUtf8("小花走了"));
  EXPECT_EQ(notice.palette().color(QPalette::WindowText), QColor(38, 30, 28));
  notice.show();
  // Stands in for the timer, so the test need not wait the 3 seconds.
  notice.Expire();
  EXPECT_FALSE(notice.isVisible());
}

TEST_F(WindowTest, SplashStepsItsBarToItsEndAndGoesAtTheEndOfStartUp) {
  WritePicture("load", SolidBmp(300, 200, 0x8080FF));
  AdvanceLoadingProgress(kLoadingStep);  // no splash yet: nothing happens
  CLoadingDlg* splash = OpenLoadingDlg();
  ASSERT_EQ(CurrentLoadingDlg(), splash);
  EXPECT_TRUE(splash->isVisible());
  EXPECT_EQ(splash->size(), QSize(300, 200 + kLoadingBarHeight));
  for (int i = 0; i < 5; ++i) AdvanceLoadingProgress(kLoadingStep);
  EXPECT_EQ(splash->Position(), 25);
  // Five steps made 25, so each adds 5. Thirty more would reach 175, but the bar stops at its end,
  // 100.
  for (int i = 0; i < 30; ++i) AdvanceLoadingProgress(kLoadingStep);
  EXPECT_EQ(splash->Position(), 100);
  DestroyLoadingDlg();
  EXPECT_EQ(CurrentLoadingDlg(), nullptr);
  // The splash is gone again, and a late step must be ignored as the early one was.
  AdvanceLoadingProgress(kLoadingStep);
}

TEST_F(WindowTest, SplashWithoutItsPictureStaysClosedAndIsStillDestroyed) {
  CLoadingDlg* splash = OpenLoadingDlg();
  ASSERT_NE(splash, nullptr);
  EXPECT_FALSE(splash->isVisible());
  EXPECT_EQ(ShownTexts().size(), 1u);
  // The splash object exists though it is hidden, so start-up code can step and destroy it without
  // asking whether its picture was found.
  AdvanceLoadingProgress(kLoadingStep);
  DestroyLoadingDlg();
  EXPECT_EQ(CurrentLoadingDlg(), nullptr);
}

TEST_F(WindowTest, AboutBoxSetsItsPicturesSideBySideAndScrollsTheCredits) {
  WritePicture("about", SolidBmp(160, 200, 0x204060));
  // Row y of the strip holds y % 256 in its red byte, so a pixel's red tells which strip row is
  // shown.
  WritePicture("scroll", BmpBytes(40, 300, 24, [](int, int y) { return static_cast<std::uint32_t>(y % 256) << 16; }));
  CAboutDlg about;
  EXPECT_EQ(about.size(), QSize(200, 200));
  EXPECT_EQ(qRed(about.CreditsColumn().pixel(0, 199)), 199);
  // One call more than the pause has ticks, so the column makes exactly one step of 2 rows. Its
  // last two rows take strip rows 202 and 203, and row 197 now holds what row 199 held.
  for (int i = 0; i <= kCreditsPauseTicks; ++i) about.Scroll();
  EXPECT_EQ(qRed(about.CreditsColumn().pixel(0, 198)), 202);
  EXPECT_EQ(qRed(about.CreditsColumn().pixel(0, 197)), 199);
  const QImage shown = about.grab().toImage();
  EXPECT_EQ(shown.pixel(10, 10), 0xFF204060u);
  // The picture is 160 wide, so x = 170 falls in the credits column beside it.
  EXPECT_EQ(qRed(shown.pixel(170, 199)), 203);
}

TEST_F(WindowTest, AboutBoxWithoutItsCreditsOpensAndNeverScrolls) {
  WritePicture("about", SolidBmp(160, 200, 0x204060));
  CAboutDlg about;
  EXPECT_EQ(about.size(), QSize(160, 200));
  EXPECT_EQ(ShownTexts().size(), 1u);  // the missing strip, once
  // Three pauses' worth of ticks, enough for a strip that exists to have started moving.
  for (int i = 0; i < 3 * kCreditsPauseTicks; ++i) about.Scroll();
  EXPECT_TRUE(about.CreditsColumn().isNull());
}

TEST_F(WindowTest, AboutBoxClosesOnEitherMouseButtonAndOnEscape) {
  WritePicture("about", SolidBmp(160, 200, 0x204060));
  for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
    // A new box for each button, since the press before has already hidden its own.
    CAboutDlg about;
    about.show();
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(3, 3), QPointF(3, 3), button, button, Qt::NoModifier);
    // sendEvent delivers at once without taking the event over, so it can live on the stack and no
    // event loop is needed.
    QApplication::sendEvent(&about, &press);
    EXPECT_FALSE(about.isVisible()) << button;
  }
  CAboutDlg about;
  about.show();
  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(&about, &escape);
  EXPECT_FALSE(about.isVisible());
}

TEST_F(WindowTest, TrayLeftClickRaisesTheGameOnlyFromTheBackgroundAndExitIsGreyedWhileModal) {
  int raised = 0;
  std::vector<int> commands;
  CTrayIconWnd tray([&] { ++raised; }, [&](int command) { commands.push_back(command); });
  EXPECT_TRUE(tray.AddIcon());  // no notification area offscreen: no icon, no failure
  EXPECT_EQ(tray.IconId(), kTrayIconActive);
  // 0 puts the game in the background, where a click raises it; with 1 the count must stay at 1.
  theApp.m_nActive = 0;
  tray.OnLeftClick();
  EXPECT_EQ(raised, 1);
  theApp.m_nActive = 1;
  tray.OnLeftClick();
  EXPECT_EQ(raised, 1);
  theApp.m_nActive = 0;

  // The menu pops up in a modal loop of its own: close it from inside.
  auto openMenuAndLook = [&tray] {
    bool enabled = false;
    // Has to be queued before OnRightClick, which returns only once the menu has closed. For the
    // same reason the captured local is still alive when this runs.
    QTimer::singleShot(0, &tray.Menu(), [&] {
      enabled = tray.ExitAction()->isEnabled();
      tray.Menu().close();
    });
    tray.OnRightClick({300, 10});
    return enabled;
  };
  g_bModalOpen = true;
  EXPECT_FALSE(openMenuAndLook());
  g_bModalOpen = false;
  EXPECT_TRUE(openMenuAndLook());
  // A disabled action ignores trigger(), so this relies on the second look having left Exit
  // enabled.
  tray.ExitAction()->trigger();
  // About is found by its place, index 1, so a new entry before it would break this line.
  tray.Menu().actions()[1]->trigger();
  EXPECT_EQ(commands, (std::vector<int>{kTrayCommandExit, kTrayCommandAbout}));
  tray.RemoveIcon();
  // A second removal, with no icon left, must pass quietly.
  tray.RemoveIcon();
}

}  // namespace
