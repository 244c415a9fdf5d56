/*
 * Lays out files whose names fit or just miss the temp-file pattern, runs RemoveTornWrites over
 * rooms and checks what is left.
 */
#include "game/app/torn_writes.h"

#include <gtest/gtest.h>

#include "app_fixture.h"

namespace {

using TornWritesTest = AppFolderTest;

TEST_F(TornWritesTest, StartUpRemovesTheTempFilesOfATornSaveAndNothingElse) {
  const std::vector<std::string> torn = {"rooms/room0.dat.tmp-a1B2c3", "rooms/a/hamster.dat.tmp-XyZ009",
                                         "rooms/Carivo.ini.tmp-000000"};
  // The first six miss the pattern: no mark, one character after it, seven characters, nothing
  // before the mark twice short of a name, or an underscore. The last one matches but lies outside
  // rooms.
  const std::vector<std::string> kept = {"rooms/room0.dat",          "rooms/a/hamster.dat",
                                         "rooms/a/notes.tmp-1",      "rooms/a/figure.t.tmp-abcdefg",
                                         "rooms/.tmp-abcdef",        "rooms/a/x.tmp-ab_def",
                                         "outside.dat.tmp-abcdef"};
  for (const auto& file : torn) WriteBytes(file, "half");
  for (const auto& file : kept) WriteBytes(file, "whole");
  // A link and a folder of such a name are not a write's temp file.
  std::filesystem::create_symlink(Path("outside.dat.tmp-abcdef"), Path("rooms/link.tmp-abcdef"));
  std::filesystem::create_directories(Path("rooms/b.tmp-abcdef"));

  EXPECT_EQ(RemoveTornWrites(Path("rooms")), static_cast<int>(torn.size()));
  for (const auto& file : torn) EXPECT_FALSE(std::filesystem::exists(Path(file))) << file;
  // This covers the link's target as well, since outside.dat.tmp-abcdef is among the kept files.
  for (const auto& file : kept) EXPECT_EQ(ReadBytes(file), "whole") << file;
  EXPECT_TRUE(std::filesystem::is_symlink(Path("rooms/link.tmp-abcdef")));
  EXPECT_TRUE(std::filesystem::is_directory(Path("rooms/b.tmp-abcdef")));
  // A folder that does not exist gives a count of 0, not an exception.
  EXPECT_EQ(RemoveTornWrites(Path("missing")), 0);
}

}  // namespace
