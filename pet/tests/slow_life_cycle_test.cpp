// A cage lived in for months, day by day, on the game's own tables: the
// player looks in once a day (now and then every other day), cleans, feeds
// and fills the trays, and names the young and gives them away; the game's
// start-up runs the day events each time.

#include <gtest/gtest.h>

#include <iostream>

#include "life_fixture.h"
#include "pet/days_passed.h"
#include "pet/folders.h"

namespace {

constexpr std::int64_t kDay = 24 * 3600;
constexpr int kLongestRun = 400;

class LifeCycleRun : public LifeTest {
 protected:
  void WriteLifeTables() const override {
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(COZUMO_GAME_DIR) / "dat")) {
      std::filesystem::copy_file(entry.path(), m_folder / "dat" / entry.path().filename());
    }
  }

  // A new-born hamster with the first values of its character.
  void AddNewborn(CRoom& room, int sex, const std::string& folder, int character) {
    CHamsterRecord& record = AddHamster(room, sex, folder);
    record.SetBirth(m_clock.Now());
    record.SetCharacter(character);
    record.InitProperties();
  }

  static void LookAfter(CRoom& room) {
    room.SetSanitation(room.GetSanitation() + 40);
    for (int n = 1; n <= 2; ++n) {
      if (CHamsterFigure* hamster = room.GetHamster(n)) {
        hamster->GetRecord().SetHunger(hamster->GetRecord().GetHunger() + 30);
      }
    }
    for (int x = 0; x < 3; ++x) {
      if (auto* tray = dynamic_cast<CRoomObject*>(room.GetGrid().GetObjectAt(x, 2, 0))) tray->FillFood();
    }
  }

  // The day events of a start on a new day.
  static bool RunDayEvents(CRoom& room) {
    const bool born = room.LiveDays(DaysPassed());
    room.CheckDeath();
    room.GrowBabies();
    return born;
  }
};

TEST_F(LifeCycleRun, AFurnishedCageSeesBirthsGrowingUpAndInTimeDeath) {
  CRoom room(0);
  Place(room, kHouseType, 0, 0);
  Place(room, kBottleType, 2, 0);
  Place(room, kWoodType, 1, 1);
  Place(room, kRockType, 2, 1);
  Place(room, kFoodTrayType, 0, 2, 0, kFullTrayFood);
  Place(room, kFoodTrayType, 1, 2, 0, kFullTrayFood);
  AddNewborn(room, 1, "a", 6);
  AddNewborn(room, 0, "b", 1);

  int litters = 0;
  int babiesBorn = 0;
  int grownUp = 0;
  int firstLitterDay = -1;
  int day = 0;
  for (int visit = 1; day <= kLongestRun && room.GetHamsterCount() > 0; ++visit) {
    WriteLastExit(m_clock.Now());
    const int away = visit % 7 == 0 ? 2 : 1;
    day += away;
    m_clock.SetNow(m_clock.Now() + away * kDay);
    LookAfter(room);
    const int babiesBefore = room.GetBabyCount();
    if (RunDayEvents(room)) {
      ++litters;
      if (firstLitterDay < 0) firstLitterDay = day;
      babiesBorn += room.GetBabyCount() - babiesBefore;
    }
    // The young are named and go to foster parents.
    for (auto& young : m_ui.pending) {
      ++grownUp;
      EXPECT_TRUE(std::filesystem::exists(Path("rooms/" + young->GetRecord().GetFolder() + "/hamster.dat")));
      EXPECT_TRUE(DeleteFolder(HamsterFolderPath(young->GetRecord().GetFolder())));
    }
    m_ui.pending.clear();
  }

  std::cout << "litters " << litters << ", babies " << babiesBorn << " (first on day " << firstLitterDay
            << "), grown up " << grownUp << ", deaths " << m_ui.Count("scene 2000 death.wav death") << ", cage empty on day " << day
            << "\n";
  EXPECT_GE(litters, 1);
  EXPECT_GE(grownUp, 1);
  EXPECT_GT(firstLitterDay, 10) << "new-born hamsters do not breed";
  EXPECT_EQ(m_ui.Count("scene 2000 death.wav death"), 2) << "both parents die in time";
  EXPECT_EQ(room.GetHamsterCount(), 0);
  EXPECT_EQ(room.GetBabyCount(), 0);
  EXPECT_FALSE(std::filesystem::exists(Path("rooms/a")));
  EXPECT_FALSE(std::filesystem::exists(Path("rooms/b")));
}

}  // namespace
