// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A directory of its own for each test, removed afterwards, with small helpers to put files in
// it and read them back.

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace solis::test {

class TempDir {
public:
    explicit TempDir(const std::string& prefix) {
        static std::atomic<int> serial{0};
        path_ = std::filesystem::temp_directory_path() /
                (prefix + "-" + std::to_string(::getpid()) + "-" + std::to_string(serial++));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // Writes `bytes` to `name` (a folder in the name must exist) and gives it `perms`.
    std::filesystem::path write(const std::string& name, const std::string& bytes,
                                std::filesystem::perms perms = std::filesystem::perms::owner_all) const {
        const std::filesystem::path at = path_ / name;
        std::ofstream(at, std::ios::binary) << bytes;
        std::filesystem::permissions(at, perms);
        return at;
    }
    std::string read(const std::string& name) const {
        std::ifstream in(path_ / name, std::ios::binary);
        std::stringstream all;
        all << in.rdbuf();
        return all.str();
    }

private:
    std::filesystem::path path_;
};

}  // namespace solis::test
