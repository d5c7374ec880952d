// SPDX-License-Identifier: GPL-3.0-or-later
// The window services on a main window laid out as the game's: a menu bar
// above the board and a status bar below it. The client origin is where the
// board itself starts on the screen, a menu bar's height below the top of
// the window's own client area, and pointer steering, which places the mouse
// picture from it, keeps still only while the pointer is on or right next
// to the mouse as it is drawn.

#include <QCursor>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QtTest>

#include "steering/steering.h"
#include "support/laid_out_game.h"
#include "support/qt_fakes.h"
#include "ui/board_widget.h"
#include "ui/qt_window_services.h"

using namespace mazewend;

namespace {

// The game's window: menus, the board as the central widget, a status bar.
struct GameLikeWindow {
  explicit GameLikeWindow(test::LaidOutGame& laid) {
    window.menuBar()->addMenu("&File")->addAction("E&xit");
    window.menuBar()->addMenu("&Help")->addAction("&About");
    board = new BoardWidget(laid.board, laid.state);
    window.setCentralWidget(board);
    window.statusBar()->showMessage("8 x 5");
  }
  QMainWindow window;
  BoardWidget* board = nullptr;
};

}  // namespace

class QtWindowServicesTest : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void clientOriginIsTheBoardsTopLeft() {
    test::LaidOutGame laid({"#####", "#...#", "#####"});
    GameLikeWindow shown(laid);
    shown.window.move(137, 91);
    shown.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&shown.window));
    test::FakePointerWatch unwatched;
    const test::FakeWorkArea knownArea;
    test::FakeHeldSize qtBounds;
    QtWindowServices services(shown.window, unwatched, knownArea, qtBounds);

    // The premise: the board does not start at the window's client top-left.
    QVERIFY(shown.window.menuBar()->isVisible());
    QVERIFY(shown.window.menuBar()->height() > 0);
    QVERIFY(shown.window.statusBar()->isVisible());
    const QPoint board = shown.board->mapToGlobal(QPoint(0, 0));
    QVERIFY(board != shown.window.mapToGlobal(QPoint(0, 0)));
    QVERIFY(board.y() > 91);

    const CursorPoint origin = services.ClientOrigin();
    QCOMPARE(QPoint(int(origin.x), int(origin.y)), board);

    // Still so after the window moved.
    shown.window.move(23, 211);
    QTRY_COMPARE(shown.window.pos(), QPoint(23, 211));
    const CursorPoint moved = services.ClientOrigin();
    QCOMPARE(QPoint(int(moved.x), int(moved.y)), shown.board->mapToGlobal(QPoint(0, 0)));
  }

  // The pointer just inside the band around the picture leaves the mouse
  // where it is; a little farther out, the mouse steps toward it, on every
  // side. A dead zone a menu bar's height too high fails at the bottom edge
  // (the mouse would step down) and beyond the top one (it would not step up).
  void deadZoneSitsAroundTheMouseAsDrawn() {
    test::LaidOutGame laid({"#######", "#.....#", "#.....#", "#.....#", "#.....#", "#.....#", "#######"});
    laid.state.Navigation = NavMouse;
    GameLikeWindow shown(laid);
    shown.window.move(64, 48);
    shown.window.show();
    QVERIFY(QTest::qWaitForWindowActive(&shown.window));
    test::FakePointerWatch unwatched;
    const test::FakeWorkArea knownArea;
    test::FakeHeldSize qtBounds;
    QtWindowServices services(shown.window, unwatched, knownArea, qtBounds);
    test::FakeJoystick joystick;
    test::FakeMessageBox questions;
    Steering steering(laid.game, services, joystick, questions);

    const Single home = 3 * 480.0f;  // the middle of the open 5 x 5 cells
    const int cell = 32;             // pixels: 480 twips at 15 twips a pixel
    // The picture as the board draws it: its cell, from the board's corner.
    const QPoint drawn = shown.board->mapToGlobal(QPoint(int(home / 15), int(home / 15)));
    const QPoint middle = drawn + QPoint(cell / 2, cell / 2);
    const int inside = 2;    // pixels beyond the picture's edge, within the band
    const int outside = 12;  // pixels beyond it, clearly out of the band

    const struct {
      const char* side;
      QPoint cursor;
      int dx;  // sign of the expected step
      int dy;
    } cases[] = {
        {"on the mouse", middle, 0, 0},
        {"just above", QPoint(middle.x(), drawn.y() - inside), 0, 0},
        {"just below", QPoint(middle.x(), drawn.y() + cell - 1 + inside), 0, 0},
        {"just left", QPoint(drawn.x() - inside, middle.y()), 0, 0},
        {"just right", QPoint(drawn.x() + cell - 1 + inside, middle.y()), 0, 0},
        {"above", QPoint(middle.x(), drawn.y() - outside), 0, -1},
        {"below", QPoint(middle.x(), drawn.y() + cell - 1 + outside), 0, 1},
        {"left", QPoint(drawn.x() - outside, middle.y()), -1, 0},
        {"right", QPoint(drawn.x() + cell - 1 + outside, middle.y()), 1, 0},
    };
    for (const auto& test : cases) {
      laid.PutMouse(home, home);
      QCursor::setPos(test.cursor);
      QCOMPARE(QCursor::pos(), test.cursor);
      steering.SteerByMouse();
      const Single dx = laid.Left() - home;
      const Single dy = laid.Top() - home;
      const QString where = QString("%1 (%2,%3; mouse drawn at %4,%5): moved %6,%7 twips")
                                .arg(test.side)
                                .arg(test.cursor.x())
                                .arg(test.cursor.y())
                                .arg(drawn.x())
                                .arg(drawn.y())
                                .arg(dx)
                                .arg(dy);
      QVERIFY2((dx > 0) - (dx < 0) == test.dx && (dy > 0) - (dy < 0) == test.dy, qPrintable(where));
    }
  }

  // Where the toolkit knows no work area but the desktop's docks say what
  // they keep, the room is what they leave; otherwise it is the toolkit's.
  void workAreaIsTheDesktopsWhereTheToolkitKnowsNone() {
    test::LaidOutGame laid({"#####", "#...#", "#####"});
    GameLikeWindow shown(laid);
    shown.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&shown.window));
    const QScreen& screen = *shown.window.screen();
    test::FakePointerWatch unwatched;
    test::FakeWorkArea desktop;
    test::FakeHeldSize qtBounds;
    QtWindowServices services(shown.window, unwatched, desktop, qtBounds);
    const auto room = [&services] {
      const PixelRect area = services.WorkArea();
      return QRect(QPoint(area.Left, area.Top), QPoint(area.Right - 1, area.Bottom - 1));
    };

    QCOMPARE(room(), screen.availableGeometry());
    QCOMPARE(desktop.askedAbout, screen.geometry());
    desktop.free = screen.geometry().adjusted(0, 0, 0, -20);
    QCOMPARE(room(), screen.geometry().adjusted(0, 0, 0, -20));
  }

  // Mapped afresh with the keyboard focus still on it (as when the
  // compositor's leave and enter come together), the window in front stays
  // in front: Qt alone would leave it counted as behind, and the steering
  // tick, which runs only for the window in front, off.
  void remappedWindowStaysInFront() {
    test::LaidOutGame laid({"#####", "#...#", "#####"});
    GameLikeWindow shown(laid);
    shown.window.show();
    QVERIFY(QTest::qWaitForWindowActive(&shown.window));
    test::FakePointerWatch unwatched;
    const test::FakeWorkArea knownArea;
    test::FakeHeldSize qtBounds;
    QtWindowServices services(shown.window, unwatched, knownArea, qtBounds);

    services.Remap();

    QVERIFY(shown.window.isVisible());
    QCOMPARE(QGuiApplication::focusWindow(), shown.window.windowHandle());
    QCOMPARE(QApplication::activeWindow(), &shown.window);
    QVERIFY(services.IsMainWindowForeground());
  }
};

QTEST_MAIN(QtWindowServicesTest)
#include "qt_window_services_test.moc"
