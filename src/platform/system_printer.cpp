#include "platform/system_printer.h"

#include <cups/cups.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace solis {

namespace {

// Status bytes of the parallel-port form that the printer check reads.
constexpr std::uint8_t kReady = printer_status::kReady;  // 0x90: not busy, selected
constexpr std::uint8_t kNoPrinter = 0x08;   // I/O error: no server, no such queue, path not writable
constexpr std::uint8_t kStopped = 0x18;     // selected, I/O error: the queue is stopped (paused)
constexpr std::uint8_t kRejecting = 0x30;   // selected, "out of paper": the queue rejects jobs

std::string target_from_environment() {
    const char* v = std::getenv("SOLIS_PRINTER");
    return v ? std::string(v) : std::string();
}

bool path_writable(const std::string& path) {
    if (access(path.c_str(), W_OK) == 0) return true;
    if (access(path.c_str(), F_OK) == 0) return false;  // exists but not writable
    const auto slash = path.find_last_of('/');
    const std::string dir = slash == 0 ? "/" : path.substr(0, slash);
    return access(dir.c_str(), W_OK | X_OK) == 0;
}

class SystemPrinter final : public PrinterPort {
public:
    explicit SystemPrinter(std::string target) : target_(std::move(target)) {}

    std::uint8_t status() override {
        if (is_path()) return path_writable(target_) ? kReady : kNoPrinter;
        cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, target_.empty() ? nullptr : target_.c_str(), nullptr);
        if (!dest) return kNoPrinter;
        std::uint8_t s = kReady;
        const char* state = cupsGetOption("printer-state", dest->num_options, dest->options);
        const char* accepting = cupsGetOption("printer-is-accepting-jobs", dest->num_options, dest->options);
        if (state && std::strcmp(state, "5") == 0) s = kStopped;
        else if (accepting && std::strcmp(accepting, "false") == 0) s = kRejecting;
        cupsFreeDests(1, dest);
        return s;
    }

    void write(std::string_view bytes) override { pending_.append(bytes); }

    bool end_report() override {
        const std::string job = std::move(pending_);
        pending_.clear();
        return is_path() ? append_to_file(job) : submit(job);
    }

private:
    bool is_path() const { return !target_.empty() && target_[0] == '/'; }

    bool append_to_file(const std::string& job) {
        std::FILE* f = std::fopen(target_.c_str(), "ab");
        if (!f) return false;
        const bool ok = std::fwrite(job.data(), 1, job.size(), f) == job.size();
        return std::fclose(f) == 0 && ok;
    }

    bool submit(const std::string& job) {
        cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, target_.empty() ? nullptr : target_.c_str(), nullptr);
        if (!dest) return false;
        bool ok = false;
        cups_dinfo_t* info = cupsCopyDestInfo(CUPS_HTTP_DEFAULT, dest);
        int job_id = 0;
        if (info && cupsCreateDestJob(CUPS_HTTP_DEFAULT, dest, info, &job_id, "Solis Tarot reading", 0, nullptr) ==
                        IPP_STATUS_OK) {
            if (cupsStartDestDocument(CUPS_HTTP_DEFAULT, dest, info, job_id, "reading.txt", CUPS_FORMAT_RAW, 0,
                                      nullptr, 1) == HTTP_STATUS_CONTINUE) {
                const bool written =
                    cupsWriteRequestData(CUPS_HTTP_DEFAULT, job.data(), job.size()) == HTTP_STATUS_CONTINUE;
                ok = cupsFinishDestDocument(CUPS_HTTP_DEFAULT, dest, info) == IPP_STATUS_OK && written;
            }
        }
        if (info) cupsFreeDestInfo(info);
        cupsFreeDests(1, dest);
        return ok;
    }

    std::string target_;
    std::string pending_;
};

}  // namespace

std::unique_ptr<PrinterPort> make_system_printer() {
    return std::make_unique<SystemPrinter>(target_from_environment());
}

}  // namespace solis
