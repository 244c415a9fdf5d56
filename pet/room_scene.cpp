/*
 * Makes and releases all that a cage needs to be drawn: the key-coloured picture, the background,
 * its half-size copy and the models of hamsters and objects. Create sets up the view and hands
 * over to LoadScene, which runs BuildScene and calls Reset when any step of it fails. Compose then
 * puts the background behind the picture. The rasterizer draws straight into the picture's memory,
 * so the two are set and cleared together.
 */
#include "pet/room.h"

#include "engine/transform.h"
#include "pet/data_file.h"
#include "pet/folders.h"
#include "pet/grid_queries.h"
#include "pet/hamster_figure.h"
#include "pet/object_catalogue.h"
#include "pet/room_globals.h"
#include "pet/room_object.h"
#include "pet/room_picture.h"
#include "platform/core/game_path.h"

namespace {

constexpr float kCameraScale = 0.155f;
constexpr int kDepthBuckets = 10000;
constexpr float kNearDepth = 100.0f;
constexpr float kFarDepth = 3500.0f;
constexpr std::string_view kHamsterFolder = ".\\3d\\hamster\\";
constexpr std::string_view kHamsterModel = "hamster.bac";
constexpr std::string_view kHamsterMotion = "hamster.tra";

// "N_" in front of the file name, after the last backslash: the empty tray's
// picture and motion.
std::string EmptyTrayName(const std::string& path) {
  // ".\a\b.bmp" becomes ".\a\N_b.bmp"; a name without a backslash gets the prefix at its very
  // front.
  const std::size_t slash = path.rfind('\\');
  const std::size_t at = slash == std::string::npos ? 0 : slash + 1;
  return path.substr(0, at) + "N_" + path.substr(at);
}

}  // namespace

bool LoadRoomObjectAssets(CRoomObject& object, bool emptyTray) {
  std::string texture, motion, model;
  ObjectAssetNames(object.GetType(), texture, motion, model, false);
  // The empty tray keeps the full one's model; only picture and motion differ.
  if (emptyTray) {
    texture = EmptyTrayName(texture);
    motion = EmptyTrayName(motion);
  }
  return object.Load(model, texture, motion);
}

bool CRoom::Create() {
  m_camera.SetOrthographic(kCameraScale);
  m_camera.SetLocal(LookAt(g_RoomEye, g_RoomTarget, 0.0f));
  for (CPrimitiveList& list : m_passes) {
    list.SetDepthBuckets(kDepthBuckets, kNearDepth, kFarDepth);
    // Puts the origin at (230, 243), a little left of and below the picture's middle.
    list.SetScreenOffset(kRoomWidth / 2 - 5, kRoomHeight / 2 + 5);
    // Every polygon of the game is keyed: texel 0xFFFF is never drawn.
    list.SetDrawAllKeyed(true);
  }
  m_rasterizer.SetKeyTexel(kRoomKeyColour);
  return LoadScene();
}

bool CRoom::LoadScene() {
  // Lowered first, so the flag reads false for as long as the scene is only partly built.
  m_bSceneLoaded = false;
  // A scene that cannot be had whole is none: what was made of it goes.
  if (!BuildScene()) {
    Reset();
    return false;
  }
  m_bSceneLoaded = true;
  return true;
}

bool CRoom::LoadSceneHamster(CHamsterFigure& hamster) {
  const std::string folder(kHamsterFolder);
  const std::string model = folder + std::string(kHamsterModel);
  const std::string texture = folder + hamster.GetRecord().GetTextureFile();
  // Reported for the player's sake; the hamster's own load decides.
  if (FileExists(model, true) && FileExists(texture, true)) FileExists(folder + std::string(kHamsterMotion), true);
  // The brain comes after the model and works on the room's own grid, which the room goes on
  // owning; Reset detaches it again.
  if (!hamster.LoadModel(this, model, texture)) return false;
  hamster.AttachBrain(m_pGrid.get());
  return true;
}

// Each early return leaves the earlier steps' work in place; LoadScene clears it. Compose comes
// last because it needs both picture and background.
bool CRoom::BuildScene() {
  if (!CreateVRAM(kRoomWidth, kRoomHeight)) return false;
  g_bHiddenDisplay = false;
  // Checked before the cast below, which would turn a cage of -1 into a huge index.
  if (m_nCage < 0 || m_nCage >= kRoomCount) return false;
  const std::string background = DataFilePath(std::string(g_RoomBackgrounds[static_cast<std::size_t>(m_nCage)]),
                                              kDataKindPicture);
  if (!LoadBackground(background)) return false;

  for (auto& hamster : m_pSlots) {
    if (hamster && !LoadSceneHamster(*hamster)) return false;
  }
  PlaceHamstersAtStart();
  if (!LoadObjectModels()) return false;
  Compose();
  return true;
}

bool CRoom::LoadObjectModels() {
  for (int x = 0; x < kGridSide; ++x) {
    for (int y = 0; y < kGridSide; ++y) {
      for (int z = 0; z < kGridSide; ++z) {
        for (CFigure* figure : {m_pGrid->GetObjectAt(x, y, z), m_pGrid->GetFloorAt(x, y, z)}) {
          // The cast gives null for an empty cell as well as for a figure of another class, so one
          // test skips both.
          auto* object = dynamic_cast<CRoomObject*>(figure);
          if (object == nullptr) continue;
          // Missing files fail the whole scene, unlike a load that fails below.
          if (!AssetsExist(object->GetType())) return false;
          // An object whose files do not load stays without a model and is
          // not drawn.
          LoadRoomObjectAssets(*object, object->GetClass() == kFoodTrayClass && object->IsEmpty());
        }
      }
    }
  }
  return true;
}

// Hamsters and objects stay in their slots and cells, so a later Create can load them again.
void CRoom::Reset() {
  m_bSceneLoaded = false;
  // A return that waits for a motion end waits for nothing now: the hamster
  // comes back at once, to be released with the others.
  if (m_bReturnPending) CompleteReturn();
  ReleaseVRAM();
  ReleaseBackground();
  m_bPairBusy = false;
  m_bPairStarted = false;
  for (auto& hamster : m_pSlots) {
    if (!hamster) continue;
    hamster->DetachBrain();
    // The qualified name runs CFigure's own Reset, whatever CHamsterFigure declares.
    hamster->CFigure::Reset();
  }
  for (int x = 0; x < kGridSide; ++x) {
    for (int y = 0; y < kGridSide; ++y) {
      for (int z = 0; z < kGridSide; ++z) {
        if (CFigure* object = m_pGrid->GetObjectAt(x, y, z)) object->Reset();
        if (CFigure* floor = m_pGrid->GetFloorAt(x, y, z)) floor->Reset();
      }
    }
  }
}

// The old picture goes first, so on failure there is neither a picture nor a drawing target.
bool CRoom::CreateVRAM(int width, int height) {
  ReleaseVRAM();
  // Key-coloured, so a picture not yet drawn composes to the bare background.
  if (!m_picture.Create(width, height, kRoomKeyColour)) return false;
  m_rasterizer.SetMode(CRasterizer::kMode16);
  m_rasterizer.SetClip(0, height, 0, width);
  // The rasterizer keeps a bare address; ReleaseVRAM must clear it whenever the picture goes.
  m_rasterizer.SetTarget(m_picture.Pixels(), width);
  m_bWholeRedraw = true;
  return true;
}

void CRoom::ReleaseVRAM() {
  m_picture.Release();
  m_rasterizer.SetTarget(nullptr, 0);
  // Both records describe pixels of the released picture and mean nothing for the next one.
  m_drawnFigures.Forget();
  m_changedAreas.clear();
  m_bWholeRedraw = true;
}

void CRoom::ClearVRAM() {
  FillArea(m_picture, WholePicture(m_picture), kRoomKeyColour);
  m_bWholeRedraw = true;
}

bool CRoom::LoadBackground(const std::string& path) {
  ReleaseBackground();
  if (!LoadBackgroundBmp(m_back, platform::GamePath::Resolve(path).string())) return false;
  m_bWholeRedraw = true;
  m_bHalfStale = true;
  // Background and half-size copy exist together or not at all: without the second, the first is
  // dropped too.
  if (m_half.Create(kRoomHalfWidth, kRoomHalfHeight)) return true;
  ReleaseBackground();
  return false;
}

void CRoom::ReleaseBackground() {
  m_back.Release();
  m_half.Release();
}

// Composing twice does no harm: after the first pass, key pixels remain only where the background
// itself has the key.
void CRoom::Compose() {
  if (!m_picture.IsCreated()) return;
  if (m_back.IsCreated() && m_back.Width() == m_picture.Width() && m_back.Height() == m_picture.Height()) {
    ComposeWithBackground(m_picture, m_back, WholePicture(m_picture));
  }
  if (!g_bBigFrame) MakeHalfPicture();
}

void CRoom::MakeHalfPicture() {
  // The copy steps by two over fixed sizes, its last pixel (234, 237) reading (468, 474), so a
  // smaller picture would be read past its end.
  if (m_picture.Width() != kRoomWidth || m_picture.Height() != kRoomHeight) return;
  MakeHalfSizeCopy(m_picture, m_half);
  m_bHalfStale = false;
}
