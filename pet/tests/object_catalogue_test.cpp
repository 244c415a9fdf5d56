/*
 * Checks the object catalogue, the stock file and the choice of a hamster's letter against files
 * written into a test game folder. FillObjectCatalogue joins the ObjectGroup and LayoutGroup
 * tables, drops rows whose assets are missing, fills the global g_ObjectTypes and then loads the
 * stock. The stock calls search that global by type code, so the catalogue must be filled before
 * stock is set, loaded or saved.
 */
#include "pet/object_catalogue.h"

#include <gtest/gtest.h>

#include "game_folder_fixture.h"
#include "pet/hamster_id.h"
#include "pet/store_info.h"

namespace {

class ObjectCatalogueTest : public GameFolderTest {
 protected:
  void SetUp() override {
    GameFolderTest::SetUp();
    // The table is global and outlives a test, so it is emptied before and after each one.
    g_ObjectTypes.fill(ObjectTypeEntry{});
  }
  void TearDown() override {
    g_ObjectTypes.fill(ObjectTypeEntry{});
    GameFolderTest::TearDown();
  }
  void WriteAssets(const std::string& group, std::initializer_list<std::string> files) const {
    for (const std::string& file : files) WriteBytes("3d/object/" + group + "/" + file, "x");
  }
  // Five rows of which four are usable: the rock has no .bac file. Food numbers all three of its
  // files by variant, the other groups only the texture.
  void WriteStandardCatalogue() const {
    WriteTable("ObjectGroup", {"category,variant,group,name,talk", "1,1,food,葵花子,t_seed", "1,3,food,起司,t_cheese",
                               "2,2,house;a,小屋,t_house", "3,1,rock,石頭,t_rock", "4,1,hasigo,梯子,t_ladder"});
    // Layout groups are joined by class, not by type: 400 gives house to type 402. No row has
    // class 100, so food gets none.
    WriteTable("LayoutGroup", {"class,layout", "200,floor", "300,ladder", "400,house"});
    WriteAssets("food", {"food1.qd", "food1.tra", "food1.bac", "food3.qd", "food3.tra", "food3.bac"});
    WriteAssets("house;a", {"house;a2.qd", "house;a.tra", "house;a.bac"});
    WriteAssets("rock", {"rock1.qd", "rock.tra"});
    WriteAssets("hasigo", {"hasigo1.qd", "hasigo.tra", "hasigo.bac"});
  }
};

TEST(ObjectTypes, ClassesVariantsAndGroupNames) {
  EXPECT_EQ(TypeCodeFromName("food"), 100);
  EXPECT_EQ(TypeCodeFromName("house;b"), 500);
  EXPECT_EQ(TypeCodeFromName("wc"), 1100);
  EXPECT_EQ(TypeCodeFromName("Food"), 0);
  EXPECT_EQ(TypeCodeFromName("house"), 0);
  // A type code is its class plus the variant: 402 is class 400 with variant 2, and 1112 is class
  // 1100 with variant 12.
  EXPECT_EQ(ObjectClassOf(402), 400);
  EXPECT_EQ(ObjectClassOf(1103), 1100);
  EXPECT_EQ(ObjectVariant(402), "2");
  EXPECT_EQ(ObjectVariant(1112), "12");
  EXPECT_EQ(g_ObjectTypes.size(), 70u);
}

TEST_F(ObjectCatalogueTest, FillSkipsARowWithMissingAssetsAndGoesOn) {
  WriteStandardCatalogue();
  EXPECT_EQ(FillObjectCatalogue(), 4);
  EXPECT_EQ(ShownTexts(), std::vector<std::string>{".\\3d\\object\\rock\\rock.bac file not find!"});
  // The skipped rock leaves no gap: the ladder 301 follows the house directly, and the fifth entry
  // is still unfilled with type 0.
  const int types[] = {101, 103, 402, 301, 0};
  for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(g_ObjectTypes[i].m_nType, types[i]) << i;
  const ObjectTypeEntry& house = g_ObjectTypes[2];
  EXPECT_EQ(house.m_nClass, 400);
  EXPECT_EQ(house.m_nShopCategory, 2);
  EXPECT_EQ(house.m_strFolder, ".\\3d\\object\\house;a\\");
  EXPECT_EQ(house.m_strBaseName, "house;a");
  EXPECT_EQ(house.m_strDisplayName, "小屋");
  EXPECT_EQ(house.m_strTalkKey, "t_house");
  EXPECT_EQ(house.m_strLayoutGroup, "house");
  EXPECT_EQ(g_ObjectTypes[3].m_strLayoutGroup, "ladder");
  EXPECT_EQ(g_ObjectTypes[0].m_strLayoutGroup, "") << "food has no layout group";
}

TEST_F(ObjectCatalogueTest, FillReadsTheStockFileLast) {
  WriteStandardCatalogue();
  // One pair in little-endian 32-bit numbers: count 1, type 0x192, which is 402, and stock 4. The
  // length 12 is given because the bytes contain NULs. The stock can only land if entry 402
  // already exists, hence the order of reading.
  WriteBytes("rooms/StoreInfo.dat", std::string("\x01\0\0\0\x92\x01\0\0\x04\0\0\0", 12));
  FillObjectCatalogue();
  EXPECT_EQ(GetObjectStock(402), 4);
}

TEST_F(ObjectCatalogueTest, AssetNames) {
  WriteStandardCatalogue();
  FillObjectCatalogue();
  std::string texture, motion, model;
  // The last argument asks for the c_ motion. Food 103 keeps its plain motion name even so, while
  // the house gets c_house;a.tra.
  ObjectAssetNames(103, texture, motion, model, true);
  EXPECT_EQ(texture, ".\\3d\\object\\food\\food3.qd");
  EXPECT_EQ(motion, ".\\3d\\object\\food\\food3.tra");
  EXPECT_EQ(model, ".\\3d\\object\\food\\food3.bac");
  ObjectAssetNames(402, texture, motion, model, false);
  EXPECT_EQ(texture, ".\\3d\\object\\house;a\\house;a2.qd");
  EXPECT_EQ(motion, ".\\3d\\object\\house;a\\house;a.tra");
  EXPECT_EQ(model, ".\\3d\\object\\house;a\\house;a.bac");
  ObjectAssetNames(402, texture, motion, model, true);
  EXPECT_EQ(motion, ".\\3d\\object\\house;a\\c_house;a.tra");
  // No c_ motion was written for the house, so this check does not ask for one.
  EXPECT_TRUE(AssetsExist(402));
  m_messages.ClearLog();
  // The three strings still hold the house's names, so the next check shows that an unknown type
  // empties them.
  ObjectAssetNames(999, texture, motion, model, false);
  EXPECT_EQ(texture + motion + model, "");
  EXPECT_EQ(ShownTexts(), std::vector<std::string>{"not found object type!"});
}

TEST_F(ObjectCatalogueTest, LookUpsByTypeCode) {
  WriteStandardCatalogue();
  FillObjectCatalogue();
  m_messages.ClearLog();
  SetObjectStock(402, 5);
  EXPECT_EQ(GetObjectStock(402), 5);
  EXPECT_EQ(GetObjectDisplayName(101), "葵花子");
  // Type 0 matches the first unfilled entry, so it counts as found and no message appears.
  EXPECT_EQ(GetObjectStock(0), 0) << "an unfilled entry";
  EXPECT_TRUE(ShownTexts().empty());
  // Each of the three calls with the unknown type 555 shows one message; reading the stock gives
  // -1 and the name is empty.
  EXPECT_EQ(GetObjectStock(555), -1);
  SetObjectStock(555, 3);
  EXPECT_EQ(GetObjectDisplayName(555), "");
  EXPECT_EQ(ShownTexts().size(), 3u);
  EXPECT_EQ(m_messages.Log()[0].request.stringId, 2220);
}

// The group name odd has type code 0, so the class is 0 and the type is the bare variant, 1 to 75.
// The table has 70 entries, so variants 71 to 75 are dropped although their assets exist.
TEST_F(ObjectCatalogueTest, AnUnknownGroupKeepsItsVariantAsTypeAndRowsPastSeventyAreLeftOut) {
  std::string header = "category,variant,group,name,talk";
  // The CR is passed through EncodeLine, which leaves it alone, and the LF is added afterwards.
  std::string bytes = EncodeLine(header + "\r") + "\n";
  for (int i = 1; i <= 75; ++i) bytes += EncodeLine("1," + std::to_string(i) + ",odd,n,t\r") + "\n";
  bytes += EncodeLine("end\r") + "\n";
  WriteBytes("dat/ObjectGroup.qd", bytes);
  for (int i = 1; i <= 75; ++i) WriteAssets("odd", {"odd" + std::to_string(i % 100) + ".qd", "odd.tra", "odd.bac"});
  WriteTable("LayoutGroup", {"class,layout"});
  EXPECT_EQ(FillObjectCatalogue(), 70);
  EXPECT_EQ(g_ObjectTypes[0].m_nClass, 0);
  EXPECT_EQ(g_ObjectTypes[0].m_nType, 1);
  EXPECT_EQ(g_ObjectTypes[69].m_nType, 70);
}

class StoreInfoTest : public ObjectCatalogueTest {
 protected:
  void SetUp() override {
    ObjectCatalogueTest::SetUp();
    WriteStandardCatalogue();
    FillObjectCatalogue();
    // Filling the catalogue has reported the rock's missing model; clearing the log lets the tests
    // count only messages about the stock.
    m_messages.ClearLog();
    // SaveStoreInfo does not create this folder and fails without it.
    std::filesystem::create_directories(Path("rooms"));
  }
  // Builds the file's format, little-endian 32-bit numbers: 402 becomes 92 01 00 00 in hex. The
  // cast to unsigned gives negative values a well-defined shift.
  static std::string Ints(std::initializer_list<std::int32_t> values) {
    std::string bytes;
    for (std::int32_t v : values) {
      for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<char>((static_cast<std::uint32_t>(v) >> (8 * i)) & 0xFF));
    }
    return bytes;
  }
};

TEST_F(StoreInfoTest, SaveWritesOwnedTypesInCatalogueOrderAndLoadReadsThemBack) {
  // The stock is set for 301 first, but the file lists 101 first, as the catalogue does. Types
  // with stock 0 are left out, so the count is 2 and not 4.
  SetObjectStock(301, 2);
  SetObjectStock(101, 40);
  ASSERT_TRUE(SaveStoreInfo());
  EXPECT_EQ(ReadBytes("rooms/StoreInfo.dat"), Ints({2, 101, 40, 301, 2}));
  SetObjectStock(301, 0);
  SetObjectStock(101, 0);
  SetObjectStock(402, 9);
  ASSERT_TRUE(LoadStoreInfo());
  EXPECT_EQ(GetObjectStock(101), 40);
  EXPECT_EQ(GetObjectStock(301), 2);
  EXPECT_EQ(GetObjectStock(402), 9) << "types not in the file keep their stock";
}

TEST_F(StoreInfoTest, NoStockWritesFourBytesAndUnknownTypesAreSkipped) {
  ASSERT_TRUE(SaveStoreInfo());
  EXPECT_EQ(ReadBytes("rooms/StoreInfo.dat"), Ints({0}));
  // 777 is in no catalogue row; its pair is passed over without a message and the pair behind it
  // still counts.
  WriteBytes("rooms/StoreInfo.dat", Ints({2, 777, 5, 103, 6}));
  EXPECT_TRUE(LoadStoreInfo());
  EXPECT_EQ(GetObjectStock(103), 6);
  EXPECT_TRUE(ShownTexts().empty());
}

// The rock's row is left out of the catalogue (its model is missing); the
// player's rocks must survive the next save, to come back with the model.
TEST_F(StoreInfoTest, StockOfATypeLeftOutOfTheCatalogueIsWrittenBack) {
  WriteBytes("rooms/StoreInfo.dat", Ints({3, 101, 40, 601, 3, 777, 0}));
  ASSERT_TRUE(LoadStoreInfo());
  EXPECT_EQ(GetObjectStock(101), 40);
  ASSERT_TRUE(SaveStoreInfo());
  // The kept rock 601 follows the catalogued types. 777 had stock 0, so it is dropped and the
  // count falls from 3 to 2.
  EXPECT_EQ(ReadBytes("rooms/StoreInfo.dat"), Ints({2, 101, 40, 601, 3}));

  // A stock file that is gone or damaged keeps nothing for the next save.
  std::filesystem::remove(Path("rooms/StoreInfo.dat"));
  EXPECT_FALSE(LoadStoreInfo());
  ASSERT_TRUE(SaveStoreInfo());
  EXPECT_EQ(ReadBytes("rooms/StoreInfo.dat"), Ints({1, 101, 40}));
}

TEST_F(StoreInfoTest, CountsOutsideTheShopsTwoDigitsAreClamped) {
  // Stock is held to 0 to 99: 100 and INT32_MAX become 99, and -5 becomes 0.
  WriteBytes("rooms/StoreInfo.dat", Ints({4, 101, 100, 103, -5, 301, INT32_MAX, 601, INT32_MIN}));
  ASSERT_TRUE(LoadStoreInfo());
  EXPECT_EQ(GetObjectStock(101), 99);
  EXPECT_EQ(GetObjectStock(103), 0);
  EXPECT_EQ(GetObjectStock(301), 99);
  // The uncatalogued rock's count was below none: nothing to keep.
  ASSERT_TRUE(SaveStoreInfo());
  EXPECT_EQ(ReadBytes("rooms/StoreInfo.dat"), Ints({2, 101, 99, 301, 99}));
  EXPECT_TRUE(ShownTexts().empty());
}

TEST_F(StoreInfoTest, AMissingFileChangesNothingQuietly) {
  SetObjectStock(103, 4);
  EXPECT_FALSE(LoadStoreInfo());
  EXPECT_EQ(GetObjectStock(103), 4);
  EXPECT_TRUE(ShownTexts().empty());
}

TEST_F(StoreInfoTest, ADamagedFileIsReportedAppliedNowhereAndKeptAside) {
  const std::string damaged = Ints({3, 101, 7, 103});
  // Three kinds of damage: a count of 3 with only one and a half pairs behind it, a negative
  // count, and a file too short for the count itself.
  for (const std::string& bytes : {damaged, Ints({-1}), std::string("\x01\x00", 2)}) {
    WriteBytes("rooms/StoreInfo.dat", bytes);
    m_messages.ClearLog();
    EXPECT_FALSE(LoadStoreInfo());
    // The first file holds a complete pair 101, 7, yet it is not applied: the whole file must be
    // sound before any stock changes.
    EXPECT_EQ(GetObjectStock(101), 0);
    EXPECT_EQ(ShownTexts(), std::vector<std::string>{".\\rooms\\StoreInfo.dat file is damaged!"});
  }
  WriteBytes("rooms/StoreInfo.dat", damaged);
  LoadStoreInfo();
  SetObjectStock(402, 1);
  ASSERT_TRUE(SaveStoreInfo());
  // The save moves the damaged file to the .bad name before writing, so its contents are not lost.
  EXPECT_EQ(ReadBytes("rooms/StoreInfo.dat.bad"), damaged);
  EXPECT_EQ(ReadBytes("rooms/StoreInfo.dat"), Ints({1, 402, 1}));
  // The next save has nothing left to keep aside.
  ASSERT_TRUE(SaveStoreInfo());
  // The second save finds a sound file and must not put it over the damaged copy.
  EXPECT_EQ(ReadBytes("rooms/StoreInfo.dat.bad"), damaged);
}

TEST_F(StoreInfoTest, SaveWithoutTheRoomsFolderFails) {
  std::filesystem::remove_all(Path("rooms"));
  EXPECT_FALSE(SaveStoreInfo());
  EXPECT_FALSE(std::filesystem::exists(Path("rooms")));
}

class HamsterIdTest : public GameFolderTest {};

TEST_F(HamsterIdTest, TheFirstLetterNotInUse) {
  EXPECT_EQ(MakeHamsterId({}), "a");
  EXPECT_EQ(MakeHamsterId({"a", "b", "d"}), "c");
  EXPECT_EQ(MakeHamsterId({"A", "B"}), "c") << "compared in lower case";
}

TEST_F(HamsterIdTest, AFolderOnlyOnDiskOwnsItsLetter) {
  // A folder and a plain file of that name both block the letter, so c and d are passed over
  // although the list has only a and b.
  std::filesystem::create_directories(Path("rooms/c"));
  WriteBytes("rooms/d", "a file in the way");
  EXPECT_EQ(MakeHamsterId({"a", "b"}), "e");
}

TEST_F(HamsterIdTest, NoLetterLeftGivesAnEmptyIdAndQNeverComes) {
  std::vector<std::string> used;
  // The list leaves out q as well as z, and the answer is z: q is skipped even when free.
  for (char c : std::string("abcdefghijklmnoprstuvwxy")) used.emplace_back(1, c);
  EXPECT_EQ(MakeHamsterId(used), "z");
  used.emplace_back("z");
  EXPECT_EQ(MakeHamsterId(used), "");
}

}  // namespace
