// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the program's data files (texts and pictures) live. Files are named by their bare names;
// the data directory is fixed once at start-up.

#include <optional>
#include <string>
#include <string_view>

namespace solis {

class DataDir {
public:
    DataDir() = default;
    explicit DataDir(std::string dir) : dir_(std::move(dir)) {}
    std::string path(std::string_view name) const;
    const std::string& dir() const { return dir_; }

private:
    std::string dir_ = ".";
};

// The current directory if it holds the data files, else SOLIS_DATA_DIR, else the installed data
// directory (found next to the executable or where the build installed it). Nothing found: nullopt,
// and `looked` lists the places tried.
std::optional<DataDir> find_data_dir(const char* argv0, std::string& looked);

}  // namespace solis
