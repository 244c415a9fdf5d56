/*
 * Drives the application object through whole runs: a test writes hamster records and Carivo.ini,
 * calls InitInstance, moves the clock or works the window, calls ExitInstance and then reads the
 * files back. Time, message box answers and started programs go through m_clock, m_messages and
 * m_processes, so hours pass at once and prompts need no user. The tests share the game's globals
 * with the application, and set some of them by hand to bring about a walk or an open dialog.
 * Answers, seeds and files have to be in place before the call that uses them.
 */
#include <gtest/gtest.h>

#include <QMouseEvent>

#include "game/windows/tray_icon.h"
#include "game/controls/toggle_bitmap_button.h"
#include "started_game_fixture.h"
#include "window_on_screen.h"
#include "platform/core/files.h"
#include "platform/core/processes.h"
#include "platform/core/program_names.h"
#include "platform/core/single_instance.h"
#include "platform/core/window_channel.h"

namespace {

// Seconds, the unit of m_clock.Now() and of the saved lt.
constexpr std::int64_t kMinute = 60;
constexpr std::int64_t kHour = 60 * kMinute;
constexpr std::int64_t kDay = 24 * kHour;
// Text ids as ShownIds() lists them, so a test tells the prompts apart without comparing
// translated text.
constexpr int kStrConfirmExit = 2197;
constexpr int kStrConfirmExitWalking = 2201;
constexpr int kStrAlreadyRunning = 2206;
constexpr int kStrHamstersWaiting = 2208;

// A waiting row without its window: a test fills the list directly, and the application sees the
// held hamsters through HeldFolders.
struct WaitingRow : HamsterHolder {
  std::vector<std::string> HeldFolders() const override { return folders; }
  std::vector<std::string> folders;
};

using GameStartTest = StartedGameTest;

TEST_F(GameStartTest, AFirstStartMakesTheRoomsFolderAndShowsAnEmptyCageBig) {
  ASSERT_FALSE(std::filesystem::exists(Game("rooms")));
  ASSERT_TRUE(theApp.InitInstance());
  EXPECT_TRUE(std::filesystem::is_directory(Game("rooms")));
  EXPECT_TRUE(theApp.m_bStarted);
  EXPECT_EQ(theApp.CountHamsters(), 0);
  ASSERT_NE(theApp.m_pMainFrame, nullptr);
  EXPECT_TRUE(theApp.m_pMainFrame->IsBigLayout());
  EXPECT_EQ(theApp.m_pMainFrame->GetRoom(), theApp.GetRoom(0));
  EXPECT_FALSE(theApp.m_pMainFrame->ShownPicture().isNull());
  EXPECT_TRUE(ShownIds().empty());
  theApp.ExitInstance();
  EXPECT_EQ(Setting("mainShow"), "1");
  EXPECT_EQ(Setting("cageShow"), "0");
  EXPECT_EQ(Setting("frame_small_big"), "1");
  EXPECT_EQ(Setting("lt"), std::to_string(m_clock.Now()));
  // Cage 7 is the last one and holds no hamster, so the exit writes room files for empty cages
  // too.
  EXPECT_TRUE(std::filesystem::exists(Game("rooms/room7.dat")));
}

TEST_F(GameStartTest, ASmallScreenIsToldAndKeepsTheSmallPicture) {
  platform::FixedScreen small(640, 480, 8);
  // The screen has to be set before InitInstance, which settles the layout. The default frame is
  // big, so the small picture below comes from the screen and not from a setting.
  platform::SetProgramScreen(&small);
  ASSERT_TRUE(theApp.InitInstance());
  EXPECT_EQ(ShownIds(), (std::vector<int>{2281, 2211}));
  EXPECT_TRUE(g_bSmallScreen);
  EXPECT_FALSE(theApp.m_pMainFrame->IsBigLayout());
  EXPECT_EQ(theApp.m_pMainFrame->ShownPicture().width(), CMainFrame::kSmallWidth);
}

TEST_F(GameStartTest, ASecondCopyAsksTheFirstToComeForwardOrSaysItRuns) {
  // Holding the lock without listening on the window channel plays a first copy that does not
  // answer: the start waits, at least a second on the test's clock, and then says that the game
  // runs.
  platform::SingleInstance running(platform::kGameInstanceLock);
  ASSERT_TRUE(running.Held());
  EXPECT_FALSE(theApp.InitInstance());
  EXPECT_EQ(ShownIds(), std::vector<int>{kStrAlreadyRunning});
  EXPECT_GE(m_clock.SleptMilliseconds(), 1000u);

  m_messages.ClearLog();
  // Now the first copy listens as well, so the second start hands over its Raise command and ends
  // without a message.
  platform::WindowChannel first(platform::kGameWindowTitle, {platform::WindowCommand::Raise});
  ASSERT_TRUE(first.Listening());
  EXPECT_FALSE(theApp.InitInstance());
  EXPECT_TRUE(ShownIds().empty());
  EXPECT_EQ(first.TakeCommands(), std::vector<platform::WindowCommand>{platform::WindowCommand::Raise});
  // The exit of a refused start must not save, or it would overwrite the running copy's settings
  // with its own.
  theApp.ExitInstance();
  EXPECT_FALSE(std::filesystem::exists(Game("rooms/Carivo.ini")));
}

TEST_F(GameStartTest, AFailedStartUpSavesNothing) {
  SaveHamster("a", 0, 1);
  // No pictures: the shown cage's scene cannot be made.
  std::filesystem::remove(Game("2d"));
  // An empty folder takes the place of 2d, so the start fails after the hamster's record is
  // already there to be damaged.
  std::filesystem::create_directory(Game("2d"));
  const std::string before = ReadBytes("rooms/a/hamster.dat");
  EXPECT_FALSE(theApp.InitInstance());
  theApp.ExitInstance();
  EXPECT_FALSE(std::filesystem::exists(Game("rooms/Carivo.ini")));
  EXPECT_FALSE(std::filesystem::exists(Game("rooms/room0.dat")));
  EXPECT_EQ(ReadBytes("rooms/a/hamster.dat"), before);
  // The lock went with the exit.
  platform::SingleInstance next(platform::kGameInstanceLock);
  EXPECT_TRUE(next.Held());
}

TEST_F(GameStartTest, SavedHamstersComeBackAndTheLockGoesOnlyAfterSaving) {
  SaveHamster("a", 3, 1);
  SaveHamster("b", 3, 0);
  // Cage 9 lies outside 0..7, so no room takes this hamster and the count below stays at 2.
  SaveHamster("c", 9, 0);
  // With lt at the present time the start has no passed days to count, and the records are not
  // changed by daily updates.
  WriteBytes("rooms/Carivo.ini", "[STATUS]\r\ncurrentCage=3\r\nlt=" + std::to_string(m_clock.Now()) + "\r\n");
  ASSERT_TRUE(theApp.InitInstance());
  EXPECT_EQ(theApp.CountHamsters(), 2);
  EXPECT_EQ(theApp.m_pMainFrame->GetRoom(), theApp.GetRoom(3));
  EXPECT_TRUE(theApp.GetRoom(3)->HasScene());
  EXPECT_FALSE(platform::SingleInstance(platform::kGameInstanceLock).Held());
  theApp.ExitInstance();
  // The probe is a temporary and gives the lock back at the end of the statement. A named one
  // would live on and make the InitInstance below take itself for a second copy.
  EXPECT_TRUE(platform::SingleInstance(platform::kGameInstanceLock).Held());
  EXPECT_EQ(OnDisk("a").GetCageIndex(), 3);
  EXPECT_EQ(OnDisk("c").GetName(), "Hamu c");  // kept on disk, never loaded
  ASSERT_TRUE(theApp.InitInstance());
  EXPECT_EQ(theApp.CountHamsters(), 2);
  EXPECT_EQ(theApp.GetRoomHamster(3, 0)->GetRecord().GetName(), "Hamu a");
}

TEST_F(GameStartTest, ExitWithAHamsterOutWalkingClosesTheWalkAndKeepsItsSavedRecord) {
  SaveHamster("a", 0, 1);
  WriteBytes("rooms/Carivo.ini", "[STATUS]\r\nlt=" + std::to_string(m_clock.Now()) + "\r\n");
  ASSERT_TRUE(theApp.InitInstance());
  const std::string saved = ReadBytes("rooms/a/hamster.dat");
  // TakeHamster hands the hamster over and empties its slot. The pointer, cage and slot describe
  // one walk and are set together, here in place of the desktop start.
  g_pWalkingHamster = theApp.GetRoom(0)->TakeHamster(0);
  g_nWalkingCage = 0;
  g_nWalkingSlot = 0;
  // A change made in memory only. If the exit wrote the walking hamster out, this name would show
  // up in the record on disk.
  g_pWalkingHamster->GetRecord().SetName("changed on the walk");
  // The content differs from the coat under 3d/hamster, so the comparison after the exit shows
  // that the file was put back.
  WriteBytes("sl/data/figure.t", "the walking hamster's coat");
  // Listening under the desktop's window title plays the running desktop program, which the exit
  // has to tell to close.
  platform::WindowChannel desktop(platform::kDesktopWindowTitle, {platform::WindowCommand::Close});
  ASSERT_TRUE(desktop.Listening());

  // The answer is queued first because OnCloseRequested asks and takes the answer within the one
  // call.
  m_messages.QueueAnswer(platform::kAnswerOk);
  theApp.m_pMainFrame->OnCloseRequested();
  EXPECT_EQ(ShownIds(), std::vector<int>{kStrConfirmExitWalking});
  theApp.ExitInstance();
  EXPECT_EQ(desktop.TakeCommands(), std::vector<platform::WindowCommand>{platform::WindowCommand::Close});
  EXPECT_EQ(ReadBytes("sl/data/figure.t"), ReadBytes("3d/hamster/figure.t"));
  EXPECT_EQ(ReadBytes("rooms/a/hamster.dat"), saved);
  EXPECT_FALSE(g_pWalkingHamster);
  EXPECT_EQ(g_nWalkingCage, -1);
  // The next start finds it in its cage again.
  ASSERT_TRUE(theApp.InitInstance());
  EXPECT_EQ(theApp.GetRoomHamster(0, 0)->GetRecord().GetName(), "Hamu a");
}

TEST_F(GameStartTest, TheClosePromptIsRefusedWhileHamstersWaitAndCancelGoesOn) {
  ASSERT_TRUE(theApp.InitInstance());
  CMainFrame* frame = theApp.m_pMainFrame;
  frame->show();
  WaitingRow row;
  row.folders = {"d"};
  theApp.m_pWaitingRow = &row;
  // A hamster still held by the row stops the close before any confirmation, so no answer is
  // queued here.
  frame->OnCloseRequested();
  EXPECT_EQ(ShownIds(), std::vector<int>{kStrHamstersWaiting});
  EXPECT_TRUE(frame->isVisible());

  row.folders.clear();
  m_messages.ClearLog();
  m_messages.QueueAnswer(platform::kAnswerCancel);
  frame->close();  // the close box
  EXPECT_EQ(ShownIds(), std::vector<int>{kStrConfirmExit});
  EXPECT_TRUE(m_messages.Log()[0].request.style & platform::kButtonsOkCancel);
  EXPECT_TRUE(frame->isVisible());
  // After a cancel the flag has to be down again, otherwise the clock and the cage would stay held
  // with no dialog open.
  EXPECT_FALSE(g_bModalOpen);

  m_messages.ClearLog();
  // No answer is queued for this prompt, and the window stays: the exit goes on only after an OK.
  theApp.OnTrayCommand(kTrayCommandExit);  // the tray's Exit asks the same
  EXPECT_EQ(ShownIds(), std::vector<int>{kStrConfirmExit});
  EXPECT_TRUE(frame->isVisible());

  m_messages.QueueAnswer(platform::kAnswerOk);
  frame->close();
  EXPECT_FALSE(frame->isVisible());
  EXPECT_TRUE(g_bModalOpen) << "no tick runs between the confirmed close and the exit";
}

class GameClockTest : public StartedGameTest {
 protected:
  // The time of the last save decides how many days InitInstance counts before the test goes on;
  // stress starts at 50. A failed ASSERT in here leaves only this helper, not the calling test.
  void StartWithHamster(std::int64_t lastSave) {
    SaveHamster("a", 0, 1, 50);
    WriteBytes("rooms/Carivo.ini", "[STATUS]\r\nlt=" + std::to_string(lastSave) + "\r\n");
    ASSERT_TRUE(theApp.InitInstance());
  }
  int Stress() const { return theApp.GetRoomHamster(0, 0)->GetRecord().GetStress(); }
  // Runs the game clock once a minute for the given time (the shown cage's
  // steps, which change parameters of their own, are left out).
  void Play(std::int64_t seconds) {
    // The clock moves before each update, so Play(29 * kMinute) makes 29 calls, the last one at
    // minute 29. A part of a minute would count as a whole one.
    for (std::int64_t t = 0; t < seconds; t += kMinute) {
      m_clock.SetNow(m_clock.Now() + kMinute);
      theApp.UpdateClock();
    }
  }
};

// The content's daily stress change.
constexpr int kStressPerDay = 1;

TEST_F(GameClockTest, EveryHalfHourSavesWhatExitSaves) {
  StartWithHamster(m_clock.Now());
  theApp.GetRoomHamster(0, 0)->GetRecord().SetName("renamed in play");
  Play(29 * kMinute);
  // Minute 29 is still inside the first period, so the disk has the old name; the call at minute
  // 30 saves.
  EXPECT_EQ(OnDisk("a").GetName(), "Hamu a");
  Play(1 * kMinute);
  // A crash now loses nothing older than this save.
  EXPECT_EQ(OnDisk("a").GetName(), "renamed in play");
  EXPECT_EQ(Setting("lt"), std::to_string(m_clock.Now()));
}

TEST_F(GameClockTest, TheDayEventsRunOnceAtTheFirstPeriodOfANewDay) {
  // The number is a multiple of 86400, so it is midnight UTC, and the game starts at 23:40.
  // Periods of 30 minutes then end at 00:10, 00:40 and so on, which puts midnight inside a period
  // and not on its edge.
  m_clock.SetNow(1'699'920'000 + 23 * kHour + 40 * kMinute);
  StartWithHamster(m_clock.Now());
  EXPECT_EQ(Stress(), 50);
  Play(29 * kMinute);  // 00:09
  EXPECT_EQ(Stress(), 50);
  Play(1 * kMinute);  // 00:10, the first period of the new day
  EXPECT_EQ(Stress(), 50 + kStressPerDay);
  // Four more periods end in these two hours. Each saves, and none may add the day again.
  Play(2 * kHour);  // 00:40 and on: the day has been counted
  EXPECT_EQ(Stress(), 50 + kStressPerDay);
  EXPECT_EQ(OnDisk("a").GetStress(), 50 + kStressPerDay);
}

TEST_F(GameClockTest, AfterASuspendOfDaysTheDriftCountsEveryDayOnce) {
  StartWithHamster(m_clock.Now());
  // 3 * 24 - 2 is 70 hours, less than three full days, yet three midnights have passed. Dividing
  // the seconds by a day would give 2; the expected stress of 53 needs calendar days.
  m_clock.SetNow(m_clock.Now() + 3 * kDay - 2 * kHour);  // 08:15 three days on
  theApp.UpdateClock();
  EXPECT_EQ(Stress(), 50 + 3 * kStressPerDay);
  Play(kHour);
  EXPECT_EQ(Stress(), 50 + 3 * kStressPerDay);
  // A start after this does not count those days again.
  theApp.ExitInstance();
  // The exit stored the present time as lt, so this start finds no day left to count.
  ASSERT_TRUE(theApp.InitInstance());
  EXPECT_EQ(Stress(), 50 + 3 * kStressPerDay);
}

// A day that passes while a hamster walks on the desktop is its day too:
// lived once, kept through an exit before it comes home, not lived again at
// the next start.
TEST_F(GameClockTest, ADayPassedOnAWalkIsLivedOnceAndKeptThroughAnExit) {
  m_clock.SetNow(1'699'920'000 + 23 * kHour + 40 * kMinute);
  StartWithHamster(m_clock.Now());
  // The hamster is now in no cage, so a daily update that goes through the cages' slots alone
  // would miss it.
  g_pWalkingHamster = theApp.GetRoom(0)->TakeHamster(0);
  g_nWalkingCage = 0;
  g_nWalkingSlot = 0;
  Play(30 * kMinute);  // 00:10, the first period of the new day
  EXPECT_EQ(g_pWalkingHamster->GetRecord().GetStress(), 50 + kStressPerDay);
  Play(2 * kHour);
  EXPECT_EQ(g_pWalkingHamster->GetRecord().GetStress(), 50 + kStressPerDay);
  theApp.ExitInstance();
  // The record and lt have to move on together. With a new lt and a stress of 50 on disk, the day
  // would be lost at the next start; with an old lt and 51, it would be counted twice.
  EXPECT_EQ(OnDisk("a").GetStress(), 50 + kStressPerDay);
  ASSERT_TRUE(theApp.InitInstance());
  EXPECT_EQ(Stress(), 50 + kStressPerDay);
}

TEST_F(GameClockTest, AStartOnANewDayCountsTheDaysSinceTheLastSaveOnce) {
  // Start-up does this counting itself, before any clock update: two days since lt turn 50 into
  // 52.
  StartWithHamster(m_clock.Now() - 2 * kDay);
  EXPECT_EQ(Stress(), 50 + 2 * kStressPerDay);
  EXPECT_EQ(OnDisk("a").GetStress(), 50 + 2 * kStressPerDay) << "counted days are saved at once";
  Play(kHour);
  EXPECT_EQ(Stress(), 50 + 2 * kStressPerDay);
}

TEST_F(GameClockTest, AClockSetBackCountsOneDay) {
  // Saved three days in the future: the clock was set back.
  StartWithHamster(m_clock.Now() + 3 * kDay);
  // A negative span of days counts as one: 51, neither 50 nor 47.
  EXPECT_EQ(Stress(), 50 + kStressPerDay);
  // The future time is replaced at once. If it stayed, the next start would take the clock for set
  // back again and add another day.
  EXPECT_EQ(Setting("lt"), std::to_string(m_clock.Now()));
}

TEST_F(GameClockTest, AModalDialogHoldsTheClockAndTheCage) {
  StartWithHamster(m_clock.Now());
  const std::string before = ReadBytes("rooms/Carivo.ini");
  CRoom* shown = theApp.GetRoom(0);
  const std::uint16_t* pixels = shown->GetPicture().Pixels();
  // The first 50 rows are copied out because the cage draws into the same pixels; comparing
  // through the pointer alone would compare the picture with itself.
  const std::vector<std::uint16_t> picture(pixels, pixels + shown->GetPicture().Width() * 50);
  g_bModalOpen = true;
  // 180 minutes are six half-hour periods, so a clock that still ran would have saved several
  // times.
  for (int i = 0; i < 180; ++i) {
    m_clock.SetNow(m_clock.Now() + kMinute);
    theApp.OnIdle(0);
  }
  EXPECT_EQ(ReadBytes("rooms/Carivo.ini"), before);
  EXPECT_TRUE(std::equal(picture.begin(), picture.end(), shown->GetPicture().Pixels()));
  g_bModalOpen = false;
  // The period is long overdue, so the first idle call after the dialog saves, without waiting
  // another half hour.
  theApp.OnIdle(0);
  EXPECT_EQ(Setting("lt"), std::to_string(m_clock.Now()));
}

}  // namespace

namespace {

using MainFrameTest = StartedGameTest;

TEST_F(MainFrameTest, AFailedCageSwitchKeepsTheCageShownBefore) {
  // Cage 1's background is missing.
  std::filesystem::remove(Game("2d"));
  std::filesystem::create_directory(Game("2d"));
  // Links to every picture but one make the folder complete for cages 0 and 2, so only the switch
  // to cage 1 fails.
  for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(COZUMO_GAME_DIR) / "2d")) {
    if (entry.path().filename() != "y.qd") {
      std::filesystem::create_symlink(entry.path(), Game("2d") / entry.path().filename());
    }
  }
  ASSERT_TRUE(theApp.InitInstance());
  CMainFrame* frame = theApp.m_pMainFrame;
  // A refused switch has to leave cage 0 with its scene, since the next tick draws from it, and
  // cage 1 with nothing half made.
  EXPECT_FALSE(frame->SetCage(theApp.GetRoom(1)));
  EXPECT_EQ(frame->GetRoom(), theApp.GetRoom(0));
  EXPECT_TRUE(theApp.GetRoom(0)->HasScene());
  EXPECT_FALSE(theApp.GetRoom(1)->HasScene());
  theApp.OnIdle(0);  // ticks on with the old cage
  EXPECT_TRUE(frame->SetCage(theApp.GetRoom(2)));
  // A switch that succeeds releases the scene of the cage left behind.
  EXPECT_FALSE(theApp.GetRoom(0)->HasScene());
  EXPECT_TRUE(theApp.GetRoom(2)->HasScene());
}

TEST_F(MainFrameTest, ThePictureShownIsTheCagesOwnInEitherSize) {
  ASSERT_TRUE(theApp.InitInstance());
  CMainFrame* frame = theApp.m_pMainFrame;
  const CRoom* room = frame->GetRoom();
  QImage big = frame->ShownPicture();
  ASSERT_EQ(big.size(), QSize(CMainFrame::kBigWidth, CMainFrame::kBigHeight));
  // Equal addresses prove that no pixels were copied. constBits is needed for this, since bits()
  // may detach the image and return the address of a copy.
  EXPECT_EQ(big.constBits(), reinterpret_cast<const uchar*>(room->GetPicture().Pixels())) << "wrapped, not copied";
  // One pixel, red, green and blue from the 5-5-5 value.
  const std::uint16_t pixel = room->GetPicture().At(100, 200);
  const QRgb shown = big.pixel(100, 200);
  // Each channel has five bits in the cage and eight on the shown side, with the value in the
  // upper five. 31 becomes 255, and 255 >> 3 is 31 again, so the shift undoes the widening.
  EXPECT_EQ(qRed(shown) >> 3, (pixel >> 10) & 31);
  EXPECT_EQ(qGreen(shown) >> 3, (pixel >> 5) & 31);
  EXPECT_EQ(qBlue(shown) >> 3, pixel & 31);
  frame->SetLayout(kLayoutSmall);
  EXPECT_FALSE(g_bBigFrame);
  EXPECT_EQ(frame->ShownPicture().size(), QSize(CMainFrame::kSmallWidth, CMainFrame::kSmallHeight));
  EXPECT_EQ(frame->size(), QSize(CMainFrame::kSmallWidth, CMainFrame::kSmallHeight));
  frame->SetLayout(5);
  EXPECT_FALSE(frame->IsBigLayout());
}

TEST_F(MainFrameTest, TheWindowShowsTheCagesPixelsTickAfterTick) {
  SaveHamster("a", 0, 1);
  SaveHamster("b", 0, 0);
  ASSERT_TRUE(theApp.InitInstance());
  CMainFrame* frame = theApp.m_pMainFrame;
  // The window copies only the areas each tick changed, both hamsters' apart;
  // above the toggles, which cover the bottom right, it shows the cage's
  // picture. On an X server it is the screen that shows it, the toggles
  // painted through Qt in holes of the game's own window for the picture.
  for (const int layout : {kLayoutBig, kLayoutSmall}) {
    frame->SetLayout(layout);
    // A resize reaches an X server's window with a delay, so it has to be through before the
    // window is read back.
    LetTheServerAnswer();
    const QRect above(0, 0, frame->width(), frame->height() * 4 / 5);
    // Many ticks are needed because an area left out of a copy shows only once a hamster has moved
    // out of it.
    for (int tick = 0; tick < 40; ++tick) {
      frame->Tick();
      const QImage shown = WindowOnScreen(*frame);
      ASSERT_EQ(shown.size(), frame->size());
      // QImage compares the format as well as the pixels, so the 5-5-5 picture is converted before
      // the comparison.
      ASSERT_EQ(shown.copy(above), frame->ShownPicture().copy(above).convertToFormat(QImage::Format_RGB32))
          << "layout " << layout << ", tick " << tick;
      for (const CToggleBitmapButton* toggle : {frame->ToggleMain(), frame->ToggleCage()}) {
        const QRect place = toggle->geometry();
        // The toggles lie over the picture, so their places are compared with what Qt itself
        // paints there.
        ASSERT_EQ(shown.copy(place), frame->grab(place).toImage().convertToFormat(QImage::Format_RGB32))
            << "layout " << layout << ", tick " << tick << ", toggle at " << place.x() << "," << place.y();
      }
    }
  }
}

// Another cage's picture shows at the next tick, also where the toggles let
// it through around their shapes: on an X server they sit in holes of the
// game's own window for the picture, and Qt paints them again.
TEST_F(MainFrameTest, AnotherCageShowsAtTheNextTickAlsoAroundTheToggles) {
  ASSERT_TRUE(theApp.InitInstance());
  CMainFrame* frame = theApp.m_pMainFrame;
  frame->SetLayout(kLayoutBig);
  LetTheServerAnswer();
  // Cage 0 is shown at the start, so this order makes each step a real change, the last one back
  // to the first cage.
  for (const int cage : {1, 2, 0}) {
    ASSERT_TRUE(frame->SetCage(theApp.GetRoom(cage)));
    frame->Tick();
    const QImage shown = WindowOnScreen(*frame);
    ASSERT_EQ(shown.size(), frame->size());
    const QImage picture = frame->ShownPicture().convertToFormat(QImage::Format_RGB32);
    // The window's area less both toggles' rectangles falls into several rectangles, and each is
    // compared by itself, down to the strips beside the toggles.
    QRegion around(frame->rect());
    for (const CToggleBitmapButton* toggle : {frame->ToggleMain(), frame->ToggleCage()}) around -= toggle->geometry();
    for (const QRect& part : around) EXPECT_EQ(shown.copy(part), picture.copy(part)) << "cage " << cage;
    for (const CToggleBitmapButton* toggle : {frame->ToggleMain(), frame->ToggleCage()}) {
      const QRect place = toggle->geometry();
      EXPECT_EQ(shown.copy(place), frame->grab(place).toImage().convertToFormat(QImage::Format_RGB32))
          << "cage " << cage << ", toggle at " << place.x() << "," << place.y();
    }
  }
}

TEST_F(MainFrameTest, ADoubleClickWakesTheShownCagesHamsters) {
  SaveHamster("a", 0, 1);
  SaveHamster("b", 0, 0);
  ASSERT_TRUE(theApp.InitInstance());
  CMainFrame* frame = theApp.m_pMainFrame;
  QMouseEvent click(QEvent::MouseButtonDblClick, QPointF(10, 10), QPointF(10, 10), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  // sendEvent delivers before it returns, so the event may live on the stack and the flags can be
  // read straight away.
  QCoreApplication::sendEvent(frame, &click);
  for (int slot = 0; slot < 2; ++slot) {
    const CHamsterBrain* brain = theApp.GetRoomHamster(0, slot)->GetBrain();
    ASSERT_NE(brain, nullptr);
    EXPECT_EQ(brain->m_bWindowClickFlag, 1) << slot;
  }
}

}  // namespace

namespace {

// Notes the cages that the panel and the cage view are told about, in order, and ignores the other
// calls.
struct PanelAndCageView : MenuPanelHook, CageViewHook {
  void SetPetState(int, int) override {}
  void UpdateButtons(int, int) override {}
  void SetCage(int cage) override { panelCages.push_back(cage); }
  void UpdatePetNames() override {}
  void UpdateCage(int cage) override { updatedCages.push_back(cage); }
  std::vector<int> panelCages;
  std::vector<int> updatedCages;
};

class RunawayTest : public StartedGameTest {
 protected:
  void SetUp() override {
    StartedGameTest::SetUp();
    // The file has to exist for the desktop program to be started; DesktopStarts counts by this
    // same file name.
    WriteBytes("sl/pip", "the desktop program");
  }
  // Seeds the generator so that the next draw lets the check go on.
  static void SeedForARunaway() {
    for (std::uint32_t seed = 1;; ++seed) {
      platform::SeedRand(seed);
      // Six remainders of a hundred pass: a draw of 105 gives 5 and passes, 106 gives 6 and does
      // not.
      if (platform::Rand() % 100 <= 5) {
        // The trial draw has used up the number that passed, so the same seed is set again to make
        // it the next one.
        platform::SeedRand(seed);
        return;
      }
    }
  }
  // Starts of the desktop program (start-up also runs the desktop's own tools).
  int DesktopStarts() const {
    int n = 0;
    for (const auto& started : m_processes.Log()) n += started.program.filename() == "pip";
    return n;
  }
  PanelAndCageView m_views;
};

TEST_F(RunawayTest, AMotherNeverRunsAwayAndOneFromAnotherCageLeavesThePanelOnTheShownCage) {
  SaveHamster("a", 0, 2);  // mothers in the shown cage
  SaveHamster("b", 0, 2);
  SaveHamster("c", 5, 1);
  ASSERT_TRUE(theApp.InitInstance());
  theApp.GetRooms()->AttachMenuPanel(&m_views);
  theApp.GetRooms()->AttachCageView(&m_views);
  for (int i = 0; i < 20; ++i) {
    if (g_pWalkingHamster) break;
    // Each turn seeds again because the check draws numbers itself. The loop stops at the first
    // departure, so the counts below concern a single runaway.
    SeedForARunaway();
    theApp.CheckDesertion();
  }
  ASSERT_TRUE(g_pWalkingHamster);
  EXPECT_EQ(g_pWalkingHamster->GetRecord().GetFolder(), "c");
  EXPECT_EQ(g_nWalkingCage, 5);
  EXPECT_EQ(theApp.GetRoom(0)->GetHamsterCount(), 2);
  // Only the runaway's own cage is redrawn. The panel gets no SetCage call at all, since cage 5 is
  // not the one shown.
  EXPECT_EQ(m_views.updatedCages, std::vector<int>{5});
  EXPECT_TRUE(m_views.panelCages.empty());
  EXPECT_EQ(DesktopStarts(), 1);
  // The table keeps bare pointers to m_views, which goes with the fixture, so both are detached
  // before the test ends.
  theApp.GetRooms()->AttachMenuPanel(nullptr);
  theApp.GetRooms()->AttachCageView(nullptr);
}

TEST_F(RunawayTest, WhenEveryHamsterIsAMotherNobodyLeaves) {
  SaveHamster("a", 0, 2);
  SaveHamster("b", 3, 2);
  ASSERT_TRUE(theApp.InitInstance());
  // The seed lets the check through in all 20 turns, so nobody leaving is due to the mothers and
  // not to chance.
  for (int i = 0; i < 20; ++i) {
    SeedForARunaway();
    theApp.CheckDesertion();
  }
  EXPECT_FALSE(g_pWalkingHamster);
  EXPECT_EQ(theApp.CountHamsters(), 2);
  EXPECT_EQ(DesktopStarts(), 0);
}

}  // namespace
