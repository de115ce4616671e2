// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/cups_library.h"

#include <dlfcn.h>

#include <map>
#include <mutex>

namespace solis {

namespace {

// Loads the CUPS client library at run time and looks up each listed call by name.
// open_cups_library keeps one Opened per file name, filled by open_now on the first request; a
// failure is kept with its reason too, so later requests get the same answer without another try.
struct Opened {
    CupsLibrary calls;
    bool ok = false;
    std::string why;
};

Opened open_now(const char* file) {
    Opened o;
    // RTLD_NOW makes a library with unresolved functions fail here, where the reason can be
    // reported, not at a later call.
    void* handle = dlopen(file, RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* e = dlerror();
        o.why = std::string("the printing library ") + file + " cannot be loaded" + (e ? std::string(": ") + e : "");
        return o;
    }
    // Kept open for the rest of the run: the calls stay valid.
#define SOLIS_CUPS_FIND(name)                                                                  \
    o.calls.name = reinterpret_cast<decltype(o.calls.name)>(dlsym(handle, #name));             \
    if (!o.calls.name) {                                                                       \
        o.why = std::string("the printing library ") + file + " has no " #name;                \
        dlclose(handle);                                                                       \
        return o;                                                                              \
    }
    SOLIS_CUPS_CALLS(SOLIS_CUPS_FIND)
#undef SOLIS_CUPS_FIND
    o.ok = true;
    return o;
}

}  // namespace

const CupsLibrary* open_cups_library(std::string& why, const char* file) {
    static std::mutex lock;
    static std::map<std::string, Opened> opened;
    const std::lock_guard<std::mutex> hold(lock);
    auto found = opened.find(file);
    if (found == opened.end()) found = opened.emplace(file, open_now(file)).first;
    // Adding other files to a std::map does not move its entries, so this pointer stays valid.
    if (found->second.ok) return &found->second.calls;
    why = found->second.why;
    return nullptr;
}

}  // namespace solis
