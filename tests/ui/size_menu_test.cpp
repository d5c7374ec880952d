// SPDX-License-Identifier: GPL-3.0-or-later
// The Size menu on screens of several sizes. Qt's offscreen platform reads its
// screen from a file when the application starts, so each screen runs in a
// child process of this test, which reports what the window built.

#include <QProcess>
#include <QtTest>

#include <cstdio>

#include "support/main_window_fixture.h"
#include "ui/board_widget.h"

using namespace mazewend;

namespace {

// Child: start the window on the configured screen and print what the Size
// menu offers; with "--choose-last", also play the last size.
int ReportSizes(int argc, char** argv) {
  QApplication app(argc, argv);
  const QStringList args = app.arguments();
  test::MainWindowFixture fixture;
  fixture.settings.values["StatusBar"] = args.contains("--no-status-bar") ? "False" : "True";
  MainWindow window(fixture.Services());
  window.show();
  if (!QTest::qWaitForWindowExposed(&window)) return 2;
  std::printf("frame+bar %g\n", double(window.State().FrameHeight) + double(window.StatusBarHeight()));
  QStringList captions;
  for (int i = 0; i < window.SizeItemCount(); ++i) captions << window.SizeCaption(i);
  std::printf("sizes %s\n", qPrintable(captions.join('|')));
  if (args.contains("--choose-last")) {
    window.ChooseSize(window.SizeItemCount() - 1);
    const QSize board = window.BoardView().size();
    std::printf("maze %d x %d, board %d x %d\n", window.State().MazeWidth, window.State().MazeHeight, board.width(),
                board.height());
  }
  return 0;
}

QString DataFile(const QString& name) {
  const QString folder = qEnvironmentVariable("MAZEWEND_TEST_DATA", QFINDTESTDATA("data"));
  return QDir(folder).absoluteFilePath(name);
}

}  // namespace

class SizeMenuTest : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void listFollowsScreen_data() {
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QStringList>("expectedTail");
    QTest::addColumn<double>("frameAndBar");  // twips the screen was sized for; 0: any
    QTest::addColumn<QString>("played");

    // 1024 x 740 less a 4 x 23 pixel frame: 31.9 columns and 22.4 rows round
    // to the last size.
    QTest::newRow("1024x740, bar hidden") << "screen_1024x740_framed.json" << QStringList{"--no-status-bar"}
                                          << QStringList{"23 x 14", "30 x 19", "32 x 22"} << 0.0 << QString();
    // Sized so that menu bar and status bar leave exactly 30.5 rows, which
    // round to the even 30.
    QTest::newRow("1920 wide, 30.5 rows") << "screen_1920x1018.json" << QStringList{}
                                          << QStringList{"39 x 24", "50 x 30", "60 x 30"} << 630.0 << QString();
    QTest::newRow("3840x2160 stops at 99") << "screen_3840x2160_framed.json" << QStringList{}
                                           << QStringList{"65 x 41", "85 x 53", "99 x 66"} << 0.0 << QString();
    // Room for little more than one row: raised to three, which the generator
    // can lay out.
    QTest::newRow("tiny screen") << "screen_120x90_framed.json" << QStringList{"--choose-last"}
                                 << QStringList{" 8 x  5", " 4 x  3"} << 0.0 << "maze 4 x 3, board 128 x 96";
  }

  void listFollowsScreen() {
    QFETCH(QString, screen);
    QFETCH(QStringList, options);
    QFETCH(QStringList, expectedTail);
    QFETCH(double, frameAndBar);
    QFETCH(QString, played);

    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen:configfile=" + DataFile(screen));
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), QStringList{"--report-sizes"} + options);
    QVERIFY(child.waitForFinished(60000));
    QCOMPARE(child.exitCode(), 0);
    const QStringList lines = QString::fromUtf8(child.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    QVERIFY2(lines.size() >= 2, qPrintable(lines.join('\n')));

    if (frameAndBar > 0) {
      QVERIFY2(lines[0] == QString("frame+bar %1").arg(frameAndBar),
               qPrintable("the screen file assumes menu bar and status bar of 630 twips: " + lines[0]));
    }
    QVERIFY(lines[1].startsWith("sizes "));
    const QStringList sizes = lines[1].mid(6).split('|');
    QCOMPARE(sizes.first(), QString(" 8 x  5"));
    QCOMPARE(sizes.mid(sizes.size() - expectedTail.size()), expectedTail);
    if (!played.isEmpty()) QCOMPARE(lines.value(2), played);
  }
};

int main(int argc, char** argv) {
  if (argc > 1 && qstrcmp(argv[1], "--report-sizes") == 0) return ReportSizes(argc, argv);
  QApplication app(argc, argv);
  SizeMenuTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "size_menu_test.moc"
