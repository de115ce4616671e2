// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small helpers shared by the benchmarks: a wall clock in microseconds, a summary of a set of
// timings, and the process's resident memory.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace solis::bench {

inline double now_us() {
    using namespace std::chrono;
    return duration<double, std::micro>(steady_clock::now().time_since_epoch()).count();
}

struct Summary {
    std::size_t n = 0;
    double mean = 0, median = 0, p99 = 0, max = 0;
};

inline Summary summarise(std::vector<double> v) {
    Summary s;
    if (v.empty()) return s;
    std::sort(v.begin(), v.end());
    s.n = v.size();
    double sum = 0;
    for (double x : v) sum += x;
    s.mean = sum / static_cast<double>(v.size());
    s.median = v[v.size() / 2];
    s.p99 = v[std::min(v.size() - 1, v.size() * 99 / 100)];
    s.max = v.back();
    return s;
}

// One line: name, then mean, median, 99th percentile and maximum in microseconds.
inline void print_summary(const char* name, const Summary& s) {
    std::printf("%-28s n=%-6zu mean %9.1f us  median %9.1f us  p99 %9.1f us  max %9.1f us\n", name, s.n, s.mean,
                s.median, s.p99, s.max);
}

// A "Vm..." line of /proc/self/status in KiB (VmRSS: resident now, VmHWM: resident at peak); -1
// when the line is not there.
inline long status_kib(const std::string& field) {
    std::ifstream in("/proc/self/status");
    for (std::string line; std::getline(in, line);) {
        if (line.compare(0, field.size(), field) == 0 && line.size() > field.size() && line[field.size()] == ':')
            return std::stol(line.substr(field.size() + 1));
    }
    return -1;
}

}  // namespace solis::bench
