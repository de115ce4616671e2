// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/command_runner.h"

#include <dirent.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace solis {

namespace {

constexpr auto kTermGrace = std::chrono::milliseconds(500);  // SIGTERM first, then SIGKILL
constexpr const char* kShell = "/bin/sh";
constexpr auto kReapPoll = std::chrono::milliseconds(5);  // how often a wait for an exit looks

std::vector<std::string> split_words(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream in(line);
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

// Where execvp would look for `name`, in order.
std::vector<std::string> candidates(const std::string& name) {
    if (name.find('/') != std::string::npos) return {name};
    const char* path = std::getenv("PATH");
    const std::string dirs = path ? path : "/bin:/usr/bin";
    std::vector<std::string> out;
    std::size_t start = 0;
    for (;;) {
        const std::size_t colon = dirs.find(':', start);
        const std::size_t length = colon == std::string::npos ? dirs.size() - start : colon - start;
        std::string file = length == 0 ? std::string(".") : dirs.substr(start, length);  // empty: here
        file.append("/").append(name);
        out.push_back(std::move(file));
        if (colon == std::string::npos) break;
        start = colon + 1;
    }
    return out;
}

// A spawn in a new process group, with SIGPIPE and SIGXFSZ back to their defaults (this program
// ignores them, and an ignored signal would stay ignored in the child).
class SpawnAttr {
public:
    SpawnAttr() {
        posix_spawnattr_init(&attr_);
        sigset_t defaults;
        sigemptyset(&defaults);
        sigaddset(&defaults, SIGPIPE);
        sigaddset(&defaults, SIGXFSZ);
        posix_spawnattr_setsigdefault(&attr_, &defaults);
        posix_spawnattr_setpgroup(&attr_, 0);
        posix_spawnattr_setflags(&attr_, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGDEF);
    }
    ~SpawnAttr() { posix_spawnattr_destroy(&attr_); }
    SpawnAttr(const SpawnAttr&) = delete;
    SpawnAttr& operator=(const SpawnAttr&) = delete;
    const posix_spawnattr_t* get() const { return &attr_; }

private:
    posix_spawnattr_t attr_;
};

int spawn(pid_t& pid, const std::string& file, std::vector<std::string> argv_words) {
    std::vector<char*> argv;
    for (auto& w : argv_words) argv.push_back(w.data());
    argv.push_back(nullptr);
    const SpawnAttr attr;
    return posix_spawn(&pid, file.c_str(), nullptr, attr.get(), argv.data(), environ);
}

// Starts the command as execvp would, with the /bin/sh fallback for a file exec cannot run.
bool start(const std::vector<std::string>& words, pid_t& pid) {
    for (const std::string& file : candidates(words[0])) {
        struct stat st {};
        if (::stat(file.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
        int error = spawn(pid, file, words);
        if (error == ENOEXEC) {
            std::vector<std::string> sh_words{kShell, file};
            sh_words.insert(sh_words.end(), words.begin() + 1, words.end());
            error = spawn(pid, kShell, sh_words);
        }
        if (error == 0) return true;
        if (error != EACCES && error != ENOENT) return false;
    }
    return false;
}

bool reaped(pid_t pid) {
    int status;
    pid_t r;
    while ((r = ::waitpid(pid, &status, WNOHANG)) < 0 && errno == EINTR) {
    }
    return r == pid || (r < 0 && errno == ECHILD);
}

// A process's parent and start time (clock ticks since boot), from /proc; false once it is gone.
bool parent_and_start(pid_t pid, long& parent, unsigned long long& started) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(in, line)) return false;
    const auto close = line.rfind(')');
    if (close == std::string::npos || close + 2 > line.size()) return false;
    std::istringstream rest(line.substr(close + 2));
    std::string field;
    char state = 0;
    rest >> state >> parent;
    if (state == 'Z' || state == 'X') return false;
    // The fields between the parent and the start time.
    constexpr int kParentField = 4, kStartTimeField = 22;
    for (int i = kParentField + 1; i < kStartTimeField && rest >> field;) ++i;
    return static_cast<bool>(rest >> started);
}

// A process held by a pidfd, so that a signal cannot reach another process that took its number.
struct Held {
    int fd = -1;
};

int open_pidfd(pid_t pid) { return static_cast<int>(::syscall(SYS_pidfd_open, pid, 0)); }
void signal_held(const Held& h, int sig) { ::syscall(SYS_pidfd_send_signal, h.fd, sig, nullptr, 0); }

// The processes descended from `leader` (by parentage, as they are now) that are not in its
// process group: what the command started in a session or group of its own (setsid, a shell's job
// control) while it was still running, and the group's signal would not reach.
std::vector<Held> descendants_outside_group(pid_t leader) {
    std::multimap<long, pid_t> children;
    std::map<pid_t, unsigned long long> start_of;
    if (DIR* proc = ::opendir("/proc")) {
        while (const dirent* e = ::readdir(proc)) {
            char* end = nullptr;
            const long pid = std::strtol(e->d_name, &end, 10);
            if (pid <= 0 || *end != '\0') continue;
            long parent = 0;
            unsigned long long started = 0;
            if (!parent_and_start(static_cast<pid_t>(pid), parent, started)) continue;
            children.emplace(parent, static_cast<pid_t>(pid));
            start_of[static_cast<pid_t>(pid)] = started;
        }
        ::closedir(proc);
    }
    std::vector<Held> held;
    std::vector<pid_t> todo{leader};
    while (!todo.empty()) {
        const pid_t parent = todo.back();
        todo.pop_back();
        const auto [first, last] = children.equal_range(parent);
        for (auto it = first; it != last; ++it) {
            const pid_t pid = it->second;
            todo.push_back(pid);
            if (::getpgid(pid) == leader) continue;  // the group's signal reaches it
            const int fd = open_pidfd(pid);
            if (fd < 0) continue;
            // Still the process seen above (the number was not taken by another in between).
            long now_parent = 0;
            unsigned long long started = 0;
            if (!parent_and_start(pid, now_parent, started) || started != start_of[pid]) {
                ::close(fd);
                continue;
            }
            held.push_back(Held{fd});
        }
    }
    return held;
}

// Ends the command, everything it started in its group, and what it started outside the group
// that is still its descendant.
void end_group(pid_t pid) {
    const std::vector<Held> outside = descendants_outside_group(pid);
    ::kill(-pid, SIGTERM);
    for (const Held& h : outside) signal_held(h, SIGTERM);
    const auto until = std::chrono::steady_clock::now() + kTermGrace;
    bool gone = reaped(pid);
    while (!gone && std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(kReapPoll);
        gone = reaped(pid);
    }
    // What ignored SIGTERM (the leader included, or members that outlived it) is killed; the group
    // ID cannot belong to anyone else while a member is left.
    ::kill(-pid, SIGKILL);
    for (const Held& h : outside) {
        signal_held(h, SIGKILL);
        ::close(h.fd);
    }
    if (!gone) {
        int status;
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }
}

// The command being waited for, so that an end of the program that skips the wait's own ending
// (exit() from inside a library, as Xlib does when the display's connection is lost) still ends
// its group.
std::atomic<pid_t> g_running{-1};

extern "C" void end_running_at_exit() {
    const pid_t pid = g_running.exchange(-1);
    if (pid > 0) end_group(pid);
}

// Clears the record however the wait ends; ends the group when the wait was left by an exception.
class Running {
public:
    explicit Running(pid_t pid) : pid_(pid) {
        static std::once_flag once;
        std::call_once(once, [] { std::atexit(end_running_at_exit); });
        g_running.store(pid);
    }
    ~Running() {
        if (g_running.exchange(-1) == pid_ && !settled_) end_group(pid_);
    }
    Running(const Running&) = delete;
    Running& operator=(const Running&) = delete;
    void settled() { settled_ = true; }

private:
    pid_t pid_;
    bool settled_ = false;
};

}  // namespace

CommandOutcome run_command_line(const std::string& line, const CommandWait& wait) {
    const std::vector<std::string> words = split_words(line);
    if (words.empty()) return CommandOutcome::NotRun;
    pid_t pid = -1;
    if (!start(words, pid)) return CommandOutcome::NotRun;
    Running running(pid);
    for (;;) {
        if (reaped(pid)) {
            running.settled();
            return CommandOutcome::Ended;
        }
        if (!wait(kCommandTickMs)) {
            end_group(pid);
            running.settled();
            return CommandOutcome::Abandoned;
        }
    }
}

}  // namespace solis
