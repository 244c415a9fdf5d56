#pragma once

// A fresh game folder for each test, with the program's clock, random
// numbers and message boxes replaced by test backends.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <unistd.h>

#include "pet/line_scrambler.h"
#include "pet/motion_cache.h"
#include "platform/core/clock.h"
#include "platform/core/game_path.h"
#include "platform/core/messages.h"
#include "platform/core/random.h"

class GameFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    m_folder = std::filesystem::temp_directory_path() /
               ("pet_" + std::to_string(::getpid()) + "_" + info->test_suite_name() + "_" + info->name());
    std::filesystem::remove_all(m_folder);
    std::filesystem::create_directories(m_folder / "dat");
    platform::GamePath::SetProgramFolder(m_folder);
    platform::SetProgramMessages(&m_messages);
    platform::SetProgramClock(&m_clock);
    platform::SeedRand(1);
  }

  void TearDown() override {
    platform::SetProgramMessages(nullptr);
    platform::SetProgramClock(nullptr);
    std::filesystem::remove_all(m_folder);
  }

  std::filesystem::path Path(const std::string& relative) const { return m_folder / relative; }

  // Motions read before are forgotten: the game reads each file once.
  void WriteBytes(const std::string& relative, const std::string& bytes) const {
    std::filesystem::create_directories(Path(relative).parent_path());
    std::ofstream(Path(relative), std::ios::binary) << bytes;
    GameMotions().Clear();
  }

  std::string ReadBytes(const std::string& relative) const {
    std::ifstream in(Path(relative), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  // A data table as the content kit writes it: every line scrambled and ended
  // by CR LF, then the closing line.
  void WriteTable(const std::string& name, std::initializer_list<std::string> rows) const {
    std::string bytes;
    for (const std::string& row : rows) bytes += EncodeLine(row + "\r") + "\n";
    bytes += EncodeLine("end\r") + "\n";
    WriteBytes("dat/" + name + ".qd", bytes);
  }

  // Raw lines (each given with whatever ending it should have), scrambled.
  void WriteRawTable(const std::string& name, std::initializer_list<std::string> lines) const {
    std::string bytes;
    for (const std::string& line : lines) bytes += EncodeLine(line);
    WriteBytes("dat/" + name + ".qd", bytes);
  }

  // The texts of the boxes shown so far.
  std::vector<std::string> ShownTexts() const {
    std::vector<std::string> texts;
    for (const auto& shown : m_messages.Log()) texts.push_back(shown.request.text);
    return texts;
  }

  std::filesystem::path m_folder;
  platform::RecordingMessages m_messages;
  platform::TestClock m_clock{1'700'000'000};
};
