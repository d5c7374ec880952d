#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "ui/memory_maps.h"

namespace mazewend {

// The machine code of the libraries that start-up runs through, mapped in
// ahead of use, from another thread.
//
// The first call into each stretch of a library's code takes a page fault
// that maps the pages around it. On virtual machines each such fault costs 10
// to 30 µs, and Qt's libraries and its text libraries take over a hundred of
// them while the first window is built. One system call per stretch maps the
// code that is already in memory, and spares the main thread those faults.
// Pages not in memory are left to be read when used, so this never reads the
// disk for code the program may not run.

// Whether the mapping is the machine code of a library whose file name starts
// with one of the prefixes ("libQt6" for all of Qt's).
bool IsLibraryCode(const MemoryMapping& mapping, std::initializer_list<std::string_view> libraryPrefixes);

// Maps in the range's pages that are in memory already. Does nothing where
// the system cannot (Linux before 5.14).
void MapResidentPages(std::uintptr_t start, std::size_t length);

// Both, for every such library loaded now.
void PrefaultLibraryCode(std::initializer_list<std::string_view> libraryPrefixes);

}  // namespace mazewend
