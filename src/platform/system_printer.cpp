// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's printer. Reports go to the printing system (CUPS) as raw jobs, one job per
// report, bytes unchanged: to the default destination, or to the queue named by SOLIS_PRINTER
// ("queue" or "queue/instance"). A SOLIS_PRINTER that starts with '/' names a device or a file
// that each report is appended to.
//
// The status is given in the parallel-port form the printer check reads:
//   0x90  ready: the queue exists, is idle or printing and accepts jobs; or the file can be
//         written (a file that does not exist yet can be created), or the device or FIFO opens
//         for writing without waiting (a FIFO with a reader)
//   0x18  selected, I/O error: the queue is stopped (paused, for example with cupsdisable)
//   0x10  selected, busy: the queue rejects jobs (cupsreject)
//   0x08  I/O error: no printing service answers (within the status time limit), no such queue,
//         no default destination, or the device, FIFO or file cannot be written
// A failure is also told on the standard error stream, once per change of state.
//
// A report is whole or reported: every wait has a time limit and ends early when the program is
// to end; a job that was created but not completed is cancelled on the server; a file that a
// report could not be written to whole is cut back to its length before the report.

#include "platform/system_printer.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <new>
#include <string>

#include "platform/cups_library.h"
#include "platform/process.h"
#include "platform/signals.h"

namespace solis {

namespace {

using Clock = std::chrono::steady_clock;
using Ms = std::chrono::milliseconds;

constexpr std::uint8_t kReady = printer_status::kReady;
constexpr std::uint8_t kStopped = printer_status::kStopped;
constexpr std::uint8_t kRejecting = printer_status::kRejecting;
constexpr std::uint8_t kUnavailable = printer_status::kNotReady;

constexpr double kMsPerSecond = 1000.0;
constexpr int kPrinterStateStopped = 5;  // IPP printer-state "stopped"

// The check reads the status up to three times in a row; one query answers them all, so that an
// unreachable server costs its time-out once.
constexpr auto kStatusLifetime = Ms(1000);

// Time limits (the README's printing section names them).
constexpr auto kStatusLimit = Ms(3000);     // the whole status query
constexpr auto kJobStepLimit = Ms(10000);   // each step of a job, and a device taking no bytes
constexpr auto kCancelLimit = Ms(2000);     // cancelling a job that failed
constexpr auto kQuitCancelLimit = Ms(500);  // the same when the program is ending
constexpr double kTickSeconds = 0.1;        // how often a wait looks at the clock and the window
constexpr int kTickMs = 100;
constexpr std::size_t kChunkBytes = 4096;   // the report goes to the server in pieces of this size

constexpr const char* kJobTitle = "Solis Tarot reading";
constexpr const char* kDocumentName = "reading.txt";

void tell(const std::string& what) { process::diagnostic("solis-tarot: printer: " + what); }

// The printing library, opened by the first status query or job that needs it.
const CupsLibrary* g_cups = nullptr;

bool load_cups(std::string& why) {
    if (!g_cups) g_cups = open_cups_library(why);
    return g_cups != nullptr;
}

// Only after load_cups has succeeded.
const CupsLibrary& cups() { return *g_cups; }

bool ipp_ok(ipp_status_t s) { return static_cast<int>(s) < 0x0100; }  // the "successful" range

// The library's text for the last failed request, between `before` and `after`; nothing when it
// has none worth showing. When a connection simply closes, the text is that of a stale errno,
// often 0 ("Success"), which would tell the user the opposite of what happened.
std::string meaningful_error_text(const char* before, const char* after) {
    const char* text = cups().cupsLastErrorString();
    if (ipp_ok(cups().cupsLastError()) || !text || !*text || std::strcmp(text, std::strerror(0)) == 0) return "";
    return std::string(before) + text + after;
}

std::string seconds(Ms limit) {
    char text[16];
    std::snprintf(text, sizeof text, "%g s", static_cast<double>(limit.count()) / kMsPerSecond);
    return text;
}

// A file descriptor that closes itself.
class Fd {
public:
    explicit Fd(int fd = -1) : fd_(fd) {}
    ~Fd() { reset(); }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }
    void reset(int fd = -1) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = fd;
    }
    int release() {
        const int fd = fd_;
        fd_ = -1;
        return fd;
    }
    bool close() {
        const int fd = fd_;
        fd_ = -1;
        return fd < 0 || ::close(fd) == 0;
    }

private:
    int fd_;
};

// Whether a wait may go on: the program is not ending and the window still wants us.
class Waits {
public:
    explicit Waits(std::function<bool()> keep_going) : keep_going_(std::move(keep_going)) {}
    bool keep_going() const {
        if (signals::quit_requested()) return false;
        return !keep_going_ || keep_going_();
    }

private:
    std::function<bool()> keep_going_;
};

// One connection to the printing service whose every wait ends at its deadline or when the
// program is to end. Why it failed is kept for the message.
class Connection {
public:
    Connection(const Waits& waits, Ms limit) : waits_(waits) {
        restart(limit);
        if (!waits_.keep_going()) {
            ending_ = true;
            return;
        }
        // A quit signal cuts a slow connect short too.
        http_ = cups().httpConnect2(cups().cupsServer(), cups().ippPort(), nullptr, AF_UNSPEC, cups().cupsEncryption(), 1,
                             static_cast<int>(limit.count()), signals::quit_flag());
        if (!http_) {
            if (signals::quit_requested()) ending_ = true;
            else failure_ = std::string("no printing service answers at ") + cups().cupsServer();
            return;
        }
        cups().httpSetTimeout(http_, kTickSeconds, &Connection::on_tick, this);
    }
    ~Connection() {
        if (http_) cups().httpClose(http_);
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    http_t* get() const { return http_; }
    // A new deadline for the next step.
    void restart(Ms limit) {
        limit_ = limit;
        deadline_ = Clock::now() + limit;
    }
    bool timed_out() const { return timed_out_; }
    bool ending() const { return ending_; }
    // Why the last step failed.
    std::string failure() const {
        if (!failure_.empty()) return failure_;
        if (ending_) return "the program is ending";
        if (timed_out_) return std::string("the printing service at ") + cups().cupsServer() + " did not answer within " + seconds(limit_);
        // A connection that broke leaves the status of the request before it in place.
        const std::string text = meaningful_error_text("", "");
        if (text.empty()) return std::string("the connection to the printing service at ") + cups().cupsServer() + " broke off";
        return text;
    }

private:
    static int on_tick(http_t*, void* self) { return static_cast<Connection*>(self)->tick() ? 1 : 0; }
    bool tick() {
        if (!waits_.keep_going()) {
            ending_ = true;
            return false;
        }
        if (Clock::now() >= deadline_) {
            timed_out_ = true;
            return false;
        }
        return true;
    }

    const Waits& waits_;
    http_t* http_ = nullptr;
    Ms limit_{};
    Clock::time_point deadline_{};
    bool timed_out_ = false, ending_ = false;
    std::string failure_;
};

// A destination looked up by name (empty: the default) on a connection, freed with it.
class Dest {
public:
    Dest(http_t* http, const std::string& name, const std::string& instance)
        : dest_(http ? cups().cupsGetNamedDest(http, name.empty() ? nullptr : name.c_str(),
                                        instance.empty() ? nullptr : instance.c_str())
                     : nullptr) {}
    ~Dest() {
        if (dest_) cups().cupsFreeDests(1, dest_);
    }
    Dest(const Dest&) = delete;
    Dest& operator=(const Dest&) = delete;
    cups_dest_t* get() const { return dest_; }
    const char* option(const char* name) const { return cups().cupsGetOption(name, dest_->num_options, dest_->options); }

private:
    cups_dest_t* dest_;
};

// A connection for cancelling: bounded by the clock alone.
class CancelConnection {
public:
    explicit CancelConnection(Ms limit) : deadline_(Clock::now() + limit) {
        http_ = cups().httpConnect2(cups().cupsServer(), cups().ippPort(), nullptr, AF_UNSPEC, cups().cupsEncryption(), 1,
                             static_cast<int>(limit.count()), nullptr);
        if (http_) cups().httpSetTimeout(http_, kTickSeconds, &CancelConnection::on_tick, this);
    }
    ~CancelConnection() {
        if (http_) cups().httpClose(http_);
    }
    CancelConnection(const CancelConnection&) = delete;
    CancelConnection& operator=(const CancelConnection&) = delete;
    http_t* get() const { return http_; }

private:
    static int on_tick(http_t*, void* self) {
        return Clock::now() < static_cast<CancelConnection*>(self)->deadline_ ? 1 : 0;
    }
    http_t* http_ = nullptr;
    Clock::time_point deadline_;
};

enum class PathKind { Missing, Regular, Directory, Special, Unknown };

PathKind path_kind(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return errno == ENOENT ? PathKind::Missing : PathKind::Unknown;
    if (S_ISREG(st.st_mode)) return PathKind::Regular;
    if (S_ISDIR(st.st_mode)) return PathKind::Directory;
    return PathKind::Special;
}

bool can_create_in_folder(const std::string& path) {
    const auto slash = path.find_last_of('/');
    const std::string dir = slash == 0 ? "/" : path.substr(0, slash);
    struct stat st {};
    return ::stat(dir.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && ::access(dir.c_str(), W_OK | X_OK) == 0;
}

// Opens the target for appending without ever waiting: a FIFO with no reader fails with ENXIO.
int open_target(const std::string& path) {
    return ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC,
                  S_IRUSR | S_IWUSR | S_IRGRP | S_IROTH);  // 0644
}

// A FIFO opened earlier whose reader has gone reports an error on poll.
bool still_open_for_writing(int fd) {
    pollfd p{fd, POLLOUT, 0};
    return ::poll(&p, 1, 0) >= 0 && (p.revents & (POLLERR | POLLHUP | POLLNVAL)) == 0;
}

// What both printers share: a report is held until it ends and then handed over whole; the status
// is asked for at most once a kStatusLifetime, and a failure is told once per change of state.
class HeldReportPrinter : public PrinterPort {
public:
    std::uint8_t status() override {
        const auto now = Clock::now();
        if (!known_ || now - read_at_ >= kStatusLifetime) {
            why_.clear();
            const std::uint8_t s = query_status();
            if (s != last_ && s != kReady) tell(describe(s));
            last_ = s;
            known_ = true;
            read_at_ = Clock::now();  // a slow answer still answers the reads that follow it
        }
        return last_;
    }

    // A report that cannot be held in memory is a failed print, told when it ends.
    void write(std::string_view bytes) override {
        if (out_of_memory_) return;
        try {
            pending_.append(bytes);
        } catch (const std::bad_alloc&) {
            out_of_memory_ = true;
            std::string().swap(pending_);
        }
    }

    bool end_report() override {
        std::string job;
        job.swap(pending_);
        known_ = false;  // the next check asks afresh
        if (out_of_memory_) {
            out_of_memory_ = false;
            let_go();
            tell("the report was not sent: there is not enough memory to hold it");
            return false;
        }
        if (job.empty()) {
            let_go();
            return true;
        }
        if (!waits_.keep_going()) {
            let_go();
            tell("the report was not sent: the program is ending");
            return false;
        }
        std::string why;
        const bool ok = hand_over(job, why);
        if (!ok) tell(std::string("the report could not be ") + handed_over_to() + where() + " (" + why + ")");
        return ok;
    }

protected:
    explicit HeldReportPrinter(std::function<bool()> keep_going) : waits_(std::move(keep_going)) {
        signals::ignore_sigpipe();  // a pipe whose reader went away is a failed write
    }

    // Where reports go, as the messages name it.
    virtual std::string where() const = 0;
    // The status as it is now; when not ready, why_ says why.
    virtual std::uint8_t query_status() = 0;
    // What not ready means here, as the message says it after where().
    virtual const char* not_ready() const = 0;
    // Sends one whole report; false with the reason in `why`.
    virtual bool hand_over(const std::string& job, std::string& why) = 0;
    // The words before where() in the message of a report that failed.
    virtual const char* handed_over_to() const = 0;
    // Lets go of what the status query kept open for a report that is not handed over.
    virtual void let_go() {}

    Waits waits_;
    std::string why_;  // why the last status query found the printer not ready

private:
    std::string describe(std::uint8_t s) const {
        switch (s) {
            case kStopped: return where() + " is stopped";
            case kRejecting: return where() + " is not accepting jobs";
            default: return where() + " " + not_ready() + (why_.empty() ? "" : " (" + why_ + ")");
        }
    }

    std::string pending_;
    bool out_of_memory_ = false;  // a write of the report in progress did not fit in memory
    bool known_ = false;
    std::uint8_t last_ = kReady;
    Clock::time_point read_at_{};
};

// A device, FIFO or file named by its path, that each report is appended to.
class PathPrinter final : public HeldReportPrinter {
public:
    PathPrinter(std::string path, std::function<bool()> keep_going)
        : HeldReportPrinter(std::move(keep_going)), target_(std::move(path)) {}

private:
    std::string where() const override { return "\"" + target_ + "\""; }
    const char* not_ready() const override { return "cannot be written"; }
    const char* handed_over_to() const override { return "written to "; }
    void let_go() override { device_.reset(); }

    // A FIFO or device is opened here and kept for the report: opening and closing it again
    // would tell its reader that the stream had ended.
    std::uint8_t query_status() override {
        switch (path_kind(target_)) {
            case PathKind::Regular:
                device_.reset();
                if (::access(target_.c_str(), W_OK) == 0) return kReady;
                why_ = std::strerror(errno);
                return kUnavailable;
            case PathKind::Missing:
                device_.reset();
                if (can_create_in_folder(target_)) return kReady;
                why_ = "it does not exist and cannot be created";
                return kUnavailable;
            case PathKind::Directory:
                device_.reset();
                why_ = "it is a folder";
                return kUnavailable;
            case PathKind::Special:
                if (device_.get() >= 0 && still_open_for_writing(device_.get())) return kReady;
                device_.reset(open_target(target_));
                if (device_.get() >= 0) return kReady;
                why_ = errno == ENXIO ? "nothing reads from it" : std::strerror(errno);
                return kUnavailable;
            case PathKind::Unknown: break;
        }
        why_ = std::strerror(errno);
        return kUnavailable;
    }

    // Appends the report in one write where the target takes it. On any failure a regular file is
    // cut back to its length before the report, so that no part of it remains.
    bool hand_over(const std::string& bytes, std::string& why) override {
        Fd fd(device_.get() >= 0 ? device_.release() : open_target(target_));
        if (fd.get() < 0) {
            why = errno == ENXIO ? "nothing reads from it" : std::strerror(errno);
            return false;
        }
        struct stat st {};
        if (::fstat(fd.get(), &st) != 0) {
            why = std::strerror(errno);
            return false;
        }
        const bool regular = S_ISREG(st.st_mode);
        const off_t length_before = st.st_size;
        int error = write_all(fd.get(), bytes);
        if (error == 0 && regular && ::fdatasync(fd.get()) != 0) error = errno;
        if (error != 0 && regular && ::ftruncate(fd.get(), length_before) != 0) {
            why = std::string(std::strerror(error)) + "; the part written could not be removed: " + std::strerror(errno);
            return false;
        }
        if (error == 0 && !fd.close()) error = errno;  // written and synced: only told
        if (error != 0) why = std::strerror(error);
        return error == 0;
    }

    // 0, or the errno of what failed. Waits (a full pipe) have the job step's time limit since
    // the last byte taken, and end when the program is to end.
    int write_all(int fd, const std::string& bytes) {
        std::size_t done = 0;
        auto deadline = Clock::now() + kJobStepLimit;
        while (done < bytes.size()) {
            const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
            if (n > 0) {
                done += static_cast<std::size_t>(n);
                deadline = Clock::now() + kJobStepLimit;
                continue;
            }
            if (n == 0) return EIO;
            if (errno == EINTR) continue;
            if (errno != EAGAIN && errno != EWOULDBLOCK) return errno;
            if (!waits_.keep_going()) return ECANCELED;
            if (Clock::now() >= deadline) return ETIMEDOUT;
            pollfd p{fd, POLLOUT, 0};
            ::poll(&p, 1, kTickMs);
        }
        return 0;
    }

    std::string target_;
    Fd device_;  // a FIFO or device opened by the status query, for the report that follows
};

// A queue of the printing system ("queue" or "queue/instance"; empty: the default destination),
// each report one raw job.
class QueuePrinter final : public HeldReportPrinter {
public:
    QueuePrinter(std::string target, std::function<bool()> keep_going)
        : HeldReportPrinter(std::move(keep_going)), target_(std::move(target)) {
        const auto slash = target_.find('/');
        queue_ = target_.substr(0, slash);
        if (slash != std::string::npos) instance_ = target_.substr(slash + 1);
    }

private:
    std::string where() const override {
        return target_.empty() ? std::string("the default destination") : "queue \"" + target_ + "\"";
    }
    const char* not_ready() const override { return "is not available"; }
    const char* handed_over_to() const override { return "handed over to "; }

    std::uint8_t query_status() override {
        if (!waits_.keep_going()) {
            why_ = "the program is ending";
            return kUnavailable;
        }
        if (!load_cups(why_)) return kUnavailable;
        const Connection http(waits_, kStatusLimit);
        if (!http.get()) {
            why_ = http.failure();
            return kUnavailable;
        }
        const Dest dest(http.get(), queue_, instance_);
        if (!dest.get()) {
            why_ = no_destination(http);
            return kUnavailable;
        }
        const char* state = dest.option("printer-state");
        const char* accepting = dest.option("printer-is-accepting-jobs");
        if (state && std::atoi(state) == kPrinterStateStopped) return kStopped;
        if (accepting && std::strcmp(accepting, "false") == 0) return kRejecting;
        return kReady;
    }

    // Why the queue's lookup found nothing: the server said there is none, or what answers there
    // gives no answer a printing service would (garbage, or a connection closed at once), for
    // which the library says "no default destination" too.
    std::string no_destination(const Connection& http) const {
        if (http.timed_out() || http.ending()) return http.failure();
        if (!answers_as_printing_service(http)) {
            if (http.timed_out() || http.ending()) return http.failure();
            return std::string("no usable answer from the printing service at ") + cups().cupsServer() +
                   meaningful_error_text(" (", ")");
        }
        return queue_.empty() ? "no default destination" : "no such queue";
    }

    // Whether the server gives any IPP answer, a "not found" included, to the simplest request.
    static bool answers_as_printing_service(const Connection& http) {
        ipp_t* response = cups().cupsDoRequest(http.get(), cups().ippNewRequest(IPP_OP_CUPS_GET_DEFAULT), "/");
        const bool answered = response != nullptr;
        cups().ippDelete(response);
        return answered;
    }

    // One raw job of one document; a job that was created but not completed is cancelled.
    bool hand_over(const std::string& job, std::string& why) override {
        if (!load_cups(why)) return false;
        Connection http(waits_, kJobStepLimit);
        if (!http.get()) {
            why = http.failure();
            return false;
        }
        std::string name;
        {
            const Dest dest(http.get(), queue_, instance_);
            if (!dest.get()) {
                why = no_destination(http);
                return false;
            }
            name = dest.get()->name;
        }
        http.restart(kJobStepLimit);
        const int job_id = cups().cupsCreateJob(http.get(), name.c_str(), kJobTitle, 0, nullptr);
        if (job_id <= 0) {
            why = http.failure();
            return false;
        }
        const InFlight in_flight(name, job_id);
        try {
            if (send_document(http, name, job_id, job)) {
                InFlight::clear();
                return true;
            }
        } catch (...) {
            // The program is about to end (no memory): the job does not stay half-sent.
            InFlight::clear();
            cancel(name, job_id, kQuitCancelLimit);
            throw;
        }
        InFlight::clear();
        why = http.failure();
        cancel(name, job_id, http.ending() ? kQuitCancelLimit : kCancelLimit);
        return false;
    }

    // The job being sent, for an end of the program that skips the job's own ending: exit()
    // from inside a library while the window answers its events (Xlib does so when the display's
    // connection is lost). The job is cancelled then, briefly, as when quitting.
    class InFlight {
    public:
        InFlight(const std::string& name, int job_id) {
            static std::once_flag once;
            std::call_once(once, [] { std::atexit(cancel_at_exit); });
            std::snprintf(g_name, sizeof g_name, "%s", name.c_str());
            g_job = job_id;
        }
        ~InFlight() { clear(); }
        InFlight(const InFlight&) = delete;
        InFlight& operator=(const InFlight&) = delete;
        static void clear() { g_job = 0; }

    private:
        static void cancel_at_exit() {
            const int job = g_job;
            g_job = 0;
            if (job > 0) cancel(g_name, job, kQuitCancelLimit);
        }
        static inline char g_name[256] = {};  // plain storage: still there when atexit runs
        static inline int g_job = 0;
    };

    bool send_document(Connection& http, const std::string& name, int job_id, const std::string& job) {
        http.restart(kJobStepLimit);
        if (cups().cupsStartDocument(http.get(), name.c_str(), job_id, kDocumentName, CUPS_FORMAT_RAW, 1) != HTTP_STATUS_CONTINUE)
            return false;
        for (std::size_t at = 0; at < job.size(); at += kChunkBytes) {
            if (!waits_.keep_going()) return false;  // the finish below fails too: nothing is printed
            http.restart(kJobStepLimit);
            const std::size_t n = std::min(kChunkBytes, job.size() - at);
            if (cups().cupsWriteRequestData(http.get(), job.data() + at, n) != HTTP_STATUS_CONTINUE) return false;
        }
        if (!waits_.keep_going()) return false;
        http.restart(kJobStepLimit);
        // The server's answer to the document is the proof that it has it. (cupsFinishDocument's
        // status can be left over from the request before when the connection broke.)
        const std::string resource = "/printers/" + name;
        ipp_t* response = cups().cupsGetResponse(http.get(), resource.c_str());
        const bool accepted = response && ipp_ok(cups().ippGetStatusCode(response));
        cups().ippDelete(response);
        return accepted;
    }

    // Cancels the job on a connection of its own (the job's may be broken off mid-request),
    // bounded by the clock alone: it is tried even when the program is ending, briefly.
    static void cancel(const std::string& name, int job_id, Ms limit) {
        const CancelConnection http(limit);
        if (!http.get()) {
            tell("job " + std::to_string(job_id) + " could not be cancelled: no printing service answers");
            return;
        }
        if (!ipp_ok(cups().cupsCancelJob2(http.get(), name.c_str(), job_id, 0))) {
            const std::string text = meaningful_error_text("", "");
            tell("job " + std::to_string(job_id) + " could not be cancelled (" +
                 (text.empty() ? "the printing service at " + std::string(cups().cupsServer()) + " did not answer" : text) + ")");
        }
    }

    std::string target_;
    std::string queue_, instance_;
};

}  // namespace

std::unique_ptr<PrinterPort> make_system_printer(std::function<bool()> keep_going) {
    const char* value = std::getenv("SOLIS_PRINTER");
    std::string target = value ? value : "";
    if (!target.empty() && target[0] == '/')
        return std::make_unique<PathPrinter>(std::move(target), std::move(keep_going));
    return std::make_unique<QueuePrinter>(std::move(target), std::move(keep_going));
}

}  // namespace solis
