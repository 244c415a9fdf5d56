// The shown cage draws each tick only where its figures were drawn otherwise
// than in the tick before, and puts a figure standing still into its render
// list as it was, unprojected; the pictures must be the ones a whole redraw
// of every tick, every figure projected afresh, gives, with the game folder's
// own cages, hamsters and motions.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "pet/room.h"
#include "pet/room_globals.h"
#include "pet/room_object.h"
#include "pet/room_sample.h"
#include "pet/sound_shortcuts.h"
#include "platform/core/game_path.h"
#include "platform/core/messages.h"
#include "platform/core/random.h"

namespace {

std::uint64_t PictureDigest(const platform::Picture16& picture) {
  std::uint64_t digest = 0xcbf29ce484222325ull;
  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 0; x < picture.Width(); ++x) digest = (digest ^ picture.At(x, y)) * 0x100000001b3ull;
  }
  return digest;
}

// An object of the cage faces another way, nothing else changing.
void TurnInPlace(CRoom& room, int x, int y, int z, int facing) {
  CFigure* object = room.GetGrid().GetObjectAt(x, y, z);
  ASSERT_NE(object, nullptr);
  object->SetAngle(FacingAngle(facing));
  object->PlaceAtCell(x, y, z);
}

// What happens to the cage at a tick, besides its own life.
struct CageEvent {
  int tick;
  const char* what;
  std::function<void(CRoom&)> apply;
};

class CageRedrawTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::GamePath::SetProgramFolder(COZUMO_GAME_DIR);
    platform::SetProgramMessages(&m_messages);
    g_bSe = false;
    g_bBgm = false;
    g_bBigFrame = true;
    g_bHiddenDisplay = false;
    ASSERT_TRUE(LoadCageWorldTables());
  }
  void TearDown() override {
    platform::SetProgramMessages(nullptr);
    g_bBigFrame = true;
    g_bHiddenDisplay = false;
    g_nSpeed = 2;
  }

  // The digests of the picture shown after each tick (the half-size copy in
  // the small window), the cage living from the same seed each time.
  static std::vector<std::uint64_t> Run(int cage, bool upperShelves, int ticks, bool whole,
                                        const std::vector<CageEvent>& events) {
    platform::SeedRand(7);
    g_bBigFrame = true;
    g_bHiddenDisplay = false;
    SampleCage cages(cage + 1);
    CRoom& room = cages.Room(cage);
    if (upperShelves) AddUpperShelves(room);
    room.SetWholeRedraw(whole);
    EXPECT_TRUE(room.Create());
    std::vector<std::uint64_t> digests;
    for (int tick = 0; tick < ticks; ++tick) {
      for (const CageEvent& event : events) {
        if (event.tick == tick) event.apply(room);
      }
      room.Step();
      digests.push_back(PictureDigest(g_bBigFrame ? room.GetPicture() : room.GetHalfPicture()));
    }
    return digests;
  }

  static void ExpectSamePictures(int cage, bool upperShelves, int ticks, const std::vector<CageEvent>& events) {
    const std::vector<std::uint64_t> whole = Run(cage, upperShelves, ticks, true, events);
    const std::vector<std::uint64_t> changed = Run(cage, upperShelves, ticks, false, events);
    ASSERT_EQ(whole.size(), changed.size());
    for (std::size_t tick = 0; tick < whole.size(); ++tick) {
      std::string after = "nothing else";
      for (const CageEvent& event : events) {
        if (event.tick <= static_cast<int>(tick)) after = event.what;
      }
      ASSERT_EQ(changed[tick], whole[tick]) << "cage " << cage << ", tick " << tick << ", after " << after;
    }
  }

  platform::RecordingMessages m_messages;
};

// A long life of the first cage, up to the top shelf and back, with what the
// player and the game do to a shown cage meanwhile.
TEST_F(CageRedrawTest, ALivingCageIsDrawnAsAWholeRedrawDrawsIt) {
  g_nSpeed = 3;
  const std::vector<CageEvent> events = {
      {150, "the trays emptied", [](CRoom& room) { room.EmptyTrays(10); }},
      {260, "the small window", [](CRoom&) { g_bBigFrame = false; }},
      {330, "the big window again", [](CRoom&) { g_bBigFrame = true; }},
      {400, "the bottle taken out", [](CRoom& room) { room.GetGrid().RemoveObjectAt(0, 2, 0); }},
      {420, "the house turned where it stands", [](CRoom& room) { TurnInPlace(room, 2, 2, 0, 3); }},
      {440, "the house turned back", [](CRoom& room) { TurnInPlace(room, 2, 2, 0, 1); }},
      {470, "the hidden display", [](CRoom&) { g_bHiddenDisplay = true; }},
  };
  ExpectSamePictures(0, true, 600, events);
  EXPECT_TRUE(m_messages.Log().empty());
}

// Every saved cage's picture, each on its own background.
TEST_F(CageRedrawTest, EverySavedCageIsDrawnAsAWholeRedrawDrawsIt) {
  for (int cage = 1; cage < kRoomCount; ++cage) ExpectSamePictures(cage, false, 60, {});
  EXPECT_TRUE(m_messages.Log().empty());
}

}  // namespace
