// The pauses of eating and winning really block the thread: the player sees
// the piece for the whole pause, and nothing queued is handled meanwhile.
// Only a lower bound is checked; how much longer a busy machine takes is not
// this test's business.

#include <QtTest>

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

#include "ui/qt_game_host.h"
#include "ui/sound_player.h"

namespace {

class SilentSound final : public mazewend::SoundPlayer {
 public:
  void Play(std::string_view) override {}
};

}  // namespace

class QtGameHostTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void sleepBlocksAtLeastTheTimeAsked_data();
  void sleepBlocksAtLeastTheTimeAsked();
};

void QtGameHostTest::sleepBlocksAtLeastTheTimeAsked_data() {
  QTest::addColumn<int>("milliseconds");
  QTest::newRow("eating") << 800;
  QTest::newRow("winning") << 1200;
}

void QtGameHostTest::sleepBlocksAtLeastTheTimeAsked() {
  QFETCH(int, milliseconds);
  QWidget window;
  QTimer steeringTimer;
  SilentSound sound;
  mazewend::QtGameHost host(window, steeringTimer, sound);

  bool handled = false;
  QTimer::singleShot(0, [&] { handled = true; });

  QElapsedTimer clock;
  clock.start();
  host.Sleep(milliseconds);
  const qint64 elapsed = clock.elapsed();

  QVERIFY2(elapsed >= milliseconds, qPrintable(QString::number(elapsed)));
  QVERIFY(!handled);  // the queued event waits for the pause to end
  host.ProcessPendingEvents();
  QVERIFY(handled);
}

QTEST_MAIN(QtGameHostTest)
#include "qt_game_host_test.moc"
