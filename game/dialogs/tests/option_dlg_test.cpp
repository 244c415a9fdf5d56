/*
 * Tests the options dialog first alone, over test pictures and a fake sound device, and then
 * inside the whole game started headless. The settings are globals such as g_bSe, g_nSpeed and
 * g_bBigFrame: the dialog shows them as pressed buttons when it is built, and a press changes them
 * at once. The first fixture turns the device's event log into short texts, so a test can check
 * which sound came and in what order. The second follows the presses on to the main window, the
 * cage dialog and the settings file.
 */
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <map>
#include <memory>

#include "dialogs_fixture.h"
#include "game/app/tests/started_game_fixture.h"
#include "game/controls/bitmap_button.h"
#include "game/dialogs/cage_dlg.h"
#include "game/dialogs/menu_panel_dlg.h"
#include "game/dialogs/option_dlg.h"
#include "pet/room_picture.h"
#include "pet/sound_channel.h"
#include "pet/sound_shortcuts.h"
#include "pet/string_table.h"
#include "pet/tests/wave_fixture.h"
#include "platform/core/fake_sound_device.h"
#include "platform/qt/modal_scope.h"

namespace {

constexpr std::uint32_t kUpColour = 0xE0C080;
// ShowsPressed recognises a pressed button by this colour, so it has to match the down pictures
// that ButtonPictures writes.
constexpr std::uint32_t kDownColour = 0xA08040;

// PressedButtons returns its values in this order, so the expected lists in the tests depend on
// it.
constexpr OptionGroup kGroups[] = {OptionGroup::SoundEffects, OptionGroup::Music, OptionGroup::CageDialog,
                                   OptionGroup::WindowSize, OptionGroup::Speed};

// The options dialog over test pictures, with its sounds on a fake device:
// the click, the dialog's music and the game's, told apart by their lengths.
class OptionDlgTest : public DialogsTest {
 protected:
  void SetUp() override {
    DialogsTest::SetUp();
    Picture("216", 314, 432);
    for (const OptionChoice& choice : kOptionChoices) ButtonPictures(choice.place.caption, 68, 34);
    ButtonPictures(kOptionClosePlace.caption, 68, 34);
    TabPictures();
    WriteBytes("sound/se/se02.wav", WaveBytes(100));
    WriteBytes("sound/bgm/option.wav", WaveBytes(3000));
    WriteBytes("sound/bgm/main.wav", WaveBytes(2000));
    // The fake device is in place before the channels are created, and TearDown deletes the
    // channels before it takes the opener away.
    platform::SetSoundDeviceOpener(m_sink->Opener());
    CreateSoundChannels();
    g_bSe = g_bBgm = true;
    g_nSpeed = 2;
    g_bBigFrame = true;
    // ModalScope reports through this pointer, which lets a test see in g_bModalOpen whether a
    // dialog is holding up the game.
    platform::ModalScope::SetOpenFlag(&g_bModalOpen);
  }
  void TearDown() override {
    platform::ModalScope::SetOpenFlag(nullptr);
    DeleteSoundChannels();
    platform::SetSoundDeviceOpener(nullptr);
    // The settings are globals that outlive the test, and the tests leave them changed, for
    // example with the speed at 3.
    g_bSe = g_bBgm = true;
    g_nSpeed = 2;
    g_bBigFrame = true;
    DialogsTest::TearDown();
  }

  // The device's plays, and stops of the music, since the last look:
  // "play se02", "play option loop", "stop option", ... (a channel stops its
  // sound before it loads another: told once).
  std::vector<std::string> NewSounds() {
    // Each sample takes two bytes, so the 100, 3000 and 2000 samples written in SetUp arrive as
    // 200, 6000 and 4000 bytes. A length changed there has to be changed here too.
    static const std::map<std::size_t, std::string> kByBytes{{200, "se02"}, {6000, "option"}, {4000, "main"}};
    std::vector<std::string> heard;
    const auto& events = m_sink->Events();
    // m_seen keeps its place between calls, so an event is told once. A call whose result is
    // ignored discards everything heard so far.
    for (; m_seen < events.size(); ++m_seen) {
      const platform::SoundEvent& event = events[m_seen];
      if (event.kind == platform::SoundEvent::Kind::Fill) {
        const auto known = kByBytes.find(event.bytes);
        // Play and stop events are named by their buffer alone, so the name is noted when the
        // buffer is filled. A later fill of the same buffer replaces it, and an unknown length
        // becomes "?".
        m_filled[event.buffer] = known != kByBytes.end() ? known->second : "?";
      } else if (event.kind == platform::SoundEvent::Kind::Play) {
        heard.push_back("play " + m_filled[event.buffer] + (event.loop ? " loop" : ""));
      } else if (event.kind == platform::SoundEvent::Kind::Stop && m_filled[event.buffer] != "se02") {
        const std::string stop = "stop " + m_filled[event.buffer];
        // Only a repeat directly after the same stop is dropped; a play in between makes the next
        // stop count again.
        if (heard.empty() || heard.back() != stop) heard.push_back(stop);
      }
    }
    return heard;
  }

  static bool ShowsPressed(const CBitmapButton& button) {
    // A pressed button carries the down colour in its up picture, so one corner pixel tells the
    // state. The constant has no alpha; going through QColor makes it opaque, as pixel() returns
    // it.
    return button.UpPicture().pixel(0, 0) == QColor(QRgb(kDownColour)).rgb();
  }
  // The pressed button of every group, as the dialog remembers it and as
  // its pictures show it.
  static std::vector<int> PressedButtons(const COptionDlg& dialog) {
    std::vector<int> pressed;
    for (OptionGroup group : kGroups) pressed.push_back(dialog.Pressed(group));
    // All choices are checked, not only the remembered ones, so a button that still looks pressed
    // after its group moved on fails as well.
    for (const OptionChoice& choice : kOptionChoices) {
      const bool remembered = dialog.Pressed(choice.group) == choice.place.id;
      EXPECT_EQ(ShowsPressed(*dialog.Button(choice.place.id)), remembered) << choice.place.caption;
    }
    return pressed;
  }

  // The sink takes the base fixture's clock, which already exists because base classes are
  // constructed before members.
  std::shared_ptr<platform::FakeSoundSink> m_sink = std::make_shared<platform::FakeSoundSink>(m_clock);
  std::size_t m_seen = 0;
  std::map<int, std::string> m_filled;
};

TEST_F(OptionDlgTest, OpeningShowsEachGroupsSettingPressedAndStartsItsMusic) {
  struct Case {
    bool se, bgm, cageShow, bigFrame;
    int speed;
    std::vector<int> pressed;  // effects, music, cage dialog, size, speed
  };
  // The last row's speed of 5 belongs to none of the three speed buttons and is expected to show
  // as slow.
  const Case cases[] = {
      {true, true, false, true, 2, {kOptionSeOn, kOptionBgmOn, kOptionCageHidden, kOptionBig, kOptionNormal}},
      {false, false, true, false, 1, {kOptionSeOff, kOptionBgmOff, kOptionCageShown, kOptionSmall, kOptionSlow}},
      {true, false, true, true, 3, {kOptionSeOn, kOptionBgmOff, kOptionCageShown, kOptionBig, kOptionFast}},
      {false, true, false, false, 5, {kOptionSeOff, kOptionBgmOn, kOptionCageHidden, kOptionSmall, kOptionSlow}},
  };
  for (const Case& c : cases) {
    // The speed differs in each row, so it is enough to name the failing one.
    SCOPED_TRACE(c.speed);
    g_bSe = c.se;
    g_bBgm = c.bgm;
    g_bCageShow = c.cageShow;
    g_bBigFrame = c.bigFrame;
    g_nSpeed = c.speed;
    // Drops the events of the previous round, including those from the end of its dialog.
    NewSounds();
    // The globals must be set before this line: the constructor alone picks the pressed buttons
    // and starts the music, as the dialog is never shown here.
    COptionDlg dialog(nullptr);
    EXPECT_EQ(dialog.size(), QSize(314, 432));
    EXPECT_EQ(PressedButtons(dialog), c.pressed);
    EXPECT_EQ(dialog.Button(kOptionFast)->pos(), QPoint(35, 327));
    EXPECT_EQ(dialog.Button(kOptionClose)->pos(), QPoint(217, 386));
    // The dialog's music; with music off it only stops what played.
    const std::vector<std::string> music = NewSounds();
    // With the music off, this holds only if at least one event came and the last of them is not
    // the dialog's loop.
    EXPECT_EQ(music.empty() || music.back() == "play option loop", c.bgm) << music.size();
  }
}

TEST_F(OptionDlgTest, EveryPressActsAtOnceAndStaysWhenTheDialogCloses) {
  COptionDlg dialog(nullptr);
  dialog.show();
  dialog.Button(kOptionFast)->click();
  EXPECT_EQ(g_nSpeed, 3);
  // Checking the speed after each of two presses in the same group shows that a press acts at
  // once, not when the dialog closes.
  dialog.Button(kOptionSlow)->click();
  EXPECT_EQ(g_nSpeed, 1);
  dialog.Button(kOptionSeOff)->click();
  EXPECT_FALSE(g_bSe);
  dialog.Button(kOptionCageShown)->click();
  EXPECT_TRUE(g_bCageShow);
  EXPECT_EQ(PressedButtons(dialog),
            (std::vector<int>{kOptionSeOff, kOptionBgmOn, kOptionCageShown, kOptionBig, kOptionSlow}));
  // The group's pressed button pressed again keeps it pressed.
  dialog.Button(kOptionSlow)->click();
  EXPECT_EQ(dialog.Pressed(OptionGroup::Speed), kOptionSlow);
  EXPECT_TRUE(ShowsPressed(*dialog.Button(kOptionSlow)));
  EXPECT_EQ(g_nSpeed, 1);

  dialog.Button(kOptionClose)->click();
  EXPECT_FALSE(dialog.isVisible());
  // Closing has nothing left to apply or to take back; the checks below find the settings as the
  // presses left them.
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(g_nSpeed, 1);
  EXPECT_FALSE(g_bSe);
  EXPECT_TRUE(g_bCageShow);
}

TEST_F(OptionDlgTest, EnterEscapeAndTheCloseBoxEndTheDialogKeepingTheChanges) {
  const auto enter = [](COptionDlg& dialog) {
    QKeyEvent key(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    // sendEvent delivers the key straight to the dialog before it returns, so the test needs
    // neither keyboard focus nor an active window.
    QApplication::sendEvent(&dialog, &key);
  };
  const auto escape = [](COptionDlg& dialog) {
    QKeyEvent key(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&dialog, &key);
  };
  const auto closeBox = [](COptionDlg& dialog) { dialog.close(); };
  // Each lambda has a type of its own, so all three are wrapped in std::function to fit into one
  // list.
  for (const auto& end : {std::function<void(COptionDlg&)>(enter), std::function<void(COptionDlg&)>(escape),
                          std::function<void(COptionDlg&)>(closeBox)}) {
    // Back to normal speed in each round, so that the 3 checked at the end comes from this round's
    // press.
    g_nSpeed = 2;
    COptionDlg dialog(nullptr);
    dialog.show();
    dialog.Button(kOptionFast)->click();
    end(dialog);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(g_nSpeed, 3);
  }
}

TEST_F(OptionDlgTest, TheClickComesBeforeTheEffectsSwitch) {
  COptionDlg dialog(nullptr);
  NewSounds();
  // Switching the effects off is still heard, switching them on is not.
  dialog.Button(kOptionSeOff)->click();
  EXPECT_EQ(NewSounds(), std::vector<std::string>{"play se02"});
  dialog.Button(kOptionSeOff)->click();
  dialog.Button(kOptionFast)->click();
  EXPECT_TRUE(NewSounds().empty());
  // g_bSe is still false when this press's click is due, so it stays silent. The Normal button
  // below is the first one heard again.
  dialog.Button(kOptionSeOn)->click();
  EXPECT_TRUE(NewSounds().empty());
  EXPECT_TRUE(g_bSe);
  dialog.Button(kOptionNormal)->click();
  EXPECT_EQ(NewSounds(), std::vector<std::string>{"play se02"});
}

TEST_F(OptionDlgTest, TheMusicButtonsStopAndRestartTheDialogsMusic) {
  // With the effects off, no button click mixes into the lists, and the exact comparisons below
  // see only music.
  g_bSe = false;
  COptionDlg dialog(nullptr);
  // Only the last event is compared, because a channel may report a stop before it starts the new
  // sound.
  EXPECT_EQ(NewSounds().back(), "play option loop");
  dialog.Button(kOptionBgmOff)->click();
  EXPECT_FALSE(g_bBgm);
  EXPECT_EQ(NewSounds(), std::vector<std::string>{"stop option"});
  dialog.Button(kOptionBgmOff)->click();
  EXPECT_EQ(m_sink->Playing(), 0);
  // Discards whatever the second press of the off button logged, so the next check starts afresh.
  NewSounds();
  dialog.Button(kOptionBgmOn)->click();
  EXPECT_TRUE(g_bBgm);
  EXPECT_EQ(NewSounds().back(), "play option loop");
  // The current state pressed again starts the music over.
  dialog.Button(kOptionBgmOn)->click();
  EXPECT_EQ(NewSounds(), (std::vector<std::string>{"stop option", "play option loop"}));
}

TEST_F(OptionDlgTest, ThePanelOpensTheOptionsOnlyWhenNoHamsterWaitsAndPlaysTheGamesMusicAfter) {
  // One held folder is enough to make the panel refuse; the test empties the list later to let the
  // options open.
  struct WaitingRow : HamsterHolder {
    std::vector<std::string> HeldFolders() const override { return folders; }
    std::vector<std::string> folders{"x"};
  } waiting;
  theApp.m_pWaitingRow = &waiting;
  AddHamster(Room(0), 1, "a");
  CMenuPanelDlg panel(m_table, nullptr);
  ASSERT_TRUE(panel.Create());
  panel.SetCage(0);
  bool opened = false;
  // Modal windows other than the options are left alone, so opened becomes true only for the
  // dialog under test.
  const auto answer = [&opened](QWidget* modal) {
    auto* options = dynamic_cast<COptionDlg*>(modal);
    if (options == nullptr) return;
    opened = true;
    // The game stands still while the options are open.
    EXPECT_TRUE(g_bModalOpen);
    options->Button(kOptionFast)->click();
    options->Button(kOptionClose)->click();
  };
  WhenModal(answer);
  panel.Button(kButtonOption)->click();
  EXPECT_FALSE(opened);
  EXPECT_EQ(ShownTexts(), std::vector<std::string>{StringTableText(2208)});

  waiting.folders.clear();
  // The answer is armed before the click, because the click returns only after the dialog has
  // closed and the answer must run while it is open.
  WhenModal(answer);
  NewSounds();
  panel.Button(kButtonOption)->click();
  EXPECT_TRUE(opened);
  EXPECT_FALSE(g_bModalOpen);
  EXPECT_EQ(g_nSpeed, 3);
  // The dialog replaced the game's music with its own, so the panel has to start the main loop
  // again after it closes.
  EXPECT_EQ(NewSounds().back(), "play main loop");
  // The row is a local of this test, so the application must not keep its address beyond the end.
  theApp.m_pWaitingRow = nullptr;
}

// The options of the whole game started headless: the main window, the
// cage dialog and the settings file are the game's own.
class OptionGameTest : public StartedGameTest {
 protected:
  void SetUp() override {
    StartedGameTest::SetUp();
    platform::ModalScope::SetOpenFlag(&g_bModalOpen);
  }
  void TearDown() override {
    platform::ModalScope::SetOpenFlag(nullptr);
    StartedGameTest::TearDown();
  }

  // Two hamsters in cage 0, the game started and run for a few frames.
  void Start() {
    // The hamsters go to disk first, because InitInstance is what loads them into the cage.
    SaveHamster("a", 0, 1);
    SaveHamster("b", 0, 0);
    ASSERT_TRUE(theApp.InitInstance());
    for (int tick = 0; tick < 5; ++tick) theApp.OnIdle(0);
  }

  // The options from the panel's button, with `inside` run while they are
  // open.
  void WithOptions(const std::function<void(COptionDlg&)>& inside) {
    bool opened = false;
    WhenModal([&](QWidget* modal) {
      auto* options = dynamic_cast<COptionDlg*>(modal);
      if (options == nullptr) return;
      opened = true;
      inside(*options);
      options->Button(kOptionClose)->click();
    });
    theApp.m_pMenuPanel->Button(kButtonOption)->click();
    // The expectations in `inside` run only if the dialog appears; without this check a dialog
    // that never opened would pass unnoticed.
    EXPECT_TRUE(opened);
  }

  static std::vector<std::uint16_t> Pixels(const platform::Picture16& picture) {
    // Rows are copied by pitch rather than by width, so a comparison also covers any padding at
    // their ends. Being a copy, the result keeps its state when the room draws again.
    return {picture.Pixels(), picture.Pixels() + picture.Pitch() * picture.Height()};
  }
};

TEST_F(OptionGameTest, TheSmallWindowShowsTheCageAtOnceWithoutAStepOrTheClock) {
  Start();
  CMainFrame* frame = theApp.m_pMainFrame;
  CRoom* room = theApp.GetRoom(0);
  ASSERT_TRUE(frame->IsBigLayout());
  // Two days on: a tick now would run the day events and save.
  m_clock.SetNow(m_clock.Now() + 2 * 24 * 3600);
  // Three witnesses are taken after the clock has moved and before the options open: the file
  // shows a save, the stress a day event and the frame number an animation step.
  const std::string settings = ReadBytes("rooms/Carivo.ini");
  const int stress = theApp.GetRoomHamster(0, 0)->GetRecord().GetStress();
  const int frame0 = theApp.GetRoomHamster(0, 0)->m_nFrame;

  WithOptions([&](COptionDlg& options) {
    const std::vector<std::uint16_t> picture = Pixels(room->GetPicture());
    options.Button(kOptionSmall)->click();
    EXPECT_FALSE(frame->IsBigLayout());
    EXPECT_FALSE(g_bBigFrame);
    EXPECT_EQ(frame->size(), QSize(CMainFrame::kSmallWidth, CMainFrame::kSmallHeight));
    // The half-size copy of the picture as it was, not one stepped further.
    EXPECT_EQ(Pixels(room->GetPicture()), picture);
    platform::Picture16 half;
    MakeHalfSizeCopy(room->GetPicture(), half);
    EXPECT_EQ(Pixels(room->GetHalfPicture()), Pixels(half));
    // And the window paints it (above the toggles).
    const QRect above(0, 0, CMainFrame::kSmallWidth, 200);
    // QImage treats images of different formats as unequal, so both sides are converted to RGB32
    // before the comparison.
    EXPECT_EQ(frame->grab(above).toImage().convertToFormat(QImage::Format_RGB32),
              frame->ShownPicture().copy(above).convertToFormat(QImage::Format_RGB32));
    // Back to big: the full picture, still unstepped.
    options.Button(kOptionBig)->click();
    EXPECT_TRUE(frame->IsBigLayout());
    EXPECT_EQ(frame->size(), QSize(CMainFrame::kBigWidth, CMainFrame::kBigHeight));
    // Comparing addresses shows that the window's image lies directly over the room's pixels
    // instead of holding a copy. constBits is needed here, since bits() could detach the image and
    // return a new buffer.
    EXPECT_EQ(frame->ShownPicture().constBits(), reinterpret_cast<const uchar*>(room->GetPicture().Pixels()));
    // Leaves the small window chosen, which the "0" in the settings file at the end of the test
    // depends on.
    options.Button(kOptionSmall)->click();
  });
  EXPECT_EQ(theApp.GetRoomHamster(0, 0)->m_nFrame, frame0);
  EXPECT_EQ(theApp.GetRoomHamster(0, 0)->GetRecord().GetStress(), stress);
  EXPECT_EQ(ReadBytes("rooms/Carivo.ini"), settings) << "no clock ran inside the dialog";
  // Out of the dialog the game goes on: the clock's save and day come now.
  theApp.OnIdle(0);
  // The first idle call after the dialog sees the clock two days on and saves, so the file differs
  // from the copy taken before.
  EXPECT_NE(ReadBytes("rooms/Carivo.ini"), settings);
  EXPECT_EQ(Setting("frame_small_big"), "0");
}

TEST_F(OptionGameTest, EveryChoiceReachesTheSettingsFileAtExit) {
  Start();
  // The cage dialog has to start hidden, or its being visible after the press would prove nothing.
  ASSERT_FALSE(theApp.m_pCageDlg->isVisible());
  WithOptions([&](COptionDlg& options) {
    options.Button(kOptionCageShown)->click();
    EXPECT_TRUE(theApp.m_pCageDlg->isVisible());
    options.Button(kOptionSeOff)->click();
    options.Button(kOptionBgmOff)->click();
    options.Button(kOptionFast)->click();
    options.Button(kOptionSmall)->click();
  });
  // The file is read only after ExitInstance, so the checks cover what the exit leaves behind.
  theApp.ExitInstance();
  EXPECT_EQ(Setting("cageShow"), "1");
  EXPECT_EQ(Setting("se"), "0");
  EXPECT_EQ(Setting("bgm"), "0");
  EXPECT_EQ(Setting("speed"), "3");
  EXPECT_EQ(Setting("frame_small_big"), "0");

  // The next start takes them, and the dialog shows them; hiding the cage
  // dialog hides it.
  ASSERT_TRUE(theApp.InitInstance());
  EXPECT_FALSE(theApp.m_pMainFrame->IsBigLayout());
  EXPECT_TRUE(theApp.m_pCageDlg->isVisible());
  WithOptions([&](COptionDlg& options) {
    EXPECT_EQ(options.Pressed(OptionGroup::WindowSize), kOptionSmall);
    EXPECT_EQ(options.Pressed(OptionGroup::Speed), kOptionFast);
    options.Button(kOptionCageHidden)->click();
    // This is checked while the options are still open, so the hiding comes from the press and not
    // from closing the dialog.
    EXPECT_FALSE(theApp.m_pCageDlg->isVisible());
    options.Button(kOptionSeOn)->click();
    options.Button(kOptionBgmOn)->click();
  });
  theApp.ExitInstance();
  EXPECT_EQ(Setting("cageShow"), "0");
  EXPECT_EQ(Setting("se"), "1");
  EXPECT_EQ(Setting("bgm"), "1");
}

TEST_F(OptionGameTest, ASmallScreenKeepsTheSmallWindowThoughBigShowsPressed) {
  platform::FixedScreen small(640, 480, 24);
  // The screen is replaced before Start, because the game settles g_bSmallScreen and its layout
  // while starting.
  platform::SetProgramScreen(&small);
  Start();
  ASSERT_TRUE(g_bSmallScreen);
  CMainFrame* frame = theApp.m_pMainFrame;
  ASSERT_FALSE(frame->IsBigLayout());
  WithOptions([&](COptionDlg& options) {
    EXPECT_EQ(options.Pressed(OptionGroup::WindowSize), kOptionSmall);
    options.Button(kOptionBig)->click();
    // The button follows the press although the window does not: the dialog shows big as pressed
    // while the frame keeps its small layout.
    EXPECT_EQ(options.Pressed(OptionGroup::WindowSize), kOptionBig);
    EXPECT_FALSE(frame->IsBigLayout());
  });
  // Opened again, the dialog shows small as pressed, so the press on big did not outlast the
  // visit.
  WithOptions([&](COptionDlg& options) { EXPECT_EQ(options.Pressed(OptionGroup::WindowSize), kOptionSmall); });
}

}  // namespace
