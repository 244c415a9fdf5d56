// The objects and backgrounds of the generated game folder, read back through
// the game's own catalogue, loaders and binding.

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "content/kit/motion_author.h"
#include "content/kit/motion_writer.h"
#include "engine/model.h"
#include "engine/motion.h"
#include "engine/texture.h"
#include "pet/csv_table.h"
#include "pet/data_file.h"
#include "pet/object_catalogue.h"
#include "pet/texture_bmp.h"
#include "platform/core/game_path.h"
#include "platform/core/messages.h"

namespace {

namespace fs = std::filesystem;
const fs::path kGameFolder = COZUMO_GAME_DIR;
const fs::path kObjectFolder = kGameFolder / "3d" / "object";
constexpr std::uint16_t kKey = 0xFFFF;
// The hamster's play actions name these bones; renaming one breaks them.
const std::string kPlayFrame = "play_frame";
const std::string kPlayWheel = "play_wheel";
const std::string kPlaySwing = "play_swing";

// Catalogue names are game paths with backslashes; they have to be resolved before the file system
// or a stream can open them.
std::string Native(const std::string& gamePath) { return platform::GamePath::Resolve(gamePath).string(); }

class ObjectContentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::GamePath::SetProgramFolder(kGameFolder);
    platform::SetProgramMessages(&m_messages);
  }
  // The recorder is a member of the fixture, so the program must let go of it before the fixture
  // is destroyed.
  void TearDown() override { platform::SetProgramMessages(nullptr); }

  // Each logged message becomes a failure of its own, and the test carries on after it.
  void ExpectNoMessages() {
    for (const auto& entry : m_messages.Log()) ADD_FAILURE() << "message: " << entry.request.text;
  }

  platform::RecordingMessages m_messages;
};

// Every asset name the catalogue's model, motion and texture names can give,
// with the preview motions and the empty-tray files, as game paths.
struct AssetSet {
  std::string model, motion, preview, texture;
};

// Reads the global catalogue, so FillObjectCatalogue has to run first; before that there may be
// nothing to list.
std::vector<std::pair<int, AssetSet>> CatalogueAssets() {
  std::vector<std::pair<int, AssetSet>> assets;
  for (const ObjectTypeEntry& entry : g_ObjectTypes) {
    // Type 0 marks the end of the filled entries, and whatever follows it is not looked at.
    if (entry.m_nType == 0) break;
    AssetSet set;
    std::string unusedTexture, unusedModel;
    ObjectAssetNames(entry.m_nType, set.texture, set.motion, set.model, false);
    // The last argument switches the motion name to the preview one. The texture and model names
    // of this second call are dropped, as the first call has already given them.
    ObjectAssetNames(entry.m_nType, unusedTexture, set.preview, unusedModel, true);
    assets.emplace_back(entry.m_nType, set);
  }
  return assets;
}

// "N_" in front of the file name, as the room loads an empty tray.
std::string EmptyTrayName(const std::string& path) {
  // A path such as "tray\tray1.qd" becomes "tray\N_tray1.qd". Without a backslash rfind gives
  // npos, npos + 1 wraps to 0, and the prefix lands in front of the whole name.
  const std::size_t slash = path.rfind('\\');
  return path.substr(0, slash + 1) + "N_" + path.substr(slash + 1);
}

TEST_F(ObjectContentTest, CatalogueFillsEveryRowAndFindsEveryAsset) {
  const int filled = FillObjectCatalogue();
  ExpectNoMessages();
  CsvTable groups(kObjectGroupRows);
  ASSERT_TRUE(ReadDataTable(groups, "ObjectGroup"));
  // The expected number is the table's row count less one, so a row the catalogue skipped for want
  // of a file shows up here as a difference.
  EXPECT_EQ(filled, CsvRowCount(groups) - 1) << "every ObjectGroup row has its files";

  const auto assets = CatalogueAssets();
  // CatalogueAssets stops at the first type 0, so equal counts also show that the filled entries
  // have no gap between them.
  ASSERT_EQ(static_cast<int>(assets.size()), filled);
  std::set<int> classes;
  for (const auto& [type, set] : assets) {
    SCOPED_TRACE(type);
    EXPECT_TRUE(AssetsExist(type));
    for (const std::string& path : {set.model, set.motion, set.preview, set.texture})
      EXPECT_TRUE(fs::is_regular_file(Native(path))) << path;
    // Only trays have a second look, so only their class needs the N_ texture and motion beside
    // the ordinary ones.
    if (ObjectClassOf(type) == 1000) {
      EXPECT_TRUE(fs::is_regular_file(Native(EmptyTrayName(set.texture)))) << set.texture;
      EXPECT_TRUE(fs::is_regular_file(Native(EmptyTrayName(set.motion)))) << set.motion;
    }
    const ObjectTypeEntry* entry = FindObjectType(type);
    ASSERT_NE(entry, nullptr);
    EXPECT_FALSE(entry->m_strDisplayName.empty());
    EXPECT_FALSE(entry->m_strTalkKey.empty());
    EXPECT_GE(entry->m_nShopCategory, 1);
    EXPECT_LE(entry->m_nShopCategory, 4);
    // Comparing the two truth values checks both directions: a food must have no layout group, and
    // everything else must have one.
    EXPECT_EQ(entry->m_strLayoutGroup.empty(), ObjectClassOf(type) == kFoodClass);
    classes.insert(ObjectClassOf(type));
  }
  // Every class can be bought, and the snack dialog's five foods exist.
  EXPECT_EQ(classes, (std::set<int>{100, 200, 300, 400, 500, 600, 700, 800, 900, 1000, 1100}));
  for (int food = 101; food <= 105; ++food) EXPECT_NE(FindObjectType(food), nullptr) << food;
  // The log is looked at again because the asset checks and lookups above ran after the first look
  // and could have added messages.
  ExpectNoMessages();
}

// The models and motions of one group folder: food<n> pairs, or one shared model.
struct FolderPairs {
  std::string model;
  std::vector<std::string> motions;
};

// Groups files by stem within one folder at a time, so equal stems in two folders stay separate
// pairs. The order in which the directory is listed does not affect which motion joins which
// model.
std::vector<FolderPairs> ModelsAndMotions() {
  std::vector<FolderPairs> pairs;
  for (const auto& folder : fs::directory_iterator(kObjectFolder)) {
    std::map<std::string, FolderPairs> byModel;
    std::vector<fs::path> motions;
    for (const auto& file : fs::directory_iterator(folder.path())) {
      if (file.path().extension() == ".bac") byModel[file.path().stem().string()].model = file.path().string();
      if (file.path().extension() == ".tra") motions.push_back(file.path());
    }
    for (const fs::path& motion : motions) {
      std::string stem = motion.stem().string();
      // One prefix is taken off, so c_tray and N_tray both join the model tray.
      if (stem.starts_with("c_") || stem.starts_with("N_")) stem = stem.substr(2);
      // A motion whose stem matches no model creates an entry with an empty model path, which is
      // how the test finds motions left without a model.
      byModel[stem].motions.push_back(motion.string());
    }
    for (auto& [stem, pair] : byModel) pairs.push_back(pair);
  }
  return pairs;
}

TEST_F(ObjectContentTest, EveryModelLoadsAndEveryMotionBindsToItsBones) {
  const auto pairs = ModelsAndMotions();
  // Guards against a folder scan that finds little or nothing, with which the loop below would
  // pass without testing anything.
  ASSERT_GE(pairs.size(), 16u);
  for (const FolderPairs& pair : pairs) {
    SCOPED_TRACE(pair.model);
    // An entry comes into being through a model or a motion, so one with an empty model path has
    // at least one motion and front() is valid in the message.
    ASSERT_FALSE(pair.model.empty()) << "a motion without its model: " << pair.motions.front();
    EXPECT_FALSE(pair.motions.empty()) << "a model without a motion";
    CModel model;
    ASSERT_EQ(model.Load(pair.model, ModelVariant::Game), 0);
    ASSERT_GT(model.GetBoneCount(), 0);
    ASSERT_GT(model.GetPolygonCount(), 0);
    for (int i = 0; i < model.GetPolygonCount(); ++i) EXPECT_EQ(model.GetPolygon(i).carried, 1) << i;
    std::set<std::string> bones;
    for (int b = 0; b < model.GetBoneCount(); ++b) bones.insert(model.GetBone(b).m_name);
    for (const std::string& path : pair.motions) {
      SCOPED_TRACE(path);
      CMotion motion;
      ASSERT_EQ(read_tra_file(motion, path), 0);
      std::set<std::string> tracks;
      for (int t = 0; t < motion.GetTrackCount(); ++t) tracks.insert(motion.GetTrack(t).m_name);
      // Comparing the sets catches a bone without a track as well as a track without a bone; a
      // name that occurs twice counts once.
      EXPECT_EQ(tracks, bones) << "one track for every bone, and none for another model";
      ASSERT_EQ(refresh(motion, &model), 0);
      motion.Apply(0.0f);
      // The frames run from 0 to the count less one, so these two calls pose the model at both
      // ends of the motion.
      motion.Apply(static_cast<float>(motion.GetFrameCount() - 1));
    }
  }
}

TEST_F(ObjectContentTest, EveryPlacedObjectFitsItsCell) {
  // Cells are 700 units apart with the floor at y = 0. An object stays inside
  // its own cell and under the floor plate of the level above (36 units thick);
  // a floor plate hangs below its level's floor, a ladder reaches up to the
  // next one. Foods are never placed. The wheel's band dips below its floor,
  // so that the paws of a hamster walking through it stay above the slats.
  for (const auto& folder : fs::directory_iterator(kObjectFolder)) {
    const std::string group = folder.path().filename().string();
    if (group == "food") continue;
    for (const auto& file : fs::directory_iterator(folder.path())) {
      if (file.path().extension() != ".bac") continue;
      SCOPED_TRACE(file.path().string());
      CModel model;
      ASSERT_EQ(model.Load(file.path().string(), ModelVariant::Game), 0);
      // The limits leave a little slack for rounding: a plate 36 thick may reach down to -36.5 and
      // up to 0.5. The general upper limit of 664 is the next floor at 700 less the plate's 36,
      // while a ladder may pass that floor by 12.
      const float lowest = group == "yuka2" ? -36.5f : group == "play" ? -55.5f : -10.0f;
      const float highest = group == "hasigo" ? 712.0f : group == "yuka2" ? 0.5f : 664.0f;
      for (int i = 0; i < model.GetVertexCount(); ++i) {
        // These are the vertices as the model file stores them, before a motion poses them. The
        // limit of 350 to each side is half a cell of 700.
        const CVector3& p = model.GetVertices()[i];
        EXPECT_LE(std::fabs(p.x), 350.0f) << i;
        EXPECT_LE(std::fabs(p.z), 350.0f) << i;
        EXPECT_GE(p.y, lowest) << i;
        EXPECT_LE(p.y, highest) << i;
      }
    }
  }
}

// The texture a model is drawn with must hold every texel its polygons address,
// and a polygon meant to be solid must not land on the transparent key: the
// game draws every polygon keyed, so it would show as a hole.
void ExpectTexelsInside(const CModel& model, const CTexture& texture) {
  for (int i = 0; i < model.GetPolygonCount(); ++i) {
    const ModelPolygon& polygon = model.GetPolygon(i);
    for (int c = 0; c < polygon.cornerCount; ++c) {
      const int u = polygon.corners[c].u, v = polygon.corners[c].v;
      // This comes before the texel is read, as the index below is only valid inside the picture.
      // A failure leaves this helper only; the calling test goes on with its next texture.
      ASSERT_TRUE(u >= 0 && u < texture.Width() && v >= 0 && v < texture.Height()) << "polygon " << i;
      // Polygons marked keyed may touch the key, since being see-through in places is what the
      // mark is for.
      if ((polygon.attribute & POLY_KEYED) == 0) {
        EXPECT_NE(texture.Texels16()[v * texture.Width() + u], kKey) << "polygon " << i << " corner " << c;
      }
    }
  }
}

TEST_F(ObjectContentTest, EveryTextureLoadsAndCoversItsModel) {
  int textures = 0;
  for (const auto& folder : fs::directory_iterator(kObjectFolder)) {
    for (const auto& file : fs::directory_iterator(folder.path())) {
      if (file.path().extension() != ".qd") continue;
      SCOPED_TRACE(file.path().string());
      CTexture texture;
      ASSERT_EQ(LoadTextureBmp(texture, file.path().string()), 0);
      // Counted only once loaded, so that the minimum at the end fails if the scan finds too few
      // files.
      ++textures;
      // The food models carry their own names; the others share the folder's.
      std::string stem = file.path().stem().string();
      if (stem.starts_with("N_")) stem = stem.substr(2);
      fs::path modelPath = folder.path() / (stem + ".bac");
      // The model is looked for under the texture's own stem first, then under the folder's name:
      // N_tray1.qd becomes tray1, and if there is no tray1.bac, tray.bac is taken. The flash
      // folder overrides both with square.bac.
      if (!fs::exists(modelPath)) modelPath = folder.path() / (folder.path().filename().string() + ".bac");
      if (folder.path().filename() == "flash") modelPath = folder.path() / "square.bac";
      CModel model;
      ASSERT_EQ(model.Load(modelPath.string(), ModelVariant::Game), 0) << modelPath;
      ExpectTexelsInside(model, texture);
    }
  }
  EXPECT_GE(textures, 30);
}

// Polygons whose every vertex the named bone carries.
std::vector<int> PolygonsOfBone(const CModel& model, const std::string& bone) {
  std::set<std::int32_t> carried;
  // Vertices are gathered from each bone of that name. An unknown name leaves the set empty, and
  // then no polygon that has corners is returned.
  for (int b = 0; b < model.GetBoneCount(); ++b)
    if (model.GetBone(b).m_name == bone) carried.insert(model.GetBone(b).m_indices.begin(), model.GetBone(b).m_indices.end());
  std::vector<int> polygons;
  for (int i = 0; i < model.GetPolygonCount(); ++i) {
    const ModelPolygon& polygon = model.GetPolygon(i);
    bool all = true;
    for (int c = 0; c < polygon.cornerCount; ++c) all = all && carried.count(polygon.corners[c].vertex) > 0;
    // A polygon that shares even one corner with another bone is left out, so the result holds
    // only faces that move as one with this bone.
    if (all) polygons.push_back(i);
  }
  return polygons;
}

// How many of the polygons' corner texels are drawn (not the key).
struct TexelCount {
  int drawn = 0;
  int keyed = 0;
};

// Samples the corners only, not the texels between them. The corners are taken to lie inside the
// texture, which ExpectTexelsInside checks in another test.
TexelCount CornerTexels(const CModel& model, const std::vector<int>& polygons, const std::string& texturePath) {
  CTexture texture;
  EXPECT_EQ(LoadTextureBmp(texture, texturePath), 0) << texturePath;
  TexelCount count;
  // The failed load above is already recorded but does not stop the function; without a width
  // there are no texels to index, so both counts stay zero.
  if (texture.Width() == 0) return count;
  for (int i : polygons) {
    const ModelPolygon& polygon = model.GetPolygon(i);
    for (int c = 0; c < polygon.cornerCount; ++c) {
      const std::uint16_t texel = texture.Texels16()[polygon.corners[c].v * texture.Width() + polygon.corners[c].u];
      (texel == kKey ? count.keyed : count.drawn) += 1;
    }
  }
  return count;
}

TEST_F(ObjectContentTest, PlayThingShowsTheWheelInVariantOneAndTheSwingInVariantTwo) {
  CModel model;
  ASSERT_EQ(model.Load((kObjectFolder / "play" / "play.bac").string(), ModelVariant::Game), 0);
  const std::vector<int> wheel = PolygonsOfBone(model, kPlayWheel);
  const std::vector<int> swing = PolygonsOfBone(model, kPlaySwing);
  const std::vector<int> frame = PolygonsOfBone(model, kPlayFrame);
  ASSERT_FALSE(wheel.empty());
  ASSERT_FALSE(swing.empty());
  // Both parts need the keyed mark because each is blanked out with the key in one of the two
  // textures, and a solid polygon landing on the key fails the texture test.
  for (int i : wheel) EXPECT_NE(model.GetPolygon(i).attribute & POLY_KEYED, 0);
  for (int i : swing) EXPECT_NE(model.GetPolygon(i).attribute & POLY_KEYED, 0);

  const std::string one = (kObjectFolder / "play" / "play1.qd").string();
  const std::string two = (kObjectFolder / "play" / "play2.qd").string();
  // One model serves both variants and the texture alone decides which part is seen. The part on
  // show needs at least one drawn corner, the hidden one must have none, and the frame may not
  // have a keyed corner in either.
  EXPECT_GT(CornerTexels(model, wheel, one).drawn, 0);
  EXPECT_EQ(CornerTexels(model, swing, one).drawn, 0);
  EXPECT_EQ(CornerTexels(model, wheel, two).drawn, 0);
  EXPECT_GT(CornerTexels(model, swing, two).drawn, 0);
  EXPECT_EQ(CornerTexels(model, frame, one).keyed, 0);
  EXPECT_EQ(CornerTexels(model, frame, two).keyed, 0);
}

TEST_F(ObjectContentTest, PlayActionTracksMoveTheWheelAndTheSwing) {
  // Tracks of a play action, written as the hamster's p-spin and p-sway
  // motions carry them, move the play thing's bones once bound to it.
  MotionData authored;
  authored.frameCount = 39;
  for (const std::string& name : {kPlayWheel, kPlaySwing}) {
    // The reference is used only within this pass, as the next emplace_back may move the tracks in
    // memory.
    MotionTrack& track = authored.tracks.emplace_back();
    track.name = name;
    // Each channel gets a key at frame 0, so none is left without a value.
    for (int c = 0; c < kChannelCount; ++c) track.channels[c] = {{0, c >= 3 && c <= 5 ? 100.0f : 0.0f}};
    // Gives the direction a length; with all three parts at zero it would point nowhere.
    track.channels[kChannelDirectionX + 2] = {{0, 1.0f}};
    // The roll runs from 0 to 180 over frames 0 to 38, the last of the 39, so frame 19 lies
    // halfway, at 90, well away from the start pose it is compared with.
    track.channels[kChannelRoll] = {{0, 0.0f}, {38, 180.0f}};
  }
  // The motion goes through the writer's encoding and the engine's parser in memory, so the two
  // have to agree on the format without a file in between.
  const std::vector<std::uint8_t> bytes = EncodeMotion(authored);
  CModel model;
  ASSERT_EQ(model.Load((kObjectFolder / "play" / "play.bac").string(), ModelVariant::Game), 0);
  CMotion motion;
  ASSERT_EQ(motion.Parse(bytes.data(), bytes.size()), 0);
  ASSERT_EQ(refresh(motion, &model), 0);
  for (int b = 0; b < model.GetBoneCount(); ++b) {
    const std::string& name = model.GetBone(b).m_name;
    const CTransform start = motion.EvalBone(b, 0.0f);
    const CTransform middle = motion.EvalBone(b, 19.0f);
    // A bitwise comparison, so the smallest difference counts as movement. The frame has no track
    // here and must evaluate to the very same bits at both frames.
    const bool moved = std::memcmp(&start, &middle, sizeof start) != 0;
    EXPECT_EQ(moved, name != kPlayFrame) << name;
  }
}

TEST_F(ObjectContentTest, EmptyTrayHidesItsFood) {
  CModel model;
  ASSERT_EQ(model.Load((kObjectFolder / "tray" / "tray.bac").string(), ModelVariant::Game), 0);
  const std::vector<int> food = PolygonsOfBone(model, "food");
  ASSERT_FALSE(food.empty());
  for (int variant = 1; variant <= 2; ++variant) {
    SCOPED_TRACE(variant);
    const fs::path folder = kObjectFolder / "tray";
    // The food polygons stay in the model in both states. The full texture may have no key at
    // their corners, and the N_ texture must have nothing but the key there.
    EXPECT_EQ(CornerTexels(model, food, (folder / ("tray" + std::to_string(variant) + ".qd")).string()).keyed, 0);
    EXPECT_EQ(CornerTexels(model, food, (folder / ("N_tray" + std::to_string(variant) + ".qd")).string()).drawn, 0);
  }
}

std::vector<std::uint8_t> ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  // A file that cannot be opened gives an empty vector, so callers check the size before reading
  // at an offset.
  return {std::istreambuf_iterator<char>(in), {}};
}

std::int32_t I32At(const std::vector<std::uint8_t>& bytes, std::size_t at) {
  std::int32_t value = 0;
  // Copied byte by byte because the header offsets, such as 18 and 22, are not multiples of four.
  // The caller has to make sure that four bytes follow the offset.
  std::memcpy(&value, bytes.data() + at, 4);
  return value;
}

TEST_F(ObjectContentTest, EveryCageBackgroundIsA470By476BottomUp24BitPicture) {
  for (const char* name : {"b", "y", "p", "desk", "room", "mori", "yuhi", "sora"}) {
    SCOPED_TRACE(name);
    const std::string path = DataFilePath(name, 1200);
    const std::vector<std::uint8_t> bytes = ReadBytes(Native(path));
    // The file header of 14 bytes and the info header of 40 must be there before the fields below
    // are read; a shorter file ends the test here.
    ASSERT_GE(bytes.size(), 54u);
    EXPECT_EQ(I32At(bytes, 18), 470);
    // The sign matters too: a BMP with a positive height stores its bottom row first, and a
    // negative one would mean top-down rows.
    EXPECT_EQ(I32At(bytes, 22), 476);
    EXPECT_EQ(bytes[28], 24);
    // Zero in the compression field means plain, uncompressed pixels, on which the exact size
    // below depends.
    EXPECT_EQ(I32At(bytes, 30), 0);
    EXPECT_EQ(bytes.size(), 54u + 476u * 1412u);  // 470 x 3 bytes padded to 1412
    CTexture picture;
    // The header checks do not show that the game accepts the picture, so its own loader reads the
    // file as well.
    EXPECT_EQ(LoadTextureBmp(picture, Native(path)), 0);
  }
  ExpectNoMessages();
}

}  // namespace
