// The desktop's printer. Reports go to the printing system (CUPS) as raw jobs, one job per
// report, bytes unchanged: to the default destination, or to the queue named by SOLIS_PRINTER
// ("queue" or "queue/instance"). A SOLIS_PRINTER that starts with '/' names a device or a file
// that each report is appended to.
//
// The status is given in the parallel-port form the printer check reads:
//   0x90  ready: the queue exists, is idle or printing and accepts jobs; or the device or file
//         can be written (a file that does not exist yet can be created)
//   0x18  selected, I/O error: the queue is stopped (paused, for example with cupsdisable)
//   0x10  selected, busy: the queue rejects jobs (cupsreject)
//   0x08  I/O error: no printing service answers, no such queue, no default destination, or
//         the device or file cannot be written
// A failure is also told on the standard error stream, once per change of state.

#include "platform/system_printer.h"

#include <cups/cups.h>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace solis {

namespace {

constexpr std::uint8_t kReady = printer_status::kReady;
constexpr std::uint8_t kStopped = printer_status::kStopped;
constexpr std::uint8_t kRejecting = printer_status::kRejecting;
constexpr std::uint8_t kUnavailable = printer_status::kNotReady;

constexpr int kPrinterStateStopped = 5;  // IPP printer-state "stopped"

// The check reads the status up to three times in a row; one query answers them all, so that an
// unreachable server costs its time-out once.
constexpr auto kStatusLifetime = std::chrono::milliseconds(1000);

constexpr int kProbeTimeoutMs = 3000;

constexpr const char* kJobTitle = "Solis Tarot reading";
constexpr const char* kDocumentName = "reading.txt";

void tell(const std::string& what) { std::fprintf(stderr, "solis-tarot: printer: %s\n", what.c_str()); }

bool ipp_ok(ipp_status_t s) { return static_cast<int>(s) < 0x0100; }  // the "successful" range

// A file descriptor that closes itself.
class Fd {
public:
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd() {
        if (fd_ >= 0) ::close(fd_);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }
    bool close() {
        const int fd = fd_;
        fd_ = -1;
        return fd < 0 || ::close(fd) == 0;
    }

private:
    int fd_;
};

// A destination looked up by name (null: the default), freed with it.
class Dest {
public:
    Dest(const std::string& name, const std::string& instance)
        : dest_(cupsGetNamedDest(CUPS_HTTP_DEFAULT, name.empty() ? nullptr : name.c_str(),
                                 instance.empty() ? nullptr : instance.c_str())) {}
    ~Dest() {
        if (dest_) cupsFreeDests(1, dest_);
    }
    Dest(const Dest&) = delete;
    Dest& operator=(const Dest&) = delete;
    cups_dest_t* get() const { return dest_; }
    const char* option(const char* name) const { return cupsGetOption(name, dest_->num_options, dest_->options); }

private:
    cups_dest_t* dest_;
};

class DestInfo {
public:
    explicit DestInfo(cups_dest_t* dest) : info_(cupsCopyDestInfo(CUPS_HTTP_DEFAULT, dest)) {}
    ~DestInfo() {
        if (info_) cupsFreeDestInfo(info_);
    }
    DestInfo(const DestInfo&) = delete;
    DestInfo& operator=(const DestInfo&) = delete;
    cups_dinfo_t* get() const { return info_; }

private:
    cups_dinfo_t* info_;
};

bool path_ready(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0) return !S_ISDIR(st.st_mode) && ::access(path.c_str(), W_OK) == 0;
    if (errno != ENOENT) return false;
    const auto slash = path.find_last_of('/');
    const std::string dir = slash == 0 ? "/" : path.substr(0, slash);
    return ::stat(dir.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && ::access(dir.c_str(), W_OK | X_OK) == 0;
}

// Appends the bytes; 0, or the errno of what failed.
int append_to(const std::string& path, const std::string& bytes) {
    Fd fd(::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644));
    if (fd.get() < 0) return errno;
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd.get(), bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return errno;
        if (n == 0) return EIO;
        done += static_cast<std::size_t>(n);
    }
    return fd.close() ? 0 : errno;
}

class SystemPrinter final : public PrinterPort {
public:
    explicit SystemPrinter(std::string target) : target_(std::move(target)) {
        if (is_path()) return;
        const auto slash = target_.find('/');
        queue_ = target_.substr(0, slash);
        if (slash != std::string::npos) instance_ = target_.substr(slash + 1);
    }

    std::uint8_t status() override {
        const auto now = std::chrono::steady_clock::now();
        if (!known_ || now - read_at_ >= kStatusLifetime) {
            const std::uint8_t s = query_status();
            if (s != last_ && s != kReady) tell(describe(s));
            last_ = s;
            known_ = true;
            read_at_ = now;
        }
        return last_;
    }

    void write(std::string_view bytes) override { pending_.append(bytes); }

    bool end_report() override {
        std::string job;
        job.swap(pending_);
        known_ = false;  // the next check asks afresh
        if (job.empty()) return true;
        if (is_path()) {
            const int error = append_to(target_, job);
            if (error != 0) tell("the report could not be written to " + where() + " (" + std::strerror(error) + ")");
            return error == 0;
        }
        const bool ok = submit(job);
        if (!ok) tell("the report could not be handed over to " + where() + reason());
        return ok;
    }

private:
    bool is_path() const { return !target_.empty() && target_[0] == '/'; }

    std::string where() const {
        if (is_path()) return "\"" + target_ + "\"";
        return target_.empty() ? std::string("the default destination") : "queue \"" + target_ + "\"";
    }

    // Why the last request failed; a server that does not answer at all is named as such.
    static std::string reason() {
        const std::string text = cupsLastErrorString() ? cupsLastErrorString() : "";
        http_t* http = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                                    kProbeTimeoutMs, nullptr);
        if (!http) return std::string(" (no printing service answers at ") + cupsServer() + ")";
        httpClose(http);
        return text.empty() ? std::string() : " (" + text + ")";
    }

    std::string describe(std::uint8_t s) const {
        switch (s) {
            case kStopped: return where() + " is stopped";
            case kRejecting: return where() + " is not accepting jobs";
            default: return where() + (is_path() ? " cannot be written" : " is not available" + reason());
        }
    }

    std::uint8_t query_status() const {
        if (is_path()) return path_ready(target_) ? kReady : kUnavailable;
        const Dest dest(queue_, instance_);
        if (!dest.get()) return kUnavailable;
        const char* state = dest.option("printer-state");
        const char* accepting = dest.option("printer-is-accepting-jobs");
        if (state && std::atoi(state) == kPrinterStateStopped) return kStopped;
        if (accepting && std::strcmp(accepting, "false") == 0) return kRejecting;
        return kReady;
    }

    // One raw job of one document; a job that was created but not completed is cancelled.
    bool submit(const std::string& job) const {
        const Dest dest(queue_, instance_);
        if (!dest.get()) return false;
        const DestInfo info(dest.get());
        if (!info.get()) return false;
        int job_id = 0;
        if (!ipp_ok(cupsCreateDestJob(CUPS_HTTP_DEFAULT, dest.get(), info.get(), &job_id, kJobTitle, 0, nullptr)) ||
            job_id <= 0)
            return false;
        bool ok = cupsStartDestDocument(CUPS_HTTP_DEFAULT, dest.get(), info.get(), job_id, kDocumentName,
                                        CUPS_FORMAT_RAW, 0, nullptr, 1) == HTTP_STATUS_CONTINUE;
        if (ok) {
            const bool written = cupsWriteRequestData(CUPS_HTTP_DEFAULT, job.data(), job.size()) == HTTP_STATUS_CONTINUE;
            ok = ipp_ok(cupsFinishDestDocument(CUPS_HTTP_DEFAULT, dest.get(), info.get())) && written;
        }
        if (!ok) cupsCancelDestJob(CUPS_HTTP_DEFAULT, dest.get(), job_id);
        return ok;
    }

    std::string target_;
    std::string queue_, instance_;
    std::string pending_;
    bool known_ = false;
    std::uint8_t last_ = kReady;
    std::chrono::steady_clock::time_point read_at_{};
};

}  // namespace

std::unique_ptr<PrinterPort> make_system_printer() {
    const char* target = std::getenv("SOLIS_PRINTER");
    return std::make_unique<SystemPrinter>(target ? std::string(target) : std::string());
}

}  // namespace solis
