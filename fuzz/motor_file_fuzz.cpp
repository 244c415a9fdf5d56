// The desktop program's motion file, read against the real character's assets
// (a copy of the built game's sl/ folder): the tip and wallpaper pictures the
// library prepares from the file are the ones its sections name; a refused
// file leaves the state machine empty with at most one message; a read one
// starts at its start
// entry and walks, turns and poses the body for a while without leaving the
// desktop or reaching a position that is not a number, and its picture is
// drawn where it stands, with its tips.
#include <cmath>

#include "desktop/runtime/character_events.h"
#include "desktop/runtime/character_frame.h"
#include "desktop/runtime/definition_file.h"
#include "desktop/runtime/desktop_state.h"
#include "desktop/runtime/motion_controller.h"
#include "desktop/runtime/motor_file_text.h"
#include "desktop/runtime/resource_library.h"
#include "fuzz/support/fuzz_support.h"
#include "platform/core/random.h"

namespace {

constexpr int kTicks = 60;
constexpr int kAreaWidth = 1280, kAreaHeight = 1024;

// The character around the state machine: every request is taken.
class QuietCharacter final : public CharacterEvents {
 public:
  void SetTexture(const CTexture* worn) override { texture = worn; }
  void ShowEventTip(const CMaskedImage* image, int x, int y, bool inFront) override { tip = {image, x, y, inFront}; }
  void HideEventTip() override { tip = {}; }
  bool ShowWallpaper(const BmpImage*) override { return true; }
  void ShowDefaultWallpaper() override {}
  std::optional<int> CallPlugIn(const std::string&, const std::string&, int argument) override { return argument; }

  const CTexture* texture = nullptr;
  PlacedTip tip;
};

Definition g_definition;
CResourceLibrary g_library;
CMotionController g_controller;
QuietCharacter g_character;
CharacterFrame g_frame;

void LoadCharacter() {
  const std::filesystem::path built = fuzz::BuiltGameFolder() / "sl";
  const std::filesystem::path copy = fuzz::GamePath("sl");
  std::filesystem::copy(built / "pip.zrd", copy / "pip.zrd");
  std::filesystem::copy(built / "data", copy / "data", std::filesystem::copy_options::recursive);
  g_definition = ReadDefinition(copy / "pip.zrd");
  FUZZ_CHECK(g_library.Load(g_definition));
}

bool OnTheDesktop(const CMotionController& controller) {
  const double s = Desktop().scale;
  return std::isfinite(controller.Heading()) && controller.X() >= 10 * s && controller.X() <= kAreaWidth - 10 * s &&
         controller.Y() >= 5 * s && controller.Y() <= kAreaHeight - 5 * s;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Initialize(nullptr);
  std::filesystem::create_directories(fuzz::GamePath("sl"));
  LoadCharacter();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::ForgetMessages();
  Desktop() = DesktopState{};
  Desktop().scale = 2.0;
  Desktop().areaWidth = kAreaWidth;
  Desktop().areaHeight = kAreaHeight;
  platform::SeedRand(7);
  g_character = QuietCharacter{};
  fuzz::WriteFile(g_definition.Asset(g_definition.motorFile), fuzz::Bytes(data, size));
  // The library's look at the file before it is read: the pictures its tip
  // and wallpaper sections name.
  std::vector<std::string> tips, wallpapers;
  const auto lines = ReadMotorFileLines(g_definition.Asset(g_definition.motorFile));
  FUZZ_CHECK(lines.has_value());
  const bool named = SectionPictures(*lines, "[tip]", 6, tips) && SectionPictures(*lines, "[wallpaper]", 4, wallpapers);
  if (!g_controller.Load(g_definition, g_library, g_character)) {
    FUZZ_CHECK(g_controller.EntryCount() == 0 && g_controller.CurrentEntry() == nullptr);
    FUZZ_CHECK(fuzz::Messages().Log().size() <= 1);
    return 0;
  }
  FUZZ_CHECK(g_controller.CurrentEntry() != nullptr);
  // What the reader took, the library had prepared.
  if (named) {
    for (const std::string& name : tips) FUZZ_CHECK(g_library.Tip(name) != nullptr);
    for (const std::string& name : wallpapers) FUZZ_CHECK(g_library.Wallpaper(name) != nullptr);
  }
  for (int tick = 0; tick < kTicks; ++tick) {
    // Half way, every action the current entry can turn to is asked for.
    if (tick == kTicks / 2 && g_controller.CurrentEntry()) {
      for (const auto& [action, transition] : g_controller.CurrentEntry()->m_transitions) {
        g_controller.RequestMotion(action, 0.01);
      }
    }
    if (!g_controller.Step()) break;
    g_controller.ApplyHeading();
    FUZZ_CHECK(OnTheDesktop(g_controller));
  }
  g_frame.SetScale(Desktop().scale, g_controller.HeaderValue());
  g_frame.Build(g_controller.Body(), g_character.texture, g_character.tip, {}, g_controller.X(), g_controller.Y());
  return 0;
}
