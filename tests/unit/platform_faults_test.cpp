// SPDX-License-Identifier: GPL-3.0-or-later
// Faults from outside the program, at the platform layer: data files that are not regular files,
// the music command runner (scripts without "#!", words passed literally, a command that never
// returns, one that starts a child in a session of its own, the program ending inside its wait),
// the quit signals, and what the process was started with (closed standard descriptors, a
// standard error nobody reads, a removed working folder, a bad SOLIS_SCALE, the file-size limit).

#include <gtest/gtest.h>

#include <fcntl.h>
#include <malloc.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <algorithm>
#include <new>
#include <optional>
#include <vector>

#include "drawing/pictures.h"
#include "platform/command_runner.h"
#include "platform/data_dir.h"
#include "platform/process.h"
#include "platform/regular_file.h"
#include "platform/signals.h"
#include "drawing_fixture.h"
#include "temp_dir.h"

namespace solis {
namespace {

namespace fs = std::filesystem;

// A folder of its own for each test.
struct TempDir : test::TempDir {
    TempDir() : test::TempDir("platform-faults") {}
};

// ---------------------------------------------------------------- regular files only

TEST(PlatformRegularFile, OnlyARegularFileOpens) {
    TempDir dir;
    dir.write("plain", "bytes");
    ASSERT_EQ(::mkfifo((dir.path() / "fifo").c_str(), 0644), 0);
    fs::create_directory(dir.path() / "folder");
    fs::create_symlink("/dev/null", dir.path() / "device");
    fs::create_symlink(dir.path() / "plain", dir.path() / "link");
    const struct {
        const char* name;
        bool opens;
    } cases[] = {{"plain", true}, {"link", true}, {"fifo", false}, {"folder", false}, {"device", false}, {"none", false}};
    for (const auto& tc : cases) {
        std::FILE* f = open_regular_file((dir.path() / tc.name).string());
        EXPECT_EQ(f != nullptr, tc.opens) << tc.name;
        if (!f) continue;
        char buf[8] = {};
        EXPECT_EQ(std::fread(buf, 1, sizeof buf, f), 5u) << tc.name;  // reads block as usual again
        EXPECT_EQ(std::string(buf, 5), "bytes");
        std::fclose(f);
    }
}

// ---------------------------------------------------------------- the command runner

// A wait that lets the command run, counting its calls.
struct CountingWait {
    int calls = 0;
    int give_up_after = -1;  // calls; -1: never
    CommandWait fn() {
        return [this](int max_ms) {
            ++calls;
            std::this_thread::sleep_for(std::chrono::milliseconds(max_ms));
            return give_up_after < 0 || calls < give_up_after;
        };
    }
};

// The words arrive as they are written in the line, whatever a shell would make of them.
TEST(PlatformCommandRunner, WordsArePassedLiterallyWithOrWithoutHashBang) {
    TempDir dir;
    const std::string out = (dir.path() / "args").string();
    const std::string body = "for a in \"$@\"; do printf '%s\\n' \"$a\"; done >" + out + "\n";
    const struct {
        const char* what;
        std::string script;
    } cases[] = {
        {"a #! script", "#!/bin/sh\n" + body},
        {"a script without #!", body},
    };
    for (const auto& tc : cases) {
        const fs::path tool = dir.write("tool", tc.script);
        fs::remove(out);
        CountingWait wait;
        const std::string line = tool.string() + " /Q ;touch " + (dir.path() / "x").string() +
                                 " $(touch_y) 'quoted' * a|b >c `w` &";
        EXPECT_EQ(run_command_line(line, wait.fn()), CommandOutcome::Ended) << tc.what;
        EXPECT_EQ(dir.read("args"), "/Q\n;touch\n" + (dir.path() / "x").string() + "\n$(touch_y)\n'quoted'\n*\na|b\n>c\n`w`\n&\n")
            << tc.what;
        EXPECT_FALSE(fs::exists(dir.path() / "x")) << tc.what;
        EXPECT_FALSE(fs::exists(dir.path() / "c")) << tc.what;
    }
}

// Found on the PATH as execvp finds it: the first directory that has it, empty entries being
// the current directory; a file without "#!" found there runs through /bin/sh too.
TEST(PlatformCommandRunner, CommandIsLookedUpOnThePath) {
    TempDir dir;
    fs::create_directories(dir.path() / "a");
    fs::create_directories(dir.path() / "b");
    const std::string out = (dir.path() / "ran").string();
    dir.write("a/MUSIC", "echo a \"$1\" >" + out + "\n");
    dir.write("b/MUSIC", "#!/bin/sh\necho b \"$1\" >" + out + "\n");
    dir.write("a/data", "not executable", fs::perms::owner_read | fs::perms::owner_write);
    const char* saved = std::getenv("PATH");
    const std::string old_path = saved ? saved : "";
    const struct {
        std::string path;
        std::string line;
        CommandOutcome outcome;
        std::string ran;
    } cases[] = {
        {(dir.path() / "a").string() + ":" + (dir.path() / "b").string(), "MUSIC /START:3", CommandOutcome::Ended, "a /START:3\n"},
        {(dir.path() / "b").string() + ":" + (dir.path() / "a").string(), "MUSIC /STOP", CommandOutcome::Ended, "b /STOP\n"},
        {(dir.path() / "nowhere").string(), "MUSIC /STOP", CommandOutcome::NotRun, ""},
        {(dir.path() / "a").string(), "data x", CommandOutcome::NotRun, ""},
        {(dir.path() / "a").string(), "   ", CommandOutcome::NotRun, ""},
    };
    for (const auto& tc : cases) {
        fs::remove(out);
        ::setenv("PATH", tc.path.c_str(), 1);
        CountingWait wait;
        EXPECT_EQ(run_command_line(tc.line, wait.fn()), tc.outcome) << tc.line << " on " << tc.path;
        EXPECT_EQ(dir.read("ran"), tc.ran) << tc.line << " on " << tc.path;
    }
    ::setenv("PATH", old_path.c_str(), 1);
}

// Whether a live process (not a zombie: orphans may never be reaped here) is in the group.
bool group_exists(pid_t pgid) {
    for (const auto& entry : fs::directory_iterator("/proc")) {
        std::ifstream in(entry.path() / "stat");
        std::string line;
        if (!std::getline(in, line)) continue;
        const auto close = line.rfind(')');
        if (close == std::string::npos) continue;
        std::istringstream rest(line.substr(close + 2));
        char state = 0;
        long ppid = 0, group = 0;
        rest >> state >> ppid >> group;
        if (group == pgid && state != 'Z' && state != 'X') return true;
    }
    return false;
}

pid_t read_pid(const TempDir& dir, const std::string& name) {
    for (int i = 0; i < 200 && dir.read(name).empty(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return static_cast<pid_t>(std::atol(dir.read(name).c_str()));
}

// A command that never returns is waited for while the wait keeps saying so; when the wait gives
// up, the command and everything it started in its group end, even what ignores SIGTERM.
TEST(PlatformCommandRunner, GivingUpEndsTheCommandsProcessGroup) {
    const struct {
        const char* what;
        const char* body;
    } cases[] = {
        {"a command and its child", "sleep 300 &\necho $$ >\"$1\"\nwait\n"},
        {"a command that ignores SIGTERM", "trap '' TERM\necho $$ >\"$1\"\nwhile :; do sleep 1; done\n"},
    };
    for (const auto& tc : cases) {
        TempDir dir;
        const fs::path tool = dir.write("MUSIC", tc.body);
        const std::string pid_file = (dir.path() / "pid").string();
        pid_t pid = 0;
        CountingWait wait;
        wait.give_up_after = 20;  // about a third of a second
        CommandWait check = [&](int max_ms) {
            if (pid == 0 && !dir.read("pid").empty()) pid = read_pid(dir, "pid");
            return wait.fn()(max_ms);
        };
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(run_command_line(tool.string() + " " + pid_file, check), CommandOutcome::Abandoned) << tc.what;
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        EXPECT_EQ(wait.calls, 20) << tc.what;
        ASSERT_GT(pid, 0) << tc.what;
        EXPECT_EQ(::getpgid(pid), -1) << tc.what << ": the command still runs";
        EXPECT_FALSE(group_exists(pid)) << tc.what << ": something of its group still runs";
        std::printf("%s: given up after %d waits, ended %.2f s after the start\n", tc.what, wait.calls, seconds);
    }
}

// ---------------------------------------------------------------- quit signals

bool readable(int fd, int ms) {
    pollfd p{fd, POLLIN, 0};
    return ::poll(&p, 1, ms) == 1;
}

// Each of the three signals is taken as a request to end (the process is not killed), wakes the
// waiting side once and shows on the descriptor and the flag; SIGPIPE is ignored. Each in a process of its own,
// since a request cannot be taken back.
TEST(PlatformSignals, QuitSignalsAreRequestsAndWakeTheWait) {
    for (const int sig : {SIGTERM, SIGINT, SIGHUP}) {
        EXPECT_EXIT(
            {
                signals::install();
                int woken[2];
                if (::pipe(woken) != 0) std::_Exit(10);
                signals::set_wake([&] {
                    const char b = 1;
                    if (::write(woken[1], &b, 1) != 1) std::_Exit(11);
                });
                if (signals::quit_requested()) std::_Exit(12);
                if (readable(signals::quit_fd(), 0)) std::_Exit(13);
                if (*signals::quit_flag() != 0) std::_Exit(18);
                ::raise(SIGPIPE);
                ::raise(sig);
                if (!signals::quit_requested()) std::_Exit(14);
                if (!readable(woken[0], 2000)) std::_Exit(15);
                if (!readable(signals::quit_fd(), 0)) std::_Exit(16);
                if (*signals::quit_flag() == 0) std::_Exit(19);
                ::raise(sig);  // a second one changes nothing
                std::_Exit(signals::quit_requested() ? 0 : 17);
            },
            ::testing::ExitedWithCode(0), "")
            << strsignal(sig);
    }
}

// A command running when the quit comes is ended with its group, as soon as the wait looks.
TEST(PlatformSignals, QuitDuringACommandEndsIt) {
    EXPECT_EXIT(
        {
            signals::install();
            TempDir dir;
            const fs::path tool = dir.write("MUSIC", "echo $$ >\"$1\"\nexec sleep 300\n");
            std::thread([] {
                std::this_thread::sleep_for(std::chrono::milliseconds(300));
                ::kill(::getpid(), SIGTERM);
            }).detach();
            pid_t pid = 0;
            const CommandOutcome outcome = run_command_line(tool.string() + " " + (dir.path() / "pid").string(), [&](int ms) {
                if (pid == 0 && !dir.read("pid").empty()) pid = read_pid(dir, "pid");
                std::this_thread::sleep_for(std::chrono::milliseconds(ms));
                return !signals::quit_requested();
            });
            if (outcome != CommandOutcome::Abandoned) std::_Exit(20);
            if (pid <= 0) std::_Exit(21);
            std::_Exit(group_exists(pid) ? 22 : 0);
        },
        ::testing::ExitedWithCode(0), "");
}

// ---------------------------------------------------------------- the command runner, continued

// Whether `pid` is a live process (not a zombie).
bool alive(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(in, line)) return false;
    const auto close = line.rfind(')');
    return close != std::string::npos && close + 2 < line.size() && line[close + 2] != 'Z' && line[close + 2] != 'X';
}

bool gone_soon(pid_t pid) {
    for (int i = 0; i < 100 && alive(pid); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return !alive(pid);
}

// A child the command put in a session (and so a group) of its own while it still runs is ended
// with the command: the group's signal does not reach it, its parentage does.
TEST(PlatformCommandRunner, GivingUpEndsWhatTheCommandStartedOutsideItsGroup) {
    const struct {
        const char* what;
        const char* body;
    } cases[] = {
        {"a child in a new session", "setsid sleep 300 &\necho $! >\"$1\"\nwait\n"},
        {"a grandchild in a new session", "sh -c 'setsid sleep 300 & echo $! >\"$1\"; wait' sh \"$1\" &\nwait\n"},
        {"a child in a new session that ignores SIGTERM", "setsid sh -c 'trap \"\" TERM; echo $$ >\"$1\"; while :; do sleep 1; done' sh \"$1\" &\nwait\n"},
    };
    for (const auto& tc : cases) {
        TempDir dir;
        const fs::path tool = dir.write("MUSIC", tc.body);
        pid_t child = 0;
        int calls = 0;
        const CommandOutcome outcome =
            run_command_line(tool.string() + " " + (dir.path() / "pid").string(), [&](int ms) {
                if (child == 0 && !dir.read("pid").empty()) child = read_pid(dir, "pid");
                std::this_thread::sleep_for(std::chrono::milliseconds(ms));
                return ++calls < 30 || child == 0;
            });
        EXPECT_EQ(outcome, CommandOutcome::Abandoned) << tc.what;
        ASSERT_GT(child, 0) << tc.what;
        EXPECT_NE(::getsid(child), ::getsid(0)) << tc.what << ": the child did not leave the session";
        EXPECT_TRUE(gone_soon(child)) << tc.what << ": the child outside the group still runs";
        if (alive(child)) ::kill(child, SIGKILL);
    }
}

// However the program leaves the wait, the command's group ends: by an exception out of the
// wait, or by exit() inside it (as Xlib exits when the display's connection is lost).
TEST(PlatformCommandRunner, LeavingTheWaitAnyOtherWayEndsTheGroup) {
    TempDir dir;
    const fs::path tool = dir.write("MUSIC", "sleep 300 &\necho $$ >\"$1\"\nwait\n");
    const std::string line = tool.string() + " " + (dir.path() / "pid").string();
    {
        SCOPED_TRACE("an exception out of the wait");
        fs::remove(dir.path() / "pid");
        pid_t pid = 0;
        EXPECT_THROW(run_command_line(line,
                                      [&](int ms) -> bool {
                                          if (pid == 0 && !dir.read("pid").empty()) pid = read_pid(dir, "pid");
                                          std::this_thread::sleep_for(std::chrono::milliseconds(ms));
                                          if (pid != 0) throw std::bad_alloc();
                                          return true;
                                      }),
                     std::bad_alloc);
        ASSERT_GT(pid, 0);
        EXPECT_FALSE(group_exists(pid)) << "the group still runs after the exception";
    }
    {
        SCOPED_TRACE("exit() inside the wait");
        fs::remove(dir.path() / "pid");
        EXPECT_EXIT(
            {
                run_command_line(line, [&](int ms) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
                    if (!dir.read("pid").empty()) std::exit(3);
                    return true;
                });
                std::_Exit(30);
            },
            ::testing::ExitedWithCode(3), "");
        const pid_t pid = read_pid(dir, "pid");
        ASSERT_GT(pid, 0);
        EXPECT_FALSE(group_exists(pid)) << "the group still runs after exit()";
    }
}

// The command gets SIGPIPE and SIGXFSZ back at their defaults, although this program ignores them.
TEST(PlatformCommandRunner, CommandDoesNotInheritTheIgnoredWriteSignals) {
    signals::ignore_sigpipe();
    TempDir dir;
    const fs::path tool = dir.write("tool", "#!/bin/sh\ngrep SigIgn /proc/$$/status >\"$1\"\n");
    CountingWait wait;
    ASSERT_EQ(run_command_line(tool.string() + " " + (dir.path() / "mask").string(), wait.fn()), CommandOutcome::Ended);
    const std::string line = dir.read("mask");
    ASSERT_EQ(line.rfind("SigIgn:", 0), 0u) << line;
    const unsigned long long ignored = std::stoull(line.substr(7), nullptr, 16);
    for (const int sig : {SIGPIPE, SIGXFSZ}) EXPECT_EQ(ignored & (1ull << (sig - 1)), 0u) << strsignal(sig) << ": " << line;
}

// ---------------------------------------------------------------- what the process was started with

// A file that would grow past the file-size limit is a failed write (EFBIG), not the end.
TEST(PlatformSignals, FileSizeLimitIsAFailedWrite) {
    TempDir dir;
    const std::string file = (dir.path() / "big").string();
    const auto child = [&] {
            signals::ignore_sigpipe();
            rlimit limit{4096, 4096};
            if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) std::_Exit(10);
            const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (fd < 0) std::_Exit(11);
            const std::string bytes(8192, 'x');
            if (::write(fd, bytes.data(), bytes.size()) != 4096) std::_Exit(12);  // up to the limit
            if (::write(fd, bytes.data(), bytes.size()) != -1 || errno != EFBIG) std::_Exit(13);
            std::_Exit(0);
    };
    EXPECT_EXIT(child(), ::testing::ExitedWithCode(0), "");
}

std::string fd_target(int fd) {
    std::error_code ec;
    return fs::read_symlink("/proc/self/fd/" + std::to_string(fd), ec).string();
}

// Standard descriptors that were closed are opened on /dev/null, and those that were open are
// left as they are; a pipe opened afterwards gets numbers above them.
TEST(PlatformProcess, ClosedStandardDescriptorsAreOpenedOnDevNull) {
    const struct {
        const char* what;
        std::vector<int> closed;
    } cases[] = {{"all three", {0, 1, 2}}, {"stdout and stderr", {1, 2}}, {"stderr", {2}}, {"stdin", {0}}, {"none", {}}};
    for (const auto& tc : cases) {
        const auto child = [&] {
                std::string before[3];
                for (int fd = 0; fd <= 2; ++fd) before[fd] = fd_target(fd);
                const int keep = ::dup(2);  // to say what failed
                for (const int fd : tc.closed) ::close(fd);
                if (!process::open_standard_descriptors()) std::_Exit(10);
                for (int fd = 0; fd <= 2; ++fd) {
                    const bool was_closed = std::find(tc.closed.begin(), tc.closed.end(), fd) != tc.closed.end();
                    const std::string want = was_closed ? "/dev/null" : before[fd];
                    if (fd_target(fd) != want) {
                        const std::string say = std::to_string(fd) + " is " + fd_target(fd) + "\n";
                        [[maybe_unused]] const ssize_t n = ::write(keep, say.data(), say.size());
                        std::_Exit(11);
                    }
                }
                int p[2];
                if (::pipe(p) != 0 || p[0] <= 2 || p[1] <= 2) std::_Exit(12);
                std::_Exit(0);
        };
        EXPECT_EXIT(child(), ::testing::ExitedWithCode(0), "") << tc.what;
    }
}

// Standard error that takes nothing (a full pipe nobody reads, a full socket): a line is dropped,
// not waited for; once there is room again, lines arrive whole. The child would hang on a
// blocking write, and the alarm ends it then.
TEST(PlatformProcess, DiagnosticsNeverWait) {
    const char* kinds[] = {"pipe", "fifo", "socket"};
    for (const char* kind : kinds) {
        TempDir dir;
        const std::string fifo = (dir.path() / "fifo").string();
        const auto child = [&] {
                ::alarm(10);
                int rd = -1, wr = -1;
                const std::string k = kind;
                if (k == "pipe") {
                    int p[2];
                    if (::pipe(p) != 0) std::_Exit(10);
                    rd = p[0];
                    wr = p[1];
                } else if (k == "fifo") {
                    if (::mkfifo(fifo.c_str(), 0600) != 0) std::_Exit(10);
                    rd = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
                    wr = ::open(fifo.c_str(), O_WRONLY);
                } else {
                    int sv[2];
                    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, sv) != 0) std::_Exit(10);
                    rd = sv[0];
                    wr = sv[1];
                }
                if (rd < 0 || wr < 0 || ::dup2(wr, 2) != 2) std::_Exit(11);
                // Fill it from a non-blocking description of its own.
                const int filler = ::fcntl(wr, F_DUPFD_CLOEXEC, 3);
                const int flags = ::fcntl(filler, F_GETFL);
                if (k != "socket") {
                    const int own = ::open(("/proc/self/fd/" + std::to_string(filler)).c_str(), O_WRONLY | O_NONBLOCK);
                    if (own < 0) std::_Exit(12);
                    const std::string block(4096, 'f');
                    while (::write(own, block.data(), block.size()) > 0) {
                    }
                    ::close(own);
                } else {
                    ::fcntl(filler, F_SETFL, flags | O_NONBLOCK);
                    const std::string block(4096, 'f');
                    while (::write(filler, block.data(), block.size()) > 0) {
                    }
                }
                const std::size_t dropped = process::dropped_diagnostics();
                for (int i = 0; i < 100; ++i) process::diagnostic("solis-tarot: a line nobody reads");
                if (process::dropped_diagnostics() != dropped + 100) std::_Exit(13);
                // Drain it, then a line goes through whole.
                ::fcntl(rd, F_SETFL, ::fcntl(rd, F_GETFL) | O_NONBLOCK);
                char buf[65536];
                while (::read(rd, buf, sizeof buf) > 0) {
                }
                process::diagnostic("solis-tarot: read at last");
                if (process::dropped_diagnostics() != dropped + 100) std::_Exit(14);
                const ssize_t n = ::read(rd, buf, sizeof buf);
                if (n < 0 || std::string(buf, static_cast<std::size_t>(n)) != "solis-tarot: read at last\n") std::_Exit(15);
                std::_Exit(0);
        };
        EXPECT_EXIT(child(), ::testing::ExitedWithCode(0), "") << kind;
    }
}

// A removed working folder is no candidate for the data; the other places are still tried, and
// the places looked in say why the working folder was not.
TEST(PlatformDataDir, RemovedWorkingFolderIsSkipped) {
    TempDir data;
    data.write("solis.txt", "x");
    const fs::path saved = fs::current_path();
    const char* env = std::getenv("SOLIS_DATA_DIR");
    const std::string saved_env = env ? env : "";
    const struct {
        const char* what;
        std::string data_dir;  // SOLIS_DATA_DIR; empty: unset
        bool found;
    } cases[] = {{"SOLIS_DATA_DIR set", data.path().string(), true}, {"SOLIS_DATA_DIR unset", "", false}};
    for (const auto& tc : cases) {
        TempDir gone;
        fs::current_path(gone.path());
        fs::remove(gone.path());
        if (tc.data_dir.empty()) ::unsetenv("SOLIS_DATA_DIR");
        else ::setenv("SOLIS_DATA_DIR", tc.data_dir.c_str(), 1);
        std::string looked;
        std::optional<DataDir> found;
        EXPECT_NO_THROW(found = find_data_dir("/nowhere/bin/solis-tarot", looked)) << tc.what;
        fs::current_path(saved);
        fs::create_directories(gone.path());
        EXPECT_EQ(found.has_value(), tc.found) << tc.what << "; looked in " << looked;
        if (found) {
            EXPECT_EQ(found->dir(), tc.data_dir) << tc.what;
        } else {
            EXPECT_EQ(looked.rfind("the working folder (", 0), 0u) << tc.what << ": " << looked;
        }
    }
    if (env) ::setenv("SOLIS_DATA_DIR", saved_env.c_str(), 1);
    else ::unsetenv("SOLIS_DATA_DIR");
}

// SOLIS_SCALE: a whole number from 1 to the largest scale; anything else is named and the window
// chooses its own.
TEST(PlatformProcess, ScaleValuesOutsideTheRangeAreNamed) {
    const struct {
        const char* value;
        int scale;
    } cases[] = {{nullptr, 0}, {"1", 1}, {"2", 2}, {"8", 8}, {"0", 0}, {"-5", 0}, {"abc", 0}, {"2x", 0},
                 {"", 0},      {"9", 0}, {" 2", 0}, {"+2", 0}, {"99999999999999999999", 0}};
    for (const auto& tc : cases) {
        std::string why;
        const int scale = process::parse_scale(tc.value, why);
        const std::string shown = tc.value ? tc.value : "(unset)";
        EXPECT_EQ(scale, tc.scale) << shown;
        const bool valid = tc.value == nullptr || tc.scale != 0;
        EXPECT_EQ(why.empty(), valid) << shown << ": " << why;
        if (!valid) {
            EXPECT_NE(why.find(std::string("SOLIS_SCALE=\"") + tc.value + "\""), std::string::npos) << why;
        }
    }
}

// ---------------------------------------------------------------- no memory later on

std::size_t mapped_bytes() {
    std::ifstream in("/proc/self/status");
    for (std::string line; std::getline(in, line);)
        if (line.rfind("VmSize:", 0) == 0) return static_cast<std::size_t>(std::stoull(line.substr(7))) * 1024;
    return 0;
}

// A picture whose memory cannot be had is a failed load (the caller draws the placeholder), not
// an exception that ends the program. The address space is limited to what is mapped already.
TEST(PlatformMemory, PictureThatCannotBeAllocatedIsAFailedLoad) {
#ifdef __SANITIZE_ADDRESS__
    // AddressSanitizer's allocator maps its own memory and ends the process when a limit stops it,
    // whatever the program would have done; the normal build runs this case.
    GTEST_SKIP() << "an address-space limit cannot be tested under AddressSanitizer";
#endif
    drawing_test::Rig rig;
    rig.write_picture("card1.put", drawing_test::solid_block(400, 300, 5));  // 120,000 pixels to decode
    const auto child = [&] {
        ::malloc_trim(0);  // memory the heap holds free would serve the picture
        const std::size_t now = mapped_bytes();
        if (now == 0) std::_Exit(10);
        rlimit limit{now, now};
        if (::setrlimit(RLIMIT_AS, &limit) != 0) std::_Exit(11);
        const bool loaded = load_picture(rig.c, "card1.put").has_value();
        std::_Exit(loaded ? 12 : 0);
    };
    // The child starts the test binary afresh: heap memory that earlier tests freed, and that
    // malloc_trim cannot give back, would otherwise hold the picture within the limit.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(child(), ::testing::ExitedWithCode(0), "");
    EXPECT_TRUE(load_picture(rig.c, "card1.put").has_value()) << "the picture loads where there is memory";
}

}  // namespace
}  // namespace solis
