/*
 * Checks the bookkeeping that tells which parts of the picture must be drawn again. The figures of
 * one tick are added, then the changed areas are taken by comparing them with those of the tick
 * before, so the tests work by feeding ticks in sequence. The second half checks the merging of
 * such areas into larger ones that no longer touch.
 */
#include "pet/drawn_figures.h"

#include <gtest/gtest.h>

#include <vector>

#include "pet/figure.h"

namespace {

class DrawnFiguresTest : public ::testing::Test {
 protected:
  // One tick drawn, the areas it changed.
  std::vector<PictureArea> Tick(const std::vector<DrawnFigure>& figures) {
    for (const DrawnFigure& figure : figures) m_figures.Add(figure);
    std::vector<PictureArea> areas;
    // Taking the areas also ends the tick: the figures added so far become what the next call is
    // compared with.
    m_figures.TakeChangedAreas(areas);
    return areas;
  }

  CFigure m_house, m_tray, m_hamster;
  CDrawnFigures m_figures;
};

const PictureArea kHere{10, 10, 20, 20};
const PictureArea kThere{100, 100, 120, 130};

TEST_F(DrawnFiguresTest, AFigureDrawnAsBeforeChangesNothingAndOneDrawnOtherwiseItsOldAndNewPlaces) {
  EXPECT_EQ(Tick({{&m_house, 1, kHere, 5}, {&m_tray, 1, kThere, 6}}), (std::vector<PictureArea>{kHere, kThere}))
      << "the first tick draws every figure";
  EXPECT_TRUE(Tick({{&m_house, 1, kHere, 5}, {&m_tray, 1, kThere, 6}}).empty());
  struct Case {
    const char* what;
    DrawnFigure tray;
    std::vector<PictureArea> changed;
  };
  const PictureArea moved{50, 60, 70, 80};
  // A moved figure reports its new place first, then the old one, which needs painting over. Where
  // only the pose or the pass differs both places are the same, and it is reported once.
  const Case cases[] = {
      {"moved", {&m_tray, 1, moved, 6}, {moved, kThere}},
      {"posed otherwise in place", {&m_tray, 1, kThere, 7}, {kThere}},
      {"in another pass", {&m_tray, 3, kThere, 6}, {kThere}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Tick({{&m_house, 1, kHere, 5}, c.tray}), c.changed);
    // Puts the tray back, so that each case is compared with the same tick.
    Tick({{&m_house, 1, kHere, 5}, {&m_tray, 1, kThere, 6}});
  }
}

TEST_F(DrawnFiguresTest, FiguresComingGoingAndDrawnAgainEveryTick) {
  Tick({{&m_house, 1, kHere, 5}});
  EXPECT_EQ(Tick({{&m_house, 1, kHere, 5}, {&m_tray, 1, kThere, 6}}), (std::vector<PictureArea>{kThere}));
  EXPECT_EQ(Tick({{&m_house, 1, kHere, 5}}), (std::vector<PictureArea>{kThere})) << "gone";
  const DrawnFigure hamster{&m_hamster, 1, kThere, 9, true};
  Tick({{&m_house, 1, kHere, 5}, hamster});
  EXPECT_EQ(Tick({{&m_house, 1, kHere, 5}, hamster}), (std::vector<PictureArea>{kThere})) << "a coat may change";
  // The hamster drawn a tick ago is forgotten too, so its place is not reported as left.
  m_figures.Forget();
  EXPECT_EQ(Tick({{&m_house, 1, kHere, 5}}), (std::vector<PictureArea>{kHere})) << "nothing known of before";
}

// A play thing two hamsters play on is drawn twice in a tick.
TEST_F(DrawnFiguresTest, AFigureDrawnTwiceIsMatchedDrawingByDrawing) {
  Tick({{&m_tray, 1, kHere, 1}, {&m_tray, 1, kThere, 2}});
  EXPECT_TRUE(Tick({{&m_tray, 1, kHere, 1}, {&m_tray, 1, kThere, 2}}).empty());
  // Matching by figure alone would take the tray as still drawn and miss the second place.
  EXPECT_EQ(Tick({{&m_tray, 1, kHere, 1}}), (std::vector<PictureArea>{kThere}));
}

TEST(MergeOverlappingTest, OverlappingAndTouchingAreasBecomeOneAndEmptyOnesGo) {
  struct Case {
    const char* what;
    std::vector<PictureArea> areas;
    std::vector<PictureArea> merged;
  };
  // One sweep over the pairs is not enough. In "the union reaching a third" the last two areas
  // join to {0, 0, 20, 20}, and only that union overlaps {15, 0, 25, 5}, giving {0, 0, 25, 20}.
  const Case cases[] = {
      {"apart", {{0, 0, 10, 10}, {20, 0, 30, 10}}, {{0, 0, 10, 10}, {20, 0, 30, 10}}},
      {"overlapping", {{0, 0, 10, 10}, {5, 5, 15, 15}}, {{0, 0, 15, 15}}},
      {"touching", {{0, 0, 10, 10}, {10, 0, 20, 10}}, {{0, 0, 20, 10}}},
      {"a chain", {{0, 0, 10, 10}, {30, 0, 40, 10}, {8, 0, 32, 4}}, {{0, 0, 40, 10}}},
      {"the union reaching a third", {{15, 0, 25, 5}, {0, 0, 10, 10}, {8, 8, 20, 20}}, {{0, 0, 25, 20}}},
      {"empty", {{5, 5, 5, 9}, {0, 0, 10, 10}}, {{0, 0, 10, 10}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<PictureArea> areas = c.areas;
    MergeOverlapping(areas);
    EXPECT_EQ(areas, c.merged);
  }
}

}  // namespace
