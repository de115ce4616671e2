#include "platform/command_runner.h"

#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <sstream>
#include <thread>
#include <vector>

extern char** environ;

namespace solis {

namespace {

constexpr auto kTermGrace = std::chrono::milliseconds(500);  // SIGTERM first, then SIGKILL
constexpr const char* kShell = "/bin/sh";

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

// A spawn in a new process group, with SIGPIPE back to its default (this program ignores it,
// and an ignored signal would stay ignored in the child).
class SpawnAttr {
public:
    SpawnAttr() {
        posix_spawnattr_init(&attr_);
        sigset_t defaults;
        sigemptyset(&defaults);
        sigaddset(&defaults, SIGPIPE);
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

// Ends the command and everything it started in its group.
void end_group(pid_t pid) {
    ::kill(-pid, SIGTERM);
    const auto until = std::chrono::steady_clock::now() + kTermGrace;
    bool gone = reaped(pid);
    while (!gone && std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        gone = reaped(pid);
    }
    // What ignored SIGTERM (the leader included, or members that outlived it) is killed; the group
    // ID cannot belong to anyone else while a member is left.
    ::kill(-pid, SIGKILL);
    if (!gone) {
        int status;
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }
}

}  // namespace

CommandOutcome run_command_line(const std::string& line, const CommandWait& wait) {
    const std::vector<std::string> words = split_words(line);
    if (words.empty()) return CommandOutcome::NotRun;
    pid_t pid = -1;
    if (!start(words, pid)) return CommandOutcome::NotRun;
    for (;;) {
        if (reaped(pid)) return CommandOutcome::Ended;
        if (!wait(kCommandTickMs)) {
            end_group(pid);
            return CommandOutcome::Abandoned;
        }
    }
}

}  // namespace solis
