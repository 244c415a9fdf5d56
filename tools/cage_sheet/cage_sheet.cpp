// cage_sheet: lets a furnished cage with its two hamsters live for a while,
// as the game's main window shows it, and writes every so many ticks' picture
// into one PNG contact sheet, left to right, top to bottom.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "pet/cage_sanitation.h"
#include "pet/hamster_brain.h"
#include "pet/hamster_figure.h"
#include "pet/room.h"
#include "pet/room_globals.h"
#include "pet/room_picture.h"
#include "pet/room_sample.h"
#include "pet/sound_shortcuts.h"
#include "platform/core/game_path.h"
#include "platform/core/messages.h"
#include "platform/core/random.h"
#include "tools/cage_sheet/random_layout.h"
#include "tools/png_writer.h"
#include "tools/tool_support.h"

namespace {

const char kUsage[] =
    "usage: cage_sheet --game FOLDER [options]\n"
    "\n"
    "Runs the sample cage (tray, bottle, house, wheel, a ladder up to a shelf,\n"
    "a male and a female) from the game folder's content and writes a contact\n"
    "sheet of its pictures; or, with --random, a cage furnished at random by the\n"
    "layout dialog's rules (every kind of object, every facing, shelves and\n"
    "ladders), a new layout for each seed.\n"
    "\n"
    "  --game FOLDER   the generated game folder (the one holding dat/ and 3d/)\n"
    "  --out FILE      PNG to write (default cage_sheet.png)\n"
    "  --frames N      pictures on the sheet (default 24)\n"
    "  --every T       ticks between pictures (default 10)\n"
    "  --skip T        ticks run before the first picture (default 0)\n"
    "  --columns C     pictures per row (default 6)\n"
    "  --big           full-size pictures (470 x 476) instead of half size\n"
    "  --seed S        random seed (default 1)\n"
    "  --random        a cage furnished at random instead of the sample cage\n"
    "  --objects N     things placed at random besides floor plates (default 7)\n"
    "  --help          this text\n"
    "\n"
    "Each picture's ticks and the hamsters' actions are printed, one line each.\n"
    "Exit status: 0 written, 1 the cage could not be loaded or the PNG written,\n"
    "2 bad command line.\n";

// The defaults repeat the ones kUsage quotes, so a change to one needs the same change in the
// other. The objects count is read only together with random; the sample cage ignores it.
struct Options {
  std::string game;
  std::string out = "cage_sheet.png";
  int frames = 24;
  int every = 10;
  int skip = 0;
  int columns = 6;
  bool big = false;
  int seed = 1;
  bool random = false;
  int objects = 7;
};

constexpr int kGap = 4;
constexpr std::uint16_t kGapColour = 0x6318;  // a mid grey

// Copies the picture row by row into a row-major sheet of sheetWidth pixels per row; left and top
// are in pixels. Nothing is clipped: the picture must fit inside the sheet at that place, or the
// copy runs into the next row or past the buffer. main sizes the sheet from the same cell size and
// gap it places with.
void PasteInto(std::vector<std::uint16_t>& sheet, int sheetWidth, const platform::Picture16& picture, int left,
               int top) {
  for (int y = 0; y < picture.Height(); ++y) {
    const std::uint16_t* row = picture.Row(y);
    std::copy(row, row + picture.Width(),
              sheet.begin() + static_cast<std::ptrdiff_t>(top + y) * sheetWidth + left);
  }
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (const std::optional<int> stop = ParseToolOptions(
          "cage_sheet", kUsage, argc, argv,
          {RequiredTextOption("game", options.game), TextOption("out", options.out),
           CountOption("frames", 1, options.frames), CountOption("every", 1, options.every),
           CountOption("skip", 0, options.skip), CountOption("columns", 1, options.columns),
           FlagOption("big", options.big), CountOption("seed", 0, options.seed),
           FlagOption("random", options.random), CountOption("objects", 0, options.objects)})) {
    return *stop;
  }

  platform::GamePath::SetProgramFolder(options.game);
  PrintedMessages messages("cage_sheet");
  platform::SetProgramMessages(&messages);
  // Seeded before the cage is furnished, because the random layout draws from the same generator:
  // the seed decides the layout as well as what follows.
  platform::SeedRand(static_cast<unsigned>(options.seed));
  g_bSe = false;
  g_bBgm = false;
  g_bBigFrame = options.big;
  if (!LoadCageWorldTables()) {
    std::fprintf(stderr, "cage_sheet: the tables of %s cannot be read\n", options.game.c_str());
    return 1;
  }
  std::vector<std::unique_ptr<CRoom>> rooms;
  rooms.push_back(std::make_unique<CRoom>(0));
  SampleRoomsSanitation sanitation(rooms);
  SetProgramCageSanitation(&sanitation);
  CRoom& room = *rooms.front();
  if (options.random) {
    if (!FurnishAtRandom(room, options.objects)) {
      std::fprintf(stderr, "cage_sheet: the placement table of %s cannot be read\n", options.game.c_str());
      return 1;
    }
  } else {
    FurnishSampleCage(room);
  }
  AddSampleHamsters(room);
  // Printed before Create, so a layout whose scene fails to load is still named in the output.
  std::printf("layout %s\n", DescribeLayout(room).c_str());
  if (!room.Create()) {
    std::fprintf(stderr, "cage_sheet: the cage's scene cannot be loaded from %s\n", options.game.c_str());
    return 1;
  }

  const int cellWidth = options.big ? kRoomWidth : kRoomHalfWidth;
  const int cellHeight = options.big ? kRoomHeight : kRoomHalfHeight;
  // Fewer pictures than columns narrow the sheet, so a single row has no empty cells: 4 pictures
  // at 6 columns give 4 columns. The result divides below, so both counts must be at least 1.
  const int columns = std::min(options.columns, options.frames);
  // Rounds up so that a part-filled last row gets its space: 24 pictures in 6 columns give 29 / 6
  // = 4 rows, 25 give 30 / 6 = 5.
  const int rows = (options.frames + columns - 1) / columns;
  const int sheetWidth = columns * cellWidth + (columns + 1) * kGap;
  const int sheetHeight = rows * cellHeight + (rows + 1) * kGap;
  // Starting out in the gap colour, the sheet needs no drawing of gaps, and unused cells of the
  // last row keep that colour too.
  std::vector<std::uint16_t> sheet(static_cast<std::size_t>(sheetWidth) * static_cast<std::size_t>(sheetHeight),
                                   kGapColour);

  for (int tick = 0; tick < options.skip; ++tick) room.Step();
  for (int frame = 0; frame < options.frames; ++frame) {
    // The ticks run before the picture is taken, so picture 0 shows the cage after skip + every
    // ticks: with the defaults that is tick 10, and picture 23 shows tick 240.
    for (int tick = 0; tick < options.every; ++tick) room.Step();
    const platform::Picture16& picture = options.big ? room.GetPicture() : room.GetHalfPicture();
    // With 6 columns, picture 8 goes to column 2 of row 1, both counted from 0; its left edge is 4
    // + 2 * (cellWidth + 4).
    PasteInto(sheet, sheetWidth, picture, kGap + (frame % columns) * (cellWidth + kGap),
              kGap + (frame / columns) * (cellHeight + kGap));
    std::printf("%3d tick %6d", frame, options.skip + (frame + 1) * options.every);
    // Hamsters are numbered from 1, and the pointers are used unchecked, so both must have been
    // put in by AddSampleHamsters.
    for (int n = 1; n <= 2; ++n) {
      const CHamsterBrain* brain = room.GetHamster(n)->GetBrain();
      std::printf("  %s at (%d,%d,%d) facing %d", brain->m_szAction.c_str(), brain->m_pos.x, brain->m_pos.y,
                  brain->m_pos.z, brain->m_nFacing);
    }
    std::printf("%s\n", room.m_bPairBusy ? "  meeting" : "");
  }

  std::string error;
  if (!WritePng555(options.out, sheet.data(), sheetWidth, sheetHeight, sheetWidth, error)) {
    std::fprintf(stderr, "cage_sheet: %s\n", error.c_str());
    return 1;
  }
  // The two registered objects are locals of main, so the program-wide pointers are cleared here
  // before the objects are destroyed.
  SetProgramCageSanitation(nullptr);
  platform::SetProgramMessages(nullptr);
  return 0;
}
