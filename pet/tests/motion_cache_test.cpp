#include "pet/motion_cache.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/motion.h"
#include "engine/tests/engine_file_bytes.h"
#include "game_folder_fixture.h"
#include "pet/hamster_figure.h"

namespace {

class MotionCacheTest : public GameFolderTest {
 protected:
  static std::string Motion(std::uint16_t frames) {
    const std::vector<std::uint8_t> bytes = MotionBytes(frames, {RestTrack("bone")});
    return std::string(bytes.begin(), bytes.end());
  }
};

// Read once: the file may go afterwards, the motion and its length stay, and
// the same motion comes back for the action's name and for its path.
TEST_F(MotionCacheTest, EachFileIsReadOnce) {
  WriteBytes("3d/action/walk-1.TRA", Motion(12));
  const CMotion* walk = GameMotions().FindAction("walk-1");
  ASSERT_NE(walk, nullptr);
  EXPECT_EQ(walk->GetFrameCount(), 12);
  EXPECT_EQ(walk->GetTrackCount(), 1);
  std::filesystem::remove(Path("3d/action/walk-1.TRA"));
  EXPECT_EQ(GameMotions().FindAction("walk-1"), walk);
  EXPECT_EQ(GameMotions().Find(".\\3d\\action\\walk-1.TRA"), walk);
  EXPECT_EQ(CHamsterFigure::GetActionLength("walk-1"), 12);

  GameMotions().Clear();
  EXPECT_EQ(GameMotions().FindAction("walk-1"), nullptr);
  EXPECT_EQ(CHamsterFigure::GetActionLength("walk-1"), 0);
}

// A file that cannot be read is not looked for again until the cache is
// cleared; a damaged one counts as unreadable.
TEST_F(MotionCacheTest, UnreadableFilesAreRememberedToo) {
  EXPECT_EQ(GameMotions().FindAction("late"), nullptr);
  std::filesystem::create_directories(Path("3d/action"));
  std::ofstream(Path("3d/action/late.TRA"), std::ios::binary) << Motion(5);
  EXPECT_EQ(GameMotions().FindAction("late"), nullptr);
  GameMotions().Clear();
  ASSERT_NE(GameMotions().FindAction("late"), nullptr);
  EXPECT_EQ(GameMotions().FindAction("late")->GetFrameCount(), 5);

  WriteBytes("3d/action/cut.TRA", Motion(5).substr(0, 9));
  EXPECT_EQ(GameMotions().FindAction("cut"), nullptr);
}

// Another game folder is another set of files.
TEST_F(MotionCacheTest, AnotherProgramFolderStartsAfresh) {
  WriteBytes("3d/action/walk-1.TRA", Motion(12));
  ASSERT_NE(GameMotions().FindAction("walk-1"), nullptr);
  const std::filesystem::path other = Path("other");
  std::filesystem::create_directories(other / "3d" / "action");
  const std::vector<std::uint8_t> bytes = MotionBytes(30, {RestTrack("bone")});
  std::ofstream(other / "3d" / "action" / "walk-1.TRA", std::ios::binary)
      << std::string(bytes.begin(), bytes.end());
  platform::GamePath::SetProgramFolder(other);
  ASSERT_NE(GameMotions().FindAction("walk-1"), nullptr);
  EXPECT_EQ(GameMotions().FindAction("walk-1")->GetFrameCount(), 30);
  platform::GamePath::SetProgramFolder(m_folder);
  EXPECT_EQ(GameMotions().FindAction("walk-1")->GetFrameCount(), 12);
}

}  // namespace
