/*
 * Wraps a dlopen handle so that it is closed exactly when its owner goes. Open builds an object
 * only after a successful load, which is why the destructor needs no null check. Find caches
 * whatever Lookup returns, a null included, so a missing export stays missing for the object's
 * lifetime.
 */
#include "desktop/runtime/shared_library.h"

#include <dlfcn.h>

#include <string_view>

SharedLibrary::~SharedLibrary() { dlclose(m_handle); }

std::unique_ptr<SharedLibrary> SharedLibrary::Open(const std::filesystem::path& path, std::string& error)
{
    // A bare name would go through the loader's search path.
    if (!path.is_absolute()) {
        error = path.string() + ": not an absolute path";
        return nullptr;
    }
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* reason = dlerror();
        error = reason ? reason : path.string();
        return nullptr;
    }
    return std::unique_ptr<SharedLibrary>(new SharedLibrary(handle));
}

void* SharedLibrary::Find(const char* name) const
{
    const std::string_view key(name);
    if (const auto found = m_found.find(key); found != m_found.end()) return found->second;
    return m_found.emplace(key, Lookup(name)).first->second;
}

void* SharedLibrary::Lookup(const char* name) const
{
    void* symbol = dlsym(m_handle, name);
    if (!symbol) return nullptr;
    Dl_info info{};
    if (dladdr(symbol, &info) == 0 || !info.dli_fname) return nullptr;
    // The object that holds the symbol, asked for without loading it again.
    void* owner = dlopen(info.dli_fname, RTLD_NOW | RTLD_NOLOAD);
    // Opening a loaded object again yields the same handle, so equality proves ownership; the
    // dlclose below gives back the extra reference.
    const bool ours = owner == m_handle;
    if (owner) dlclose(owner);
    return ours ? symbol : nullptr;
}
