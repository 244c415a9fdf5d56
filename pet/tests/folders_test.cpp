/*
 * Checks the file system helpers against real folders: testing for existence, creating nested
 * folders and deleting a hamster's folder. Deleting gets the most attention because it is
 * recursive: it accepts only certain folders directly under rooms, spares entries that start with
 * a dot and does not go through links.
 */
#include "pet/folders.h"

#include <gtest/gtest.h>

#include "game_folder_fixture.h"

namespace {

namespace fs = std::filesystem;

class FoldersTest : public GameFolderTest {};

TEST_F(FoldersTest, FileExistsIsAPlainExistenceTest) {
  WriteBytes("dat/a.qd", "x");
  // The second argument asks for a message box when nothing is found; the wildcard test below
  // passes false and stays silent.
  EXPECT_TRUE(FileExists(".\\dat\\a.qd", true));
  EXPECT_TRUE(FileExists(".\\dat", true));
  EXPECT_FALSE(FileExists(".\\dat\\*.qd", false)) << "no wildcard matching";
  EXPECT_TRUE(ShownTexts().empty());
  EXPECT_FALSE(FileExists(".\\dat\\b.qd", true));
  EXPECT_EQ(ShownTexts(), std::vector<std::string>{".\\dat\\b.qd file not find!"});
}

TEST_F(FoldersTest, CreateDirectoriesMakesEveryMissingFolder) {
  EXPECT_TRUE(CreateDirectories(".\\rooms\\a\\"));
  EXPECT_TRUE(fs::is_directory(Path("rooms/a")));
  EXPECT_TRUE(CreateDirectories(".\\rooms\\b"));
  EXPECT_TRUE(fs::is_directory(Path("rooms/b")));
  EXPECT_TRUE(CreateDirectories(".\\rooms\\a\\")) << "existing folders are fine";
  EXPECT_TRUE(CreateDirectories(""));
}

TEST_F(FoldersTest, CreateDirectoriesFailsWhereAComponentIsAFile) {
  WriteBytes("rooms/c", "not a folder");
  EXPECT_FALSE(CreateDirectories(".\\rooms\\c\\inner\\"));
  EXPECT_FALSE(CreateDirectories(".\\rooms\\c"));
}

TEST_F(FoldersTest, DeleteFolderRemovesAHamsterFolderButKeepsDotEntries) {
  WriteBytes("rooms/a/hamster.dat", "x");
  WriteBytes("rooms/a/sub/deep.txt", "x");
  EXPECT_TRUE(DeleteFolder(".\\rooms\\a\\"));
  EXPECT_FALSE(fs::exists(Path("rooms/a")));

  WriteBytes("rooms/b/hamster.dat", "x");
  WriteBytes("rooms/b/.keep", "x");
  // True does not promise that the folder is gone: the dot entry is spared, and with it the folder
  // holding it.
  EXPECT_TRUE(DeleteFolder(".\\rooms\\b"));
  EXPECT_FALSE(fs::exists(Path("rooms/b/hamster.dat")));
  EXPECT_TRUE(fs::exists(Path("rooms/b/.keep"))) << "the folder stays because it is not empty";

  EXPECT_TRUE(DeleteFolder(".\\rooms\\c\\")) << "a folder that does not exist";
}

TEST_F(FoldersTest, DeleteFolderRefusesAnythingButAHamsterFolder) {
  WriteBytes("rooms/a/hamster.dat", "x");
  WriteBytes("rooms/StoreInfo.dat", "x");
  WriteBytes("dat/t.qd", "x");
  WriteBytes("rooms/q/hamster.dat", "x");
  WriteBytes("rooms/ab/hamster.dat", "x");
  const char* refused[] = {"", ".\\rooms\\", ".\\rooms", ".\\rooms\\..", ".\\rooms\\..\\dat", ".\\dat",
                           ".\\rooms\\q", ".\\rooms\\ab", ".\\rooms\\a\\..\\..\\dat", "rooms\\a", "/tmp"};
  for (const char* path : refused) EXPECT_FALSE(DeleteFolder(path)) << '"' << path << '"';
  EXPECT_TRUE(fs::exists(Path("rooms/a/hamster.dat")));
  EXPECT_TRUE(fs::exists(Path("rooms/StoreInfo.dat")));
  EXPECT_TRUE(fs::exists(Path("dat/t.qd")));
  EXPECT_TRUE(fs::exists(Path("rooms/q/hamster.dat")));
}

TEST_F(FoldersTest, DeleteFolderNeverFollowsALink) {
  WriteBytes("precious/file.txt", "x");
  fs::create_directories(Path("rooms"));
  fs::create_directory_symlink(Path("precious"), Path("rooms/d"));
  // The hamster folder is itself a link here, so the call refuses. Below, the link lies inside a
  // real folder: the link goes, its target stays.
  EXPECT_FALSE(DeleteFolder(".\\rooms\\d\\"));
  WriteBytes("rooms/e/hamster.dat", "x");
  fs::create_directory_symlink(Path("precious"), Path("rooms/e/link"));
  EXPECT_TRUE(DeleteFolder(".\\rooms\\e"));
  EXPECT_TRUE(fs::exists(Path("precious/file.txt")));
  EXPECT_FALSE(fs::exists(Path("rooms/e")));
}

}  // namespace
