/*
 * Checks how a hamster record becomes bytes and comes back, and what is refused on the way.
 * FixtureRecord holds in code the values of the golden file, so bytes can be compared in one
 * direction and Describe strings in the other. The refusal cases then look at whether the record
 * or the file on disk stayed the same and whether a text was shown. Later cases write small tables
 * first, because the clamping setters, InitProperties and GrowWithAge take their numbers from
 * them.
 */
#include "pet/hamster_record.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <optional>

#include "game_folder_fixture.h"
#include "pet/csv_table.h"
#include "pet/data_file.h"
#include "pet/param_limits.h"
#include "pet/stored_text.h"

namespace {

std::string FixtureBytes() {
  std::ifstream in(std::string(COZUMO_TEST_DATA) + "/hamster.dat", std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The record the fixture file holds.
CHamsterRecord FixtureRecord() {
  // The clamping setters, such as SetIntimacy and SetHunger, look at g_MaxMinTable, so it has to
  // be empty here. With limits loaded, a value could change and the bytes would no longer match
  // the file.
  CHamsterRecord record;
  record.SetVitality(1234);
  record.SetSex(1);
  record.SetName("ハム");
  record.SetCoat(3);
  record.SetIntimacy(10);
  record.SetParam400(20);
  record.SetHealth(30);
  record.SetHunger(40);
  record.SetCharacter(5);
  record.SetMotion(60);
  record.SetStress(70);
  record.SetCage(2);
  record.SetFolder("c");
  record.SetBirth(0x65000000);
  record.SetTexture("b12");
  return record;
}

// Every stored field and the slot, for comparing whole records.
std::string Describe(const CHamsterRecord& r) {
  std::ostringstream out;
  out << r.GetVitality() << ' ' << r.GetSex() << ' ' << r.GetName() << ' ' << r.GetCoat() << ' ' << r.GetIntimacy()
      << ' ' << r.GetParam400() << ' ' << r.GetHealth() << ' ' << r.GetHunger() << ' ' << r.GetCharacter() << ' '
      << r.GetMotion() << ' ' << r.GetStress() << ' ' << r.GetCageIndex() << ' ' << r.GetFolder() << ' '
      << r.GetBirth() << ' ' << r.GetTexture() << ' ' << r.GetSlot();
  return out.str();
}

// The limits table is a global that outlives a test. It is emptied beforehand so that the setters
// store what they are given, and again afterwards so that limits loaded here do not reach other
// tests in the same program.
class HamsterRecordTest : public GameFolderTest {
 protected:
  void SetUp() override {
    GameFolderTest::SetUp();
    ClearCsv(g_MaxMinTable);
  }
  void TearDown() override {
    ClearCsv(g_MaxMinTable);
    GameFolderTest::TearDown();
  }
};

TEST_F(HamsterRecordTest, SaveWritesTheGoldenBytes) {
  const CHamsterRecord record = FixtureRecord();
  EXPECT_EQ(record.ToBytes(), FixtureBytes());
  std::filesystem::create_directories(Path("rooms/c"));
  ASSERT_TRUE(record.Save());
  EXPECT_EQ(ReadBytes("rooms/c/hamster.dat"), FixtureBytes());
}

TEST_F(HamsterRecordTest, LoadGivesBackEveryFieldButKeepsItsOwnFolderAndSlot) {
  WriteBytes("rooms/a/hamster.dat", FixtureBytes());
  CHamsterRecord record;
  // The stored folder is "c", so a Load that took the folder from the bytes would fail the
  // comparison below.
  record.SetFolder("a");
  record.SetSlot(1);
  ASSERT_TRUE(record.Load());
  CHamsterRecord expected = FixtureRecord();
  expected.SetFolder("a");
  expected.SetSlot(1);
  EXPECT_EQ(Describe(record), Describe(expected));
  EXPECT_TRUE(ShownTexts().empty());
}

TEST_F(HamsterRecordTest, NameLengthPrefixes) {
  // The length sits at offset 8. Up to 254 it is one byte. From 255 on, a byte FF comes first and
  // two bytes follow, low byte first, so 255 is FF FF 00. From 0xFFFE on, those two bytes are FF
  // FF and four more hold the length, which leaves 0xFFFD as the longest name in the two-byte
  // form.
  struct Case {
    std::size_t length;
    std::string prefix;
  } const cases[] = {
      {254, "\xFE"},
      {255, std::string("\xFF\xFF\x00", 3)},
      {0xFFFD, "\xFF\xFD\xFF"},
      {0xFFFE, std::string("\xFF\xFF\xFF\xFE\xFF\x00\x00", 7)},
  };
  for (const Case& c : cases) {
    CHamsterRecord record = FixtureRecord();
    record.SetName(std::string(c.length, 'n'));
    const std::string bytes = record.ToBytes();
    EXPECT_EQ(bytes.substr(8, c.prefix.size()), c.prefix) << c.length;
    CHamsterRecord back;
    back.SetFolder("c");
    ASSERT_TRUE(back.FromBytes(bytes)) << c.length;
    EXPECT_EQ(back.GetName().size(), c.length);
    EXPECT_EQ(back.GetTexture(), "b12");
  }
}

TEST_F(HamsterRecordTest, ATruncatedFileIsRefusedAndTheRecordStaysAsItWas) {
  const std::string bytes = FixtureBytes();
  CHamsterRecord record;
  record.SetFolder("a");
  record.SetName("before");
  record.SetVitality(7);
  const std::string before = Describe(record);
  // Each length from 0 to one byte short of the whole is tried. The record is compared after each
  // refusal, so a reader that filled in fields as it went would fail here.
  for (std::size_t cut = 0; cut < bytes.size(); ++cut) {
    EXPECT_FALSE(record.FromBytes(bytes.substr(0, cut))) << cut;
    EXPECT_EQ(Describe(record), before) << cut;
  }
  WriteBytes("rooms/a/hamster.dat", bytes.substr(0, 20));
  EXPECT_FALSE(record.Load());
  EXPECT_EQ(Describe(record), before);
  // One text for all the refusals above: FromBytes only returns false, and it is Load that tells
  // the user.
  ASSERT_EQ(ShownTexts().size(), 1u);
  EXPECT_NE(ShownTexts()[0].find("hamster.dat file is damaged!"), std::string::npos);
}

TEST_F(HamsterRecordTest, HostileRecordsAreRefused) {
  // Each entry spoils one field of a good record. ToBytes writes such values unchecked, which is
  // how the bad file can be made at all. The stored folder has to be valid too, even though Load
  // does not adopt it.
  const std::function<void(CHamsterRecord&)> damages[] = {
      [](CHamsterRecord& r) { r.SetFolder(".."); },
      [](CHamsterRecord& r) { r.SetFolder("q"); },
      [](CHamsterRecord& r) { r.SetFolder(""); },
      [](CHamsterRecord& r) { r.SetFolder("a/b"); },
      [](CHamsterRecord& r) { r.SetTexture("../../x"); },
      [](CHamsterRecord& r) { r.SetTexture("f1"); },
      [](CHamsterRecord& r) { r.SetTexture("a"); },
      [](CHamsterRecord& r) { r.SetTexture(""); },
      [](CHamsterRecord& r) { r.SetTexture("b1x"); },
      [](CHamsterRecord& r) { r.SetCage(8); },
      [](CHamsterRecord& r) { r.SetCage(-1); },
  };
  CHamsterRecord record;
  record.SetFolder("a");
  const std::string before = Describe(record);
  for (std::size_t i = 0; i < std::size(damages); ++i) {
    CHamsterRecord bad = FixtureRecord();
    damages[i](bad);
    WriteBytes("rooms/a/hamster.dat", bad.ToBytes());
    EXPECT_FALSE(record.Load()) << i;
    EXPECT_EQ(Describe(record), before) << i;
  }
  EXPECT_EQ(ShownTexts().size(), std::size(damages));

  // A name that claims two gigabytes.
  std::string huge = FixtureBytes().substr(0, 8) + std::string("\xFF\xFF\xFF\xFF\xFF\xFF\x7F", 7);
  // The prefix is the four-byte form with 0x7FFFFFFF, or 2147483647, far more than the 100 bytes
  // that follow and than the 0xFFFF bytes a name may have.
  huge += std::string(100, 'x');
  WriteBytes("rooms/a/hamster.dat", huge);
  EXPECT_FALSE(record.Load());
  EXPECT_EQ(Describe(record), before);
}

TEST_F(HamsterRecordTest, AcceptedStemsAndFolders) {
  for (const char* stem : {"0", "a1", "e123", "c07"}) EXPECT_TRUE(IsValidTextureStem(stem)) << stem;
  CHamsterRecord record = FixtureRecord();
  record.SetTexture("0");
  CHamsterRecord back;
  back.SetFolder("z");
  ASSERT_TRUE(back.FromBytes(record.ToBytes()));
  EXPECT_EQ(back.GetTexture(), "0");
  EXPECT_EQ(back.GetTextureFile(), "0.qd");
}

TEST_F(HamsterRecordTest, ABig5NameIsReadAsUtf8) {
  std::string bytes = FixtureBytes();
  // The fixture's name is 6 bytes at offset 8 (after its length byte).
  bytes.replace(9, 6, "\xB6\xC0\xAA\xF7\xB9\xAB");
  // Three Big5 characters of two bytes replace two UTF-8 characters of three bytes. Both make 6
  // bytes, so the length byte at offset 8 stays true. Read as UTF-8, the name has 9 bytes.
  CHamsterRecord record;
  record.SetFolder("c");
  ASSERT_TRUE(record.FromBytes(bytes));
  EXPECT_EQ(record.GetName(), "黃金鼠");
}

TEST_F(HamsterRecordTest, ANameThatGrowsInConversionStillSavesAsOneTheNextStartReads) {
  // The longest name the reader takes, all of it bytes Big5 cannot read:
  // each becomes a three-byte U+FFFD.
  CHamsterRecord stored = FixtureRecord();
  // Converted without a bound, 65535 bytes would grow to 196605, more than the reader takes back.
  // At three bytes each, 21845 replacement characters fill the bound of 65535 exactly.
  stored.SetName(std::string(0xFFFF, '\xFF'));
  CHamsterRecord loaded;
  loaded.SetFolder("c");
  ASSERT_TRUE(loaded.FromBytes(stored.ToBytes()));
  EXPECT_LE(loaded.GetName().size(), 0xFFFFu);
  EXPECT_TRUE(IsValidUtf8(loaded.GetName()));
  EXPECT_EQ(loaded.GetName().substr(0, 3), "\xEF\xBF\xBD");

  std::filesystem::create_directories(Path("rooms/c"));
  ASSERT_TRUE(loaded.Save());
  CHamsterRecord again;
  again.SetFolder("c");
  ASSERT_TRUE(again.Load());
  EXPECT_EQ(again.GetName(), loaded.GetName());
  EXPECT_TRUE(ShownTexts().empty());
}

TEST_F(HamsterRecordTest, ALongNameIsCutAtACharacterBoundaryWhenWritten) {
  CHamsterRecord record = FixtureRecord();
  record.SetName(std::string(0xFFFE, 'n') + "黃金");  // the first character would end past the bound
  CHamsterRecord back;
  back.SetFolder("c");
  ASSERT_TRUE(back.FromBytes(record.ToBytes()));
  // The n's take 65534 bytes, which leaves one byte up to the bound of 65535. The next character
  // needs three, so it is dropped whole with the one after it; a cut inside it would leave invalid
  // UTF-8.
  EXPECT_EQ(back.GetName(), std::string(0xFFFE, 'n'));
}

TEST_F(HamsterRecordTest, ARecordTheReaderWouldRefuseIsNotWrittenOverTheOldFile) {
  std::filesystem::create_directories(Path("rooms/c"));
  ASSERT_TRUE(FixtureRecord().Save());
  const std::string before = ReadBytes("rooms/c/hamster.dat");
  const std::function<void(CHamsterRecord&)> damages[] = {
      [](CHamsterRecord& r) { r.SetTexture("../x"); },
      [](CHamsterRecord& r) { r.SetTexture(""); },
      [](CHamsterRecord& r) { r.SetFolder("q"); },
  };
  for (const auto& damage : damages) {
    CHamsterRecord bad = FixtureRecord();
    damage(bad);
    // The path is given outright, so folder "q" is refused as a value in the record and not for
    // want of a directory. Unlike Save with folder "..", which fails without a text, this call
    // shows one.
    EXPECT_FALSE(bad.SaveToFile(Path("rooms/c/hamster.dat")));
    EXPECT_EQ(ReadBytes("rooms/c/hamster.dat"), before);
  }
  EXPECT_EQ(ShownTexts().size(), std::size(damages)) << "each failed save is told";
}

TEST_F(HamsterRecordTest, LoadOfAMissingFileFailsQuietly) {
  CHamsterRecord record;
  record.SetFolder("a");
  EXPECT_FALSE(record.Load());
  record.SetFolder("..");
  EXPECT_FALSE(record.Load());
  EXPECT_TRUE(ShownTexts().empty());
}

TEST_F(HamsterRecordTest, SaveFailuresAreReported) {
  CHamsterRecord record = FixtureRecord();
  record.SetFolder("..");
  EXPECT_FALSE(record.Save());
  record.SetFolder("a");
  EXPECT_FALSE(record.Save()) << "the hamster's folder is gone";
  EXPECT_TRUE(ShownTexts().empty());

  // A directory with the file's name makes the write itself fail although rooms/a now exists. This
  // failure is told to the user; the two above only return false.
  std::filesystem::create_directories(Path("rooms/a/hamster.dat"));
  EXPECT_FALSE(record.Save());
  ASSERT_EQ(ShownTexts().size(), 1u);
  EXPECT_NE(ShownTexts()[0].find("file write error!"), std::string::npos);
}

TEST_F(HamsterRecordTest, ClampingSettersUseTheirMaxMinColumns) {
  WriteTable("max_min", {"head,intimacy,hunger,motion,stress,health,p400,sanitation",
                         "max,100,200,300,400,500,600,700", "min,10,20,30,40,50,60,70"});
  ASSERT_TRUE(LoadMaxMinTable());
  struct Setter {
    const char* name;
    int (CHamsterRecord::*set)(int);
    int (CHamsterRecord::*get)() const;
    int column;
  } const setters[] = {
      {"intimacy", &CHamsterRecord::SetIntimacy, &CHamsterRecord::GetIntimacy, 1},
      {"hunger", &CHamsterRecord::SetHunger, &CHamsterRecord::GetHunger, 2},
      {"motion", &CHamsterRecord::SetMotion, &CHamsterRecord::GetMotion, 3},
      {"stress", &CHamsterRecord::SetStress, &CHamsterRecord::GetStress, 4},
      {"health", &CHamsterRecord::SetHealth, &CHamsterRecord::GetHealth, 5},
      {"param400", &CHamsterRecord::SetParam400, &CHamsterRecord::GetParam400, 6},
  };
  CHamsterRecord record;
  for (const Setter& s : setters) {
    // Each column has its own limits, so a setter that used a neighbour's column would fail. For
    // hunger, column 2, 201 comes back as 200, 19 as 20, and 21 stays. The setter returns the
    // value it stored.
    const int max = s.column * 100;
    const int min = s.column * 10;
    EXPECT_EQ((record.*s.set)(max + 1), max) << s.name;
    EXPECT_EQ((record.*s.get)(), max) << s.name;
    EXPECT_EQ((record.*s.set)(min - 1), min) << s.name;
    EXPECT_EQ((record.*s.get)(), min) << s.name;
    EXPECT_EQ((record.*s.set)(min + 1), min + 1) << s.name;
  }
  EXPECT_EQ(ClampParamValue(9999, kParamSanitation), 700);
  EXPECT_EQ(ClampParamValue(9999, 42), 9999) << "not a parameter code";
}

TEST_F(HamsterRecordTest, ReversedLimitsGiveTheMinimumAndMissingLimitsClampNothing) {
  WriteTable("max_min", {"head,intimacy,hunger,motion", "max,10,,100", "min,50"});
  ASSERT_TRUE(LoadMaxMinTable());
  CHamsterRecord record;
  // The maximum is 10 and the minimum 50. The result is as if 100 were lowered to 10 and then
  // raised to 50: the minimum has the last word.
  EXPECT_EQ(record.SetIntimacy(100), 50);
  EXPECT_EQ(record.SetIntimacy(0), 50);
  EXPECT_EQ(record.SetHunger(-5000), -5000) << "an empty maximum and no minimum";
  EXPECT_EQ(record.SetHunger(5000), 5000);
  EXPECT_EQ(record.SetMotion(500), 100);
  EXPECT_EQ(record.SetMotion(-500), -500);
  ClearCsv(g_MaxMinTable);
  EXPECT_EQ(record.SetStress(123456), 123456) << "no table at all";
}

TEST_F(HamsterRecordTest, AgeInUnitsOfSixtyHoursAndInDays) {
  CHamsterRecord record;
  const std::int64_t now = m_clock.Now();
  // A month is 60 hours and a day 24, counted in whole units: 59 hours are 0 months and 2 days,
  // 720 hours are 12 months and 30 days. A birth in the future gives a negative age, cut toward
  // zero, so -30 hours are -1 day.
  struct Case {
    std::int64_t ageSeconds;
    int months;
    int days;
  } const cases[] = {
      {59 * 3600, 0, 2},      {60 * 3600, 1, 2},    {60 * 3600 - 1, 0, 2}, {47 * 3600, 0, 1},
      {48 * 3600, 0, 2},      {720 * 3600, 12, 30}, {-30 * 3600, 0, -1},   {-3599, 0, 0},
  };
  for (const Case& c : cases) {
    record.SetBirth(now - c.ageSeconds);
    EXPECT_EQ(record.GetAgeMonths(), c.months) << c.ageSeconds;
    EXPECT_EQ(record.GetAgeDays(), c.days) << c.ageSeconds;
  }
}

TEST_F(HamsterRecordTest, InitPropertiesTakesTheCharactersRowAndAVitality) {
  WriteTable("PropertyInit", {"character,intimacy,hunger,motion,stress,health,p400", "1,11,12,13,14,15,16",
                              "2,21,22,23,24,25,26"});
  WriteTable("age", {"first,50,60", "(0,5),1,2"});
  CHamsterRecord record;
  record.SetCharacter(2);
  record.InitProperties();
  EXPECT_EQ(record.GetCharacter(), 2);
  EXPECT_EQ(record.GetIntimacy(), 21);
  EXPECT_EQ(record.GetHunger(), 22);
  EXPECT_EQ(record.GetMotion(), 23);
  EXPECT_EQ(record.GetStress(), 24);
  EXPECT_EQ(record.GetHealth(), 25);
  EXPECT_EQ(record.GetParam400(), 26);
  EXPECT_GE(record.GetVitality(), 50);
  EXPECT_LE(record.GetVitality(), 60);
}

TEST_F(HamsterRecordTest, InitPropertiesWithoutItsRowKeepsTheValues) {
  WriteTable("PropertyInit", {"character,intimacy", "1,11,12,13,14,15,16"});
  CHamsterRecord record;
  record.SetCharacter(7);
  record.SetVitality(33);
  record.InitProperties();
  EXPECT_EQ(record.GetCharacter(), 7);
  EXPECT_EQ(record.GetIntimacy(), 0);
  EXPECT_EQ(record.GetVitality(), 33) << "no age table";
}

TEST_F(HamsterRecordTest, GrowWithAgeAddsTheIncrementOfTheAgesRow) {
  WriteTable("age", {"first,50,60", "(0,3),1,1", "(4,10),7,3"});
  // The row is chosen by the age in days minus daysBack, both ends of its range included: 12 days
  // with 8 back give 4 and add 3, with 9 back they give 3 and add 1. Below 0 or above 10 no row
  // matches and nothing is added. Equal cells fix the step, and the reversed pair 7,3 gives 3.
  struct Case {
    int days;
    int daysBack;  // a day counted late grows by the age of that day
    int added;
  } const cases[] = {{2, 0, 1},  {3, 0, 1},  {4, 0, 3},  {10, 0, 3},          {11, 0, 0},
                     {-2, 0, 0}, {11, 1, 3}, {12, 8, 3}, {12, 9, 1},          {5, 6, 0},  {5, 2, 1},
                     {0, std::numeric_limits<int>::max(), 0}};
  for (const Case& c : cases) {
    CHamsterRecord record;
    record.SetBirth(m_clock.Now() - std::int64_t{c.days} * 24 * 3600 - 3600);
    record.SetVitality(100);
    record.GrowWithAge(c.daysBack);
    EXPECT_EQ(record.GetVitality(), 100 + c.added) << c.days << " days, " << c.daysBack << " back";
  }
}

TEST_F(HamsterRecordTest, GrowWithAgeStopsAtTheIntLimits) {
  // A vitality read unchecked from a file sits at the edge; the step must not wrap.
  WriteTable("age", {"first,50,60", "(0,100),2000000000,2000000000", "(101,200),-2000000000,-2000000000"});
  // 2147483642 plus 2000000000 would leave the int range, so the sum stops at 2147483647. From
  // 1000 the same step fits and has to come out exact.
  struct Case {
    int days;
    int vitality;
    int expected;
  } const cases[] = {{5, std::numeric_limits<int>::max() - 5, std::numeric_limits<int>::max()},
                     {5, 1000, 2000001000},
                     {150, std::numeric_limits<int>::min() + 5, std::numeric_limits<int>::min()},
                     {150, -1000, -2000001000}};
  for (const Case& c : cases) {
    CHamsterRecord record;
    record.SetBirth(m_clock.Now() - std::int64_t{c.days} * 24 * 3600 - 3600);
    record.SetVitality(c.vitality);
    record.GrowWithAge();
    EXPECT_EQ(record.GetVitality(), c.expected) << c.vitality << " after " << c.days << " days";
  }
}

}  // namespace

// Read gives the outcome as its return value and shows no text. It also treats the cage
// differently from Load: a record with cage 9 is taken in and reported, while Load refuses cage 8
// and keeps the old values.
TEST_F(HamsterRecordTest, ReadTellsMissingDamagedAndCageOutOfRangeApartWithoutABox) {
  CHamsterRecord outOfRange = FixtureRecord();
  outOfRange.SetCage(9);
  const struct {
    const char* what;
    std::optional<std::string> bytes;  // nothing: no file
    RecordRead outcome;
    bool takenIn;
  } cases[] = {
      {"sound", FixtureBytes(), RecordRead::Read, true},
      {"missing", std::nullopt, RecordRead::Missing, false},
      {"truncated", FixtureBytes().substr(0, 20), RecordRead::Damaged, false},
      {"cage 9", outOfRange.ToBytes(), RecordRead::CageOutOfRange, true},
  };
  for (const auto& c : cases) {
    // The folder is cleared for each case, or "missing" would find the file that "sound" wrote.
    std::filesystem::remove_all(Path("rooms/c"));
    if (c.bytes) WriteBytes("rooms/c/hamster.dat", *c.bytes);
    CHamsterRecord record;
    record.SetFolder("c");
    const std::string before = Describe(record);
    EXPECT_EQ(record.Read(), c.outcome) << c.what;
    EXPECT_EQ(Describe(record) != before, c.takenIn) << c.what;
    if (c.takenIn) {
      EXPECT_EQ(record.GetName(), "ハム") << c.what;
    }
  }
  EXPECT_TRUE(ShownTexts().empty());
}
