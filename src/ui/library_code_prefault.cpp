/*
 * Walks the process's memory mappings, picks executable ones by file name, asks mincore which of
 * their pages are in memory, and maps each unbroken run of those with one madvise call. A failed
 * call only ends the work on that mapping; the walk goes on.
 */
#include "ui/library_code_prefault.h"

#include <sys/mman.h>
#include <unistd.h>

#include <vector>

namespace mazewend {
namespace {

// Maps pages in as a read would (Linux 5.14 and later; older systems refuse
// it).
#ifdef MADV_POPULATE_READ
constexpr int kPopulateRead = MADV_POPULATE_READ;
#else
constexpr int kPopulateRead = 22;
#endif

}  // namespace

bool IsLibraryCode(const MemoryMapping& mapping, std::initializer_list<std::string_view> libraryPrefixes) {
  if (mapping.permissions.size() != 4 || mapping.permissions[0] != 'r' || mapping.permissions[2] != 'x') return false;
  // Only the part after the last slash is compared, so a directory name cannot match, and names
  // without a slash, such as "[heap]", are refused.
  const size_t slash = mapping.name.rfind('/');
  if (slash == std::string_view::npos) return false;
  const std::string_view fileName = mapping.name.substr(slash + 1);
  for (const std::string_view prefix : libraryPrefixes) {
    if (fileName.substr(0, prefix.size()) == prefix) return true;
  }
  return false;
}

void MapResidentPages(std::uintptr_t start, std::size_t length) {
  const auto pageSize = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
  // Rounded up, as mincore writes one byte per page begun: 10000 bytes in 4096-byte pages need 3.
  const std::size_t pages = (length + pageSize - 1) / pageSize;
  std::vector<unsigned char> resident(pages);
  if (pages == 0 || mincore(reinterpret_cast<void*>(start), length, resident.data()) != 0) return;
  for (std::size_t first = 0; first < pages;) {
    // Only the lowest bit tells residency; the others are reserved.
    if ((resident[first] & 1) == 0) {
      ++first;
      continue;
    }
    // Residency 1, 1, 0, 1 gives two calls: pages 0 to 1, then page 3.
    std::size_t last = first;
    while (last < pages && (resident[last] & 1) != 0) ++last;
    if (madvise(reinterpret_cast<void*>(start + first * pageSize), (last - first) * pageSize, kPopulateRead) != 0) {
      return;
    }
    first = last;
  }
}

void PrefaultLibraryCode(std::initializer_list<std::string_view> libraryPrefixes) {
  ForEachMemoryMapping([libraryPrefixes](const MemoryMapping& mapping) {
    if (IsLibraryCode(mapping, libraryPrefixes)) MapResidentPages(mapping.start, mapping.end - mapping.start);
  });
}

}  // namespace mazewend
