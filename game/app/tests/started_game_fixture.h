#pragma once

// The whole game started headless: a game folder whose tables, pictures,
// models and sounds are the built game folder's own and whose rooms/ starts
// empty, the offscreen platform, a test clock, scripted message boxes, a
// large screen, and private runtime and data folders so no real copy of the
// game is disturbed.

#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "game/app/game_state.h"
#include "game/app/tests/app_fixture.h"
#include "game/app/hamster_app.h"
#include "game/resources/game_resources.h"
#include "game/windows/main_frame.h"
#include "pet/hamster_figure.h"
#include "pet/hamster_record.h"
#include "pet/param_limits.h"
#include "pet/room.h"
#include "platform/core/clock.h"
#include "platform/core/game_path.h"
#include "platform/core/messages.h"
#include "platform/core/processes.h"
#include "platform/core/profile.h"
#include "platform/core/random.h"
#include "platform/core/screen.h"

class StartedGameTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static int argc = 1;
    static char name[] = "game_app_tests";
    static char* argv[] = {name, nullptr};
    if (QApplication::instance() == nullptr) new QApplication(argc, argv);
    InitGameResources();
  }

  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    m_folder = std::filesystem::temp_directory_path() /
               ("game_start_" + std::to_string(::getpid()) + "_" + info->name());
    std::filesystem::remove_all(m_folder);
    // Socket paths are short: the runtime folder gets a short name of its own.
    m_runtime = std::filesystem::temp_directory_path() / ("czr" + std::to_string(::getpid()));
    std::filesystem::remove_all(m_runtime);
    std::filesystem::create_directories(m_runtime);
    std::filesystem::permissions(m_runtime, std::filesystem::perms::owner_all);
    std::filesystem::create_directories(m_folder / "game" / "sl" / "data");
    for (const char* data : {"dat", "2d", "3d", "sound"}) {
      std::filesystem::create_directory_symlink(std::filesystem::path(COZUMO_GAME_DIR) / data,
                                                m_folder / "game" / data);
    }
    ::setenv("XDG_RUNTIME_DIR", m_runtime.c_str(), 1);
    ::setenv("XDG_DATA_HOME", (m_folder / "data").c_str(), 1);
    platform::GamePath::SetProgramFolder(m_folder / "game");
    platform::SetProgramMessages(&m_messages);
    platform::SetProgramClock(&m_clock);
    platform::SetProgramScreen(&m_screen);
    platform::SetProgramProcesses(&m_processes);
    platform::SeedRand(1);
  }

  void TearDown() override {
    theApp.ExitInstance();
    theApp.m_pWaitingRow = nullptr;
    RestoreGameStateDefaults();
    platform::SetProgramScreen(nullptr);
    platform::SetProgramProcesses(nullptr);
    platform::SetProgramMessages(nullptr);
    platform::SetProgramClock(nullptr);
    std::filesystem::remove_all(m_folder);
    std::filesystem::remove_all(m_runtime);
  }

  std::filesystem::path Game(const std::string& relative) const { return m_folder / "game" / relative; }

  void WriteBytes(const std::string& relative, const std::string& bytes) const {
    std::filesystem::create_directories(Game(relative).parent_path());
    std::ofstream(Game(relative), std::ios::binary) << bytes;
  }

  std::string ReadBytes(const std::string& relative) const {
    std::ifstream in(Game(relative), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  // A saved hamster in its folder under rooms/.
  void SaveHamster(const std::string& folder, int cage, int sex, int stress = 50) const {
    CHamsterRecord record;
    record.SetFolder(folder);
    record.SetName("Hamu " + folder);
    record.SetSex(sex);
    record.SetCharacter(1);
    record.SetTexture("a1");
    record.SetCage(cage);
    record.SetBirth(m_clock.Now() - 10 * 24 * 3600);
    record.SetVitality(5000);
    LoadMaxMinTable();
    record.SetStress(stress);
    record.SetHealth(50);
    record.SetHunger(50);
    WriteBytes("rooms/" + folder + "/hamster.dat", record.ToBytes());
  }

  CHamsterRecord OnDisk(const std::string& folder) const {
    CHamsterRecord record;
    record.SetFolder(folder);
    record.Read();
    return record;
  }

  std::string Setting(const std::string& key) const {
    return platform::Profile(Game("rooms/Carivo.ini")).GetString("STATUS", key, "");
  }

  // The string-table boxes shown (a picture the content does not have yet is
  // reported with a free text, which these leave out).
  std::vector<int> ShownIds() const {
    std::vector<int> ids;
    for (const auto& shown : m_messages.Log()) {
      if (shown.request.stringId != 0) ids.push_back(shown.request.stringId);
    }
    return ids;
  }

  std::filesystem::path m_folder;
  std::filesystem::path m_runtime;
  platform::RecordingMessages m_messages;
  // 2023-11-14 10:15 UTC, the test clock's local time.
  platform::TestClock m_clock{1'699'920'000 + 10 * 3600 + 15 * 60};
  platform::FixedScreen m_screen{1280, 1024, 24};
  // Start-up runs the desktop's own tools (the file type's registration).
  platform::RecordingProcesses m_processes;
};
