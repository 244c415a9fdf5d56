#pragma once

namespace platform {

// The backend a program-wide service runs on: the built-in one until a test
// (or the GUI) installs its own; installing nullptr puts the built-in back.
template <class Service>
class InstalledBackend {
public:
    static Service& Get(Service& builtIn) { return s_installed ? *s_installed : builtIn; }
    static void Set(Service* service) { s_installed = service; }

private:
    static inline Service* s_installed = nullptr;
};

}  // namespace platform
