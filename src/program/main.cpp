// Solis Tarot: the program entry.

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/data_dir.h"
#include "platform/sdl_platform.h"
#include "program/command_line.h"
#include "program/flow.h"

int main(int argc, char** argv) {
    const solis::CommandLine command = solis::parse_command_line(argc, argv);
    if (command.action != solis::CommandLine::Run) return solis::answer_command_line(command, stdout, stderr);
    std::string looked;
    const auto data = solis::find_data_dir(argv[0], looked);
    if (!data) {
        std::fprintf(stderr,
                     "solis-tarot: cannot find the program's data files (solis.txt, starot.txt and the pictures); "
                     "looked in: %s\n",
                     looked.c_str());
        return 1;
    }
    solis::WindowOptions options;
    if (const char* scale = std::getenv("SOLIS_SCALE")) options.scale = std::atoi(scale);
    if (const char* busy = std::getenv("SOLIS_BUSY_POLL")) options.busy_poll = std::string(busy) == "1";
    std::string error;
    auto platform = solis::open_sdl_platform(options, error);
    if (!platform) {
        std::fprintf(stderr, "solis-tarot: %s\n", error.c_str());
        return 1;
    }
    solis::RunOptions run;
    run.keyboard = command.keyboard;
    return solis::run_program(*platform, *data, run);
}
