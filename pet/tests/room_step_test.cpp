/*
 * Steps a room tick by tick and judges it mostly by its picture: hamster, plate and tray have
 * colours of their own, so counting or sampling pixels tells what was drawn and what lies on top.
 * A test places its objects, creates the room, poses the hamster and then steps. Draw order
 * between levels is checked at pixels that a hamster and a plate both cover. Other tests follow
 * frame counters, model changes and failed or released scenes, and the last compares partial
 * redrawing with a full redraw.
 */
#include <gtest/gtest.h>

#include "engine/motion.h"
#include "engine/texture.h"
#include "room_fixture.h"

namespace {

class RoomStepTest : public RoomTest {
 protected:
  // A shown cage with one hamster posed at `pos` running `action`.
  CHamsterFigure* ShowWithHamster(CRoom& room, GridPos pos, const std::string& action, int facing = 1) {
    // Create comes between adding and posing: it loads the models of what is already placed and
    // gives the hamster the brain that holds its action. Objects other than the hamster therefore
    // have to be placed before this call.
    CHamsterFigure* hamster = AddHamster(room);
    EXPECT_TRUE(room.Create());
    Pose(*hamster, pos, facing, action);
    return hamster;
  }

  // The pixels a hamster at (2, 0, 0) and a floor plate at (1, 1, 1) both
  // cover; the hamster's card is nearer the camera there.
  std::vector<std::pair<int, int>> OverlapOfHamsterAndPlate() {
    // Each figure is drawn alone in a cage of its own, as in a shared one the upper figure would
    // hide the other. The scan runs from the top row down, so front() lies in the highest shared
    // row.
    std::vector<std::pair<int, int>> overlap;
    CRoom hamsterOnly(0);
    ShowWithHamster(hamsterOnly, {2, 0, 0}, "stand-1");
    hamsterOnly.Step();
    CRoom plateOnly(0);
    Place(plateOnly, kFloorType, 1, 1, 1);
    EXPECT_TRUE(plateOnly.Create());
    plateOnly.Step();
    for (int y = 0; y < kRoomHeight; ++y) {
      for (int x = 0; x < kRoomWidth; ++x) {
        if (hamsterOnly.GetPicture().At(x, y) == kHamsterColour.As555() &&
            plateOnly.GetPicture().At(x, y) == kFloorColour.As555()) {
          overlap.emplace_back(x, y);
        }
      }
    }
    return overlap;
  }
};

TEST_F(RoomStepTest, AnUpperFloorPlateIsPaintedOverANearerHamsterBelow) {
  const auto overlap = OverlapOfHamsterAndPlate();
  ASSERT_FALSE(overlap.empty());
  CRoom room(0);
  Place(room, kFloorType, 1, 1, 1);
  ShowWithHamster(room, {2, 0, 0}, "stand-1");
  room.Step();
  for (const auto& [x, y] : overlap) ASSERT_EQ(room.GetPicture().At(x, y), kFloorColour.As555()) << x << "," << y;
  // The hamster must still show elsewhere, or a picture without any hamster would pass the loop
  // above.
  EXPECT_GT(CountPixels(room.GetPicture(), kHamsterColour.As555()), 0);
}

TEST_F(RoomStepTest, AHamsterGoingDownIsDrawnWithTheLevelItLeavesForThirtyFrames) {
  const auto overlap = OverlapOfHamsterAndPlate();
  ASSERT_FALSE(overlap.empty());
  const auto [px, py] = overlap.front();
  WriteMotion("h-d1", 78);
  CRoom room(0);
  Place(room, kFloorType, 1, 1, 1);
  // The brain already holds the lower cell once the descent is chosen.
  CHamsterFigure* hamster = ShowWithHamster(room, {2, 0, 0}, "h-d1");
  // A set flag would make the first step restart the action. Cleared, the frames run on from the
  // pose by 2 per step, so the steps draw 0, 2, 4 and so on.
  room.m_bRedraw = false;
  g_nSpeed = 2;
  for (int frame = 0; frame < 40; frame += 2) {
    ASSERT_EQ(hamster->m_nFrame, frame);
    room.Step();
    // Frame 28 is the last one drawn over the plate. From frame 30 the hamster counts with the
    // lower level, and the plate above covers it.
    const std::uint16_t expected = frame < 30 ? kHamsterColour.As555() : kFloorColour.As555();
    ASSERT_EQ(room.GetPicture().At(px, py), expected) << "frame " << frame;
  }
  EXPECT_EQ(hamster->m_nFrame, 40);
}

// Up at the shelf's edge, a climber is drawn over the shelf's plate, from its
// last thirty frames to the end of the climb, which puts it on that level.
TEST_F(RoomStepTest, AClimberIsDrawnWithTheLevelItReachesForItsLastThirtyFrames) {
  const auto overlap = OverlapOfHamsterAndPlate();
  ASSERT_FALSE(overlap.empty());
  const auto [px, py] = overlap.front();
  WriteMotion("h-u1", 78);
  AddEntry("h-u1", {{"stand-1"}});
  CRoom room(0);
  Place(room, kFloorType, 1, 1, 1);
  CHamsterFigure* hamster = ShowWithHamster(room, {2, 0, 0}, "h-u1");
  room.m_bRedraw = false;
  g_nSpeed = 2;
  for (int frame = 0; frame < 78; frame += 2) {
    ASSERT_EQ(hamster->m_nFrame, frame);
    room.Step();
    // 78 frames less the last 30 gives 48: at frame 46 the plate still covers the hamster, at
    // frame 48 the hamster covers the plate.
    const std::uint16_t expected = frame < 48 ? kFloorColour.As555() : kHamsterColour.As555();
    ASSERT_EQ(room.GetPicture().At(px, py), expected) << "frame " << frame;
  }
  // The loop ended with frame 76 drawn and the counter at 78. This step finishes the climb: the
  // brain moves from level 0 to level 1 and takes up stand-1, the action entered as its follower.
  room.Step();
  EXPECT_EQ(hamster->GetBrain()->m_pos, (GridPos{2, 0, 1}));
  EXPECT_EQ(hamster->GetBrain()->m_szAction, "stand-1");
  EXPECT_EQ(room.GetPicture().At(px, py), kHamsterColour.As555()) << "the tick the climb ends";
}

TEST_F(RoomStepTest, UncoveredPixelsShowTheBackgroundWhiteIsTheKeyAndBlackIsKept) {
  CRoom room(0);
  CHamsterFigure* hamster = ShowWithHamster(room, {1, 1, 0}, "stand-1");
  room.Step();
  const int hamsterPixels = CountPixels(room.GetPicture(), kHamsterColour.As555());
  ASSERT_GT(hamsterPixels, 100);
  EXPECT_EQ(CountPixels(room.GetPicture(), kRoomKeyColour), 0);
  EXPECT_EQ(CountPixels(room.GetPicture(), kBackgroundColour.As555()), kRoomWidth * kRoomHeight - hamsterPixels);

  // A black coat in the same pose must cover as many pixels as before; if 0 were taken for
  // see-through, the count would drop.
  WriteTexture("3d/hamster/a1.qd", {0, 0, 0});
  ASSERT_TRUE(hamster->LoadModel(&room, ".\\3d\\hamster\\hamster.bac", ".\\3d\\hamster\\a1.qd"));
  Pose(*hamster, {1, 1, 0}, 1, "stand-1");
  room.Step();
  EXPECT_EQ(CountPixels(room.GetPicture(), 0x0000), hamsterPixels);

  // 255, 250 and 248 all come to 31 in 5 bits, which is the key colour, so the background must
  // show where the coat would be.
  WriteTexture("3d/hamster/a1.qd", {255, 250, 248});
  ASSERT_TRUE(hamster->LoadModel(&room, ".\\3d\\hamster\\hamster.bac", ".\\3d\\hamster\\a1.qd"));
  Pose(*hamster, {1, 1, 0}, 1, "stand-1");
  room.Step();
  EXPECT_EQ(CountPixels(room.GetPicture(), kBackgroundColour.As555()), kRoomWidth * kRoomHeight);
}

TEST_F(RoomStepTest, TheSmallWindowGetsEverySecondPixelOfTheComposedPicture) {
  g_bBigFrame = false;
  CRoom room(0);
  ShowWithHamster(room, {1, 1, 0}, "stand-1");
  room.Step();
  const platform::Picture16& half = room.GetHalfPicture();
  ASSERT_EQ(half.Width(), kRoomHalfWidth);
  ASSERT_EQ(half.Height(), kRoomHalfHeight);
  int hamsterPixels = 0;
  for (int y = 0; y < kRoomHalfHeight; ++y) {
    for (int x = 0; x < kRoomHalfWidth; ++x) {
      ASSERT_EQ(half.At(x, y), room.GetPicture().At(2 * x, 2 * y));
      hamsterPixels += half.At(x, y) == kHamsterColour.As555();
    }
  }
  EXPECT_GT(hamsterPixels, 0);
}

TEST_F(RoomStepTest, ACageWhoseSceneFailedIsNotStepped) {
  std::filesystem::remove(Path("2d/b.qd"));
  CRoom room(0);
  CHamsterFigure* hamster = AddHamster(room);
  EXPECT_FALSE(room.Create());
  EXPECT_FALSE(room.HasScene());
  // Without a scene the step must change nothing: no picture is made, the hamster stays at frame 0
  // and the redraw flag stays set.
  room.Step();
  EXPECT_FALSE(room.GetPicture().IsCreated());
  EXPECT_EQ(hamster->m_nFrame, 0);
  EXPECT_TRUE(room.m_bRedraw);
}

TEST_F(RoomStepTest, BackgroundByCageIndexAndAnUnreadableObjectIsLeftOut) {
  WriteBackground("desk", {200, 200, 0});
  CRoom room(3);
  CRoomObject* tray = Place(room, kTrayType, 0, 0, 0, 1, 5);
  // The file exists but holds no model. The room is still created and the tray merely has none,
  // whereas a missing file, as in the next test, fails Create.
  WriteBytes("3d/object/tray/tray.bac", "not a model");
  ASSERT_TRUE(room.Create());
  EXPECT_EQ(tray->GetModel(), nullptr);
  room.Step();
  EXPECT_EQ(CountPixels(room.GetPicture(), Rgb24{200, 200, 0}.As555()), kRoomWidth * kRoomHeight);
}

TEST_F(RoomStepTest, AnObjectWithoutItsFilesFailsTheScene) {
  CRoom room(0);
  Place(room, kTrayType, 0, 0, 0, 1, 5);
  std::filesystem::remove(Path("3d/object/tray/tray1.qd"));
  EXPECT_FALSE(room.Create());
  EXPECT_FALSE(room.HasScene());
}

TEST_F(RoomStepTest, AnEmptyTrayTakesItsEmptyModelOnce) {
  CRoom room(0);
  CRoomObject* tray = Place(room, kTrayType, 1, 1, 0, 1, 1);
  ASSERT_TRUE(room.Create());
  room.Step();
  EXPECT_GT(CountPixels(room.GetPicture(), kTrayColour.As555()), 0);
  // The tray was placed with 1 food, so this brings it to 0, and the following step has to show
  // the empty model in place of the full one.
  tray->DecrementFood();
  room.Step();
  EXPECT_TRUE(tray->m_bEmptyModel);
  EXPECT_EQ(CountPixels(room.GetPicture(), kTrayColour.As555()), 0);
  EXPECT_GT(CountPixels(room.GetPicture(), kEmptyTrayColour.As555()), 0);
}

TEST_F(RoomStepTest, APlayThingFollowsTheSpinningHamsterAtOneFramePerTick) {
  WriteMotion("p-spin1", 78);
  CRoom room(0);
  CRoomObject* wheel = Place(room, kPlayType, 1, 1, 0, 2);
  CHamsterFigure* hamster = ShowWithHamster(room, {1, 1, 0}, "p-spin1");
  room.m_bRedraw = false;
  g_nSpeed = 2;
  // The hamster's frame before each step: 0, 2, 4, ...; the wheel restarts
  // while it is at most 3, then counts one per tick.
  std::vector<int> wheelFrames;
  for (int tick = 0; tick < 5; ++tick) {
    room.Step();
    wheelFrames.push_back(wheel->m_nFrame);
  }
  // Before the five steps the hamster is at frames 0, 2, 4, 6 and 8. At 0 and 2 the wheel restarts
  // and counts to 1; from 4 on it adds one per tick, giving 2, 3 and 4, although g_nSpeed is 2.
  EXPECT_EQ(wheelFrames, (std::vector<int>{1, 1, 2, 3, 4}));
  ASSERT_NE(wheel->GetMotion(), nullptr);
  EXPECT_EQ(wheel->GetMotion()->GetFrameCount(), 78);
  EXPECT_EQ(hamster->m_nFrame, 10);
}

TEST_F(RoomStepTest, FirstStepRestartsTheHamstersActionsAndClearsTheRedrawFlag) {
  WriteMotion("walk1", 78);
  CRoom room(0);
  CHamsterFigure* hamster = AddHamster(room);
  ASSERT_TRUE(room.Create());
  hamster->GetBrain()->m_szAction = "walk1";
  // A leftover frame that the first step has to drop: the action restarts at 0 and moves on by one
  // tick, so the counter ends at g_nSpeed and not at 17 plus that.
  hamster->m_nFrame = 17;
  room.Step();
  EXPECT_FALSE(room.m_bRedraw);
  EXPECT_EQ(hamster->GetMotion()->GetFrameCount(), 78);
  EXPECT_EQ(hamster->m_nFrame, g_nSpeed);

  CRoom empty(0);
  ASSERT_TRUE(empty.Create());
  empty.Step();
  EXPECT_TRUE(empty.m_bRedraw);
}

TEST_F(RoomStepTest, AnUnseenRoomDecidesAsAShownOneAndDrawsNothing) {
  WriteMotion("walk1", 78);
  WriteMotion("walk3", 50);
  AddEntry("stand-3", {{"walk1", 1, 0}, {"walk3", 1, 0}, {"stand-3"}});
  AddEntry("walk1", {{"walk3", 1, 0}, {"stand-3"}});
  AddEntry("walk3", {{"walk1", 1, 0}, {"stand-3"}});
  struct Run {
    std::vector<std::string> actions;
    int picturePixels = 0;
  };
  const auto run = [&](bool drawing) {
    // Both runs start from the same seed, so they agree only while the unseen room uses the random
    // numbers in the same order. One decision skipped or added when not drawing would shift the
    // choices after it.
    platform::SeedRand(7);
    CRoom room(0);
    ShowWithHamster(room, {1, 1, 0}, "stand-3");
    room.SetDrawing(drawing);
    Run result;
    for (int tick = 0; tick < 600; ++tick) {
      room.Step();
      const CHamsterBrain& brain = *room.GetHamster(1)->GetBrain();
      result.actions.push_back(brain.m_szAction + " " + std::to_string(brain.m_pos.y));
    }
    result.picturePixels = CountPixels(room.GetPicture(), kHamsterColour.As555());
    return result;
  };
  const Run shown = run(true);
  const Run unseen = run(false);
  EXPECT_EQ(unseen.actions, shown.actions);
  EXPECT_GT(shown.picturePixels, 0);
  EXPECT_EQ(unseen.picturePixels, 0);
}

TEST_F(RoomStepTest, TheHiddenDisplayBlackensTheCoatInBands) {
  WriteBytes("3d/hamster/a1.qd", SolidBmp(41, 40, kHamsterColour));
  CRoom room(0);
  CHamsterFigure* hamster = ShowWithHamster(room, {1, 1, 0}, "stand-1");
  g_bHiddenDisplay = true;
  room.Step();
  const std::uint16_t* texels = hamster->GetTexture()->Texels16();
  // 1640 texels: bands of 390 from 0 and from 800; none from 1600, whose
  // band would run past the end.
  for (int i : {0, 389, 800, 1189}) EXPECT_EQ(texels[i], 0) << i;
  for (int i : {390, 799, 1190, 1600, 1639}) EXPECT_EQ(texels[i], kHamsterColour.As555()) << i;
  // The flag is global, so it is put back for later tests. The checks above use EXPECT, which
  // carries on after a failure, so they cannot skip this line.
  g_bHiddenDisplay = false;
}

TEST_F(RoomStepTest, ResetReleasesTheSceneAndKeepsThePlacedObjects) {
  CRoom room(0);
  CHamsterFigure* hamster = AddHamster(room);
  CRoomObject* tray = Place(room, kTrayType, 0, 0, 0, 1, 4);
  ASSERT_TRUE(room.Create());
  ASSERT_NE(tray->GetModel(), nullptr);
  // Reset undoes what Create built, the models and the brain, but not what Place set: the tray
  // stays in the grid with its 4 food, so Create can run again on the same room.
  room.Reset();
  EXPECT_FALSE(room.HasScene());
  EXPECT_EQ(hamster->GetBrain(), nullptr);
  EXPECT_EQ(hamster->GetModel(), nullptr);
  EXPECT_EQ(tray->GetModel(), nullptr);
  EXPECT_EQ(room.GetGrid().GetObjectAt(0, 0, 0), tray);
  EXPECT_EQ(tray->m_nFood, 4);
  ASSERT_TRUE(room.Create());
  EXPECT_NE(hamster->GetBrain(), nullptr);
}

}  // namespace

// The room clears and composes only where figures were and are; the picture
// must still be what a whole redraw gives: every drawn polygon again onto a
// key-coloured picture, composed with the background everywhere.
TEST_F(RoomStepTest, APictureRedrawnWhereFiguresWereAndAreIsTheWholeRedraw) {
  CRoom room(0);
  Place(room, kFloorType, 1, 1, 1);
  CHamsterFigure* hamster = ShowWithHamster(room, {2, 0, 0}, "stand-1");
  platform::Picture16 whole;
  ASSERT_TRUE(whole.Create(kRoomWidth, kRoomHeight));
  CRasterizer redraw;
  redraw.SetMode(CRasterizer::kMode16);
  redraw.SetClip(0, kRoomHeight, 0, kRoomWidth);
  redraw.SetTarget(whole.Pixels(), kRoomWidth);
  redraw.SetKeyTexel(kRoomKeyColour);
  // Each polygon the room reports is drawn a second time into whole, with the same texture and in
  // the same order, but without the room's clearing by area.
  room.SetDrawObserver([&redraw](const DrawnRecord& record) {
    redraw.SetTexture(record.texels, record.pitch, record.height);
    redraw.DrawKeyed(record.count, record.xy, record.uv);
  });
  // The places move away from (0, 2) and come back to it, so a step that did not clear where the
  // hamster stood before would leave old pixels.
  for (const GridPos pos : {GridPos{2, 0, 0}, GridPos{0, 2, 0}, GridPos{1, 1, 0}, GridPos{0, 2, 0}}) {
    Pose(*hamster, pos, 1, "stand-1");
    // The fill must come before Step, as the observer draws during it, and composing after, once
    // the polygons are in.
    whole.Fill(kRoomKeyColour);
    room.Step();
    ComposeWithBackground(whole, room.GetBackground(), WholePicture(whole));
    ASSERT_GT(CountPixels(room.GetPicture(), kHamsterColour.As555()), 0);
    for (int y = 0; y < kRoomHeight; ++y) {
      for (int x = 0; x < kRoomWidth; ++x) {
        ASSERT_EQ(room.GetPicture().At(x, y), whole.At(x, y)) << x << "," << y << " at " << pos.x << "," << pos.y;
      }
    }
  }
}
