# SPDX-License-Identifier: GPL-3.0-or-later
# The hardening Debian builds its packages with (dpkg-buildflags with hardening=+all), for every
# native build that users run: buffer checks of the C library, stack protection, a
# position-independent program and a read-only relocation table bound at start. Sanitizer and
# fuzzing builds have their own instrumentation and go without it; so does the browser build.
# Flags given from outside (CXXFLAGS, LDFLAGS, as dpkg-buildflags sets them) come on top; the
# C library's checks are added only when those do not choose a level already.

option(SOLIS_HARDEN "Build with the usual hardening flags (not with SOLIS_SANITIZE or SOLIS_FUZZ)" ON)

if(SOLIS_HARDEN AND NOT SOLIS_SANITIZE AND NOT SOLIS_FUZZ AND NOT EMSCRIPTEN)
  set(CMAKE_POSITION_INDEPENDENT_CODE ON)
  include(CheckPIESupported)
  check_pie_supported()
  add_compile_options(-fstack-protector-strong -fstack-clash-protection)
  if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64|i.86)$")
    add_compile_options(-fcf-protection)
  endif()
  # The checks need the optimiser (a Debug build would only warn that they are off).
  if(NOT CMAKE_CXX_FLAGS MATCHES "_FORTIFY_SOURCE")
    add_compile_options("$<$<NOT:$<CONFIG:Debug>>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>")
  endif()
  add_link_options(-Wl,-z,relro -Wl,-z,now)
endif()
