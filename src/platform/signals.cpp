#include "platform/signals.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <mutex>
#include <thread>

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

void watch() {
    pollfd p{g_pipe[0], POLLIN, 0};
    while (::poll(&p, 1, -1) < 0 && errno == EINTR) {
    }
    call_wake();
}

}  // namespace

void install() {
    static std::once_flag once;
    std::call_once(once, [] {
        if (::pipe2(g_pipe, O_CLOEXEC | O_NONBLOCK) != 0) g_pipe[0] = g_pipe[1] = -1;
        struct sigaction sa {};
        sa.sa_handler = on_signal;
        sigemptyset(&sa.sa_mask);
        sa.sa_flags = SA_RESTART;  // the waits poll the request; nothing relies on interrupted calls
        for (const int s : {SIGTERM, SIGINT, SIGHUP}) ::sigaction(s, &sa, nullptr);
        ignore_sigpipe();
        if (g_pipe[0] >= 0) std::thread(watch).detach();
    });
}

void ignore_sigpipe() {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    ::sigaction(SIGPIPE, &ignore, nullptr);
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

void request_quit() { note_request(); }

}  // namespace solis::signals
