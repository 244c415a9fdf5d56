// The game's settings file: any file gives settings the game can run with (a
// cage it has, a speed it knows), and the settings it gives are written as a
// file that reads back as the same settings and saving time.
#include "fuzz/support/fuzz_support.h"
#include "game/app/settings.h"
#include "pet/days_passed.h"
#include "pet/room.h"

namespace {

constexpr const char* kFile = "rooms/Carivo.ini";
constexpr std::int64_t kSavedAt = 1'700'000'000;

bool Same(const GameSettings& a, const GameSettings& b) {
  return a.cageShow == b.cageShow && a.mainShow == b.mainShow && a.currentCage == b.currentCage && a.bgm == b.bgm &&
         a.se == b.se && a.shopLevel == b.shopLevel && a.bigFrame == b.bigFrame && a.speed == b.speed;
}

void WriteSeeds(const std::filesystem::path& folder) {
  platform::Profile profile(folder / "Carivo.ini");
  GameSettings settings;
  settings.cageShow = true;
  settings.currentCage = 5;
  settings.shopLevel = 3;
  settings.speed = 3;
  FUZZ_CHECK(WriteSettings(profile, settings, kSavedAt));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) { return fuzz::Initialize(WriteSeeds); }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::WriteGameFile(kFile, fuzz::Bytes(data, size));
  platform::Profile profile = SettingsProfile();
  const GameSettings read = ReadSettings(profile);
  FUZZ_CHECK(read.currentCage >= 0 && read.currentCage < kRoomCount);
  FUZZ_CHECK(read.speed >= kSlowestSpeed && read.speed <= kFastestSpeed);
  DaysPassed();
  // Written over the damaged file, in its place.
  if (!WriteSettings(profile, read, kSavedAt)) return 0;
  FUZZ_CHECK(Same(ReadSettings(profile), read));
  FUZZ_CHECK(profile.GetString(kSettingsStatusSection, kLastExitKey, "") == std::to_string(kSavedAt));
  return 0;
}
