/*
 * Brings hamster files from outside into the game and checks what is taken, what is corrected and
 * what is refused. PipFields produces the bytes of a good file, which a test may alter by field or
 * damage as raw bytes; they are written to a folder outside the game and imported with letter a
 * already taken. The outcome is read from the returned figure, from the folders under rooms/ and
 * from the texts shown. The last tests go through ImportIntoWaitingRow instead, with a scripted
 * dialog and a cage board, and see where the hamster lands and when the dialog is left out.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>

#include "game/rules/hamster_import.h"
#include "pet/hamster_figure.h"
#include "pet/string_table.h"
#include "platform/core/archive.h"
#include "platform/core/file_dialogs.h"
#include "rules_fixture.h"

namespace {

namespace fs = std::filesystem;

// The fields of a hamster file, to be written as they stand (or damaged).
struct PipFields {
  int vitality = 70;
  int sex = 1;
  std::string name = "ハム太";
  int coat = 1;
  int intimacy = 40, param400 = 50, health = 80, hunger = 60, character = 3, motion = 55, stress = 20;
  int cage = 6;
  std::string folder = "c";
  std::uint32_t birth = 1'699'000'000;
  std::string texture = "e1";

  // The order of the writes is the layout of the file. Vitality and sex fill the first eight
  // bytes, so the name starts at offset 8, where the huge length case further down puts its bytes.
  std::string Bytes() const {
    platform::ArchiveWriter out;
    out.WriteI32(vitality);
    out.WriteI32(sex);
    out.WriteString(name);
    for (int value : {coat, intimacy, param400, health, hunger, character, motion, stress, cage}) out.WriteI32(value);
    out.WriteString(folder);
    out.WriteU32(birth);
    out.WriteString(texture);
    return out.Bytes();
  }
};

class HamsterImportTest : public RulesTest {
 protected:
  void SetUp() override {
    RulesTest::SetUp();
    // It has to lie outside the game folder, because sources inside that folder are refused.
    m_outside = fs::temp_directory_path() / ("import_" + std::to_string(::getpid()) + "_" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(m_outside);
    fs::create_directories(m_outside);
    AddHamster(Room(0), 1, "a");
  }
  void TearDown() override {
    fs::remove_all(m_outside);
    RulesTest::TearDown();
  }

  fs::path WriteSource(const std::string& bytes, const std::string& name = "pet.pip") const {
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before its path is returned. Binary mode keeps the bytes as they are, and an older file of
    // the same name is emptied first.
    std::ofstream(m_outside / name, std::ios::binary) << bytes;
    return m_outside / name;
  }

  // The taken letter matches the one hamster that SetUp puts in the game.
  std::unique_ptr<CHamsterFigure> Import(const fs::path& source) { return ImportHamsterFile(source, {"a"}); }

  // The hamster folders under rooms/.
  std::vector<std::string> Folders() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(Path("rooms"))) {
      // This follows links, so a link that points nowhere is not listed as a folder.
      if (entry.is_directory()) names.push_back(entry.path().filename().string());
    }
    // A directory is read in no fixed order, so the names are sorted before they are compared.
    std::sort(names.begin(), names.end());
    return names;
  }

  fs::path m_outside;
};

TEST_F(HamsterImportTest, AGoodFileBecomesAHamsterInANewFolder) {
  const PipFields fields;
  const fs::path source = WriteSource(fields.Bytes());
  std::unique_ptr<CHamsterFigure> hamster = Import(source);
  ASSERT_TRUE(hamster);
  const CHamsterRecord& record = hamster->GetRecord();
  // Letter "a" is taken, so the file's own "c" does not matter: "b".
  EXPECT_EQ(record.GetFolder(), "b");
  EXPECT_EQ(record.GetName(), "ハム太");
  EXPECT_EQ(record.GetCharacter(), 3);
  EXPECT_EQ(record.GetHealth(), 80);
  EXPECT_EQ(record.GetTexture(), "e1");
  EXPECT_EQ(Folders(), (std::vector<std::string>{"a", "b"}));

  // Loaded afresh from folder b, to show that the import wrote the record to disk and did not only
  // fill the figure in memory.
  CHamsterRecord saved;
  saved.SetFolder("b");
  ASSERT_TRUE(saved.Load());
  EXPECT_EQ(saved.GetName(), "ハム太");
  EXPECT_EQ(saved.GetVitality(), 70);
  // The source stays where it was, untouched.
  EXPECT_EQ(ReadBytes(fs::relative(source, m_folder).string()), fields.Bytes());
  EXPECT_TRUE(ShownTexts().empty());
}

TEST_F(HamsterImportTest, AMotherComesInAsAFemaleAndParametersWithinTheirLimits) {
  PipFields fields;
  // Sex 2 is accepted and becomes 0, health 500 is cut to 100 and stress -40 is raised to 0. Other
  // fields are not corrected in this way: a wrong character, cage or folder refuses the whole
  // file.
  fields.sex = 2;
  fields.health = 500;
  fields.stress = -40;
  std::unique_ptr<CHamsterFigure> hamster = Import(WriteSource(fields.Bytes()));
  ASSERT_TRUE(hamster);
  EXPECT_EQ(hamster->GetRecord().GetSex(), 0);
  EXPECT_EQ(hamster->GetRecord().GetHealth(), 100);
  EXPECT_EQ(hamster->GetRecord().GetStress(), 0);
}

TEST_F(HamsterImportTest, DamagedAndHostileRecordsAreRefusedAndLeaveNoFolder) {
  struct DamageCase {
    const char* what;
    std::string bytes;
  };
  PipFields fields;
  const std::string good = fields.Bytes();
  std::vector<DamageCase> cases = {
      {"cut short", good.substr(0, good.size() - 3)},
      {"trailing bytes", good + "x"},
      {"empty", ""},
      // A name whose length says four thousand million bytes.
      {"huge length", good.substr(0, 8) + std::string("\xFF\xFF\xFF\xF0\xFF\xFF\xFF", 7) + good.substr(8)},
  };
  // Starts from good fields and lets the caller change one, so each case built with it is refused
  // for that one reason.
  auto with = [&](auto change) {
    PipFields changed;
    change(changed);
    return changed.Bytes();
  };
  cases.push_back({"folder ..", with([](PipFields& f) { f.folder = ".."; })});
  cases.push_back({"absolute folder", with([](PipFields& f) { f.folder = "/etc"; })});
  cases.push_back({"stem with a path", with([](PipFields& f) { f.texture = "../../x"; })});
  cases.push_back({"stem without a coat", with([](PipFields& f) { f.texture = "a9"; })});
  cases.push_back({"character 0", with([](PipFields& f) { f.character = 0; })});
  // Together with the case before it, this brackets the character from both sides: 0 and 11 are
  // refused, while the default of 3 is taken.
  cases.push_back({"character 11", with([](PipFields& f) { f.character = 11; })});
  cases.push_back({"sex 3", with([](PipFields& f) { f.sex = 3; })});
  cases.push_back({"cage 9", with([](PipFields& f) { f.cage = 9; })});
  cases.push_back({"long name", with([](PipFields& f) { f.name = std::string(200, 'n'); })});
  for (const DamageCase& c : cases) {
    SCOPED_TRACE(c.what);
    m_messages.ClearLog();
    const fs::path source = WriteSource(c.bytes);
    EXPECT_FALSE(Import(source));
    // A folder made before the record was found bad would show up here, so a refusal must leave
    // none behind.
    EXPECT_EQ(Folders(), std::vector<std::string>{"a"});
    // One message for each refusal, neither silence nor several in a row.
    EXPECT_EQ(ShownTexts().size(), 1u);
    EXPECT_TRUE(fs::exists(source));
  }
}

TEST_F(HamsterImportTest, SourcesThatAreNoPlainOutsideFileAreRefused) {
  const std::string good = PipFields().Bytes();
  WriteBytes("rooms/saved.pip", good);
  WriteBytes("2d/old.pip", good);
  fs::create_directories(m_outside / "folder.pip");
  // The link lies outside the game but leads to a hamster inside it, so the place of the link
  // alone does not tell that it must be refused.
  fs::create_symlink(Path("rooms/a/hamster.dat"), m_outside / "link.pip");
  // Opening a pipe with no writer would hang the game.
  ASSERT_EQ(::mkfifo((m_outside / "pipe.pip").c_str(), 0600), 0);
  // Only the last one is a plain file outside the game, and it is refused for its 100,000 bytes.
  // Nothing creates missing.pip, so it stands for a file that has gone.
  const fs::path sources[] = {
      Path("rooms/saved.pip"),
      Path("2d/old.pip"),
      Path("rooms/a/hamster.dat"),
      m_outside / "link.pip",
      m_outside / "folder.pip",
      m_outside / "pipe.pip",
      m_outside / "missing.pip",
      WriteSource(std::string(100'000, 'x'), "huge.pip"),
  };
  for (const fs::path& source : sources) {
    SCOPED_TRACE(source.string());
    m_messages.ClearLog();
    EXPECT_FALSE(Import(source));
    EXPECT_EQ(Folders(), std::vector<std::string>{"a"});
    EXPECT_EQ(ShownTexts(), std::vector<std::string>{"load error"});
  }
  // The refusal must not have moved or changed the source either.
  EXPECT_EQ(ReadBytes("rooms/saved.pip"), good);
}

TEST_F(HamsterImportTest, ALinkUnderRoomsIsNeverWrittenThrough) {
  // A dangling link holds letter "b"; the import takes "c" and writes
  // nothing where the link points.
  fs::create_symlink(m_outside / "elsewhere", Path("rooms/b"));
  std::unique_ptr<CHamsterFigure> hamster = Import(WriteSource(PipFields().Bytes()));
  ASSERT_TRUE(hamster);
  EXPECT_EQ(hamster->GetRecord().GetFolder(), "c");
  // A folder created through the link would appear at this path.
  EXPECT_FALSE(fs::exists(m_outside / "elsewhere"));
}

TEST_F(HamsterImportTest, NoFreeLetterMakesNoHamster) {
  std::vector<std::string> all;
  // Each letter of the table becomes a string of its own, so every letter a folder could get is
  // passed as taken.
  for (char c : StringTableText(kStrHamsterIdLetters)) all.emplace_back(1, c);
  EXPECT_FALSE(ImportHamsterFile(WriteSource(PipFields().Bytes()), all));
  EXPECT_EQ(Folders(), std::vector<std::string>{"a"});
  EXPECT_EQ(ShownTexts(), std::vector<std::string>{StringTableText(2182)});
}

TEST_F(HamsterImportTest, TheChosenFileComesInAtTheEndOfTheWaitingRow) {
  platform::ScriptedFileDialogs dialogs;
  platform::SetProgramFileDialogs(&dialogs);
  CageBoard board(m_table);
  const fs::path source = WriteSource(PipFields().Bytes());

  // A cancelled dialog changes nothing.
  EXPECT_FALSE(ImportIntoWaitingRow(board));
  ASSERT_EQ(dialogs.Log().size(), 1u);
  EXPECT_EQ(dialogs.Log()[0].kind, platform::FileDialogKind::Open);
  EXPECT_EQ(dialogs.Log()[0].request.title, "Pelliwink");
  ASSERT_EQ(dialogs.Log()[0].request.filters.size(), 1u);
  EXPECT_EQ(dialogs.Log()[0].request.filters[0].patterns, std::vector<std::string>{"*.pip"});
  EXPECT_EQ(board.GetWaitingCount(), 0);

  // The same file can be chosen twice because an import leaves it in place; each time it becomes a
  // hamster of its own.
  dialogs.QueueAnswer(source);
  dialogs.QueueAnswer(source);
  ASSERT_TRUE(ImportIntoWaitingRow(board));
  ASSERT_TRUE(ImportIntoWaitingRow(board));
  EXPECT_EQ(board.GetWaitingCount(), 2);
  EXPECT_EQ(board.HamsterAt(kFirstWaitingIndex)->GetRecord().GetFolder(), "b");
  // The hamster waiting in the row holds its letter too.
  EXPECT_EQ(board.HamsterAt(kFirstWaitingIndex + 1)->GetRecord().GetFolder(), "c");
  EXPECT_EQ(Folders(), (std::vector<std::string>{"a", "b", "c"}));
  // The dialogs are local to the test, so they are taken out before they are destroyed.
  platform::SetProgramFileDialogs(nullptr);
}

TEST_F(HamsterImportTest, AFullGameAsksForNoFile) {
  platform::ScriptedFileDialogs dialogs;
  platform::SetProgramFileDialogs(&dialogs);
  const std::string letters = "bcdefghijklmnop";
  for (std::size_t i = 0; i < letters.size(); ++i) {
    // Fills the rooms two by two: b joins the a from SetUp in room 0, b and c have indexes 0 and
    // 1, so c and d go to room 1, and p with index 14 goes to room 7. That makes sixteen hamsters
    // in eight rooms.
    AddHamster(Room(static_cast<int>((i + 1) / 2)), 1, letters.substr(i, 1));
  }
  CageBoard board(m_table);
  EXPECT_FALSE(ImportIntoWaitingRow(board));
  // The check for a free place comes before the dialog, so the player does not pick a file in
  // vain.
  EXPECT_TRUE(dialogs.Log().empty());
  EXPECT_EQ(ShownTexts().back(), StringTableText(2182));
  platform::SetProgramFileDialogs(nullptr);
}

}  // namespace
