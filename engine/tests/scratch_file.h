#pragma once

// A file in the temp folder named after the running test (and the run's seed,
// so parallel runs never share one), removed when the test ends.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

class ScratchFileTest : public ::testing::Test {
protected:
    explicit ScratchFileTest(const std::string& extension)
        : m_path((std::filesystem::temp_directory_path() /
                  (std::string("engine_test_") + ::testing::UnitTest::GetInstance()->current_test_info()->name() +
                   "_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + extension))
                     .string())
    {
    }
    void TearDown() override { std::filesystem::remove(m_path); }

    void Write(const std::vector<std::uint8_t>& bytes)
    {
        std::ofstream out(m_path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    std::string m_path;
};
