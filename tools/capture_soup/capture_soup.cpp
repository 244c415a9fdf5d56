// capture_soup: lets the furnished sample cage live for a while, then records
// every textured triangle one tick draws, with its texture, in drawing order,
// into a triangle soup file for the rasterizer's benchmarks.

#include <cstdint>
#include <cstdio>
#include <map>
#include <string>

#include "engine/primitive_list.h"
#include "pet/room.h"
#include "pet/room_globals.h"
#include "pet/room_picture.h"
#include "pet/room_sample.h"
#include "pet/sound_shortcuts.h"
#include "platform/core/game_path.h"
#include "platform/core/random.h"
#include "tools/tool_support.h"
#include "tools/triangle_soup.h"

namespace {

const char kUsage[] =
    "usage: capture_soup --game FOLDER --out FILE [options]\n"
    "\n"
    "Runs the sample cage from the game folder's content and writes the textured\n"
    "triangles of one tick, with their textures, to FILE.\n"
    "\n"
    "  --game FOLDER   the generated game folder (the one holding dat/ and 3d/)\n"
    "  --out FILE      soup file to write\n"
    "  --skip T        ticks run before the captured one (default 300)\n"
    "  --seed S        random seed (default 1)\n"
    "  --help          this text\n"
    "\n"
    "Exit status: 0 written, 1 the cage could not be run or the file written,\n"
    "2 bad command line.\n";

struct Options {
  std::string game;
  std::string out;
  int skip = 300;
  int seed = 1;
};

// Collects the soup from the records the room draws.
class SoupRecorder {
 public:
  explicit SoupRecorder(TriangleSoup& soup) : m_soup(soup) {}

  // Sorts a drawn record: one without texels is dropped silently, a textured one of another type
  // than PRIM_KEYED is counted but not stored, and the rest become soup triangles in the order
  // they arrive. If that count is not zero at the end, main refuses to write the file.
  void Record(const DrawnRecord& record) {
    if (record.texels == nullptr) return;
    if (record.type != PRIM_KEYED) {
      ++m_nOtherTypes;
      return;
    }
    const std::uint16_t texture = TextureIndex(record);
    // A quad is drawn as corners 0, 1, 2 and then 1, 2, 3.
    const int triangles = record.count == 4 ? 2 : 1;
    // The two triangles of a quad share corners 1 and 2. With first = 0 the loop reads xy[0] to
    // xy[5], corners 0, 1, 2; with first = 1 it reads xy[2] to xy[7], corners 1, 2, 3. The uv
    // pairs are read the same way.
    for (int first = 0; first < triangles; ++first) {
      SoupTriangle triangle;
      triangle.texture = texture;
      for (int i = 0; i < 6; ++i) {
        triangle.xy[i] = Narrow(record.xy[2 * first + i]);
        triangle.uv[i] = Narrow(record.uv[2 * first + i]);
      }
      m_soup.triangles.push_back(triangle);
    }
  }
  int OtherTypes() const { return m_nOtherTypes; }
  int OutOfRange() const { return m_nOutOfRange; }

 private:
  // Gives one index per texel address, copying the texels into the soup when an address is first
  // met. This relies on the memory at an address keeping its content while recording lasts: a
  // different texture at the same address would be taken for the first one. The index is the size
  // of the list before the new entry is added, so the first texture gets 0.
  std::uint16_t TextureIndex(const DrawnRecord& record) {
    const auto found = m_textureIndex.find(record.texels);
    if (found != m_textureIndex.end()) return found->second;
    SoupTexture texture;
    // The pitch serves as the width, so whole rows are copied with whatever lies at their ends,
    // and the u coordinates need no change.
    texture.width = record.pitch;
    texture.height = record.height;
    const auto* texels = static_cast<const std::uint16_t*>(record.texels);
    texture.texels.assign(texels, texels + static_cast<std::size_t>(record.pitch) * record.height);
    const auto index = static_cast<std::uint16_t>(m_soup.textures.size());
    m_soup.textures.push_back(std::move(texture));
    m_textureIndex.emplace(record.texels, index);
    return index;
  }
  // Counts a value that does not fit 16 bits and still returns the cast one, so recording runs on:
  // 32768 is counted and comes back as -32768.
  std::int16_t Narrow(int value) {
    if (value < INT16_MIN || value > INT16_MAX) ++m_nOutOfRange;
    return static_cast<std::int16_t>(value);
  }

  TriangleSoup& m_soup;
  std::map<const void*, std::uint16_t> m_textureIndex;
  int m_nOtherTypes = 0;
  int m_nOutOfRange = 0;
};

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (const std::optional<int> stop = ParseToolOptions(
          "capture_soup", kUsage, argc, argv,
          {RequiredTextOption("game", options.game), RequiredTextOption("out", options.out),
           CountOption("skip", 0, options.skip), CountOption("seed", 0, options.seed)})) {
    return *stop;
  }

  platform::GamePath::SetProgramFolder(options.game);
  PrintedMessages messages("capture_soup");
  platform::SetProgramMessages(&messages);
  platform::SeedRand(static_cast<unsigned>(options.seed));
  g_bSe = false;
  g_bBgm = false;
  if (!LoadCageWorldTables()) {
    std::fprintf(stderr, "capture_soup: the tables of %s cannot be read\n", options.game.c_str());
    return 1;
  }
  SampleCage cage;
  CRoom& room = cage.Room();
  if (!room.Create()) {
    std::fprintf(stderr, "capture_soup: the cage's scene cannot be loaded from %s\n", options.game.c_str());
    return 1;
  }
  // Run before the observer is set, so these ticks leave nothing in the soup.
  for (int tick = 0; tick < options.skip; ++tick) room.Step();

  TriangleSoup soup;
  soup.width = kRoomWidth;
  soup.height = kRoomHeight;
  soup.key = kRoomKeyColour;
  SoupRecorder recorder(soup);
  // Every polygon of the tick, each once.
  room.SetWholeRedraw(true);
  // The lambda refers to the local recorder, so the observer is set for a single Step and taken
  // off right after it.
  room.SetDrawObserver([&recorder](const DrawnRecord& record) { recorder.Record(record); });
  room.Step();
  room.SetDrawObserver(nullptr);
  platform::SetProgramMessages(nullptr);

  // Checked before the write, so a soup with left-out records or wrapped coordinates does not
  // reach the file.
  if (recorder.OtherTypes() != 0 || recorder.OutOfRange() != 0) {
    std::fprintf(stderr, "capture_soup: %d records not keyed, %d coordinates beyond 16 bits\n",
                 recorder.OtherTypes(), recorder.OutOfRange());
    return 1;
  }
  std::string error;
  if (!WriteSoup(options.out, soup, error)) {
    std::fprintf(stderr, "capture_soup: %s\n", error.c_str());
    return 1;
  }
  std::printf("%zu triangles over %zu textures written to %s\n", soup.triangles.size(), soup.textures.size(),
              options.out.c_str());
  return 0;
}
