// The command line: --help and --version answer and end the program, Qt's own
// options pass through to QApplication, and anything else ends it with status
// 2 and the usage on standard error, before any window exists.

#include <QTest>

#include "ui/command_line.h"

using namespace mazewend;

class CommandLineTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void outcomes_data();
  void outcomes();
  void helpListsOurOptionsOnly();
};

void CommandLineTest::outcomes_data() {
  QTest::addColumn<QStringList>("arguments");
  QTest::addColumn<int>("exitCode");  // -1: the game starts
  QTest::addColumn<QString>("out");   // exact standard output, or its first line for help
  QTest::addColumn<QString>("err");   // first line of standard error

  const QString usage = "Usage: mazewend [options]";
  QTest::newRow("no arguments") << QStringList{} << -1 << "" << "";
  QTest::newRow("--version") << QStringList{"--version"} << 0 << "Mazewend 3.2\n" << "";
  QTest::newRow("-v") << QStringList{"-v"} << 0 << "Mazewend 3.2\n" << "";
  QTest::newRow("--help") << QStringList{"--help"} << 0 << usage << "";
  QTest::newRow("-h") << QStringList{"-h"} << 0 << usage << "";
  QTest::newRow("help wins over version") << QStringList{"--version", "--help"} << 0 << usage << "";
  QTest::newRow("unknown long") << QStringList{"--fullscreen"} << 2 << ""
                                << "mazewend: Unknown option 'fullscreen'.";
  QTest::newRow("unknown short") << QStringList{"-x"} << 2 << "" << "mazewend: Unknown option 'x'.";
  QTest::newRow("stray argument") << QStringList{"maze"} << 2 << "" << "mazewend: Unexpected argument 'maze'.";
  QTest::newRow("an error beats --help") << QStringList{"--help", "--nope"} << 2 << ""
                                         << "mazewend: Unknown option 'nope'.";
  QTest::newRow("Qt option without its value") << QStringList{"-platform"} << 2 << ""
                                               << "mazewend: Missing value after '-platform'.";
  QTest::newRow("-platform") << QStringList{"-platform", "offscreen"} << -1 << "" << "";
  QTest::newRow("--platform") << QStringList{"--platform", "wayland"} << -1 << "" << "";
  QTest::newRow("-style and -reverse") << QStringList{"-style", "Fusion", "-reverse"} << -1 << "" << "";
  QTest::newRow("-qwindowgeometry") << QStringList{"-qwindowgeometry", "300x200+10+10"} << -1 << "" << "";
  QTest::newRow("-qmljsdebugger=") << QStringList{"-qmljsdebugger=port:3768"} << -1 << "" << "";
}

void CommandLineTest::outcomes() {
  QFETCH(QStringList, arguments);
  QFETCH(int, exitCode);
  QFETCH(QString, out);
  QFETCH(QString, err);

  arguments.prepend("/usr/games/mazewend");
  const CommandLineOutcome outcome = ParseCommandLine(arguments);
  QCOMPARE(outcome.exitCode.value_or(-1), exitCode);
  if (out.endsWith('\n') || out.isEmpty()) {
    QCOMPARE(outcome.out, out);
  } else {
    QCOMPARE(outcome.out.section('\n', 0, 0), out);
  }
  QCOMPARE(outcome.err.section('\n', 0, 0), err);
  if (exitCode == 2) {
    // One line of error, then the usage for the reader to correct the call.
    QCOMPARE(outcome.err.section('\n', 1, 1), QString("Usage: mazewend [options]"));
    QVERIFY(outcome.err.contains("--version"));
  }
}

// Qt's options work but are Qt's to document: --help names only ours, and no
// option that the parser cannot act on (such as --help-all).
void CommandLineTest::helpListsOurOptionsOnly() {
  const QString help = ParseCommandLine({"mazewend", "--help"}).out;
  QVERIFY(help.contains("-h, --help"));
  QVERIFY(help.contains("-v, --version"));
  for (const char* hidden : {"--help-all", "-stylesheet", "-qwindowtitle", "-platformtheme", "-widgetcount"}) {
    QVERIFY2(!help.contains(hidden), hidden);
  }
  QVERIFY(help.contains("mazewend(6)"));
}

QTEST_GUILESS_MAIN(CommandLineTest)
#include "command_line_test.moc"
