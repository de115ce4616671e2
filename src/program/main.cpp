// SPDX-License-Identifier: GPL-3.0-or-later
// Solis Tarot: the program entry.

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <new>
#include <string>
#include <system_error>

#include "platform/data_dir.h"
#include "platform/process.h"
#include "platform/sdl_platform.h"
#include "platform/signals.h"
#include "program/command_line.h"
#include "program/startup.h"

namespace {

// Address space the window needs beyond what is mapped when main starts (the display's
// libraries, SDL's buffers, the frame at scale 2; about 9 MB when measured): checked before
// anything else is done, since libX11 does not survive every allocation that fails inside it.
constexpr std::size_t kStartAddressSpace = 10u << 20;

// Descriptors the window's start needs (the display's connection, SDL's and the quit signals'
// pipes, the data files): fewer than this free means the limit, not the display, is the cause.
constexpr int kStartDescriptors = 16;

// "not enough memory", with the address-space limit when there is one. Written without allocating:
// there may be no memory for a string at all.
constexpr std::size_t kLineBytes = 160;
constexpr int kMegabyteShift = 20;

void say_no_memory(const char* what) noexcept {
    char line[kLineBytes];
    rlimit limit{};
    if (::getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY)
        std::snprintf(line, sizeof line,
                      "solis-tarot: %snot enough memory (the address space is limited to %llu MB)", what,
                      static_cast<unsigned long long>(limit.rlim_cur >> kMegabyteShift));
    else
        std::snprintf(line, sizeof line, "solis-tarot: %snot enough memory", what);
    solis::process::diagnostic(line);
}

void say(const std::string& line) noexcept {
    try {
        solis::process::diagnostic("solis-tarot: " + line);
    } catch (...) {
        say_no_memory("");  // no room even for the line
    }
}

// How many more descriptors can be opened, up to `enough`.
int free_descriptors(int enough) {
    int fds[64];
    int n = 0;
    while (n < enough && n < 64 && (fds[n] = ::open("/dev/null", O_RDONLY | O_CLOEXEC)) >= 0) ++n;
    for (int i = 0; i < n; ++i) ::close(fds[i]);
    return n;
}

int run(int argc, char** argv) {
    const solis::CommandLine command = solis::parse_command_line(argc, argv);
    if (command.action != solis::CommandLine::Run) return solis::answer_command_line(command, stdout, stderr);
    if (!solis::process::address_space_available(kStartAddressSpace)) {
        say_no_memory("cannot start: ");
        return 1;
    }
    std::string looked;
    const auto data = solis::find_data_dir(argv[0], looked);
    if (!data) {
        say("cannot find the program's data files (solis.txt, starot.txt and the pictures); looked in: " + looked);
        return 1;
    }
    solis::WindowOptions options;
    std::string why;
    options.scale = solis::process::parse_scale(std::getenv("SOLIS_SCALE"), why);
    if (!why.empty()) say(why);
    if (const char* busy = std::getenv("SOLIS_BUSY_POLL")) options.busy_poll = std::string(busy) == "1";
    try {
        solis::signals::install();  // here, so that a watcher that cannot start is told as such
    } catch (const std::system_error& e) {
        say(std::string("cannot start: ") + e.what());
        return 1;
    }
    std::string error;
    auto platform = solis::open_sdl_platform(options, error);
    if (!platform) {
        rlimit limit{};
        if (free_descriptors(kStartDescriptors) < kStartDescriptors && ::getrlimit(RLIMIT_NOFILE, &limit) == 0)
            error = "cannot open a window: too few file descriptors are left (the limit is " +
                    std::to_string(limit.rlim_cur) + ", ulimit -n)";
        say(error);
        return 1;
    }
    solis::RunOptions run;
    run.keyboard = command.keyboard;
    return solis::run_program(*platform, *data, run);
    // The platform goes here, on every way out of this function, an exception's included: the
    // window is closed after the music command's group (ended by the runner's own wait).
}

}  // namespace

int main(int argc, char** argv) {
    // Before anything opens a file or a connection: a closed standard descriptor would otherwise
    // be taken by it, and our diagnostics written into it.
    solis::process::open_standard_descriptors();
    try {
        return run(argc, argv);
    } catch (const std::bad_alloc&) {
        say_no_memory("");
    } catch (const std::exception& e) {
        say(e.what());
    } catch (...) {
        say("an unexpected error ended the program");
    }
    return 1;
}
