/*
 * Writes a cage's state to its own file and reads it back into the room. Save and Load must go
 * through the same values in the same order, since nothing in the file marks where a part begins.
 * When Load meets content that breaks a rule it sets m_bFileDamaged, and the next Save then copies
 * the old file aside before writing. Load does not empty the room first: it clears only the grid
 * cells it fills.
 */
#include "pet/room.h"

#include <functional>

#include "pet/folders.h"
#include "pet/message_box.h"
#include "pet/room_object.h"
#include "pet/string_table.h"
#include "platform/core/archive.h"
#include "platform/core/debug_trace.h"
#include "platform/core/files.h"
#include "platform/core/game_path.h"

// The room file: sanitation, babies, then the placed objects and the floor
// plates, cell by cell with x outermost and z innermost; 32-bit little-endian
// values, no header. A room that remembers a litter adds its birth and its
// mother's folder at the end; files written before that end with the floors.

namespace {

// The longest folder name a hamster has.
constexpr std::size_t kMaxFolderBytes = 8;

void ForEachCell(const std::function<void(int, int, int)>& visit) {
  for (int x = 0; x < kGridSide; ++x) {
    for (int y = 0; y < kGridSide; ++y) {
      for (int z = 0; z < kGridSide; ++z) visit(x, y, z);
    }
  }
}

// Null for an empty cell and for a figure of another type, so Save neither counts nor writes such
// cells.
CRoomObject* PlacedObject(CFigure* figure) { return dynamic_cast<CRoomObject*>(figure); }

void WritePlace(platform::ArchiveWriter& out, int x, int y, int z, const CRoomObject& object) {
  out.WriteI32(x);
  out.WriteI32(y);
  out.WriteI32(z);
  out.WriteI32(object.GetType());
  out.WriteI32(object.GetFacing());
}

struct PlaceRecord {
  int x, y, z, type, facing;

  // Only a cell of the grid and a facing of the four can be placed.
  bool Placeable() const { return InGrid(x, y, z) && IsFacing(facing); }
};

// Takes the five values in the order WritePlace put them, 20 bytes in all. After a failed read the
// record means nothing, so callers test Failed before using it.
PlaceRecord ReadPlace(platform::ArchiveReader& in) {
  PlaceRecord place{};
  place.x = in.ReadI32();
  place.y = in.ReadI32();
  place.z = in.ReadI32();
  place.type = in.ReadI32();
  place.facing = in.ReadI32();
  return place;
}

}  // namespace

std::string CRoom::GetFileName(int cage) { return ".\\rooms\\room" + std::to_string(cage) + ".dat"; }

bool CRoom::Save() const {
  platform::ArchiveWriter out;
  out.WriteI32(m_nSanitation);
  out.WriteI32(GetBabyCount());
  for (const BabyInfo& baby : m_babies) {
    // Only the low 32 bits are kept. Load reads them unsigned, so a birth above 2147483647 still
    // comes back unchanged, up to 4294967295.
    out.WriteU32(static_cast<std::uint32_t>(baby.birth));
    out.WriteI32(baby.coat);
  }
  // Each count stands before its records, so the grid is walked once to count and again to write.
  // Both walks must use the same PlacedObject test, or Load would take a record for the next
  // count.
  int objects = 0;
  int floors = 0;
  ForEachCell([&](int x, int y, int z) {
    objects += PlacedObject(m_pGrid->GetObjectAt(x, y, z)) != nullptr;
    floors += PlacedObject(m_pGrid->GetFloorAt(x, y, z)) != nullptr;
  });
  out.WriteI32(objects);
  ForEachCell([&](int x, int y, int z) {
    if (const CRoomObject* object = PlacedObject(m_pGrid->GetObjectAt(x, y, z))) {
      WritePlace(out, x, y, z, *object);
      out.WriteI32(object->m_nFood);
      out.WriteI32(object->m_bEmptyModel ? 1 : 0);
    }
  });
  out.WriteI32(floors);
  ForEachCell([&](int x, int y, int z) {
    if (const CRoomObject* floor = PlacedObject(m_pGrid->GetFloorAt(x, y, z))) WritePlace(out, x, y, z, *floor);
  });
  if (!m_lastLitter.mother.empty()) {
    out.WriteU32(static_cast<std::uint32_t>(m_lastLitter.birth));
    out.WriteString(m_lastLitter.mother);
  }
  const std::filesystem::path path = platform::GamePath::Resolve(GetFileName(m_nCage));
  if (m_bFileDamaged && platform::Files::Exists(path)) {
    // Copied, not moved: until the new file lands the damaged one stays read.
    std::filesystem::path aside = path;
    aside += ".bad";
    // On failure the flag stays set, so the next Save tries the copy again.
    if (!platform::Files::Copy(path, aside)) {
      platform::DebugTrace(FormatWithPath("ERROR: %s cannot be kept aside; not overwritten", GetFileName(m_nCage)));
      return false;
    }
  }
  // From here the copy exists or there was nothing to copy, so a failed write below needs no
  // second one.
  m_bFileDamaged = false;
  if (out.SaveTo(path)) return true;
  platform::DebugTrace("write file error!");
  return false;
}

// False only when the file is missing or cannot be loaded; a damaged one still gives true, with
// whatever could be used.
bool CRoom::Load() {
  const std::filesystem::path path = platform::GamePath::Resolve(GetFileName(m_nCage));
  if (!platform::Files::Exists(path)) return false;
  platform::ArchiveReader in;
  if (!in.LoadFile(path)) return false;

  // A file that ends early keeps what was read up to there.
  bool damaged = false;
  const int sanitation = in.ReadI32();
  if (!in.Failed()) m_nSanitation = sanitation;
  const int babies = in.ReadI32();
  // A negative count runs no loop; one too large stops at the first failed read.
  damaged |= babies < 0;
  for (int i = 0; i < babies && !in.Failed(); ++i) {
    const std::uint32_t birth = in.ReadU32();
    const int coat = in.ReadI32();
    if (!in.Failed()) AddBaby(birth, coat);
  }
  const int objects = in.ReadI32();
  damaged |= objects < 0 || objects > kGridCellCount;
  for (int i = 0; i < objects && !in.Failed(); ++i) {
    const PlaceRecord place = ReadPlace(in);
    const int food = in.ReadI32();
    const int emptyModel = in.ReadI32();
    damaged |= !in.Failed() && !place.Placeable();
    // Food and the model flag are already read, so skipping a bad place leaves the reader at the
    // next record.
    if (in.Failed() || !place.Placeable()) continue;
    auto object = std::make_unique<CRoomObject>(place.type, place.x, place.y, place.z, place.facing);
    object->m_nFood = food;
    object->m_bEmptyModel = emptyModel != 0;
    // When two records name the same cell, the later one stays.
    m_pGrid->RemoveObjectAt(place.x, place.y, place.z);
    m_pGrid->SetObjectAt(place.x, place.y, place.z, object.release());
  }
  const int floors = in.ReadI32();
  damaged |= floors < 0 || floors > kGridCellCount;
  for (int i = 0; i < floors && !in.Failed(); ++i) {
    const PlaceRecord place = ReadPlace(in);
    damaged |= !in.Failed() && !place.Placeable();
    if (in.Failed() || !place.Placeable()) continue;
    m_pGrid->RemoveFloorAt(place.x, place.y, place.z);
    m_pGrid->SetFloorAt(place.x, place.y, place.z,
                        new CRoomObject(place.type, place.x, place.y, place.z, place.facing));
  }
  if (!in.Failed() && !in.AtEnd()) {
    const std::uint32_t birth = in.ReadU32();
    const std::string mother = in.ReadString(kMaxFolderBytes);
    // The litter must come last: bytes after it mark damage, though a valid mother is still taken.
    damaged |= !in.Failed() && (!IsHamsterIdLetter(mother) || !in.AtEnd());
    if (!in.Failed() && IsHamsterIdLetter(mother)) m_lastLitter = LastLitter{birth, mother};
  }
  if (in.Failed() || damaged) {
    platform::DebugTrace("read file error!");
    ReportFileDamaged(GetFileName(m_nCage));
    m_bFileDamaged = true;
  }
  return true;
}
