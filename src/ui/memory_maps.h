#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

namespace mazewend {

// One line of this process's memory map (/proc/self/maps).
struct MemoryMapping {
  std::uintptr_t start = 0;
  std::uintptr_t end = 0;
  std::string_view permissions;  // "r-xp", "rw-p", ...
  std::string_view name;         // a file's path, "[heap]", "[stack]", or empty
};

// Reads one line of the map; nothing if it is not one. The views point into
// the line.
std::optional<MemoryMapping> ParseMemoryMapping(std::string_view line);

// Calls visit for each mapping of this process, in address order. Does
// nothing where the system keeps no such map.
void ForEachMemoryMapping(const std::function<void(const MemoryMapping&)>& visit);

}  // namespace mazewend
