#pragma once

// A plug-in library loaded by its absolute path. An export is found only
// when that library itself defines it: a name that resolves into one of its
// dependencies (the C library, say) is not the plug-in's.

#include <filesystem>
#include <map>
#include <memory>
#include <string>

class SharedLibrary {
public:
    ~SharedLibrary();
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    // Null, with the loader's reason in `error`, when the path is not
    // absolute or the library does not load.
    static std::unique_ptr<SharedLibrary> Open(const std::filesystem::path& path, std::string& error);

    // Each name is looked up once: the host asks for the idle export at
    // every tick, and the ownership check reopens the library's handle.
    void* Find(const char* name) const;
    template <class Function>
    Function FindFunction(const char* name) const
    {
        return reinterpret_cast<Function>(Find(name));
    }

private:
    explicit SharedLibrary(void* handle) : m_handle(handle) {}
    void* Lookup(const char* name) const;

    void* m_handle;
    mutable std::map<std::string, void*, std::less<>> m_found;
};
