// Faults from outside the program, at the platform layer: data files that are not regular files,
// the music command runner (scripts without "#!", words passed literally, a command that never
// returns) and the quit signals.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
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

#include "platform/command_runner.h"
#include "platform/regular_file.h"
#include "platform/signals.h"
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

// The command gets SIGPIPE back at its default, although this program ignores it.
TEST(PlatformCommandRunner, CommandDoesNotInheritTheIgnoredSigpipe) {
    signals::ignore_sigpipe();
    TempDir dir;
    const fs::path tool = dir.write("tool", "#!/bin/sh\ngrep SigIgn /proc/$$/status >\"$1\"\n");
    CountingWait wait;
    ASSERT_EQ(run_command_line(tool.string() + " " + (dir.path() / "mask").string(), wait.fn()), CommandOutcome::Ended);
    const std::string line = dir.read("mask");
    ASSERT_EQ(line.rfind("SigIgn:", 0), 0u) << line;
    const unsigned long long ignored = std::stoull(line.substr(7), nullptr, 16);
    EXPECT_EQ(ignored & (1ull << (SIGPIPE - 1)), 0u) << line;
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

}  // namespace
}  // namespace solis
