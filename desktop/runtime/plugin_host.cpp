/*
 * Carries the plug-ins from loading to unloading and passes events between them and the program.
 * Load opens the libraries, Start gives each the service table, the event methods forward to their
 * exports, and Stop ends them. Exports are looked up by name at the moment of the call, and a
 * plug-in that lacks one is passed over. Calls in the other direction arrive at the plain
 * functions of the table, which use the services set by Start or write to the shared desktop
 * state.
 */
#include "desktop/runtime/plugin_host.h"

#include <cmath>
#include <cstring>
#include <system_error>

#include "desktop/runtime/desktop_profile.h"
#include "desktop/runtime/desktop_state.h"

namespace {

constexpr char kDataVersion[] = "5.1";
constexpr int kNormalFrameStep = 5;

// The services of the running host; the table's plain functions reach them
// here, as a plug-in's calls carry no context.
PlugInHostServices* g_pServices = nullptr;

// Building a std::string from a null pointer is undefined, so a null from a plug-in is turned into
// an empty text first.
std::string Text(const char* text) { return text ? text : ""; }

void* AddMenuItemService(const char* plugIn, short ownerId, const char* caption, unsigned flags)
{
    return g_pServices ? g_pServices->AddMenuItem(Text(plugIn), ownerId, Text(caption), flags) : nullptr;
}

void SetMenuItemService(const char* plugIn, short ownerId, const char* caption, unsigned flags)
{
    if (g_pServices) g_pServices->SetMenuItem(Text(plugIn), ownerId, Text(caption), flags);
}

void RequestActionService(const char* action)
{
    // The action is not run here. The request is left in the shared desktop state, and a second
    // one replaces the first.
    Desktop().lastChar = 1;
    Desktop().requestedAction = Text(action);
}

unsigned GetDataFilePathService(char* buffer, unsigned size)
{
    const std::string path = g_pServices ? g_pServices->DataFilePath() : std::string();
    if (buffer && size > 0) {
        // One byte is kept for the terminator. A path of 10 characters and a buffer of 5 give 4
        // characters and the zero, while the result is still 11, so a caller can ask with a null
        // buffer for the size it needs.
        const std::size_t n = std::min<std::size_t>(path.size(), size - 1);
        std::memcpy(buffer, path.data(), n);
        buffer[n] = '\0';
    }
    return static_cast<unsigned>(path.size() + 1);
}

unsigned GetDataVersionService(char* buffer)
{
    // sizeof counts the terminating zero, so the buffer must hold 4 bytes for the three
    // characters.
    if (buffer) std::memcpy(buffer, kDataVersion, sizeof kDataVersion);
    return sizeof kDataVersion;
}

int GetCharacterPositionService(int* x, int* y)
{
    double px = 0, py = 0;
    if (g_pServices) g_pServices->CharacterPosition(px, py);
    // Fractions are cut towards zero, so 2.9 gives 2 and -2.9 gives -2. Without running services
    // both values are 0.
    if (x) *x = static_cast<int>(std::trunc(px));
    if (y) *y = static_cast<int>(std::trunc(py));
    return 0;
}

PlugInWindow GetMainWindowService() { return g_pServices ? g_pServices->MainWindow() : nullptr; }
PlugInWindow GetCharacterWindowService() { return g_pServices ? g_pServices->CharacterWindow() : nullptr; }
int ChangeFrameStepService(int op) { return g_pServices ? ChangeFrameStep(*g_pServices, op) : 0; }
double ChangeScreenScaleService(int op) { return g_pServices ? ChangeScreenScale(*g_pServices, op) : 0; }
void SetFollowCursorService(int on) { Desktop().followFlag = on; }

void SetActiveService(int on)
{
    Desktop().activeFlag = on;
    if (g_pServices) g_pServices->ShowActive(on != 0);
}

// The functions are matched to the table's members by position. Some share a signature, such as
// the last two setters that take an int, so swapping them would still compile and plug-ins would
// call the wrong service.
constexpr HostServiceTable kTable{
    AddMenuItemService,   SetMenuItemService,      RequestActionService,     GetDataFilePathService,
    GetDataVersionService, GetCharacterPositionService, GetMainWindowService, ChangeFrameStepService,
    ChangeScreenScaleService, SetFollowCursorService, SetActiveService,      GetCharacterWindowService,
};

bool IsInside(const std::filesystem::path& file, const std::filesystem::path& folder)
{
    std::error_code ec;
    // canonical resolves links and ".." and needs the file to exist, so the comparison is between
    // real places. The parent must equal the folder itself, which means a file in a subfolder is
    // refused.
    const std::filesystem::path real = std::filesystem::canonical(file, ec);
    if (ec) return false;
    const std::filesystem::path realFolder = std::filesystem::canonical(folder, ec);
    return !ec && real.parent_path() == realFolder;
}

}  // namespace

const HostServiceTable& CPlugInHost::Table() { return kTable; }

CPlugInHost::~CPlugInHost()
{
    // The services are set from Start until Stop, so a host that was loaded but not started drops
    // its libraries without calling `off`.
    if (g_pServices) Stop();
}

bool CPlugInHost::Load(const std::map<std::string, std::filesystem::path>& found, const std::filesystem::path& assetFolder,
                       std::string& error)
{
    // Loading is all or nothing: the set starts empty, and a failure further down empties it
    // again.
    m_plugIns.clear();
    for (const auto& [name, file] : found) {
        // Only a library that really lies in the character's asset folder
        // runs, opened by its full path and never through a search.
        if (!IsInside(file, assetFolder)) {
            error = file.string() + ": not in the character's folder";
            m_plugIns.clear();
            return false;
        }
        auto library = SharedLibrary::Open(std::filesystem::canonical(file), error);
        if (!library) {
            m_plugIns.clear();
            return false;
        }
        m_plugIns[name] = std::move(library);
    }
    return true;
}

bool CPlugInHost::Start(PlugInHostServices& services)
{
    // Set before the first `on`, since a plug-in may call the table from inside it. The host does
    // not own the services, so they must live until Stop. When an `on` returns 0 the plug-ins
    // after it are not started, and the pointer stays set, so Stop or the destructor still calls
    // `off`.
    g_pServices = &services;
    for (const auto& [name, library] : m_plugIns)
        if (const auto on = library->FindFunction<PlugInOn>("on"); on && on(&kTable) == 0) return false;
    return true;
}

void CPlugInHost::Stop()
{
    // `off` runs while the services are still set, so a plug-in can use the table to clean up. The
    // libraries must stay loaded until the last `off` has returned.
    for (const auto& [name, library] : m_plugIns)
        if (const auto off = library->FindFunction<PlugInOff>("off")) off();
    m_plugIns.clear();
    g_pServices = nullptr;
}

void CPlugInHost::Idle()
{
    for (const auto& [name, library] : m_plugIns)
        if (const auto onIdle = library->FindFunction<PlugInOnIdle>("onIdle")) onIdle();
}

void CPlugInHost::Activate(unsigned state, PlugInWindow other, bool minimized)
{
    for (const auto& [name, library] : m_plugIns)
        if (const auto onActivate = library->FindFunction<PlugInOnActivate>("onActivate")) onActivate(state, other, minimized);
}

bool CPlugInHost::PreTranslate(const PlugInMessage& message)
{
    for (const auto& [name, library] : m_plugIns)
        if (const auto onPTMsg = library->FindFunction<PlugInOnPTMsg>("onPTMsg"); onPTMsg && onPTMsg(&message) != 0)
            return true;
    return false;
}

void CPlugInHost::Menu(const std::string& plugIn, short ownerId)
{
    const auto found = m_plugIns.find(plugIn);
    // A menu item of a plug-in that is not loaded is ignored.
    if (found == m_plugIns.end()) return;
    if (const auto onMenu = found->second->FindFunction<PlugInOnMenu>("onMenu")) onMenu(ownerId);
}

std::optional<int> CPlugInHost::Call(const std::string& plugIn, const std::string& exportName, int argument)
{
    const auto found = m_plugIns.find(plugIn);
    if (found == m_plugIns.end()) return std::nullopt;
    const auto function = found->second->FindFunction<PlugInEventExport>(exportName.c_str());
    if (!function) return std::nullopt;
    return function(argument);
}

int ChangeFrameStep(PlugInHostServices& services, int op)
{
    DesktopProfile profile(DesktopProfilePath());
    // The value from before the change is also the result: with 7 in the profile, op 1 asks for 8
    // and returns 7. An op outside 1 to 3 changes nothing and just reads.
    const int p = profile.FrameStep();
    int n = 0;
    switch (op) {
    case 1: n = p + 1; break;
    case 2: n = kNormalFrameStep; break;
    case 3: n = p - 1; break;
    default: return p;
    }
    services.SetFrameStep(ClampFrameStep(n));
    profile.WriteFrameStep(n);
    return p;
}

double ChangeScreenScale(PlugInHostServices& services, int op)
{
    DesktopProfile profile(DesktopProfilePath());
    const ScalePresets& presets = Desktop().presets;
    const double p = profile.StartScale(presets);
    // op counts presets from 1, so op 1 takes values[0]. An op outside the range leaves the scale
    // as it is, which makes the call a plain query.
    if (op >= 1 && op <= kScalePresetCount) {
        services.SetScale(presets.values[static_cast<std::size_t>(op - 1)]);
        profile.WriteScalePreset(op, presets);
    }
    return p;
}
