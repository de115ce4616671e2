// SPDX-License-Identifier: GPL-3.0-or-later
// Solis Tarot in a web browser: the program entry of the page. The data files are packed with the
// page and mounted at /data before this runs.

#include <filesystem>
#include <string>

#include "platform/data_dir.h"
#include "platform/web_platform.h"
#include "program/startup.h"

int main() {
    constexpr const char* kDataDir = "/data";
    std::error_code ec;
    if (!std::filesystem::is_regular_file(std::string(kDataDir) + "/solis.txt", ec)) {
        solis::show_web_failure("Solis Tarot cannot start: its data files did not come with the page.");
        return 1;
    }
    std::string error;
    auto platform = solis::open_web_platform(error);
    if (!platform) {
        solis::show_web_failure("Solis Tarot cannot start: " + error + ".");
        return 1;
    }
    const int status = solis::run_program(*platform, solis::DataDir(kDataDir));
    platform.reset();
    solis::show_web_ended();
    return status;
}
