/*
 * Fills the disk and the global tables a cage depends on, then offers helpers that have to be
 * called in a certain order. SetUp installs the hooks and writes the models that a room loads; a
 * test then adds behaviour rows, puts objects and hamsters in a CRoom, calls Create on it and only
 * then Pose, which writes into the brain a hamster has in a shown cage. Tables, hooks and the
 * walking hamster are globals shared by all rooms, so they are put back between tests.
 */
#pragma once

// A small cage world on disk for the room's tests: a flat hamster and flat
// objects in solid colours, motions of chosen lengths, a plain background, a
// catalogue of the few object types placed, behaviour tables set in memory,
// and recorders behind the user-interface hooks.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/tests/engine_file_bytes.h"
#include "game_folder_fixture.h"
#include "pet/behavior_tables.h"
#include "pet/hamster_brain.h"
#include "pet/hamster_figure.h"
#include "pet/object_catalogue.h"
#include "pet/room.h"
#include "pet/room_globals.h"
#include "pet/room_object.h"
#include "pet/room_picture.h"
#include "pet/ui_hooks.h"

struct Rgb24 {
  std::uint8_t r, g, b;
  // Keeps the top five bits of each channel, red highest: (200, 40, 40) gives 25, 5 and 5, so 25
  // << 10 | 5 << 5 | 5 = 0x64A5.
  std::uint16_t As555() const { return static_cast<std::uint16_t>((r >> 3) << 10 | (g >> 3) << 5 | (b >> 3)); }
};

// The colours must stay different after As555 has cut them to five bits a channel, or CountPixels
// would take one thing for another.
inline constexpr Rgb24 kHamsterColour{200, 40, 40};
inline constexpr Rgb24 kFloorColour{40, 40, 200};
inline constexpr Rgb24 kTrayColour{40, 200, 40};
inline constexpr Rgb24 kEmptyTrayColour{120, 120, 0};
inline constexpr Rgb24 kBackgroundColour{16, 96, 160};

// type / 100 * 100 is the class and type % 100 the texture number: 1001 is class 1000 with texture
// 1, and 201 falls in class 200, which Place puts in the floor layer.
inline constexpr int kTrayType = 1001;
inline constexpr int kFloorType = 201;
inline constexpr int kLadderType = 301;
inline constexpr int kPlayType = 801;

// One candidate of a behaviour entry; the hamsters of these tests have
// character 1, so `score` goes into the bias word of character 1.
struct RowScore {
  std::string name;
  int score = 1;
  // Goes into words[kWordStay]. Tests pass 0 for a row that is to take the hamster to another
  // cell.
  int stay = 1;
};

// One object stands behind three hooks, so that calls through different ones land in a single list
// in the order they came. Close requests are only counted.
struct UiRecorder : MainWindowHook, MenuPanelHook, CageViewHook {
  void OnCloseRequested() override { ++closeRequests; }
  void SetPetState(int tab, int state) override { calls.push_back("state " + std::to_string(tab) + " " + std::to_string(state)); }
  void UpdateButtons(int tab, int state) override {
    calls.push_back("buttons " + std::to_string(tab) + " " + std::to_string(state));
  }
  void SetCage(int cage) override { calls.push_back("panel cage " + std::to_string(cage)); }
  void UpdatePetNames() override { calls.push_back("names"); }
  void UpdateCage(int cage) override { calls.push_back("cage " + std::to_string(cage)); }

  int closeRequests = 0;
  std::vector<std::string> calls;
};

class RoomTest : public GameFolderTest {
 protected:
  void SetUp() override {
    GameFolderTest::SetUp();
    g_nSpeed = 1;
    g_bBigFrame = true;
    g_bHiddenDisplay = false;
    SetMainWindowHook(&m_ui);
    SetMenuPanelHook(&m_ui);
    SetCageViewHook(&m_ui);
    g_CommonActions = {};
    g_SoundTable.clear();
    for (auto& entry : g_ObjectTypes) entry = ObjectTypeEntry{};

    // The hamster: a flat upright card, tall enough to reach the level above;
    // the figure turns it a quarter round to face the camera.
    WriteModel("3d/hamster/hamster.bac", HamsterCard(-150, 150, 0, 1300));
    WriteTexture("3d/hamster/a1.qd", kHamsterColour);
    WriteBytes("3d/hamster/hamster.tra", Bytes(MotionBytes(1, {RestTrack("bone")})));
    // 39 frames are one beat. The digit is opposite to the facing: a hamster facing 1 idles with
    // stand-3, one facing 2 with stand-4.
    for (const char* idle : {"stand-1", "stand-2", "stand-3", "stand-4"}) WriteMotion(idle, 39);

    WriteBackground("b", kBackgroundColour);
    AddObjectType(0, kTrayType, "tray", Card(-200, 200, 0, 200), kTrayColour);
    WriteTexture("3d/object/tray/N_tray1.qd", kEmptyTrayColour);
    WriteBytes("3d/object/tray/N_tray.tra", Bytes(MotionBytes(1, {RestTrack("bone")})));
    AddObjectType(1, kFloorType, "yuka", Plate(350), kFloorColour);
    AddObjectType(2, kLadderType, "hasigo", Card(-100, 100, 0, 600), kTrayColour);
    AddObjectType(3, kPlayType, "play", Card(-200, 200, 0, 300), kTrayColour);
  }

  void TearDown() override {
    // The hooks point at m_ui, which dies with the fixture, so they are cleared before anything
    // else.
    SetMainWindowHook(nullptr);
    SetMenuPanelHook(nullptr);
    SetCageViewHook(nullptr);
    g_pWalkingHamster.reset();
    g_nWalkingCage = -1;
    g_nWalkingSlot = -1;
    g_CommonActions = {};
    for (auto& entry : g_ObjectTypes) entry = ObjectTypeEntry{};
    g_nSpeed = 2;
    GameFolderTest::TearDown();
  }

  static std::string Bytes(const std::vector<std::uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); }

  // A double-sided quad carried by one bone "bone" at the rest pose.
  static ModelRecord Quad(std::array<CVector3, 4> corners) {
    ModelRecord model;
    model.version = 4;
    model.vertices = {corners.begin(), corners.end()};
    PolygonRecord quad;
    quad.vertex = {0, 1, 2, 3};
    quad.storedAttribute = static_cast<std::uint16_t>(~1u);  // double-sided, stored complemented
    quad.u = {0, 7, 7, 0};
    quad.v = {0, 0, 7, 7};
    model.polygons = {quad};
    return model;
  }
  // Upright, facing the camera's side of the cage.
  static ModelRecord Card(float left, float right, float bottom, float top) {
    return Quad({CVector3{left, bottom, -left}, CVector3{right, bottom, -right}, CVector3{right, top, -right},
                 CVector3{left, top, -left}});
  }
  // z equals x here and minus x in Card, so the two cards stand at right angles until the figure's
  // quarter turn brings them in line.
  static ModelRecord HamsterCard(float left, float right, float bottom, float top) {
    return Quad({CVector3{left, bottom, left}, CVector3{right, bottom, right}, CVector3{right, top, right},
                 CVector3{left, top, left}});
  }
  // Lying flat, half a side of `half`.
  static ModelRecord Plate(float half) {
    return Quad({CVector3{-half, 0, -half}, CVector3{half, 0, -half}, CVector3{half, 0, half},
                 CVector3{-half, 0, half}});
  }

  void WriteModel(const std::string& path, const ModelRecord& model) const { WriteBytes(path, Bytes(ModelBytes(model))); }

  // A solid 8 x 8 texture (24-bit BMP, as the game's textures are).
  void WriteTexture(const std::string& path, Rgb24 colour) const { WriteBytes(path, SolidBmp(8, 8, colour)); }
  void WriteBackground(const std::string& name, Rgb24 colour) const {
    WriteBytes("2d/" + name + ".qd", SolidBmp(kRoomWidth, kRoomHeight, colour));
  }

  static std::string SolidBmp(int width, int height, Rgb24 colour) {
    // A BMP row is padded to a multiple of four bytes: 8 pixels take 24 and need none, while 5
    // pixels would take 15 and become 16.
    const std::size_t rowBytes = (static_cast<std::size_t>(width) * 3 + 3) / 4 * 4;
    ByteWriter w;
    w.U8('B').U8('M').U32(static_cast<std::uint32_t>(54 + rowBytes * height)).U32(0).U32(54);
    w.U32(40).U32(static_cast<std::uint32_t>(width)).U32(static_cast<std::uint32_t>(height)).U16(1).U16(24);
    // The 40-byte info header has 16 bytes written so far; these 24 zeros fill the rest, and the
    // pixels start at 14 + 40 = 54.
    w.Zeros(24);
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) w.U8(colour.b).U8(colour.g).U8(colour.r);
      w.Zeros(rowBytes - static_cast<std::size_t>(width) * 3);
    }
    return Bytes(w.Bytes());
  }

  // An action motion of `frames` frames that holds the rest pose.
  void WriteMotion(const std::string& action, int frames) const {
    WriteBytes("3d/action/" + action + ".TRA",
               Bytes(MotionBytes(static_cast<std::uint16_t>(frames), {RestTrack("bone")})));
  }

  // Fills one place of g_ObjectTypes and writes the files that the entry's folder and base name
  // lead to. The texture is numbered by the type, so type 802 in group "play" adds play2.qd beside
  // play1.qd but writes play.bac and play.tra anew.
  void AddObjectType(int index, int type, const std::string& group, const ModelRecord& model, Rgb24 colour) {
    ObjectTypeEntry& entry = g_ObjectTypes[static_cast<std::size_t>(index)];
    entry.m_nClass = type / 100 * 100;
    entry.m_nType = type;
    entry.m_strFolder = ".\\3d\\object\\" + group + "\\";
    entry.m_strBaseName = group;
    const std::string folder = "3d/object/" + group + "/";
    WriteModel(folder + group + ".bac", model);
    WriteTexture(folder + group + std::to_string(type % 100) + ".qd", colour);
    WriteBytes(folder + group + ".tra", Bytes(MotionBytes(1, {RestTrack("bone")})));
  }

  // The candidates after `action`, in order.
  static void AddEntry(const std::string& action, const std::vector<RowScore>& rows) {
    // The entry notes where its rows begin and how many there are, so they must be appended in one
    // run right after it: if the first entry has two rows, the next one starts at 2.
    BehaviorEntry entry{action, static_cast<int>(g_CommonActions.rows.size()), static_cast<int>(rows.size())};
    g_CommonActions.entries.push_back(entry);
    for (const RowScore& given : rows) {
      BehaviorRow row;
      row.name = given.name;
      row.words[11] = given.score;
      row.words[kWordStay] = given.stay;
      g_CommonActions.rows.push_back(row);
    }
  }

  static std::unique_ptr<CHamsterFigure> MakeHamster(int sex, const std::string& stem = "a1") {
    auto hamster = std::make_unique<CHamsterFigure>();
    hamster->GetRecord().SetSex(sex);
    hamster->GetRecord().SetCharacter(1);
    hamster->GetRecord().SetTexture(stem);
    return hamster;
  }

  CHamsterFigure* AddHamster(CRoom& room, int sex = 1) {
    auto hamster = MakeHamster(sex);
    // AddHamster empties `hamster` when it accepts it, so the raw pointer has to be read before.
    CHamsterFigure* raw = hamster.get();
    EXPECT_TRUE(room.AddHamster(hamster, -1));
    return raw;
  }

  static CRoomObject* Place(CRoom& room, int type, int x, int y, int z, int facing = 1, int food = 0) {
    // The grid takes over the new object. The pointer returned is only borrowed and ends when the
    // grid lets the object go.
    auto* object = new CRoomObject(type, x, y, z, facing);
    object->m_nFood = food;
    if (type / 100 * 100 == 200) {
      room.GetGrid().SetFloorAt(x, y, z, object);
    } else {
      room.GetGrid().SetObjectAt(x, y, z, object);
    }
    return object;
  }

  // Puts the hamster's brain where a test wants it, with that action running
  // from frame 0.
  static void Pose(CHamsterFigure& hamster, GridPos pos, int facing, const std::string& action) {
    CHamsterBrain& brain = *hamster.GetBrain();
    brain.m_pos = pos;
    brain.m_nFacing = facing;
    brain.m_szAction = action;
    hamster.m_nFrame = 0;
    // A failing ASSERT leaves Pose only, not the test that called it.
    ASSERT_TRUE(hamster.LoadAction(pos, action));
  }

  static int CountPixels(const platform::Picture16& picture, std::uint16_t colour) {
    int count = 0;
    for (int y = 0; y < picture.Height(); ++y) {
      for (int x = 0; x < picture.Width(); ++x) count += picture.At(x, y) == colour;
    }
    return count;
  }

  UiRecorder m_ui;
};
