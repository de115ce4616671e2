// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/data_dir.h"

#include <cstdlib>
#include <filesystem>
#include <vector>

#ifndef SOLIS_INSTALLED_DATA_DIR
#define SOLIS_INSTALLED_DATA_DIR "/usr/local/share/solis-tarot"
#endif

namespace solis {

namespace fs = std::filesystem;

std::string DataDir::path(std::string_view name) const { return (fs::path(dir_) / name).string(); }

namespace {
bool holds_data(const fs::path& dir) {
    std::error_code ec;
    return fs::is_regular_file(dir / "solis.txt", ec) || fs::is_regular_file(dir / "card.put", ec);
}
}  // namespace

std::optional<DataDir> find_data_dir(const char* argv0, std::string& looked) {
    std::vector<fs::path> candidates;
    // A working folder that was removed (or cannot be named) is simply not a candidate.
    std::error_code cwd_error;
    if (fs::path cwd = fs::current_path(cwd_error); !cwd_error) candidates.push_back(std::move(cwd));
    if (const char* env = std::getenv("SOLIS_DATA_DIR"); env && *env) candidates.emplace_back(env);
    // The program's own file: /proc/self/exe works however it was started (by name from the
    // PATH, from a menu, by a relative path); argv[0] is the fallback.
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec && argv0 && *argv0) {
        ec.clear();
        exe = fs::weakly_canonical(fs::path(argv0), ec);
    }
    if (!ec && !exe.empty()) candidates.push_back(exe.parent_path().parent_path() / "share" / "solis-tarot");
    candidates.emplace_back(SOLIS_INSTALLED_DATA_DIR);
    looked.clear();
    if (cwd_error) looked = "the working folder (" + cwd_error.message() + ")";
    for (const auto& c : candidates) {
        if (holds_data(c)) return DataDir(c.string());
        looked += (looked.empty() ? "" : ", ") + c.string();
    }
    return std::nullopt;
}

}  // namespace solis
