/*
 * Reads this process's memory map line by line, parses each line into a mapping and passes the
 * good ones to a callback. Nothing is copied: a mapping's views point into the one buffer that
 * getline reuses, so they hold only during the callback, and a visitor that keeps a name must copy
 * it.
 */
#include "ui/memory_maps.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>

namespace mazewend {
namespace {

// Splits off the text up to the next blank, and the blanks after it.
std::string_view TakeField(std::string_view& rest) {
  const size_t end = std::min(rest.find(' '), rest.size());
  const std::string_view field = rest.substr(0, end);
  rest.remove_prefix(end);
  // When nothing but blanks remains, the search gives npos, and the clamp empties rest instead of
  // cutting past its end.
  rest.remove_prefix(std::min(rest.find_first_not_of(' '), rest.size()));
  return field;
}

bool ParseHex(std::string_view text, std::uintptr_t& value) {
  const char* last = text.data() + text.size();
  const auto [end, error] = std::from_chars(text.data(), last, value, 16);
  // The whole text must be hex digits: "12g" stops early and fails.
  return error == std::errc() && end == last;
}

}  // namespace

std::optional<MemoryMapping> ParseMemoryMapping(std::string_view line) {
  if (!line.empty() && line.back() == '\n') line.remove_suffix(1);
  const std::string_view range = TakeField(line);
  const std::string_view permissions = TakeField(line);
  const std::string_view offset = TakeField(line);
  const std::string_view device = TakeField(line);
  const std::string_view inode = TakeField(line);
  const size_t dash = range.find('-');
  MemoryMapping mapping;
  // For "1000-2f00" the dash is at 4, giving start 0x1000 and end 0x2f00.
  if (dash == std::string_view::npos || !ParseHex(range.substr(0, dash), mapping.start) ||
      !ParseHex(range.substr(dash + 1), mapping.end) || mapping.end < mapping.start || permissions.size() != 4 ||
      offset.empty() || device.empty() || inode.empty()) {
    return std::nullopt;
  }
  mapping.permissions = permissions;
  // The rest is the name, which may itself hold blanks.
  mapping.name = line;
  return mapping;
}

void ForEachMemoryMapping(const std::function<void(const MemoryMapping&)>& visit) {
  FILE* maps = std::fopen("/proc/self/maps", "re");
  if (maps == nullptr) return;
  char* line = nullptr;
  size_t capacity = 0;
  ssize_t length = 0;
  while ((length = getline(&line, &capacity, maps)) > 0) {
    if (const auto mapping = ParseMemoryMapping(std::string_view(line, static_cast<size_t>(length)))) visit(*mapping);
  }
  std::free(line);
  std::fclose(maps);
}

}  // namespace mazewend
