// SPDX-License-Identifier: GPL-3.0-or-later
// Menu commands that arrive while a piece is being eaten (the eating sequence
// runs pending events while it waits) must not replace the game in the middle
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
    MainWindow window(fixture.Services());
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    // The menu command runs inside the eating wait, as if the player had
    // chosen it then.
    bool dialogOpened = false;
    bool commandRan = false;
    fixture.waiter.during = [&](int) {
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
    const Qt::Key key = test::StandBesidePiece(window);
    QVERIFY(key != Qt::Key_unknown);

    QTest::keyClick(&window, key);

    QVERIFY(commandRan);
    QVERIFY(!dialogOpened);
    // The piece was eaten and the game won, and the size stays.
    QCOMPARE(fixture.waiter.waits, (std::vector<int>{EatingWaitMs, WinningWaitMs}));
    QCOMPARE(window.State().MazeWidth, Integer{8});
    QCOMPARE(window.State().MazeHeight, Integer{5});
    QVERIFY(window.SizeItemChecked(0));
    QVERIFY(!window.SizeItemChecked(1));
    QCOMPARE(window.State().EatenCount, Integer{0});
  }
};

QTEST_MAIN(EatingGuardTest)
#include "eating_guard_test.moc"
