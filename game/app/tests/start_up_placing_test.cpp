// A start that finds records naming a full cage: the game killed while a
// grown baby waited in the naming dialog, or while a hamster waited in the
// cage dialog's row with nowhere to be saved for.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <utility>

#include "game/dialogs/cage_dlg.h"
#include "game/dialogs/naming_dlg.h"
#include "game/rules/naming_list.h"
#include "pet/life_constants.h"
#include "started_game_fixture.h"

namespace {


// A record to put on disk before the start. With named false its name is empty, which is how a
// grown baby still waiting for its name looks.
struct Saved {
  std::string folder;
  int cage;
  bool named = true;
};

// The three lists say where records must turn up outside the cages; a record in none of them is
// expected in its cage.
struct PlacingCase {
  const char* what;
  std::vector<Saved> records;
  std::vector<std::string> waiting;
  std::vector<std::string> pending;
  std::vector<std::string> keptOnDisk;
  bool newDay = false;
};

void PrintTo(const PlacingCase& c, std::ostream* os) { *os << c.what; }

std::vector<Saved> FullCagesThen(int fullCages, std::vector<Saved> more) {
  std::vector<Saved> records;
  // These keep the default named = true, so only the added records can be nameless.
  for (const auto& [folder, cage] : FullCages(fullCages)) records.push_back({folder, cage});
  records.insert(records.end(), more.begin(), more.end());
  return records;
}

// In the row of seven, two of the ten records are caged, five wait in the row and two for a name,
// which makes seven, so "y" stays on disk. In the case where a parent left room, "c" still goes to
// the naming dialog although cage 2 has a free slot: a missing name counts before a free place.
const PlacingCase kPlacingCases[] = {
    {"a named third for a full cage waits in the row", {{"a", 2}, {"b", 2}, {"c", 2}}, {"c"}, {}, {}},
    {"a grown baby never named waits for its name", {{"a", 2}, {"b", 2}, {"c", 2, false}}, {}, {"c"}, {}},
    {"a grown baby found on a new day waits for its name", {{"a", 2}, {"b", 2}, {"c", 2, false}}, {}, {"c"}, {}, true},
    {"a grown baby never named waits for its name where a parent left room", {{"a", 2}, {"c", 2, false}}, {},
     {"c"}, {}},
    {"named and unnamed share the row's seven",
     FullCagesThen(1, {{"r", 0}, {"s", 0, false}, {"t", 0}, {"u", 0}, {"v", 0, false}, {"w", 0}, {"x", 0}, {"y", 0}}),
     {"r", "t", "u", "w", "x"},
     {"s", "v"},
     {"y"}},
    {"sixteen caged keep a seventeenth on disk", FullCagesThen(8, {{"r", 3}, {"s", 5, false}}), {}, {}, {"r", "s"}},
    {"a normal start", {{"a", 2}, {"b", 2}, {"c", 5}}, {}, {}, {}},
};

class StartUpPlacingTest : public StartedGameTest, public ::testing::WithParamInterface<PlacingCase> {
 protected:
  void Save(const Saved& saved) const {
    SaveHamster(saved.folder, saved.cage, saved.folder == "a" ? kSexMale : kSexFemale);
    if (saved.named) return;
    // SaveHamster always gives a name, so the record is read back, emptied of it and written
    // again.
    CHamsterRecord record = OnDisk(saved.folder);
    record.SetName("");
    WriteBytes("rooms/" + saved.folder + "/hamster.dat", record.ToBytes());
  }

  // Both lists come from the dialogs themselves, so they can be asked only while a started game
  // has them.
  std::vector<std::string> Waiting() const { return theApp.m_pCageDlg->HeldFolders(); }
  std::vector<std::string> Pending() const { return theApp.m_pNamingDlg->HeldFolders(); }
};

TEST_P(StartUpPlacingTest, EveryRecordNamingAFullCageReachesThePlayerWhileTheGameHasRoom) {
  const PlacingCase& c = GetParam();
  for (const Saved& saved : c.records) Save(saved);
  std::map<std::string, std::string> kept;
  for (const std::string& folder : c.keptOnDisk) kept[folder] = ReadBytes("rooms/" + folder + "/hamster.dat");
  // Exactly 24 hours back puts the last save on the day before, so the start has a new day to deal
  // with.
  const std::int64_t lastSave = c.newDay ? m_clock.Now() - 24 * 3600 : m_clock.Now();
  WriteBytes("rooms/Carivo.ini", "[STATUS]\r\nlt=" + std::to_string(lastSave) + "\r\n");

  ASSERT_TRUE(theApp.InitInstance());
  // What is left over must be caged: 10 - 5 - 2 - 1 = 2 for the row of seven.
  const int caged = static_cast<int>(c.records.size() - c.waiting.size() - c.pending.size() - c.keptOnDisk.size());
  EXPECT_EQ(theApp.CountHamsters(), caged);
  EXPECT_EQ(Waiting(), c.waiting);
  EXPECT_EQ(Pending(), c.pending);
  EXPECT_EQ(theApp.m_pCageDlg->isVisible(), !c.waiting.empty()) << "the row is shown to the player";
  EXPECT_EQ(theApp.m_pNamingDlg->isVisible(), !c.pending.empty()) << "the names are asked for";
  for (const std::string& folder : c.waiting) {
    // A nameless hamster must go to the naming dialog and never into this row.
    EXPECT_FALSE(OnDisk(folder).GetName().empty());
  }
  for (const auto& [folder, bytes] : kept) EXPECT_EQ(ReadBytes("rooms/" + folder + "/hamster.dat"), bytes) << folder;
  // Those the game has no room for are not left without a word.
  const std::vector<int> shown = ShownIds();
  // One box however many are kept: "r" and "s" in the sixteen case share it.
  EXPECT_EQ(std::count(shown.begin(), shown.end(), kStrNoRoomForNew), c.keptOnDisk.empty() ? 0 : 1);

  // Killed now: the next start finds every one of them again (and may
  // place one kept on disk before), and no record is gone.
  const std::filesystem::path killed = m_folder / "killed";
  // The copy is taken before ExitInstance, so anything the orderly exit writes is thrown away with
  // the old folder, and the second start sees the disk as a kill would have left it.
  std::filesystem::copy(Game("rooms"), killed, std::filesystem::copy_options::recursive);
  theApp.ExitInstance();
  std::filesystem::remove_all(Game("rooms"));
  std::filesystem::rename(killed, Game("rooms"));
  ASSERT_TRUE(theApp.InitInstance());
  EXPECT_GE(theApp.CountHamsters() + Waiting().size() + Pending().size(), c.records.size() - c.keptOnDisk.size());
  // Covers the records kept on disk too, which the sum above leaves out.
  for (const Saved& saved : c.records) {
    EXPECT_TRUE(std::filesystem::exists(Game("rooms/" + saved.folder + "/hamster.dat"))) << saved.folder;
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, StartUpPlacingTest, ::testing::ValuesIn(kPlacingCases));

}  // namespace
