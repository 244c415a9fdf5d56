/*
 * Checks the shop: what it offers at a given level, what buying does, and how the talk file is
 * read. ShopTest puts a small catalogue into the global g_ObjectTypes and a grading table on disk,
 * and CShopVisit makes its offers from both. A category must be chosen before browsing or buying
 * works. Bought objects reach the catalogue only through WriteBack, while a bought hamster is
 * saved and put on the pending list at once. CShopTalk picks the comments of one key out of a
 * text, and LoadShopTalk gets that text from the game folder.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/rules/shop_grading.h"
#include "game/rules/shop_talk.h"
#include "game/rules/shop_visit.h"
#include "pet/csv_table.h"
#include "pet/data_file.h"
#include "pet/hamster_figure.h"
#include "pet/object_catalogue.h"
#include "pet/string_table.h"
#include "pet/tests/life_fixture.h"

namespace {

// A catalogue of one food, floors graded D, ladders graded C, houses graded
// A, and a rock the grading table does not list.
class ShopTest : public LifeTest {
 protected:
  void SetUp() override {
    LifeTest::SetUp();
    // The last five columns hold variant numbers under their grade. So floor 1 has no grade, floor
    // 2 has D (2 points), ladder 2 has C (4 points) and house 1 has A (8 points).
    WriteTable("o_bmp", {"grade,group,-,D,C,B,A", "1,yuka2,1,2,,,", "2,hasigo,1,,2,,", "3,house;a,,,,,1"});
    ASSERT_TRUE(ReadDataTable(m_grades, "o_bmp"));
    // AddType fills the table from index 0, so it has to be empty first.
    g_ObjectTypes = {};
    // The arguments are category, group, variant and stock. The 98 given to floor 2 leaves room
    // for one more purchase.
    AddType(1, "food", 1, 5);
    AddType(2, "yuka2", 1, 0);
    AddType(2, "yuka2", 2, 98);
    AddType(2, "hasigo", 1, 0);
    AddType(2, "hasigo", 2, 0);
    AddType(3, "house;a", 1, 0);
    AddType(2, "rock", 1, 0);
  }

  void TearDown() override {
    // The catalogue is global and would otherwise leak into later tests.
    g_ObjectTypes = {};
    LifeTest::TearDown();
  }

  void AddType(int category, const std::string& group, int variant, int stock) {
    ObjectTypeEntry& entry = g_ObjectTypes[static_cast<std::size_t>(m_nTypes++)];
    entry.m_nClass = TypeCodeFromName(group);
    // A type code is the group's code plus the variant, which is how the tests below name their
    // objects, as in floor + 2.
    entry.m_nType = entry.m_nClass + variant;
    entry.m_nStock = stock;
    entry.m_nShopCategory = category;
    entry.m_strFolder = ".\\3d\\object\\" + group + "\\";
    entry.m_strBaseName = group;
    // The variant is added to the group name without a separator: variant 1 of "yuka2" has the key
    // "yuka21".
    entry.m_strTalkKey = group + std::to_string(variant);
  }

  static std::vector<int> Types(const CShopItemList& list) {
    std::vector<int> types;
    for (int i = 0; i < list.Count(); ++i) types.push_back(list.At(i).type);
    return types;
  }

  CsvTable m_grades{kShopGradeRows};
  int m_nTypes = 0;
};

TEST(ShopGradeTest, LettersInEitherCase) {
  for (const auto& [letter, points] : std::vector<std::pair<char, int>>{
           {'A', 8}, {'a', 8}, {'B', 6}, {'b', 6}, {'C', 4}, {'c', 4}, {'D', 2}, {'d', 2}, {'-', 0}, {'E', 0}}) {
    EXPECT_EQ(GradePoints(letter), points) << letter;
  }
}

TEST_F(ShopTest, GradingOpensWithTheShopLevel) {
  const int floor = TypeCodeFromName("yuka2"), ladder = TypeCodeFromName("hasigo");
  const int house = TypeCodeFromName("house;a"), rock = TypeCodeFromName("rock");
  struct Case {
    int level;
    std::vector<int> category2;
    std::vector<int> category3;
  };
  // A variant is offered once the level reaches its points: floor 2 at level 2, ladder 2 at 4 and
  // the house at 8. Levels in between add nothing; 7 equals 4 because nothing here is graded B.
  for (const Case& c : std::vector<Case>{
           {0, {floor + 1, ladder + 1}, {}},
           {1, {floor + 1, ladder + 1}, {}},
           {2, {floor + 1, floor + 2, ladder + 1}, {}},
           {4, {floor + 1, floor + 2, ladder + 1, ladder + 2}, {}},
           {7, {floor + 1, floor + 2, ladder + 1, ladder + 2}, {}},
           {8, {floor + 1, floor + 2, ladder + 1, ladder + 2}, {house + 1}},
           {9, {floor + 1, floor + 2, ladder + 1, ladder + 2}, {house + 1}}}) {
    CShopVisit visit(m_grades, c.level);
    // Choosing one category is enough for the lists of the others to be read below.
    visit.ChooseCategory(1);
    EXPECT_EQ(Types(visit.List(1)), std::vector<int>{kFoodClass + 1}) << "food is never graded, level " << c.level;
    EXPECT_EQ(Types(visit.List(2)), c.category2) << "level " << c.level << "; the unlisted rock never";
    EXPECT_EQ(Types(visit.List(3)), c.category3) << "level " << c.level;
    EXPECT_FALSE(FindGradedCell(m_grades, rock, 1, c.level));
  }
}

TEST_F(ShopTest, HamsterOffersSpreadOverTheOpenCoatLevels) {
  for (int level : {0, 1, 5, 9}) {
    // The offers are random, so each level is tried with 20 seeds; a fixed seed makes a failure
    // repeatable.
    for (int seed = 1; seed <= 20; ++seed) {
      platform::SeedRand(static_cast<unsigned>(seed));
      CShopVisit visit(m_grades, level);
      visit.ChooseCategory(kHamsterCategory);
      const CShopItemList& hamsters = visit.List(kHamsterCategory);
      ASSERT_EQ(hamsters.Count(), kHamsterOffers);
      for (int i = 0; i < hamsters.Count(); ++i) {
        EXPECT_GE(hamsters.At(i).type, 0);
        // The division drops the remainder: the highest coat is 2 at levels 0 and 1, 4 at level 5
        // and 6 at level 9.
        EXPECT_LE(hamsters.At(i).type, level / 2 + 2);
        EXPECT_FALSE(hamsters.At(i).baseName.empty());
        if (level < 2) {
          EXPECT_EQ(hamsters.At(i).baseName.front(), 'e') << "level " << level;
        }
      }
    }
  }
}

TEST_F(ShopTest, AnEmptyCategoryNeitherBrowsesNorBuys) {
  CShopVisit visit(m_grades, 0);
  EXPECT_FALSE(visit.CanBrowse()) << "no category chosen yet";
  EXPECT_EQ(visit.Buy(0), ShopPurchase::NotPossible);
  // The catalogue has nothing in category 4, so the category is chosen but its list is empty.
  visit.ChooseCategory(4);
  EXPECT_FALSE(visit.CanBrowse());
  EXPECT_EQ(visit.CurrentOffer(), nullptr);
  // Stepping through an empty list must do no harm: buying is still refused and the talk key stays
  // empty.
  visit.Step(1);
  EXPECT_EQ(visit.Buy(0), ShopPurchase::NotPossible);
  EXPECT_EQ(visit.CurrentTalkKey(), "");
}

TEST_F(ShopTest, BrowsingWrapsAtBothEnds) {
  // Level 4 opens four offers in category 2, with indexes 0 to 3, so one step back from 0 gives 3.
  CShopVisit visit(m_grades, 4);
  visit.ChooseCategory(2);
  visit.Step(-1);
  EXPECT_EQ(visit.OfferIndex(), 3);
  visit.Step(1);
  EXPECT_EQ(visit.OfferIndex(), 0);
  EXPECT_EQ(visit.CurrentTalkKey(), "yuka21");
}

TEST_F(ShopTest, StockStopsAtNinetyNineAndReachesTheCatalogueOnlyAtTheEnd) {
  const int floor2 = TypeCodeFromName("yuka2") + 2;
  CShopVisit visit(m_grades, 2);
  visit.WriteBack();
  EXPECT_EQ(GetObjectStock(floor2), 98) << "leaving before any category changes nothing";
  visit.ChooseCategory(2);
  // At level 2 the offers are floor 1, floor 2 and ladder 1, so one step reaches floor 2.
  visit.Step(1);
  ASSERT_EQ(visit.CurrentOffer()->type, floor2);
  // The first purchase takes the count from 98 to 99; the second is refused and changes nothing.
  EXPECT_EQ(visit.Buy(0), ShopPurchase::Bought);
  EXPECT_EQ(visit.Buy(0), ShopPurchase::StockFull);
  EXPECT_EQ(RefusalTalkKey(ShopPurchase::StockFull), "no_2");
  EXPECT_EQ(visit.CurrentOffer()->count, kMaxShopStock);
  // Back on floor 1, which starts at 0 and ends at 2 after two purchases.
  visit.Step(-1);
  EXPECT_EQ(visit.Buy(0), ShopPurchase::Bought);
  EXPECT_EQ(visit.Buy(0), ShopPurchase::Bought);
  EXPECT_EQ(GetObjectStock(floor2), 98) << "not before the visit ends";
  visit.WriteBack();
  EXPECT_EQ(GetObjectStock(floor2), 99);
  EXPECT_EQ(GetObjectStock(floor2 - 1), 2);
  // Food was not bought, so writing back leaves its 5 as they were.
  EXPECT_EQ(GetObjectStock(kFoodClass + 1), 5);
}

TEST_F(ShopTest, HamsterPurchasesHaveTheirLimits) {
  struct Case {
    int inGame;
    std::vector<ShopPurchase> outcomes;
  };
  using P = ShopPurchase;
  // Five tries are allowed per visit, and a try refused because the game is full counts too. With
  // 14 in the game two purchases reach 16, the next three are refused as full, and the sixth meets
  // the visit limit.
  for (const Case& c : std::vector<Case>{
           {0, {P::Bought, P::Bought, P::Bought, P::Bought, P::Bought, P::VisitLimit, P::VisitLimit}},
           {14, {P::Bought, P::Bought, P::GameFull, P::GameFull, P::GameFull, P::VisitLimit}},
           {16, {P::GameFull, P::GameFull, P::GameFull, P::GameFull, P::GameFull, P::VisitLimit}}}) {
    // Pending hamsters and their folders from the case before would use up places and letters.
    m_ui.pending.clear();
    std::filesystem::remove_all(m_folder / "rooms");
    std::filesystem::create_directories(m_folder / "rooms");
    CShopVisit visit(m_grades, 0);
    visit.ChooseCategory(kHamsterCategory);
    std::vector<ShopPurchase> outcomes;
    // The number in the game stays the same for all tries, so the visit itself has to count what
    // it has sold.
    for (std::size_t i = 0; i < c.outcomes.size(); ++i) outcomes.push_back(visit.Buy(c.inGame));
    EXPECT_EQ(outcomes, c.outcomes) << c.inGame << " in the game";
    int bought = 0;
    for (ShopPurchase outcome : outcomes) bought += outcome == P::Bought;
    // Only a successful purchase adds to the pending list.
    EXPECT_EQ(static_cast<int>(m_ui.pending.size()), bought);
  }
  EXPECT_EQ(RefusalTalkKey(ShopPurchase::GameFull), "no_1");
  EXPECT_EQ(RefusalTalkKey(ShopPurchase::VisitLimit), "no_3");
}

TEST_F(ShopTest, ABoughtHamsterIsSavedAndWaitsForItsName) {
  CShopVisit visit(m_grades, 0);
  visit.ChooseCategory(kHamsterCategory);
  // A copy, so that the record is compared with the offer as it stood before buying.
  const ShopOffer offer = *visit.CurrentOffer();
  ASSERT_EQ(visit.Buy(0), ShopPurchase::Bought);
  ASSERT_EQ(m_ui.pending.size(), 1u);
  const CHamsterRecord& record = m_ui.pending[0]->GetRecord();
  EXPECT_EQ(record.GetFolder(), "a");
  EXPECT_EQ(record.GetTexture(), offer.baseName);
  EXPECT_EQ(record.GetCoat(), offer.type);
  EXPECT_EQ(record.GetSex(), offer.sex);
  EXPECT_TRUE(record.GetName().empty());
  EXPECT_GE(record.GetCharacter(), 1);
  EXPECT_LE(record.GetCharacter(), 10);
  EXPECT_TRUE(std::filesystem::exists(m_folder / "rooms" / "a" / "hamster.dat"));

  // Buying does not use up the offer; the same one can be bought again.
  ASSERT_EQ(visit.Buy(0), ShopPurchase::Bought);
  EXPECT_EQ(m_ui.pending[1]->GetRecord().GetFolder(), "b") << "the pending hamster's letter is taken";
}

TEST_F(ShopTest, ABoughtHamsterIsTwoToSevenWholeDaysOld) {
  // The index is the age in days, so 0 and 1 stay unused.
  std::vector<bool> seen(8, false);
  // With six possible ages, 200 draws make it all but certain that each turns up if they are
  // equally likely.
  for (int i = 0; i < 200; ++i) {
    const std::int64_t age = m_clock.Now() - BoughtHamsterBirth(m_clock.Now());
    // 86400 seconds are one day, so a remainder of 0 means whole days.
    ASSERT_EQ(age % 86400, 0);
    ASSERT_GE(age / 86400, 2);
    ASSERT_LE(age / 86400, 7);
    seen[static_cast<std::size_t>(age / 86400)] = true;
  }
  for (int days = 2; days <= 7; ++days) EXPECT_TRUE(seen[static_cast<std::size_t>(days)]) << days;
}

TEST_F(ShopTest, AHamsterThatCannotBeSavedIsNotBought) {
  std::filesystem::remove_all(m_folder / "rooms");
  // A plain file with the folder's name makes the save really fail, with no need for a fake.
  WriteBytes("rooms", "a file where the folder should be");
  CShopVisit visit(m_grades, 0);
  visit.ChooseCategory(kHamsterCategory);
  // The failed save leaves no hamster on the pending list that has no folder behind it.
  EXPECT_EQ(visit.Buy(0), ShopPurchase::NotPossible);
  EXPECT_TRUE(m_ui.pending.empty());
}

TEST_F(ShopTest, TheSexWordIsTheHamsterOffersOwn) {
  CShopVisit visit(m_grades, 0);
  EXPECT_EQ(visit.CurrentTitle(), "") << "nothing shown";
  visit.ChooseCategory(2);
  EXPECT_EQ(visit.CurrentSexWord(), StringTableText(kStrFemale)) << "objects have no sex of their own";
  EXPECT_EQ(visit.CurrentTitle(), visit.CurrentOffer()->displayName);
  // The string tables' word: the give-away and the full-game messages say
  // 黃金鼠, and so does the shop's title over a hamster.
  ASSERT_NE(StringTableText(2191).find(kHamsterWord), std::string::npos);
  visit.ChooseCategory(kHamsterCategory);
  // The step is in the loop head, so pass i looks at offer i.
  for (int i = 0; i < kHamsterOffers; ++i, visit.Step(1)) {
    // Only sex 1 gives the male word; any other value gives the female one.
    EXPECT_EQ(visit.CurrentSexWord(), StringTableText(visit.CurrentOffer()->sex == 1 ? kStrMale : kStrFemale));
    // A hamster's talk key is the base name of its coat, not a group with a variant as for
    // objects.
    EXPECT_EQ(visit.CurrentTalkKey(), visit.CurrentOffer()->baseName);
    EXPECT_EQ(visit.CurrentTitle(), visit.CurrentSexWord() + "黃金鼠");
  }
}

struct TalkCase {
  const char* what;
  std::string file;
  std::string key;
  bool found;
  // Index of the last comment closed by a "$"; it can be lower than the size of the list below
  // suggests when the text breaks off.
  int last;
  std::vector<ShopComment> comments;  // from index 0
};

// A section starts at a line that holds the colon and the whole key, even in mid-line, and ends at
// an empty line or the end of the text. A "$" closes a comment and the rest of its line is
// ignored. "&" with a digit sets the face for the comments that follow until the next one; without
// it the face is 1. AAAA is replaced by the sex word.
TEST(ShopTalkTest, ParsesSections) {
  // A line of 600 characters must come back whole.
  const std::string longLine(600, 'x');
  for (const TalkCase& c : std::vector<TalkCase>{
           {"CRLF", ":ai_1\r\n&3\r\nhello\r\nthere$\r\nbye$\r\n\r\n:ai_2\r\nno$\r\n", "ai_1", true, 1,
            {{3, "hello\nthere"}, {3, "bye"}}},
           {"LF and faces", ":k\n&2\na$\n&7\nb$ rest ignored\n", "k", true, 1, {{2, "a"}, {7, "b"}}},
           {"exact key", ":ai_10\nten$\n\n:ai_1\none$\n", "ai_1", true, 0, {{1, "one"}}},
           {"key inside a line", "talk :e1 shop\nhi$\n", "e1", true, 0, {{1, "hi"}}},
           {"missing key", ":ai_1\nx$\n", "ai_2", false, 0, {}},
           {"prefix only", ":e10\nx$\n", "e1", false, 0, {}},
           {"empty key", ":\nx$\n", "", false, 0, {}},
           {"unfinished last", ":k\r\na$\r\nb\r\n", "k", true, 0, {{1, "a"}, {1, "b"}}},
           {"end without empty line", ":k\nlast$", "k", true, 0, {{1, "last"}}},
           {"empty line ends the body", ":k\na$\n\nb$\n", "k", true, 0, {{1, "a"}}},
           {"long line", ":k\n" + longLine + "$\n", "k", true, 0, {{1, longLine}}},
           {"sex word", ":k\nAAAA and AAAA$\n", "k", true, 0, {{1, "公的 and 公的"}}},
           {"no digit after &", ":k\n&\n&x\nq$\n", "k", true, 0, {{1, "q"}}}}) {
    const std::optional<CShopTalk> talk = CShopTalk::Parse(c.file, c.key, "公的");
    ASSERT_EQ(talk.has_value(), c.found) << c.what;
    if (!talk) continue;
    EXPECT_EQ(talk->Key(), ":" + c.key) << c.what;
    EXPECT_EQ(talk->LastIndex(), c.last) << c.what;
    for (std::size_t i = 0; i < c.comments.size(); ++i) {
      // Comment takes the index by reference and clamps it, so it gets a copy and not the loop
      // counter.
      int index = static_cast<int>(i);
      const ShopComment& comment = talk->Comment(index);
      // In "unfinished last", index 1 is pulled back to 0, so the expected "b" is not compared.
      if (index != static_cast<int>(i)) continue;  // past the last completed comment
      EXPECT_EQ(comment.face, c.comments[i].face) << c.what << " comment " << i;
      EXPECT_EQ(comment.text, c.comments[i].text) << c.what << " comment " << i;
    }
  }
}

TEST(ShopTalkTest, HoldsTenCommentsAndClampsTheIndex) {
  std::string file = ":k\n";
  // Twelve comments, "0" to "11", of which the last two do not fit.
  for (int i = 0; i < 12; ++i) file += std::to_string(i) + "$\n";
  const std::optional<CShopTalk> talk = CShopTalk::Parse(file, "k", "");
  ASSERT_TRUE(talk);
  EXPECT_EQ(talk->LastIndex(), kShopTalkComments - 1);
  // An index out of range is moved to the nearest end and written back to the caller: 20 becomes 9
  // and -3 becomes 0.
  int index = 20;
  EXPECT_EQ(talk->Comment(index).text, "9");
  EXPECT_EQ(index, 9);
  index = -3;
  EXPECT_EQ(talk->Comment(index).text, "0");
  EXPECT_EQ(index, 0);

  // A talk that was never parsed still answers, with an empty text and a face that clamps to 1.
  const CShopTalk never;
  index = 4;
  EXPECT_EQ(never.Comment(index).text, "");
  EXPECT_EQ(ClampShopFace(never.Comment(index).face), 1);
  // Faces run from 1 to 7; values outside go to the nearer end.
  for (const auto& [face, shown] : std::vector<std::pair<int, int>>{{-1, 1}, {0, 1}, {1, 1}, {7, 7}, {8, 7}}) {
    EXPECT_EQ(ClampShopFace(face), shown) << face;
  }
}

TEST_F(ShopTest, TalkComesFromTheGameFolder) {
  // The talk file does not exist yet, so this first load fails and shows one message.
  EXPECT_FALSE(LoadShopTalk("ai_1", ""));
  EXPECT_EQ(ShownTexts().size(), 1u) << "a missing file is reported once";
  WriteBytes("dat/ten_com.qd", ":ai_1\r\n&4\r\nwelcome$\r\n\r\n");
  const std::optional<CShopTalk> talk = LoadShopTalk("ai_1", "");
  ASSERT_TRUE(talk);
  int index = 0;
  EXPECT_EQ(talk->Comment(index).text, "welcome");
  EXPECT_FALSE(LoadShopTalk("ko_9", ""));
  EXPECT_EQ(ShownTexts().size(), 1u) << "a missing key is silent";
  // A file far larger than any talk is damage, told, and not read.
  WriteBytes("dat/ten_com.qd", ":ai_1\r\nwelcome$\r\n" + std::string(1 << 20, 'x'));
  EXPECT_FALSE(LoadShopTalk("ai_1", ""));
  EXPECT_EQ(ShownTexts().size(), 2u);
}

TEST(ShopTalkTest, TheSexWordGoesInOnceWhateverItSays) {
  // The sex word contains the placeholder itself. Text already put in must not be searched again,
  // or it would be replaced over and over; each AAAA, on either line, gives exactly one "AAAA-x".
  const std::optional<CShopTalk> talk = CShopTalk::Parse(":k\nAAAA\nb AAAA$\n", "k", "AAAA-x");
  ASSERT_TRUE(talk);
  int index = 0;
  EXPECT_EQ(talk->Comment(index).text, "AAAA-x\nb AAAA-x");
}

}  // namespace
