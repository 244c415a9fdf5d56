// The game's tables as the build writes them: each is read back through the
// game's own table reader and checked for the shape and values its readers
// rely on.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "content/tables/table_source.h"
#include "game/rules/shop_talk.h"
#include "game/rules/shop_visit.h"
#include "pet/comment_picker.h"
#include "pet/csv_table.h"
#include "pet/cage_sanitation.h"
#include "pet/data_file.h"
#include "pet/hamster_record.h"
#include "pet/object_catalogue.h"
#include "pet/param_limits.h"
#include "platform/core/clock.h"
#include "platform/core/game_path.h"
#include "platform/core/messages.h"
#include "platform/core/random.h"

namespace {

// COZUMO_TEST_DATA is content/tests/data; the sources sit in content/tables.
const std::filesystem::path kSourceFolder =
    std::filesystem::path(COZUMO_TEST_DATA).parent_path().parent_path() / "tables";
const std::filesystem::path kGameFolder = COZUMO_GAME_DIR;

std::string ReadWhole(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

std::vector<std::string> TableNames() {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(kSourceFolder)) {
    if (entry.path().extension() == ".csv") names.push_back(entry.path().stem().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

// Limits of a parameter in max_min: column by parameter, row 1 max, row 2 min.
struct Limits {
  int low;
  int high;
};

class GameTablesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::GamePath::SetProgramFolder(kGameFolder);
    platform::SetProgramMessages(&m_messages);
  }
  void TearDown() override {
    platform::SetProgramMessages(nullptr);
    platform::SetProgramClock(nullptr);
    SetProgramCageSanitation(nullptr);
  }

  // The table as the game reads it; fails the test when the reader refuses it.
  CsvTable Load(const std::string& name, int rows = table_source::kDefaultRows) {
    CsvTable table(rows);
    EXPECT_TRUE(ReadDataTable(table, name)) << name;
    EXPECT_TRUE(m_messages.Log().empty()) << name << ": " << m_messages.Log().front().request.text;
    return table;
  }

  Limits LimitsOf(int column) {
    const CsvTable maxMin = Load("max_min");
    return {CsvCellInt(2, column, maxMin), CsvCellInt(1, column, maxMin)};
  }

  platform::RecordingMessages m_messages;
};

TEST_F(GameTablesTest, EveryTableIsBuiltFromItsSourceAndReadsBack) {
  const std::vector<std::string> names = TableNames();
  ASSERT_FALSE(names.empty());
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    const table_source::BuiltTable built = table_source::BuildTable(name, ReadWhole(kSourceFolder / (name + ".csv")));
    ASSERT_TRUE(built.ok()) << built.error;
    EXPECT_EQ(ReadWhole(kGameFolder / "dat" / (name + ".qd")), built.bytes) << "the game folder is out of date";

    const table_source::TableFormat format = table_source::FormatOf(name);
    if (!format.FixedRows()) continue;
    std::vector<std::string_view> sourceLines;
    std::size_t badLine = 0;
    const std::string source = ReadWhole(kSourceFolder / (name + ".csv"));
    ASSERT_TRUE(table_source::SplitSourceLines(source, sourceLines, badLine));
    const CsvTable table = Load(name, format.rows);
    EXPECT_EQ(CsvRowCount(table), static_cast<int>(sourceLines.size()));
    for (int r = 0; r <= CsvRowCount(table); ++r) EXPECT_LE(std::string_view(table.Row(r)).size(), 249u);
  }
}

TEST_F(GameTablesTest, TablesHaveTheRowsAndColumnsTheirReadersUse) {
  struct Shape {
    const char* name;
    int rows;     // readable rows the readers address
    int columns;  // columns the readers address
  };
  const Shape shapes[] = {
      {"max_min", 3, 8},      {"PropertyInit", 11, 7}, {"age", 2, 3},       {"init", 6, 2},
      {"Texture", 10, 3},     {"ChildTexture", 6, 4},  {"heal", 12, 2},     {"pra", 2, 6},
      {"desertion", 11, 2},   {"character", 11, 2},    {"c_comment", 2, 2}, {"c_character", 2, 10},
      {"c_age", 2, 1},        {"c_stress", 2, 1},      {"c_motion", 2, 1},  {"c_health", 2, 1},
      {"c_hunger", 2, 1},     {"c_sanitation", 2, 1},  {"c_intimacy", 2, 1},  {"button", 8, 5},
  };
  for (const Shape& shape : shapes) {
    SCOPED_TRACE(shape.name);
    const CsvTable table = Load(shape.name);
    EXPECT_GE(CsvRowCount(table), shape.rows);
    EXPECT_GE(CsvColumnCount(table), shape.columns);
    std::string cell;
    for (int r = 0; r < shape.rows; ++r) {
      for (int c = 0; c < shape.columns; ++c) {
        EXPECT_TRUE(GetCsvCell(r, c, cell, table) && !cell.empty()) << "row " << r << " column " << c;
      }
    }
  }
}

TEST_F(GameTablesTest, EveryCharacterHasANameRemarksAStartAndARunawayWeight) {
  const CsvTable remarks = Load("c_character");
  const CsvTable start = Load("PropertyInit");
  const CsvTable desertion = Load("desertion");
  std::set<std::string> names;
  for (int character = 1; character <= 10; ++character) {
    SCOPED_TRACE(character);
    const std::string name = GetCharacterName(character);
    EXPECT_FALSE(name.empty());
    names.insert(name);
    for (int r = 1; r < CsvRowCount(remarks); ++r) {
      EXPECT_FALSE(CsvCellText(r, character - 1, remarks).empty()) << "remark row " << r;
    }
    EXPECT_EQ(CsvCellInt(character, 0, start), character);
    EXPECT_GT(CsvCellInt(character, 1, desertion), 0);
  }
  EXPECT_EQ(names.size(), 10u) << "two characters share a name";
}

TEST_F(GameTablesTest, StartValuesLieWithinTheParameterLimits) {
  // PropertyInit columns 1..6 (intimacy, hunger, motion, stress, health,
  // parameter 400) are also the max_min columns of those parameters.
  const CsvTable start = Load("PropertyInit");
  for (int character = 1; character <= 10; ++character) {
    for (int c = 1; c <= 6; ++c) {
      const Limits limits = LimitsOf(c);
      const int value = CsvCellInt(character, c, start);
      EXPECT_GE(value, limits.low) << "character " << character << " column " << c;
      EXPECT_LE(value, limits.high) << "character " << character << " column " << c;
    }
  }
  const CsvTable age = Load("age");
  EXPECT_GT(CsvCellInt(0, 1, age), 0);
  EXPECT_LE(CsvCellInt(0, 1, age), CsvCellInt(0, 2, age));
}

TEST_F(GameTablesTest, TextureRowsGiveExactlyTheCoatStems) {
  const CsvTable texture = Load("Texture");
  const int rowOfCoat[] = {8, 9, 6, 7, 4, 5, 2, 3, 0, 1};
  const char letterOfCoat[] = {'e', 'e', 'd', 'd', 'c', 'c', 'b', 'b', 'a', 'a'};
  std::set<std::string> stems;
  for (int coat = 0; coat <= 9; ++coat) {
    const int row = rowOfCoat[coat];
    const int low = CsvCellInt(row, 1, texture);
    const int high = CsvCellInt(row, 2, texture);
    EXPECT_EQ(low, coat % 2 == 0 ? 1 : 4) << "coat " << coat;
    EXPECT_EQ(high, coat % 2 == 0 ? 3 : 6) << "coat " << coat;
    for (int n = low; n <= high; ++n) stems.insert(letterOfCoat[coat] + std::to_string(n));
  }
  std::set<std::string> scheme;
  for (char letter : std::string("abcde")) {
    for (int n = 1; n <= 6; ++n) scheme.insert(letter + std::to_string(n));
  }
  EXPECT_EQ(stems, scheme);
}

TEST_F(GameTablesTest, ChildTextureWeightsArePositiveAndCoatsStayWithinNine) {
  const CsvTable child = Load("ChildTexture");
  const int rows = CsvRowCount(child);
  const auto rowOf = [&](int coat) { return (rows - 1) - coat / 2; };
  for (int coat = 0; coat <= 9; ++coat) {
    SCOPED_TRACE(coat);
    ASSERT_GE(rowOf(coat), 1) << "coat " << coat << " would read the header";
    EXPECT_GT(CsvCellInt(rowOf(coat), 2, child), 0);
    EXPECT_GT(CsvCellInt(rowOf(coat), 3, child), 0);
  }
  // Stepping up needs an intimacy above column 3; for the top coats that can
  // never happen, so no coat above 9 is born.
  const Limits intimacy = LimitsOf(1);
  EXPECT_GE(CsvCellInt(rowOf(8), 3, child), intimacy.high);
  EXPECT_LT(CsvCellInt(rowOf(0), 3, child), intimacy.high) << "the common coat can never step up";
}

// Closeness is the way to the rarer coats: a hamster born into an attentive
// player's care is about 45 close by the age it breeds (its start of 15..55
// and a few tenths a day from the snacks and cleans), so from that it may
// pass on the next rarer coat from every coat below the rarest, and the
// rarest comes within a few generations; one of an absent player (intimacy
// 20) passes on none, and where it may the chance is a real one.
TEST_F(GameTablesTest, AttentiveCareOpensEveryRarerCoat) {
  const CsvTable child = Load("ChildTexture");
  const int rows = CsvRowCount(child);
  const auto rowOf = [&](int coat) { return (rows - 1) - coat / 2; };
  for (int coat = 0; coat <= 7; coat += 2) {
    SCOPED_TRACE(coat);
    const int threshold = CsvCellInt(rowOf(coat), 3, child);
    EXPECT_LT(threshold, 45) << "a young hamster of an attentive player steps up";
    EXPECT_GE(threshold, 20) << "an absent player's does not";
    const int own = CsvCellInt(rowOf(coat), 2, child);
    const int rarer = CsvCellInt(rowOf(coat + 2), 3, child);
    EXPECT_GE(5 * rarer, 2 * own) << "one close parent of two of this coat: one baby in six or more";
  }
}

TEST_F(GameTablesTest, RemarkTablesCoverTheirValuesWithoutGaps) {
  struct RangeTable {
    const char* name;
    int limitColumn;  // max_min column of the value, 0 for the age
  };
  const RangeTable tables[] = {{"c_age", 0},    {"c_stress", 4},     {"c_motion", 3},  {"c_health", 5},
                               {"c_hunger", 2}, {"c_sanitation", 7}, {"c_intimacy", 1}};
  for (const RangeTable& rangeTable : tables) {
    SCOPED_TRACE(rangeTable.name);
    const CsvTable table = Load(rangeTable.name);
    const int columns = CsvColumnCount(table);
    ASSERT_GE(columns, 1);
    ASSERT_LE(columns, 12);
    std::vector<CsvRange> ranges;
    for (int c = 0; c < columns; ++c) ranges.push_back(ParseCsvPair(0, c, table));
    for (std::size_t c = 0; c < ranges.size(); ++c) {
      EXPECT_LE(ranges[c].low, ranges[c].high) << "column " << c;
      if (c > 0) {
        EXPECT_EQ(ranges[c].low, ranges[c - 1].high + 1) << "gap or overlap before column " << c;
      }
    }
    // The age value is years x 10 + 1 from 1 up; the others span their limits.
    const Limits limits = rangeTable.limitColumn == 0 ? Limits{1, 100} : LimitsOf(rangeTable.limitColumn);
    EXPECT_LE(ranges.front().low, limits.low);
    EXPECT_GE(ranges.back().high, limits.high);
    ASSERT_GE(CsvRowCount(table), 2) << "no remark row";
    for (int r = 1; r < CsvRowCount(table); ++r) {
      for (int c = 0; c < columns; ++c) EXPECT_FALSE(CsvCellText(r, c, table).empty()) << r << "," << c;
    }
  }
}

TEST_F(GameTablesTest, CommentIndexNamesOnlyRemarkTables) {
  const std::set<std::string> known = {"c_age.csv",    "c_stress.csv",     "c_motion.csv",    "c_health.csv",
                                       "c_hunger.csv", "c_sanitation.csv", "c_intimacy.csv", "c_character.csv"};
  const CsvTable index = Load("c_comment");
  std::set<std::string> named;
  for (int r = 1; r < CsvRowCount(index); ++r) named.insert(CsvCellText(r, 1, index));
  EXPECT_EQ(named, known);
}

// A cage whose sanitation the test sets.
class FixedSanitation final : public CageSanitation {
 public:
  int GetSanitation(int) const override { return m_value; }
  void SetSanitation(int, int value) override { m_value = value; }
  int m_value = 0;
};

// Through the game's own record and picker: every new hamster starts within
// its limits, and every hamster, whatever its values, gets a remark.
TEST_F(GameTablesTest, EveryHamsterStartsWithinLimitsAndGetsARemark) {
  platform::TestClock clock(1'700'000'000);
  platform::SetProgramClock(&clock);
  FixedSanitation cage;
  SetProgramCageSanitation(&cage);
  platform::SeedRand(7);
  ASSERT_TRUE(LoadMaxMinTable());
  for (int character = 1; character <= 10; ++character) {
    CHamsterRecord record;
    record.SetCharacter(character);
    record.InitProperties();
    EXPECT_EQ(record.GetCharacter(), character);
    EXPECT_GT(record.GetVitality(), 0);
    const std::pair<int, int> values[] = {{record.GetIntimacy(), kParamIntimacy}, {record.GetHunger(), kParamHunger},
                                          {record.GetHealth(), kParamHealth},     {record.GetParam400(), kParam400},
                                          {record.GetStress(), kParamStress},     {record.GetMotion(), kParamMotion}};
    for (const auto& [value, code] : values) {
      EXPECT_EQ(record.ClampParam(value, code), value) << "character " << character << " code " << code;
    }
    for (int value = -10; value <= 110; value += 15) {
      record.SetIntimacy(value);
      record.SetHunger(value);
      record.SetHealth(value);
      record.SetStress(value);
      record.SetMotion(value);
      cage.m_value = value;
      record.SetBirth(clock.Now() - static_cast<std::int64_t>(value + 10) * 3600 * 24);
      for (int draw = 0; draw < 40; ++draw) {
        EXPECT_FALSE(PickComment(record, draw % 2 == 0).empty()) << "character " << character << " value " << value;
      }
    }
  }
  EXPECT_TRUE(m_messages.Log().empty());
}

// The life-cycle values against the formulas that use them, with the middle of
// every random range: the game must neither stall nor rush.
TEST_F(GameTablesTest, LifeCycleValuesMakeAPlausibleLife) {
  const CsvTable init = Load("init");
  const double deathFactor = std::stod(CsvCellText(0, 1, init));
  const double breedFactor = std::stod(CsvCellText(1, 1, init));
  const int breedLow = CsvCellInt(2, 1, init);
  const int breedHigh = CsvCellInt(3, 1, init);
  ASSERT_LT(breedLow, breedHigh);

  const CsvTable heal = Load("heal");
  const auto factor = [&](int row) { return std::stod(CsvCellText(row, 1, heal)); };
  // Daily health of a cage with bottle, wood and rock.
  const auto health = [&](int sanitation, int hunger, int motion, int stress) {
    const int value = static_cast<int>(sanitation * factor(0)) + static_cast<int>(hunger * factor(1)) +
                      static_cast<int>(motion * factor(2)) + static_cast<int>(stress * factor(3)) +
                      CsvCellInt(4, 1, heal) + CsvCellInt(6, 1, heal) + CsvCellInt(8, 1, heal);
    return std::clamp(value, 0, 100);
  };
  const int wellKept = health(90, 85, 70, 20);
  const int neglected = health(10, 10, 20, 80);
  EXPECT_GE(wellKept, 70);
  EXPECT_LE(neglected, 20);
  EXPECT_EQ(health(100, 100, 100, 0), 100) << "perfect care reaches full health";

  const CsvTable age = Load("age");
  const auto vitalityOnDay = [&](int lastDay) {
    double vitality = (CsvCellInt(0, 1, age) + CsvCellInt(0, 2, age)) / 2.0;
    for (int day = 3; day <= lastDay; ++day) {  // hamsters come home two to seven days old
      for (int r = 1; r < CsvRowCount(age); ++r) {
        const CsvRange days = ParseCsvPair(r, 0, age);
        if (days.low <= day && day <= days.high) {
          vitality += (CsvCellInt(r, 1, age) + CsvCellInt(r, 2, age)) / 2.0;
          break;
        }
      }
    }
    return vitality;
  };
  int deathDay = 0;
  while (deathDay < 1000 && vitalityOnDay(deathDay) + wellKept * deathFactor >= 0) ++deathDay;
  EXPECT_GE(deathDay, 60) << "a well-kept hamster lives for many days";
  EXPECT_LE(deathDay, 200) << "hamsters do grow old";

  // A sick hamster weakens day by day; a well-kept one does not.
  const int weakLine = CsvCellInt(10, 1, heal);
  const int weakLoss = static_cast<int>((weakLine - neglected) * factor(11));
  EXPECT_GE(wellKept, weakLine);
  EXPECT_GT(weakLoss, 0);
  int neglectDeathDay = 3;
  while (neglectDeathDay < 1000 &&
         vitalityOnDay(neglectDeathDay) - weakLoss * (neglectDeathDay - 2) + neglected * deathFactor >= 0) {
    ++neglectDeathDay;
  }
  EXPECT_LE(neglectDeathDay, 40) << "neglect kills within about a month";

  // Chance in 100 that a pair of the same age and health breeds on one try.
  const auto breedChance = [&](int day, int pairHealth) {
    const int affinity = static_cast<int>(2 * (vitalityOnDay(day) + pairHealth * breedFactor));
    if (affinity < breedLow) return 0;
    if (affinity >= breedHigh) return 100;
    return (affinity - breedLow) * 100 / (breedHigh - breedLow);
  };
  // One try for every day: a chance of a few in 100 gives litters weeks apart.
  EXPECT_GE(breedChance(60, wellKept), 2) << "a well-kept adult pair breeds now and then";
  EXPECT_LE(breedChance(60, wellKept), 15) << "but weeks apart, not every few days";
  EXPECT_EQ(breedChance(60, neglected), 0);
  EXPECT_EQ(breedChance(20, wellKept), 0) << "the young do not breed";
  // Grown at 30 days; the first litter comes 10 or more days later.
  EXPECT_EQ(breedChance(35, wellKept), 0) << "a pair grown up five days ago does not breed yet";
  // After a litter the mother rests, so a second one comes weeks later.
  EXPECT_GE(CsvCellInt(5, 1, init), 14) << "a mother rests two weeks or more";

  // A full hamster left alone takes days, not hours, to go hungry, and a pair
  // takes days to make its cage dirty.
  const CsvTable drift = Load("pra");
  const Limits hunger = LimitsOf(2);
  const Limits sanitation = LimitsOf(7);
  EXPECT_LT(CsvCellInt(1, 1, drift), 0);
  EXPECT_GE((hunger.high - hunger.low) / -CsvCellInt(1, 1, drift), 3);
  EXPECT_LT(CsvCellInt(1, 2, drift), 0);
  EXPECT_GE((sanitation.high - sanitation.low) / (-2 * CsvCellInt(1, 2, drift)), 4);

  // A week away from a clean cage with full trays and the bottle: a pair has
  // dirtied it for seven days, on top of the seeds spilt by the snacks given
  // on leaving, and the hamsters are hungry, idle and a little stressed. The
  // care still shows in full: health stays within good care's band, while a
  // week of neglect (a dirty cage, otherwise the same hamsters) is under 30.
  const CsvTable care = Load("button");
  const int snackDirt = CsvCellInt(7, 3, care);
  const int weekAwaySanitation = sanitation.high + 7 * 2 * CsvCellInt(1, 2, drift) + 2 * snackDirt;
  const int weekAway = health(weekAwaySanitation, 25, 30, 60);
  EXPECT_GE(weekAway, 80) << "a week's absence after good care";
  EXPECT_LT(health(0, 25, 30, 60), 30) << "a week of neglect";
  EXPECT_GT(health(92, 70, 60, 26), weekAway) << "a daily player's cage is healthier still";
}

// Left alone, closeness, activity and calm settle inside their range instead
// of sinking to a bound: pra's third row. Hunger and dirt have no such value,
// since starving and a filthy cage must come to their end. An absent player's
// hamster settles below every coat's step, so it passes on only its own.
TEST_F(GameTablesTest, LeftAloneAHamsterSettlesInsideItsRange) {
  const CsvTable drift = Load("pra");
  struct Column {
    int column;       // of pra
    int limitColumn;  // of max_min
    bool settles;
  } const columns[] = {{0, 1, true}, {1, 2, false}, {2, 7, false}, {3, 3, true}, {4, 4, true}};
  for (const Column& c : columns) {
    SCOPED_TRACE(c.column);
    const std::optional<int> settle = CsvCellNumber(2, c.column, drift);
    ASSERT_EQ(settle.has_value(), c.settles);
    if (!settle) continue;
    const Limits limits = LimitsOf(c.limitColumn);
    EXPECT_GT(*settle, limits.low + 10);
    EXPECT_LT(*settle, limits.high - 10);
  }
  const CsvTable child = Load("ChildTexture");
  for (int r = 1; r < CsvRowCount(child); ++r) {
    EXPECT_LT(*CsvCellNumber(2, 0, drift), CsvCellInt(r, 3, child)) << "row " << r;
  }
}

// The shopkeeper speaks the game's own word for a hamster, the one of the
// string tables, in every comment the game can show.
TEST_F(GameTablesTest, TheShopTalkCallsAHamsterWhatTheGameCallsIt) {
  const std::string file = ReadWhole(kGameFolder / "dat" / "ten_com.qd");
  ASSERT_FALSE(file.empty());
  int sections = 0, naming = 0;
  std::istringstream lines(file);
  for (std::string line; std::getline(lines, line);) {
    if (!line.starts_with(":")) continue;
    if (line.ends_with("\r")) line.pop_back();
    const std::optional<CShopTalk> talk = CShopTalk::Parse(file, line.substr(1), "公");
    ASSERT_TRUE(talk.has_value()) << line;
    ++sections;
    for (int i = 0; i <= talk->LastIndex(); ++i) {
      int index = i;
      const std::string& text = talk->Comment(index).text;
      EXPECT_EQ(text.find("倉鼠"), std::string::npos) << line << " " << i << ": " << text;
      naming += text.find(kHamsterWord) != std::string::npos;
    }
  }
  EXPECT_GT(sections, 0);
  EXPECT_GT(naming, 0);
}

TEST(TableSourceTest, BuildsScrambledCrlfLinesWithAClosingLine) {
  const table_source::BuiltTable lf = table_source::BuildTable("sample", "a,b\n(1,2),x\n");
  const table_source::BuiltTable crlf = table_source::BuildTable("sample", "a,b\r\n(1,2),x");
  ASSERT_TRUE(lf.ok()) << lf.error;
  EXPECT_EQ(lf.bytes, crlf.bytes);
  EXPECT_EQ(lf.bytes, EncodeLine("a,b") + "\r\n" + EncodeLine("(1,2),x") + "\r\n" + EncodeLine("end") + "\r\n");

  const table_source::BuiltTable talk = table_source::BuildTable("ten_com", "\xEF\xBB\xBF:hello\nhi\n\n:bye\n");
  ASSERT_TRUE(talk.ok()) << talk.error;
  EXPECT_EQ(talk.bytes, ":hello\r\nhi\r\n\r\n:bye\r\n") << "the shop talk stays plain, without a closing line";
}

TEST(TableSourceTest, RefusesWhatTheReadersCannotHold) {
  const std::string line248 = std::string(99, 'x') + "," + std::string(99, 'x') + "," + std::string(48, 'x');
  std::string eighteen, nineteen;
  for (int i = 0; i < 18; ++i) eighteen += "r\n";
  nineteen = eighteen + "r\n";
  std::string objectRows;
  for (int i = 0; i < 78; ++i) objectRows += "1,2\n";
  struct Case {
    const char* name;
    std::string source;
    bool ok;
  };
  const Case cases[] = {
      {"sample", line248 + "\n", true},
      {"sample", line248 + "x\n", false},
      {"sample", eighteen, true},
      {"sample", nineteen, false},
      {"ObjectGroup", objectRows, true},
      {"ObjectGroup", objectRows + "1,2\n", false},
      {"PIPBEH", nineteen + nineteen, true},
      {"sample", "a\n\nb\n", false},
      {"sample", "a\rb\n", false},
      {"sample", "caf\xC3\n", false},
      {"sample", "\xE5\xA5\xBD,\xF0\x9F\x90\xB9\n", true},
      {"sample", "\xC0\xAF\n", false},
      {"sample", std::string(99, 'c') + ",(1,2)\n", true},
      {"sample", std::string(100, 'c') + "\n", false},
      {"sample", "", false},
  };
  for (const Case& c : cases) {
    const table_source::BuiltTable built = table_source::BuildTable(c.name, c.source);
    EXPECT_EQ(built.ok(), c.ok) << c.name << " [" << c.source.substr(0, 40) << "] " << built.error;
    if (!c.ok) {
      EXPECT_NE(built.error.find(c.name), std::string::npos) << "the message names the table";
    }
  }
}

TEST(TableSourceTest, RowLimitsMatchTheGameTables) {
  EXPECT_EQ(table_source::kDefaultRows, kCsvDefaultRows);
  EXPECT_EQ(table_source::FormatOf("ObjectGroup").rows, kObjectGroupRows);
  EXPECT_EQ(table_source::kMaxLineBytes + 2, static_cast<std::size_t>(kCsvRowChars)) << "line, CR and NUL";
}

}  // namespace
