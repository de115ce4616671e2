// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/process.h"

#include <fcntl.h>
#include <limits.h>
#include <poll.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <mutex>

namespace solis::process {

bool open_standard_descriptors() {
    bool ok = true;
    for (int fd = 0; fd <= 2; ++fd) {
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
        // The lowest free number is `fd` itself, since the ones below it are open by now.
        const int got = ::open("/dev/null", O_RDWR | O_NOCTTY);
        if (got < 0) {
            ok = false;
            continue;
        }
        if (got != fd) {
            ok = ::dup2(got, fd) == fd && ok;
            ::close(got);
        }
    }
    return ok;
}

namespace {

// How standard error is written without waiting. A pipe or FIFO is opened again through /proc
// with O_NONBLOCK, which gives this process a description of its own: setting O_NONBLOCK on
// descriptor 2 itself would change it for every process that shares it (the shell's terminal).
struct ErrorStream {
    enum Kind { Plain, Private, Socket, Polled } kind = Plain;
    int fd = 2;
};

ErrorStream open_error_stream() {
    ErrorStream s;
    struct stat st {};
    if (::fstat(2, &st) != 0) return s;
    if (S_ISSOCK(st.st_mode)) {
        s.kind = ErrorStream::Socket;
    } else if (S_ISFIFO(st.st_mode)) {
        const int fd = ::open("/proc/self/fd/2", O_WRONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
        if (fd >= 0) {
            s.kind = ErrorStream::Private;
            s.fd = fd;
        } else {
            s.kind = ErrorStream::Polled;  // no /proc: a pipe with room for a page takes the line
        }
    }
    // A terminal, a file or /dev/null: written as they are (a file never waits for a reader).
    return s;
}

std::mutex g_lock;
std::atomic<std::size_t> g_dropped{0};

}  // namespace

void diagnostic(std::string_view line) {
    const std::lock_guard<std::mutex> hold(g_lock);
    static const ErrorStream stream = open_error_stream();
    char text[PIPE_BUF];
    const std::size_t n = line.size() < sizeof text - 1 ? line.size() : sizeof text - 1;
    std::memcpy(text, line.data(), n);
    text[n] = '\n';
    const int saved = errno;
    ssize_t wrote = -1;
    switch (stream.kind) {
        case ErrorStream::Socket: wrote = ::send(stream.fd, text, n + 1, MSG_DONTWAIT | MSG_NOSIGNAL); break;
        case ErrorStream::Polled: {
            pollfd p{stream.fd, POLLOUT, 0};
            if (::poll(&p, 1, 0) == 1 && (p.revents & POLLOUT)) wrote = ::write(stream.fd, text, n + 1);
            break;
        }
        case ErrorStream::Plain:
        case ErrorStream::Private:
            do wrote = ::write(stream.fd, text, n + 1);
            while (wrote < 0 && errno == EINTR);
            break;
    }
    if (wrote != static_cast<ssize_t>(n + 1)) ++g_dropped;
    errno = saved;
}

std::size_t dropped_diagnostics() { return g_dropped.load(); }

bool address_space_available(std::size_t bytes) {
    // PROT_NONE and no reserve: counted against the address-space limit, never touched.
    void* p = ::mmap(nullptr, bytes, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (p == MAP_FAILED) return false;
    ::munmap(p, bytes);
    return true;
}

int parse_scale(const char* value, std::string& why) {
    why.clear();
    if (!value) return 0;
    char* end = nullptr;
    errno = 0;
    const long n = std::strtol(value, &end, 10);
    const bool digits_only = *value >= '0' && *value <= '9' && *end == '\0';  // strtol would skip spaces, take signs
    if (digits_only && errno == 0 && n >= 1 && n <= kMaxScale) return static_cast<int>(n);
    why = std::string("SOLIS_SCALE=\"") + value + "\" is not a whole number from 1 to " + std::to_string(kMaxScale) +
          "; the window chooses its own scale";
    return 0;
}

}  // namespace solis::process
