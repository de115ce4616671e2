// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The printing system's client library (libcups), opened the first time the printer is asked
// for rather than at start: linked in, it and the twenty-odd libraries it needs cost every start
// about 8 ms, for a printer most runs never use.

#include <cups/cups.h>

#include <string>

namespace solis {

// The calls the printer makes, under their own names.
#define SOLIS_CUPS_CALLS(X)                                                                              \
    X(cupsCancelJob2) X(cupsCreateJob) X(cupsDoRequest) X(cupsEncryption) X(cupsFreeDests)              \
    X(cupsGetNamedDest) X(cupsGetOption) X(cupsGetResponse) X(cupsLastError) X(cupsLastErrorString)      \
    X(cupsServer) X(cupsStartDocument) X(cupsWriteRequestData) X(httpClose) X(httpConnect2)              \
    X(httpSetTimeout) X(ippDelete) X(ippGetStatusCode) X(ippNewRequest) X(ippPort)

struct CupsLibrary {
#define SOLIS_CUPS_MEMBER(name) decltype(&::name) name = nullptr;
    SOLIS_CUPS_CALLS(SOLIS_CUPS_MEMBER)
#undef SOLIS_CUPS_MEMBER
};

// The library the desktop has.
inline constexpr const char* kCupsLibraryFile = "libcups.so.2";

// Opens `file` (once; later calls give the same answer) and finds every call in it. On failure
// returns null and says why in `why`, naming the file.
const CupsLibrary* open_cups_library(std::string& why, const char* file = kCupsLibraryFile);

}  // namespace solis
