// The library code prefault and the memory map it reads: which mappings it
// picks, and that it maps in what is in memory and reads nothing more.

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <QtTest>
#include <cstdint>
#include <vector>

#include "ui/library_code_prefault.h"
#include "ui/memory_maps.h"

using namespace mazewend;

namespace {

const size_t kPage = static_cast<size_t>(sysconf(_SC_PAGESIZE));

// Asked before the final checks, because MappedPages() answers all false when it cannot open the
// page table, which would look like a failed prefault.
bool PageTableReadable() {
  const int pagemap = open("/proc/self/pagemap", O_RDONLY | O_CLOEXEC);
  if (pagemap >= 0) close(pagemap);
  return pagemap >= 0;
}

// Whether each page of the range is mapped in this process's page table.
std::vector<bool> MappedPages(const void* start, size_t pages) {
  std::vector<bool> mapped(pages);
  const int pagemap = open("/proc/self/pagemap", O_RDONLY | O_CLOEXEC);
  if (pagemap < 0) return mapped;
  for (size_t i = 0; i < pages; ++i) {
    std::uint64_t entry = 0;
    // The page table file holds one 8-byte entry per virtual page, in page order. With 4096-byte
    // pages, start 0x5000 and i = 2 give page 5 + 2 = 7, so the entry is at byte 56.
    const off_t at = static_cast<off_t>((reinterpret_cast<std::uintptr_t>(start) / kPage + i) * sizeof entry);
    // Bit 63 says that the page is present. An entry that cannot be read in full leaves its page
    // counted as not mapped.
    if (pread(pagemap, &entry, sizeof entry, at) == sizeof entry) mapped[i] = (entry >> 63) != 0;
  }
  close(pagemap);
  return mapped;
}

// Whether each page is in memory at all, mapped here or not, which is the other half of what
// MappedPages() tells. The start must lie on a page boundary, as mincore() demands; if the call
// fails, all pages count as absent.
std::vector<bool> ResidentPages(void* start, size_t pages) {
  std::vector<unsigned char> resident(pages);
  std::vector<bool> result(pages);
  if (mincore(start, pages * kPage, resident.data()) == 0) {
    for (size_t i = 0; i < pages; ++i) result[i] = (resident[i] & 1) != 0;
  }
  return result;
}

// Linux 5.14 and later.
bool SystemMapsPagesInAheadOfUse() {
  void* page = mmap(nullptr, kPage, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  // Tried out on a page of its own rather than judged by the kernel's version: a kernel that does
  // not know this advice refuses it. The number is written out so that headers without the name
  // will do.
  const bool can = page != MAP_FAILED && madvise(page, kPage, 22 /* MADV_POPULATE_READ */) == 0;
  if (page != MAP_FAILED) munmap(page, kPage);
  return can;
}

}  // namespace

class LibraryCodePrefaultTest : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void readsTheMemoryMap_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<qulonglong>("start");
    QTest::addColumn<qulonglong>("end");
    QTest::addColumn<QString>("permissions");
    QTest::addColumn<QString>("name");
    QTest::newRow("library code") << "7f3a1c000000-7f3a1c4a7000 r-xp 0010b000 08:01 1234   /usr/lib/libQt6Gui.so.6.4.2\n"
                                  << true << 0x7f3a1c000000ULL << 0x7f3a1c4a7000ULL << "r-xp"
                                  << "/usr/lib/libQt6Gui.so.6.4.2";
    QTest::newRow("heap") << "55d0c0a00000-55d0c0b21000 rw-p 00000000 00:00 0 [heap]" << true << 0x55d0c0a00000ULL
                          << 0x55d0c0b21000ULL << "rw-p" << "[heap]";
    // Nothing follows the inode but a blank and the line's end: the mapping is still valid, with
    // an empty name.
    QTest::newRow("anonymous") << "7f3a1b000000-7f3a1b021000 rw-p 00000000 00:00 0 \n" << true << 0x7f3a1b000000ULL
                               << 0x7f3a1b021000ULL << "rw-p" << "";
    // The name is all that follows the blanks after the inode, with its own blanks and the
    // "(deleted)" mark kept.
    QTest::newRow("blanks in the path") << "1000-3000 r--p 00000000 08:01 77      /opt/my games/lib a.so (deleted)"
                                        << true << 0x1000ULL << 0x3000ULL << "r--p" << "/opt/my games/lib a.so (deleted)";
    QTest::newRow("not a range") << "1000 r--p 00000000 08:01 77 /a" << false << 0ULL << 0ULL << "" << "";
    QTest::newRow("end before start") << "3000-1000 r--p 00000000 08:01 77 /a" << false << 0ULL << 0ULL << "" << "";
    // The device and inode are missing, so the line is refused although its range and permissions
    // could be read.
    QTest::newRow("cut short") << "1000-3000 r--p 00000000" << false << 0ULL << 0ULL << "" << "";
    QTest::newRow("empty") << "" << false << 0ULL << 0ULL << "" << "";
  }
  void readsTheMemoryMap() {
    QFETCH(QString, line);
    QFETCH(bool, valid);
    // Held in a variable because the parser is given only a view of these bytes; they have to last
    // until the checks are done.
    const QByteArray text = line.toUtf8();
    const auto mapping = ParseMemoryMapping(std::string_view(text.constData(), static_cast<size_t>(text.size())));
    QCOMPARE(mapping.has_value(), valid);
    // A refused line has no mapping to look into, and the zeros and empty texts in its row are
    // only fillers.
    if (!valid) return;
    QTEST(qulonglong(mapping->start), "start");
    QTEST(qulonglong(mapping->end), "end");
    QTEST(QString::fromUtf8(mapping->permissions.data(), qsizetype(mapping->permissions.size())), "permissions");
    QTEST(QString::fromUtf8(mapping->name.data(), qsizetype(mapping->name.size())), "name");
  }

  void picksTheCodeOfTheNamedLibraries_data() {
    QTest::addColumn<QString>("permissions");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("picked");
    QTest::newRow("Qt's code") << "r-xp" << "/usr/lib/x86_64-linux-gnu/libQt6Widgets.so.6.4.2" << true;
    QTest::newRow("text shaping code") << "r-xp" << "/usr/lib/x86_64-linux-gnu/libharfbuzz.so.0.60000.0" << true;
    // The same file as in the first row, but without the x permission: the name alone does not
    // make a mapping code.
    QTest::newRow("Qt's read-only data") << "r--p" << "/usr/lib/x86_64-linux-gnu/libQt6Widgets.so.6.4.2" << false;
    QTest::newRow("Qt's writable data") << "rw-p" << "/usr/lib/x86_64-linux-gnu/libQt6Widgets.so.6.4.2" << false;
    QTest::newRow("another library") << "r-xp" << "/usr/lib/x86_64-linux-gnu/libc.so.6" << false;
    // The prefix must begin the file's own name. Here only the folder begins with libQt6, while
    // the file is libother.so.
    QTest::newRow("a folder named like one") << "r-xp" << "/opt/libQt6/libother.so" << false;
    QTest::newRow("anonymous code") << "r-xp" << "" << false;
  }
  void picksTheCodeOfTheNamedLibraries() {
    QFETCH(QString, permissions);
    QFETCH(QString, name);
    const QByteArray permissionBytes = permissions.toUtf8();
    const QByteArray nameBytes = name.toUtf8();
    MemoryMapping mapping;
    mapping.permissions = std::string_view(permissionBytes.constData(), size_t(permissionBytes.size()));
    mapping.name = std::string_view(nameBytes.constData(), size_t(nameBytes.size()));
    QTEST(IsLibraryCode(mapping, {"libQt6", "libharfbuzz"}), "picked");
  }

  // A file whose pages are partly in memory: those are mapped in, the others
  // are neither mapped nor read.
  void mapsInWhatIsInMemoryAndReadsNothingMore() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    constexpr size_t kPages = 32;
    const QByteArray path = dir.filePath("libcode.so").toLocal8Bit();
    const int file = open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    QVERIFY(file >= 0);
    const std::vector<char> bytes(kPages * kPage, 'x');
    QCOMPARE(write(file, bytes.data(), bytes.size()), ssize_t(bytes.size()));
    // Only clean pages can be dropped, so the data has to be written out first; otherwise the
    // pages would stay in memory and the test would skip itself.
    QCOMPARE(fdatasync(file), 0);
    // Drops the file's clean pages from memory, then reads a few of them
    // back, which puts them in memory without mapping them.
    // Without read-ahead, each read puts in memory just the page it asks.
    QCOMPARE(posix_fadvise(file, 0, 0, POSIX_FADV_DONTNEED), 0);
    QCOMPARE(posix_fadvise(file, 0, 0, POSIX_FADV_RANDOM), 0);
    std::vector<char> page(kPage);
    // Covers a run at the start, a single page, a run in the middle and the last page, so gaps and
    // both ends of the range are tried.
    const std::vector<size_t> readBack = {0, 1, 2, 9, 20, 21, 31};
    for (const size_t i : readBack) QCOMPARE(pread(file, page.data(), kPage, off_t(i * kPage)), ssize_t(kPage));
    void* start = mmap(nullptr, kPages * kPage, PROT_READ, MAP_PRIVATE, file, 0);
    // The mapping keeps the file open for itself, so the descriptor is no longer needed.
    close(file);
    QVERIFY(start != MAP_FAILED);
    std::vector<bool> expected(kPages);
    for (const size_t i : readBack) expected[i] = true;
    // The test means something only if exactly the seven chosen pages are in memory. Asking this
    // way does not touch the mapping, whereas reading through it would map pages in.
    if (ResidentPages(start, kPages) != expected) QSKIP("this file system keeps the file's pages in memory");
    // Creating the mapping puts no page in the page table yet, so what shows up there later is the
    // prefault's work.
    QCOMPARE(MappedPages(start, kPages), std::vector<bool>(kPages));

    if (!SystemMapsPagesInAheadOfUse()) QSKIP("this system cannot map pages in ahead of use");
    if (!PageTableReadable()) QSKIP("this system does not show the page table");

    // Given the whole range, absent pages included, so it has to find the resident ones itself.
    MapResidentPages(reinterpret_cast<std::uintptr_t>(start), kPages * kPage);

    QCOMPARE(MappedPages(start, kPages), expected);
    // The other 25 pages are still not in memory, so nothing was read from the file for them.
    QCOMPARE(ResidentPages(start, kPages), expected);
    munmap(start, kPages * kPage);
  }
};

QTEST_MAIN(LibraryCodePrefaultTest)
#include "library_code_prefault_test.moc"
