// SPDX-License-Identifier: GPL-3.0-or-later
// The program's end after its event loop: on Wayland the process ends at once
// with the loop's status and its output flushed, past Qt's teardown of the
// connection (which can hang); elsewhere the application object is torn
// down as usual. A child copy of this program plays the game's part; the
// Wayland row runs under the headless weston this test is started in.

#include <cstdio>

#include <QApplication>
#include <QProcess>
#include <QTimer>
#include <QWidget>
#include <QtTest>

#include "platform/wayland_process_end.h"

namespace {

constexpr const char* ChildVariable = "MAZEWEND_PROCESS_END_CHILD";
constexpr int LoopStatus = 3;

// Shows a window, ends its loop with LoopStatus, closes the window, writes
// a last unflushed word and ends as the game does.
int RunChild(int argc, char* argv[]) {
  QApplication app(argc, argv);
  qAddPostRoutine([] { std::printf(" torn down"); });
  int status = 0;
  {
    QWidget window;
    window.resize(200, 100);
    window.show();
    QTimer::singleShot(300, [] { QCoreApplication::exit(LoopStatus); });
    status = app.exec();
  }
  std::printf("saved");
  return mazewend::EndPastWaylandTeardown(status);
}

}  // namespace

class WaylandProcessEndTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void end_data();
  void end();
};

void WaylandProcessEndTest::end_data() {
  QTest::addColumn<QString>("platform");
  QTest::addColumn<QString>("output");
  QTest::newRow("Wayland: past the teardown") << "wayland"
                                              << "saved";
  QTest::newRow("offscreen: the usual teardown") << "offscreen"
                                                 << "saved torn down";
}

void WaylandProcessEndTest::end() {
  QFETCH(QString, platform);
  QFETCH(QString, output);
  if (platform == QLatin1String("wayland") && !qEnvironmentVariableIsSet("WAYLAND_DISPLAY"))
    QSKIP("needs a Wayland compositor");

  QProcess child;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QString::fromLatin1(ChildVariable), QStringLiteral("1"));
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
  child.setProcessEnvironment(environment);
  child.start(QCoreApplication::applicationFilePath(), {});
  QVERIFY(child.waitForFinished(20000));

  QCOMPARE(child.exitStatus(), QProcess::NormalExit);
  QCOMPARE(child.exitCode(), LoopStatus);
  QCOMPARE(QString::fromUtf8(child.readAllStandardOutput()), output);
}

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsSet(ChildVariable)) return RunChild(argc, argv);
  QCoreApplication app(argc, argv);
  WaylandProcessEndTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "wayland_process_end_test.moc"
