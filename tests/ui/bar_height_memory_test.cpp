/*
 * Drives a file-backed store of bar heights through temporary folders: what is remembered under a
 * fingerprint must be recalled under that same one, and otherwise nothing. The damaged-file cases
 * put text straight on disk and then recall it through a fresh store object, so the reader is
 * tested apart from the writer. Each test owns its folder, so no state passes between them.
 */
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "ui/bar_height_memory.h"

using namespace mazewend;

namespace {

// Must stay a single line: the hand-written rows below put it before a "\n" as the file's first
// line.
const std::string Fingerprint = "3.2 | 6.4.2 | xcb | QFusionStyle | Sans Serif,9 | 96 | 1";

BarHeights Sample() {
  BarHeights heights;
  heights.statusBar = 23;
  heights.menuBarByWidth = {{256, 19}, {640, 19}, {120, 38}};
  return heights;
}

// Returns void because QVERIFY leaves the function with a bare return when it fails.
void WriteFile(const QString& path, const QByteArray& text) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(text);
}

}  // namespace

Q_DECLARE_METATYPE(std::string)

class BarHeightMemoryTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // What is remembered comes back, from a folder not there yet, and a second
  // remembering replaces the first whole.
  void remembersAndRecallsThroughItsFile() {
    QTemporaryDir dir;
    FileBarHeightMemory memory(dir.filePath("cache/mazewend/bar-heights"));
    QVERIFY(!memory.Recall(Fingerprint));

    memory.Remember(Fingerprint, Sample());
    // A second object on the same path has to get the heights from disk, not from anything the
    // first one still holds.
    QVERIFY(FileBarHeightMemory(dir.filePath("cache/mazewend/bar-heights")).Recall(Fingerprint) == Sample());
    // The stored fingerprint is a prefix of this one, so a match on the beginning alone would fail
    // here.
    QVERIFY(!memory.Recall(Fingerprint + " 2"));  // measured under something else

    BarHeights fewer;
    fewer.statusBar = 30;
    fewer.menuBarByWidth = {{300, 25}};
    memory.Remember(Fingerprint, fewer);
    // Equality also shows that the widths 256, 640 and 120 are gone, not merged with 300.
    QVERIFY(memory.Recall(Fingerprint) == fewer);
  }

  // A damaged or foreign file recalls nothing, so the bars are measured.
  void recallsNothingFromABadFile_data() {
    QTest::addColumn<std::string>("text");
    const std::string good = FormatBarHeights(Fingerprint, Sample());
    QTest::newRow("as written") << std::string();  // the control: recalled
    QTest::newRow("empty") << std::string("");
    QTest::newRow("other fingerprint") << FormatBarHeights("5.0 | xcb", Sample());
    QTest::newRow("cut after the fingerprint") << Fingerprint + "\n";
    QTest::newRow("no status line") << Fingerprint + "\nmenu 256 19\n";
    QTest::newRow("unknown line") << good + "colour 7\n";
    QTest::newRow("word instead of a number") << Fingerprint + "\nstatus tall\n";
    QTest::newRow("negative height") << Fingerprint + "\nstatus 23\nmenu 256 -19\n";
    QTest::newRow("zero status bar") << Fingerprint + "\nstatus 0\n";
    QTest::newRow("huge height") << Fingerprint + "\nstatus 99999999999\n";
    QTest::newRow("trailing word") << Fingerprint + "\nstatus 23 px\n";
    QTest::newRow("width twice") << Fingerprint + "\nstatus 23\nmenu 256 19\nmenu 256 20\n";
    QTest::newRow("status twice") << Fingerprint + "\nstatus 23\nstatus 24\n";
    // Thirty widths, 100 to 129, each well formed and different, so only their number can be the
    // reason for refusal.
    std::string many = Fingerprint + "\nstatus 23\n";
    for (int width = 100; width < 130; ++width) many += "menu " + std::to_string(width) + " 19\n";
    QTest::newRow("too many widths") << many;
    // The literal is split because \x7fE would read as one hex escape; the length 9 keeps the two
    // trailing zero bytes.
    QTest::newRow("binary") << std::string("\x7f" "ELF\x02\x01\x01\0\0", 9);
  }
  void recallsNothingFromABadFile() {
    QFETCH(std::string, text);
    QTemporaryDir dir;
    const QString path = dir.filePath("bar-heights");
    // Told by its tag, since the "empty" row carries the same empty text.
    const bool control = QTest::currentDataTag() == QLatin1String("as written");
    if (control) {
      FileBarHeightMemory(path).Remember(Fingerprint, Sample());
    } else {
      WriteFile(path, QByteArray(text.data(), static_cast<qsizetype>(text.size())));
    }
    const std::optional<BarHeights> recalled = FileBarHeightMemory(path).Recall(Fingerprint);
    QCOMPARE(recalled.has_value(), control);
  }

  void oversizedFileRecallsNothing() {
    QTemporaryDir dir;
    const QString path = dir.filePath("bar-heights");
    // The valid text comes first, so a reader that stopped after the last good line would wrongly
    // recall it.
    WriteFile(path, QByteArray::fromStdString(FormatBarHeights(Fingerprint, Sample())) + QByteArray(8000, ' '));
    QVERIFY(!FileBarHeightMemory(path).Recall(Fingerprint));
  }

  // A cache that cannot be written costs the next start its gain, nothing else.
  void unwritablePlaceIsNoHarm() {
    QTemporaryDir dir;
    // A plain file where the path needs a folder blocks creation whatever the user's permissions.
    WriteFile(dir.filePath("file"), "not a folder");
    FileBarHeightMemory memory(dir.filePath("file/mazewend/bar-heights"));
    memory.Remember(Fingerprint, Sample());
    QVERIFY(!memory.Recall(Fingerprint));
    // Nor is a fingerprint that would not read back as one line kept.
    FileBarHeightMemory other(dir.filePath("bar-heights"));
    other.Remember("two\nlines", Sample());
    QVERIFY(!QFile::exists(dir.filePath("bar-heights")));
  }
};

QTEST_GUILESS_MAIN(BarHeightMemoryTest)
#include "bar_height_memory_test.moc"
