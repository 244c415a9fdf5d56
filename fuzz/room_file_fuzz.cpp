// Room files: whatever a file holds, the room the reader makes is written as
// a file that reads back as the same room.
#include <sstream>

#include "fuzz/support/fuzz_support.h"
#include "pet/cell_grid.h"
#include "pet/room.h"
#include "pet/room_object.h"

namespace {

constexpr int kCage = 3;
const std::string kFile = "rooms/room3.dat";

// Sanitation, babies and every placed object and floor plate, cell by cell.
std::string Describe(const CRoom& room) {
  std::ostringstream out;
  out << room.GetSanitation() << " |";
  for (int i = 0; i < room.GetBabyCount(); ++i) out << ' ' << room.GetBaby(i)->birth << '/' << room.GetBaby(i)->coat;
  out << " |";
  for (int x = 0; x < 3; ++x) {
    for (int y = 0; y < 3; ++y) {
      for (int z = 0; z < 3; ++z) {
        for (const CFigure* figure : {room.GetGrid().GetObjectAt(x, y, z), room.GetGrid().GetFloorAt(x, y, z)}) {
          const auto* object = dynamic_cast<const CRoomObject*>(figure);
          if (!object) continue;
          out << ' ' << x << y << z << ':' << object->GetType() << '/' << object->GetFacing() << '/'
              << object->m_nFood << '/' << object->m_bEmptyModel;
        }
      }
    }
  }
  return out.str();
}

void WriteSeeds(const std::filesystem::path& folder) {
  CRoom room(kCage);
  room.AddBaby(1'700'000'000, 2);
  room.GetGrid().SetObjectAt(1, 1, 0, new CRoomObject(1001, 1, 1, 0, 2));
  room.GetGrid().SetFloorAt(0, 2, 1, new CRoomObject(201, 0, 2, 1, 1));
  FUZZ_CHECK(room.Save());
  std::filesystem::copy_file(fuzz::GamePath(kFile), folder / "room3.dat",
                             std::filesystem::copy_options::overwrite_existing);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) { return fuzz::Initialize(WriteSeeds); }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::WriteGameFile(kFile, fuzz::Bytes(data, size));
  fuzz::ForgetMessages();
  CRoom read(kCage);
  if (!read.Load()) return 0;
  // A damaged file is told once; the file written after it is whole.
  FUZZ_CHECK(fuzz::Messages().Log().size() <= 1);
  FUZZ_CHECK(read.Save());
  fuzz::ForgetMessages();
  CRoom back(kCage);
  FUZZ_CHECK(back.Load());
  FUZZ_CHECK(fuzz::Messages().Log().empty());
  FUZZ_CHECK(Describe(back) == Describe(read));
  return 0;
}
