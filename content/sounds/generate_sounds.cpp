// Writes every wave file of the game: sound_generator SOUND_FOLDER STAMP
// Effects go to SOUND_FOLDER/se, music to SOUND_FOLDER/bgm; the stamp file is
// touched last so the build knows the set is whole.

#include <cstdio>
#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "content/kit/binary_output.h"
#include "content/sounds/effects.h"
#include "content/sounds/pieces.h"
#include "content/sounds/wave_writer.h"

namespace {

// One row of the output table. The sound is stored as a function, so building the table renders
// nothing; main calls make when the row's turn comes. folder is both the subfolder in the output
// path and the switch for the effect-only treatment in main.
struct SoundFile {
  const char* folder;
  std::string name;
  std::function<sound::Buffer()> make;
  double peakDb;  // loudest sample below full scale
};

std::vector<SoundFile> AllSounds() {
  using namespace sound;
  std::vector<SoundFile> files = {
      {"se", "se01.wav", Se01, -9},
      {"se", "se02.wav", Se02, -9},
      {"se", "pipu.wav", Pipu, -9},
      {"se", "Gacha.wav", Gacha, -8},
      {"se", "cage.wav", CageClink, -10},
      {"se", "birth.wav", Birth, -6},
      {"se", "grow.wav", Grow, -6},
      {"se", "death.wav", Death, -7},
      {"se", "desertion.wav", Desertion, -7},
      {"se", "clean.wav", Clean, -7},
      {"se", "squeak1.wav", [] { return Squeak(1); }, -12},
      {"se", "squeak2.wav", [] { return Squeak(2); }, -12},
      {"se", "squeak3.wav", [] { return Squeak(3); }, -12},
      {"se", "nibble.wav", Nibble, -12},
      {"se", "rustle.wav", Rustle, -14},
      {"se", "dig.wav", Dig, -13},
      {"se", "wheel.wav", Wheel, -13},
      {"se", "drink.wav", Drink, -13},
      {"se", "hop.wav", Hop, -12},
      {"se", "sniff.wav", Sniff, -15},
      {"se", "snooze.wav", Snooze, -16},
      {"se", "climb.wav", Climb, -13},
      {"bgm", "main.wav", MainTheme, -6},
      {"bgm", "data.wav", DataTheme, -6},
      {"bgm", "option.wav", OptionTheme, -6},
      {"bgm", "layout.wav", LayoutTheme, -6},
      {"bgm", "shop.wav", ShopTheme, -6},
  };
  // Captures kind by value because the function runs after this loop has ended, when a reference
  // would dangle. kind 3 gives f_3.wav, made by Snack(3).
  for (int kind = 1; kind <= 5; ++kind) {
    files.push_back({"se", "f_" + std::to_string(kind) + ".wav", [kind] { return Snack(kind); }, -7});
  }
  return files;
}

}  // namespace

int main(int argc, char** argv) {
  // argc counts the program name too, so 3 means two arguments. Wrong usage returns 2, a failure
  // while generating returns 1.
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s SOUND_FOLDER STAMP\n", argv[0]);
    return 2;
  }
  try {
    const std::string folder = argv[1];
    for (const SoundFile& file : AllSounds()) {
      sound::Buffer samples = file.make();
      // Effects end where they fall silent; music loops keep their exact length.
      if (std::string(file.folder) == "se") {
        sound::FadeIn(samples, 0.002);
        sound::TrimTail(samples, 60);
      }
      sound::WriteWave(folder + "/" + file.folder + "/" + file.name, samples, file.peakDb);
      // The length is taken after trimming, so for effects it can be shorter than what make
      // returned.
      std::printf("%-4s %-14s %6.2f s\n", file.folder, file.name.c_str(),
                  static_cast<double>(samples.size()) / sound::kRate);
    }
    // An exception from any sound jumps past this line, so a failed run leaves the stamp
    // untouched, though files written earlier in the loop remain.
    WriteBinaryFile(argv[2], {});
  } catch (const std::exception& e) {
    std::fprintf(stderr, "sound_generator: %s\n", e.what());
    return 1;
  }
  return 0;
}
