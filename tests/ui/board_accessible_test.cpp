// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader gets of the main window: the board named and described
// in words and holding the focus, news said only when something changed, the
// status panels and the size items in words, and an eating pause in which the
// window goes on answering.

#include <QAccessible>
#include <QMenu>
#include <QMenuBar>
#include <QtTest>

#include "platform/qt_event_loop_waiter.h"
#include "support/main_window_fixture.h"
#include "ui/board_accessible.h"
#include "ui/board_widget.h"
#include "ui/game_status_bar.h"
#include "ui/main_window.h"
#include "ui/spoken_texts.h"

using namespace mazewend;

Q_DECLARE_METATYPE(mazewend::BoardReading)

class BoardAccessibleTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<test::MainWindowFixture> fixture_;

 private Q_SLOTS:
  void init() { fixture_ = std::make_unique<test::MainWindowFixture>(); }

  void descriptionSaysTheBoardInWords_data() {
    QTest::addColumn<BoardReading>("reading");
    QTest::addColumn<QString>("text");
    BoardReading reading;
    reading.Column = 2;
    reading.Row = 0;
    reading.Facing = DirRight;
    reading.Open = {true, false, false, true};
    reading.PiecesLeft = 2;
    reading.Nearest = CellOffset{3, -1};
    QTest::newRow("on the way") << reading
                                << "Column 3, row 1, facing right. Open: left, down. 2 pieces of cheese left, "
                                   "nearest 3 right, 1 up.";
    reading.Facing.reset();
    reading.Open = {};
    reading.PiecesLeft = 1;
    reading.Nearest = CellOffset{-2, 4};
    QTest::newRow("no facing yet, walled in")
        << reading << "Column 3, row 1. No way open. 1 piece of cheese left, nearest 2 left, 4 down.";
    reading.Nearest = CellOffset{0, 0};
    QTest::newRow("on the piece") << reading << "Column 3, row 1. No way open. 1 piece of cheese left, nearest here.";
    reading.PiecesLeft = 0;
    reading.Nearest.reset();
    reading.Facing = DirUp;
    reading.Open = {false, true, true, false};
    QTest::newRow("none left") << reading << "Column 3, row 1, facing up. Open: right, up. No cheese left.";
  }
  void descriptionSaysTheBoardInWords() {
    QFETCH(BoardReading, reading);
    QFETCH(QString, text);
    QCOMPARE(SpokenTexts::Description(reading), text);
  }

  void boardIsNamedDescribedAndHoldsTheFocus() {
    MainWindow window(fixture_->Services());
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QAccessibleInterface* board = QAccessible::queryAccessibleInterface(&window.BoardView());
    QVERIFY(board != nullptr);
    QCOMPARE(board->role(), QAccessible::Canvas);
    QCOMPARE(board->text(QAccessible::Name), QString("maze"));
    const QString description = board->text(QAccessible::Description);
    QVERIFY2(description.startsWith("Column ") && description.contains(" piece of cheese left, nearest "),
             qPrintable(description));
    QCOMPARE(QApplication::focusWidget(), &window.BoardView());

    // A new maze keeps the focus where it was and disables nothing.
    window.ChooseSize(0);
    QCOMPARE(QApplication::focusWidget(), &window.BoardView());
    QVERIFY(window.menuBar()->isEnabled());
  }

  void newsOnlyWhenSomethingChanged() {
    MainWindow window(fixture_->Services());
    BoardAccessibility& speech = window.BoardSpeech();
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QCoreApplication::processEvents();
    QCOMPARE(speech.SaidCount(), 0);  // the first maze is read as the focus reaches it

    window.ChooseSize(0);
    QCoreApplication::processEvents();
    QCOMPARE(speech.SaidCount(), 1);
    QVERIFY2(speech.LastSaid().startsWith("new maze, 8 by 5, 1 piece of cheese. Column "),
             qPrintable(speech.LastSaid()));
    QVERIFY(speech.LastSaid().endsWith(speech.Description()));

    // A sub-step inside the cell changes nothing that is said.
    Board& board = window.GameBoard();
    const Sprite start = board.MyMouse();
    board.SetMousePosition(start.Left, start.Top + 48);
    QCoreApplication::processEvents();
    board.SetMousePosition(start.Left, start.Top);
    QCoreApplication::processEvents();
    QCOMPARE(speech.SaidCount(), 1);

    // Stone is said once for a key held against it, then the description
    // after a turn says where the mouse faces now.
    speech.MoveBlocked(DirUp);
    QCoreApplication::processEvents();
    speech.MoveBlocked(DirUp);
    QCoreApplication::processEvents();
    QCOMPARE(speech.SaidCount(), 2);
    QCOMPARE(speech.LastSaid(), QString("stone"));
    board.SetMousePicture(start.Image == Picture::MouseUp ? Picture::MouseDown : Picture::MouseUp);
    speech.MoveBlocked(DirLeft);
    QCoreApplication::processEvents();
    QCOMPARE(speech.SaidCount(), 3);
    QCOMPARE(speech.LastSaid(), "stone. " + speech.Description());
  }

  void panelsAndSizesInWords() {
    fixture_->settings.values.emplace("Navigation", "1");
    MainWindow window(fixture_->Services());
    QCOMPARE(window.PanelSpokenText(Panel::Size), QString("size 8 by 5"));
    QCOMPARE(window.PanelSpokenText(Panel::CheeseLeft), QString("1 piece of cheese left"));
    QCOMPARE(window.PanelSpokenText(Panel::KeyboardMode), QString("steering: keyboard"));
    QCOMPARE(window.PanelSpokenText(Panel::JoystickMode), QString("steering: joystick and keyboard"));
    QCOMPARE(window.PanelSpokenText(Panel::MouseMode), QString("steering: mouse and keyboard"));
    QCOMPARE(window.PanelText(Panel::Size), QString(" 8 x  5"));  // the visible texts stay
    QCOMPARE(window.PanelText(Panel::CheeseLeft), QString("1"));

    // A size small enough for the offscreen screen to list it whole.
    window.ChooseSize(3);
    const SizeEntry fourth = test::ListedSize(3);
    const QString fourthInWords = QString("%1 by %2").arg(fourth.W).arg(fourth.H);
    QCOMPARE(window.PanelSpokenText(Panel::Size), "size " + fourthInWords);

    QMenu* sizes = window.menuBar()->actions().at(1)->menu();
    QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(sizes);
    QVERIFY(menu != nullptr);
    QCOMPARE(menu->childCount(), window.SizeItemCount());
    QCOMPARE(menu->child(0)->text(QAccessible::Name), QString("8 by 5"));
    QCOMPARE(menu->child(3)->text(QAccessible::Name), fourthInWords);
    QVERIFY(menu->child(3)->state().checked);
    QVERIFY(!menu->child(0)->state().checked);
    QCOMPARE(sizes->actions().at(0)->text(), QString(" 8 x  5"));
  }

  // With the real waits: in the middle of the winning wait the window
  // answers, and the count reads 0 in words.
  void theWindowAnswersDuringTheWaits() {
    QtEventLoopWaiter realWaits;
    MainWindowServices services{fixture_->settings, fixture_->random,    fixture_->sound, realWaits,
                                fixture_->joystick, fixture_->questions, fixture_->links, fixture_->pointerWatch,
                                fixture_->workArea, fixture_->heldSize};
    MainWindow window(services);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    const Qt::Key key = test::StandBesidePiece(window);
    QVERIFY(key != Qt::Key_unknown);
    QString duringBite;
    QString duringWin;
    QTimer::singleShot(400, [&] { duringBite = window.BoardSpeech().LastSaid(); });
    QTimer::singleShot(1400, [&] { duringWin = window.PanelSpokenText(Panel::CheeseLeft); });
    QElapsedTimer clock;
    clock.start();
    QTest::keyClick(&window, key);
    QVERIFY(clock.elapsed() >= 2000);
    QVERIFY2(duringBite.startsWith("bite"), qPrintable(duringBite));
    QCOMPARE(duringWin, QString("0 pieces of cheese left"));
    QCOMPARE(window.PanelSpokenText(Panel::CheeseLeft), QString("1 piece of cheese left"));  // the next maze
  }
};

QTEST_MAIN(BoardAccessibleTest)
#include "board_accessible_test.moc"
