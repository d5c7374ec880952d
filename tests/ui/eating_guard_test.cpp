// Menu commands that arrive while a piece is being eaten (the eating sequence
// runs pending events while it pauses) must not replace the game in the middle
// of the sequence: a size choice then is dropped like a key press, and the
// Settings dialog does not open.

#include <QtTest>

#include "support/main_window_fixture.h"
#include "ui/main_window.h"

using namespace mazewend;

class EatingGuardTest : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void menuCommandsWaitForTheSequence_data() {
    QTest::addColumn<bool>("settingsDialog");
    QTest::newRow("size chosen") << false;
    QTest::newRow("settings opened") << true;
  }

  void menuCommandsWaitForTheSequence() {
    QFETCH(bool, settingsDialog);
    test::MainWindowFixture fixture;
    // The menu command runs at the first pending-events point of the
    // sequence, as if the player had chosen it during the pause.
    test::FakeGameHost host;
    MainWindowServices services = fixture.Services();
    services.host = &host;
    MainWindow window(services);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    bool dialogOpened = false;
    bool commandRan = false;
    host.onEvents = [&] {
      if (commandRan) return;
      commandRan = true;
      if (!settingsDialog) {
        window.ChooseSize(1);
        return;
      }
      // A dialog that did open would be closed at once, and noticed.
      QTimer::singleShot(0, [&] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
          dialogOpened = true;
          modal->close();
        }
      });
      window.OpenSettings();
    };
    const int gamesBefore = host.Count("busy on");
    const Qt::Key key = test::StandBesidePiece(window);
    QVERIFY(key != Qt::Key_unknown);

    QTest::keyClick(&window, key);

    QVERIFY(commandRan);
    QVERIFY(!dialogOpened);
    // The only new game is the one that follows the win; the size stays.
    QCOMPARE(host.Count("busy on") - gamesBefore, 1);
    QCOMPARE(window.State().MazeWidth, Integer{8});
    QCOMPARE(window.State().MazeHeight, Integer{5});
    QVERIFY(window.SizeItemChecked(0));
    QVERIFY(!window.SizeItemChecked(1));
    QCOMPARE(window.State().EatenCount, Integer{0});
  }
};

QTEST_MAIN(EatingGuardTest)
#include "eating_guard_test.moc"
