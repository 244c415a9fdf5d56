// The key plug-in's exports, as pip looks them up by name: each hands its
// call to the plug-in's one application object.

#include <dlfcn.h>

#include <filesystem>
#include <type_traits>

#include "plugins/key/key_plugin_app.h"
#include "plugins/key/module/desktop_outside.h"

namespace {

DesktopOutside g_outside;
CKeyPlugInApp g_app(g_outside);

// The key file lies beside this library itself, wherever the host found it;
// nothing when the library's own file is unknown.
std::filesystem::path KeyFilePath()
{
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&KeyFilePath), &info) == 0 || !info.dli_fname) return {};
    const std::filesystem::path library = info.dli_fname;
    if (!library.is_absolute()) return {};
    return library.parent_path() / "key.zqc";
}

}  // namespace

extern "C" {

int on(const HostServiceTable* table) { return g_app.On(table, KeyFilePath()); }
int off(void) { return g_app.Off(); }
void onMenu(short) {}
int onIdle(void) { return 0; }
int onActivate(unsigned, PlugInWindow, int) { return 1; }
int onPTMsg(const PlugInMessage* message) { return g_app.OnPTMsg(message); }

}  // extern "C"

// The exports have the forms the host calls them with.
static_assert(std::is_same_v<decltype(&on), PlugInOn>);
static_assert(std::is_same_v<decltype(&off), PlugInOff>);
static_assert(std::is_same_v<decltype(&onMenu), PlugInOnMenu>);
static_assert(std::is_same_v<decltype(&onIdle), PlugInOnIdle>);
static_assert(std::is_same_v<decltype(&onActivate), PlugInOnActivate>);
static_assert(std::is_same_v<decltype(&onPTMsg), PlugInOnPTMsg>);
