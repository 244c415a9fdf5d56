#pragma once

// A fresh game folder for each test of the application's logic, with the
// program's clock, random numbers and message boxes replaced by test
// backends, and the game's globals back at their defaults afterwards.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "game/app/game_state.h"
#include "pet/hamster_figure.h"
#include "pet/hamster_record.h"
#include "platform/core/clock.h"
#include "platform/core/game_path.h"
#include "platform/core/messages.h"
#include "platform/core/random.h"

class AppFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    m_folder = std::filesystem::temp_directory_path() /
               ("game_" + std::to_string(::getpid()) + "_" + info->test_suite_name() + "_" + info->name());
    std::filesystem::remove_all(m_folder);
    std::filesystem::create_directories(m_folder / "rooms");
    platform::GamePath::SetProgramFolder(m_folder);
    platform::SetProgramMessages(&m_messages);
    platform::SetProgramClock(&m_clock);
    platform::SeedRand(1);
  }

  void TearDown() override {
    g_pWalkingHamster.reset();
    g_nWalkingCage = -1;
    g_nWalkingSlot = -1;
    g_nCurrentCage = 0;
    g_bMainShow = true;
    g_bCageShow = false;
    g_bBgm = true;
    g_bSe = true;
    g_nShopLevel = 0;
    g_nSpeed = 2;
    g_bBigFrame = true;
    platform::SetProgramMessages(nullptr);
    platform::SetProgramClock(nullptr);
    std::filesystem::remove_all(m_folder);
  }

  std::filesystem::path Path(const std::string& relative) const { return m_folder / relative; }

  void WriteBytes(const std::string& relative, const std::string& bytes) const {
    std::filesystem::create_directories(Path(relative).parent_path());
    std::ofstream(Path(relative), std::ios::binary) << bytes;
  }

  std::string ReadBytes(const std::string& relative) const {
    std::ifstream in(Path(relative), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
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

  std::vector<std::string> ShownTexts() const {
    std::vector<std::string> texts;
    for (const auto& shown : m_messages.Log()) texts.push_back(shown.request.text);
    return texts;
  }

  std::filesystem::path m_folder;
  platform::RecordingMessages m_messages;
  platform::TestClock m_clock{1'700'000'000};
};
