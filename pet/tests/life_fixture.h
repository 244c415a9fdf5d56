/*
 * Lets life-cycle tests run without windows by standing in for the interface hooks and keeping
 * what they are told. LifeTest writes the tables, loads limits and constants from them, and then
 * installs one LifeRecorder behind four hooks. A test fills a room with AddHamster and Place, runs
 * the code it is about, and reads the effects from the recorder's lists. The hooks and the walking
 * hamster are globals, so TearDown has to clear them before the recorder is destroyed with the
 * fixture.
 */
#pragma once

// A headless cage world for the life cycle's tests: the game's own tables in
// the test's game folder, the life-cycle constants as the game ships them,
// and recorders behind every hook the life cycle reaches.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game_folder_fixture.h"
#include "pet/hamster_figure.h"
#include "pet/life_constants.h"
#include "pet/life_hooks.h"
#include "pet/param_limits.h"
#include "pet/room.h"
#include "pet/room_globals.h"
#include "pet/room_object.h"
#include "pet/ui_hooks.h"

inline constexpr int kHouseType = 401;
inline constexpr int kBigHouseType = 501;
inline constexpr int kRockType = 601;
inline constexpr int kWoodType = 701;
inline constexpr int kBottleType = 901;
inline constexpr int kFoodTrayType = 1001;

// Calls from the different hooks go into one list as plain strings, so their order across hooks
// can be checked too. Count compares whole entries: "cage 1" does not match "panel cage 1".
struct LifeRecorder : SceneHook, NamingHook, MenuPanelHook, CageViewHook {
  void PlayScene(int ms, const std::string& sound, const std::string& picture, const SceneHamster& hamster) override {
    calls.push_back("scene " + std::to_string(ms) + " " + sound + " " + picture);
    if (!hamster.worn.empty()) calls.push_back("worn " + hamster.mask + " " + hamster.painted + " " + hamster.worn);
  }
  void ShowNotice(const std::string& text, const std::string& picturePath) override {
    calls.push_back("notice " + text);
    noticePictures.push_back(picturePath);
  }
  void ShowRoomPicture() override { calls.push_back("picture"); }
  // The recorder takes ownership of the figure and keeps it until it is destroyed itself. Nothing
  // goes into calls, so tests look at pending instead.
  void AddPending(std::unique_ptr<CHamsterFigure> hamster) override { pending.push_back(std::move(hamster)); }
  int GetPendingCount() const override { return static_cast<int>(pending.size()) + extraPending; }
  void SetPetState(int, int) override {}
  void UpdateButtons(int, int) override {}
  void SetCage(int cage) override { calls.push_back("panel cage " + std::to_string(cage)); }
  void UpdatePetNames() override { calls.push_back("names"); }
  void UpdateCage(int cage) override { calls.push_back("cage " + std::to_string(cage)); }

  int Count(const std::string& call) const {
    int n = 0;
    for (const std::string& c : calls) n += c == call;
    return n;
  }

  std::vector<std::string> calls;
  std::vector<std::string> noticePictures;
  std::vector<std::unique_ptr<CHamsterFigure>> pending;
  int extraPending = 0;  // hamsters the dialog holds that no test needs to see
};

class LifeTest : public GameFolderTest {
 protected:
  void SetUp() override {
    GameFolderTest::SetUp();
    // The tables must be on disk before the two loads below. The call is virtual and made from
    // SetUp, not from a constructor, so a derived fixture's own tables are used.
    WriteLifeTables();
    std::filesystem::create_directories(m_folder / "rooms");
    ASSERT_TRUE(LoadMaxMinTable());
    ASSERT_TRUE(LoadLifeConstants());
    g_nShopLevel = 0;
    SetSceneHook(&m_ui);
    SetNamingHook(&m_ui);
    SetMenuPanelHook(&m_ui);
    SetCageViewHook(&m_ui);
  }

  void TearDown() override {
    SetSceneHook(nullptr);
    SetNamingHook(nullptr);
    SetMenuPanelHook(nullptr);
    SetCageViewHook(nullptr);
    // SetUp does not install this hook; clearing it covers a test that set one itself.
    SetHamsterFoldersHook(nullptr);
    g_pWalkingHamster.reset();
    g_nWalkingCage = -1;
    g_nWalkingSlot = -1;
    GameFolderTest::TearDown();
  }

  // The tables the life cycle reads, with the values the game ships.
  virtual void WriteLifeTables() const {
    WriteTable("max_min", {"limit,intimacy,hunger,motion,stress,health,param400,sanitation",
                           "max,100,100,100,100,100,100,100", "min,0,0,0,0,0,0,0"});
    // There is no row for the mother's rest. The load still counts as whole, and g_nMotherRestDays
    // keeps the value it had.
    WriteTable("init", {"death_factor,0.5", "breed_factor,0.5", "breed_low,300", "breed_high,560", "unused,0"});
    WriteTable("ChildTexture", {"letter,coats,weight,next", "a,8-9,100,100", "b,6-7,200,80", "c,4-5,150,70",
                                "d,2-3,120,60", "e,0-1,100,50"});
    WriteTable("Texture",
               {"a8,1,3", "a9,4,6", "b6,1,3", "b7,4,6", "c4,1,3", "c5,4,6", "d2,1,3", "d3,4,6", "e0,1,3", "e1,4,6"});
    WriteTable("heal", {"sanitation_factor,0.3", "hunger_factor,0.3", "motion_factor,0.2", "stress_factor,-0.3",
                        "with_bottle,10", "without_bottle,-15", "with_wood,5", "without_wood,-5", "with_rock,5",
                        "without_rock,-5", "weak_below,30", "weak_factor,0.2"});
    WriteTable("pra", {"intimacy,hunger,sanitation,motion,stress,param400", "-2,-20,-8,-4,5,0"});
    WriteTable("PropertyInit", {"character,intimacy,hunger,motion,stress,health,param400",
                                "1,40,70,50,20,70,50", "2,30,60,80,25,75,50", "3,35,90,35,20,65,50",
                                "4,15,70,40,45,60,50", "5,30,65,70,25,70,50", "6,55,70,50,20,70,50",
                                "7,30,75,20,15,65,50", "8,25,65,75,35,70,50", "9,20,70,40,40,65,50",
                                "10,20,65,70,30,70,50"});
    WriteTable("age", {"start,40,60", "(0,9),5,8", "(10,29),1,2", "(30,59),-1,1", "(60,79),-3,-1", "(80,99),-5,-3",
                       "(100,99999),-8,-5"});
  }

  // A hamster with plain middling values in the room's first free slot, its
  // folder and record on disk.
  CHamsterRecord& AddHamster(CRoom& room, int sex, const std::string& folder, int coat = 0) {
    auto hamster = std::make_unique<CHamsterFigure>();
    CHamsterRecord& record = hamster->GetRecord();
    record.SetSex(sex);
    record.SetFolder(folder);
    record.SetName("ハム" + folder);
    record.SetCoat(coat);
    record.SetTexture("e1");
    record.SetCharacter(1);
    record.SetCage(room.GetCage());
    // Exactly 30 days, or 720 hours, which is 12 of the record's 60-hour months. In the age table
    // above this is the first day of the row (30,59), with steps from -1 to 1.
    record.SetBirth(m_clock.Now() - 30 * 86400);
    record.SetVitality(100);
    record.SetHealth(50);
    record.SetHunger(50);
    record.SetIntimacy(50);
    record.SetMotion(50);
    record.SetStress(50);
    record.SetParam400(50);
    // Save does not create the folder and returns false without it. The texture stem and folder
    // must also be valid, or the record is refused.
    std::filesystem::create_directories(m_folder / "rooms" / folder);
    EXPECT_TRUE(record.Save());
    // EXPECT is used because gtest's ASSERT macros return without a value, which does not compile
    // in a function that returns a reference.
    EXPECT_TRUE(room.AddHamster(hamster, -1));
    // The reference points into the figure, so it may be used only as long as that figure lives.
    return record;
  }

  static CRoomObject* Place(CRoom& room, int type, int x, int y, int z = 0, int food = 0) {
    // The same coordinates go to the object and to the grid, so that the two agree on where it
    // stands.
    auto* object = new CRoomObject(type, x, y, z, 1);
    object->m_nFood = food;
    room.GetGrid().SetObjectAt(x, y, z, object);
    return object;
  }

  // The time of the last exit as the game writes it at exit.
  void WriteLastExit(std::int64_t seconds) const {
    WriteBytes("rooms/Carivo.ini", "[STATUS]\r\nlt=" + std::to_string(seconds) + "\r\n");
  }

  LifeRecorder m_ui;
};
