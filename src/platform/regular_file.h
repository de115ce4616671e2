// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Opening a data file for reading. Only a regular file counts: a FIFO, a device, a socket or a
// directory under a data file's name is treated as missing, so that reading it can neither hang
// (a FIFO with no writer, a terminal) nor run on for ever (/dev/zero).

#include <cstdio>
#include <string>

namespace solis {

// The file opened for binary reading, or null when it is missing, cannot be read or is not a
// regular file. The caller closes it.
std::FILE* open_regular_file(const std::string& path);

}  // namespace solis
