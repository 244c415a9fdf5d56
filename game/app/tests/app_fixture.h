#pragma once

// The game folder fixture for the application's logic: rooms/ ready, and the
// game's globals back at their defaults afterwards.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "game/app/game_state.h"
#include "pet/hamster_figure.h"
#include "pet/hamster_record.h"
#include "pet/tests/game_folder_fixture.h"

// The game's globals as a fresh start has them, so no test leaves its state
// to the next.
inline void RestoreGameStateDefaults() {
  g_pWalkingHamster.reset();
  g_nWalkingCage = -1;
  g_nWalkingSlot = -1;
  g_bModalOpen = false;
  g_bSmallScreen = false;
  g_nCurrentCage = 0;
  g_bMainShow = true;
  g_bCageShow = false;
  g_bBgm = true;
  g_bSe = true;
  g_nShopLevel = 0;
  g_nSpeed = 2;
  g_bBigFrame = true;
}

// Hamster folders (and cages) that fill the first fullCages cages: "a" and
// "b" in cage 0, "c" and "d" in cage 1, ...
inline std::vector<std::pair<std::string, int>> FullCages(int fullCages) {
  std::vector<std::pair<std::string, int>> folders;
  for (int i = 0; i < 2 * fullCages; ++i) folders.emplace_back(std::string(1, static_cast<char>('a' + i)), i / 2);
  return folders;
}

class AppFolderTest : public GameFolderTest {
 protected:
  void SetUp() override {
    GameFolderTest::SetUp();
    std::filesystem::create_directories(m_folder / "rooms");
  }

  void TearDown() override {
    RestoreGameStateDefaults();
    GameFolderTest::TearDown();
  }

  // A hamster record on disk in its folder under rooms/.
  void WriteHamster(const std::string& folder, int cage, const std::string& name, int sex = 1) const {
    CHamsterRecord record;
    record.SetFolder(folder);
    record.SetName(name);
    record.SetSex(sex);
    record.SetCharacter(1);
    record.SetTexture("a1");
    record.SetCage(cage);
    WriteBytes("rooms/" + folder + "/hamster.dat", record.ToBytes());
  }
};
