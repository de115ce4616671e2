// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/signals.h"

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <mutex>
#include <system_error>

namespace solis::signals {

namespace {

volatile std::sig_atomic_t g_requested = 0;
static_assert(sizeof(std::sig_atomic_t) == sizeof(int), "the quit flag is handed out as an int");
int g_pipe[2] = {-1, -1};  // written once by the first request; never drained, so it stays readable

std::mutex g_wake_mutex;
std::function<void()> g_wake;
bool g_woken = false;

void note_request() {
    g_requested = 1;
    if (g_pipe[1] >= 0) {
        const int saved = errno;
        const char byte = 1;
        [[maybe_unused]] const ssize_t n = ::write(g_pipe[1], &byte, 1);  // full pipe: already readable
        errno = saved;
    }
}

extern "C" void on_signal(int) { note_request(); }

void call_wake() {
    std::function<void()> wake;
    {
        const std::lock_guard<std::mutex> lock(g_wake_mutex);
        if (g_woken || !g_wake) return;
        g_woken = true;
        wake = g_wake;
    }
    wake();
}

extern "C" void* watch(void*) {
    pollfd p{g_pipe[0], POLLIN, 0};
    while (::poll(&p, 1, -1) < 0 && errno == EINTR) {
    }
    try {
        call_wake();
    } catch (...) {
        // Nothing to wake with (no memory for the call): the waits still poll the request.
    }
    return nullptr;
}

// The watcher only waits and calls one function: a small stack of its own, where the default
// (8 MB of address space) is most of what a tight address-space limit leaves.
constexpr std::size_t kWatcherStack = 64 * 1024;

void start_watcher() {
    pthread_attr_t attr;
    int error = pthread_attr_init(&attr);
    if (error == 0) {
        pthread_attr_setdetachstate(&attr, PTHREAD_CREATE_DETACHED);
        pthread_attr_setstacksize(&attr, kWatcherStack);
        pthread_t thread;
        error = pthread_create(&thread, &attr, watch, nullptr);
        pthread_attr_destroy(&attr);
    }
    if (error != 0) throw std::system_error(error, std::generic_category(), "cannot start the quit signals' watcher");
}

void ignore(int signal) {
    struct sigaction sa {};
    sa.sa_handler = SIG_IGN;
    sigemptyset(&sa.sa_mask);
    ::sigaction(signal, &sa, nullptr);
}

}  // namespace

void install() {
    static std::once_flag once;
    std::call_once(once, [] {
        if (::pipe2(g_pipe, O_CLOEXEC | O_NONBLOCK) != 0)
            throw std::system_error(errno, std::generic_category(), "cannot make the quit signals' pipe");
        try {
            start_watcher();
        } catch (...) {
            ::close(g_pipe[0]);
            ::close(g_pipe[1]);
            g_pipe[0] = g_pipe[1] = -1;
            throw;  // call_once lets a later call try again
        }
        struct sigaction sa {};
        sa.sa_handler = on_signal;
        sigemptyset(&sa.sa_mask);
        sa.sa_flags = SA_RESTART;  // the waits poll the request; nothing relies on interrupted calls
        for (const int s : {SIGTERM, SIGINT, SIGHUP}) ::sigaction(s, &sa, nullptr);
        ignore_sigpipe();
    });
}

void ignore_sigpipe() {
    ignore(SIGPIPE);
    // A printer file that would grow past the file-size limit (ulimit -f) is a failed write
    // (EFBIG), as a full disk is, not the end of the program.
    ignore(SIGXFSZ);
}

bool quit_requested() { return g_requested != 0; }

int quit_fd() { return g_pipe[0]; }

int* quit_flag() { return const_cast<int*>(reinterpret_cast<volatile int*>(&g_requested)); }

void set_wake(std::function<void()> wake) {
    {
        const std::lock_guard<std::mutex> lock(g_wake_mutex);
        g_wake = std::move(wake);
        g_woken = false;
    }
    if (quit_requested()) call_wake();
}

}  // namespace solis::signals
