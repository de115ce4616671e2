// SPDX-License-Identifier: GPL-3.0-or-later
// A Unix-socket proxy in front of a print server that can break the connection carrying a
// report: every connection is passed on as it is until the client has sent the document name
// "reading.txt" and 200 bytes more; from there, in mode
//   pass   everything goes on passing (the proxy only watches);
//   stall  nothing more is passed in either direction, but the connection stays open;
//   cut    both sides of that connection are closed at once.
// Other connections (status queries, cancels) pass untouched, before and after. In mode
//   garbage  no server is used: every request is answered with a line that is not HTTP, and the
//            connection is closed (SERVER_SOCKET is not used).
//
//   fault_proxy LISTEN_SOCKET SERVER_SOCKET MODE
// Prints "ready" once it listens; "broke N" to standard error each time it stalls or cuts.

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr const char* kMarker = "reading.txt";
constexpr std::size_t kAfterMarker = 200;

int unix_socket(const std::string& path, bool listen_on) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    if (path.size() >= sizeof addr.sun_path) return -1;
    std::strcpy(addr.sun_path, path.c_str());
    if (listen_on) {
        ::unlink(path.c_str());
        if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(fd, 16) != 0) return -1;
    } else if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

struct Link {
    int client = -1, server = -1;
    std::string seen;          // what the client sent, kept until the marker shows
    bool marked = false;
    std::size_t after = 0;     // bytes passed on after the marker
    bool broken = false;       // stalled
    ~Link() {
        if (client >= 0) ::close(client);
        if (server >= 0) ::close(server);
    }
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: fault_proxy LISTEN_SOCKET SERVER_SOCKET pass|stall|cut|garbage\n");
        return 2;
    }
    const std::string listen_path = argv[1], server_path = argv[2], mode = argv[3];
    if (mode != "pass" && mode != "stall" && mode != "cut" && mode != "garbage") return 2;
    std::signal(SIGPIPE, SIG_IGN);
    const int listener = unix_socket(listen_path, true);
    if (listener < 0) {
        std::perror("fault_proxy: listen");
        return 1;
    }
    std::printf("ready\n");
    std::fflush(stdout);
    if (mode == "garbage") {
        static const char kNoise[] = "220 this is not a printing service\r\n\r\n";
        for (int answered = 1;; ++answered) {
            const int c = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
            if (c < 0) continue;
            pollfd p{c, POLLIN, 0};
            char request[4096];
            if (::poll(&p, 1, 2000) == 1 && ::read(c, request, sizeof request) > 0) {
                [[maybe_unused]] const ssize_t n = ::write(c, kNoise, sizeof kNoise - 1);
            }
            ::close(c);
            std::fprintf(stderr, "garbage %d\n", answered);
        }
    }

    std::vector<std::unique_ptr<Link>> links;
    int broke = 0;
    char buf[65536];
    for (;;) {
        std::vector<pollfd> fds{{listener, POLLIN, 0}};
        for (const auto& l : links) {
            fds.push_back({l->client, static_cast<short>(l->broken ? 0 : POLLIN), 0});
            fds.push_back({l->server, static_cast<short>(l->broken ? 0 : POLLIN), 0});
        }
        if (::poll(fds.data(), fds.size(), -1) < 0) continue;
        if (fds[0].revents & POLLIN) {
            const int c = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
            if (c >= 0) {
                auto link = std::make_unique<Link>();
                link->client = c;
                link->server = unix_socket(server_path, false);
                if (link->server >= 0) links.push_back(std::move(link));
            }
        }
        std::vector<Link*> done;
        for (std::size_t i = 0; i < links.size(); ++i) {
            Link& l = *links[i];
            const pollfd& from_client = fds[1 + 2 * i];
            const pollfd& from_server = fds[2 + 2 * i];
            if (l.broken) {
                // A stalled connection ends when the client gives up.
                if (from_client.revents & (POLLHUP | POLLERR)) done.push_back(&l);
                continue;
            }
            if (from_server.revents & (POLLIN | POLLHUP | POLLERR)) {
                const ssize_t n = ::read(l.server, buf, sizeof buf);
                if (n <= 0 || ::write(l.client, buf, static_cast<std::size_t>(n)) != n) {
                    done.push_back(&l);
                    continue;
                }
            }
            if (from_client.revents & (POLLIN | POLLHUP | POLLERR)) {
                ssize_t n = ::read(l.client, buf, sizeof buf);
                if (n <= 0) {
                    done.push_back(&l);
                    continue;
                }
                std::size_t pass = static_cast<std::size_t>(n);
                if (mode != "pass") {
                    if (!l.marked) {
                        const std::size_t before = l.seen.size();
                        l.seen.append(buf, static_cast<std::size_t>(n));
                        const auto at = l.seen.find(kMarker);
                        if (at != std::string::npos) {
                            l.marked = true;
                            const std::size_t marker_end = at + std::strlen(kMarker);
                            l.after = l.seen.size() - marker_end;
                            if (l.after > kAfterMarker) pass = marker_end + kAfterMarker - before;
                        }
                        if (l.seen.size() > 65536) l.seen.erase(0, l.seen.size() - 64);
                    } else {
                        const std::size_t room = kAfterMarker - std::min(l.after, kAfterMarker);
                        pass = std::min(pass, room);
                        l.after += static_cast<std::size_t>(n);
                    }
                }
                if (pass > 0 && ::write(l.server, buf, pass) != static_cast<ssize_t>(pass)) {
                    done.push_back(&l);
                    continue;
                }
                if (l.marked && l.after >= kAfterMarker && mode != "pass") {
                    std::fprintf(stderr, "broke %d\n", ++broke);
                    if (mode == "cut") done.push_back(&l);
                    else l.broken = true;
                }
            }
        }
        for (Link* d : done)
            for (auto it = links.begin(); it != links.end(); ++it)
                if (it->get() == d) {
                    links.erase(it);
                    break;
                }
    }
}
