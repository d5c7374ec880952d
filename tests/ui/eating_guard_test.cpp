// Menu commands that arrive while a piece is being eaten (the eating sequence
// runs pending events while it pauses) must not replace the game in the middle
// of the sequence: a size choice then is dropped like a key press, and the
// Settings dialog does not open.

#include <QtTest>

#include "support/main_window_fixture.h"
#include "ui/main_window.h"

using namespace mazewend;

namespace {

// Runs the window's menu command at the first pending-events point of a
// sequence, as if the player had chosen it during the pause.
class MenuDuringPause final : public GameHost {
 public:
  void ProcessPendingEvents() override {
    if (window != nullptr && !done) {
      done = true;
      command(*window);
    }
  }
  void PlaySound(std::string_view) override {}
  void Sleep(int) override {}
  void SetBusy(bool busy) override { newGames += busy ? 1 : 0; }

  frmMain* window = nullptr;
  std::function<void(frmMain&)> command;
  bool done = false;
  int newGames = 0;
};

}  // namespace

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
    MenuDuringPause host;
    frmMainServices services = fixture.Services();
    services.host = &host;
    frmMain window(services);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    bool dialogOpened = false;
    host.window = &window;
    host.command = [&](frmMain& w) {
      if (!settingsDialog) {
        w.ChooseSize(1);
        return;
      }
      // A dialog that did open would be closed at once, and noticed.
      QTimer::singleShot(0, [&] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
          dialogOpened = true;
          modal->close();
        }
      });
      w.mnuSettings_Click();
    };
    const int gamesBefore = host.newGames;
    const Qt::Key key = test::StandBesidePiece(window);
    QVERIFY(key != Qt::Key_unknown);

    QTest::keyClick(&window, key);

    QVERIFY(host.done);
    QVERIFY(!dialogOpened);
    // The only new game is the one that follows the win; the size stays.
    QCOMPARE(host.newGames - gamesBefore, 1);
    QCOMPARE(window.State().MazeWidth, Integer{8});
    QCOMPARE(window.State().MazeHeight, Integer{5});
    QVERIFY(window.SizeItemChecked(0));
    QVERIFY(!window.SizeItemChecked(1));
    QCOMPARE(window.State().EatenCount, Integer{0});
  }
};

QTEST_MAIN(EatingGuardTest)
#include "eating_guard_test.moc"
