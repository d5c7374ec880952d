// SPDX-License-Identifier: GPL-3.0-or-later
#include <functional>

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalSpy>
#include <QStatusBar>
#include <QtTest>

#include "art.h"
#include "core/size_list.h"
#include "steering/steering_tick.h"
#include "support/fake_stone_random.h"
#include "support/main_window_fixture.h"
#include "ui/board_widget.h"
#include "ui/main_window.h"
#include "ui/qt_window_services.h"
#include "ui/status_panel.h"

using namespace mazewend;

// The geometry of the window's platform window at each resize event.
class ResizeRecorder : public QObject {
 public:
  explicit ResizeRecorder(QWidget& window) : window_(window) { window.installEventFilter(this); }
  std::vector<QRect> geometries;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &window_ && event->type() == QEvent::Resize)
      geometries.push_back(window_.windowHandle()->geometry());
    return false;
  }

 private:
  QWidget& window_;
};

class MainWindowTest : public QObject {
  Q_OBJECT
 private:
  std::unique_ptr<test::MainWindowFixture> fixture_;
  MainWindowServices Services() { return fixture_->Services(); }

  // Opens File, Settings, lets `change` set the dialog's controls and presses
  // OK; false if no dialog came up. Polled by a timer that lives no longer
  // than the call: a dialog that never appears fails the test instead of
  // being waited for forever.
  static bool PressOkInSettings(MainWindow& window, const std::function<void(QWidget&)>& change = {}) {
    bool pressed = false;
    QElapsedTimer waited;
    waited.start();
    QTimer poll;
    poll.setInterval(10);
    connect(&poll, &QTimer::timeout, [&] {
      if (QWidget* dialog = QApplication::activeModalWidget()) {
        poll.stop();
        if (change) change(*dialog);
        QTest::mouseClick(dialog->findChild<QPushButton*>("okButton"), Qt::LeftButton);
        pressed = true;
      } else if (waited.elapsed() > 10000) {
        poll.stop();
        // A dialog that is up but never became the modal one is closed, so
        // that the call returns.
        for (QWidget* top : QApplication::topLevelWidgets()) {
          if (auto* open = qobject_cast<QDialog*>(top); open != nullptr && open->isVisible()) open->reject();
        }
      }
    });
    poll.start();
    window.OpenSettings();
    poll.stop();
    return pressed;
  }

 private Q_SLOTS:
  void init() { fixture_ = std::make_unique<test::MainWindowFixture>(); }

  // An empty settings store starts an 8 x 5 maze with one piece of cheese,
  // the status bar showing, with mouse steering as the only mode panel.
  void firstStartWithEmptyStore() {
    MainWindow window(Services());
    QCOMPARE(window.windowTitle(), QString("Mazewend"));
    QCOMPARE(window.State().MazeWidth, Integer{8});
    QCOMPARE(window.State().MazeHeight, Integer{5});
    QCOMPARE(window.PanelText(Panel::Size), QString(" 8 x  5"));
    QCOMPARE(window.PanelText(Panel::CheeseLeft), QString("1"));
    QCOMPARE(window.PanelText(Panel::MouseMode), QString("Mouse + keyboard"));
    QVERIFY(window.PanelShown(Panel::MouseMode));
    QVERIFY(!window.PanelShown(Panel::KeyboardMode));
    QVERIFY(!window.PanelShown(Panel::JoystickMode));
    QVERIFY(window.SizeItemChecked(0));
    QCOMPARE(window.SizeCaption(0), QString(" 8 x  5"));
    QCOMPARE(window.BoardView().sizeHint(), QSize(256, 160));
    QVERIFY(!(window.windowFlags() & Qt::WindowMaximizeButtonHint));

    QStringList menus;
    for (QAction* action : window.menuBar()->actions()) menus << action->text();
    QCOMPARE(menus, QStringList({"&File", "&Size", "&Help"}));
    QStringList file;
    for (QAction* action : window.menuBar()->actions().at(0)->menu()->actions()) {
      file << (action->isSeparator() ? QString("-") : action->text());
      QVERIFY(action->shortcut().isEmpty());
    }
    QCOMPARE(file, QStringList({"&Settings", "-", "E&xit"}));
    QCOMPARE(window.SteeringTimer().interval(), SteeringTickMs);
    // Not shown yet, so a tick would have nothing to do; pointer steering
    // starts it once the window is in front.
    QVERIFY(!window.SteeringTimer().isActive());
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QVERIFY(window.SteeringTimer().isActive());
  }

  // The steering timer runs only while a tick can act, and comes back at once
  // when the situation that stopped it clears.
  void steeringTimerFollowsTheSituation() {
    MainWindow window(Services());
    const QTimer& timer = window.SteeringTimer();
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QVERIFY(timer.isActive());

    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    QVERIFY2(!timer.isActive(), "behind another window");
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QVERIFY2(timer.isActive(), "back in front");

    window.showMinimized();
    QTRY_VERIFY2(!timer.isActive(), "minimized");
    window.showNormal();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTRY_VERIFY2(timer.isActive(), "restored");

    bool stoppedWhileModal = false;
    QTimer::singleShot(0, [&] {
      stoppedWhileModal = QTest::qWaitFor([&] { return !timer.isActive(); }, 2000);
      QApplication::activeModalWidget()->close();
    });
    QMessageBox::information(&window, "Mazewend", "a modal box");
    QVERIFY2(stoppedWhileModal, "a modal box open");
    // The window system hands the focus back; offscreen it has to be asked.
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTRY_VERIFY2(timer.isActive(), "the box closed");

    // What OK in Settings does with a new steering mode.
    const struct {
      Integer mode;
      bool runs;
    } modes[] = {{NavKeyboard, false}, {NavJoystick, true}, {NavMouse, true}, {NavKeyboard, false}};
    for (const auto& mode : modes) {
      window.State().Navigation = mode.mode;
      window.ChooseSize(0);
      QCOMPARE(timer.isActive(), mode.runs);
    }

    // The joystick question answered No leaves the keys to steer.
    window.State().Navigation = NavJoystick;
    window.ChooseSize(0);
    QVERIFY(timer.isActive());
    window.OnSteeringTick();  // no joystick here, so the read fails
    QCOMPARE(window.State().Navigation, NavKeyboard);
    QVERIFY(!timer.isActive());
  }

  // The eating and winning waits run with the timer stopped; steering by
  // the paused pointer goes on right after.
  void steeringTimerStopsDuringTheSequence() {
    std::vector<int> waitsWithTimer;
    MainWindow* shown = nullptr;
    fixture_->waiter.during = [&](int) { waitsWithTimer.push_back(shown->SteeringTimer().isActive()); };
    MainWindow window(Services());
    shown = &window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    const Qt::Key key = test::StandBesidePiece(window);
    QVERIFY(key != Qt::Key_unknown);
    QTest::keyClick(&window, key);
    QCOMPARE(waitsWithTimer, (std::vector<int>{0, 0}));  // the eating wait, then the winning one
    QCOMPARE(window.State().Navigation, NavMousePaused);
    QVERIFY(window.SteeringTimer().isActive());
  }

  // Each piece eaten plays the chew once, and nothing else plays it: not the
  // start, not a step that eats nothing, not the new maze after a win.
  void eatingPlaysTheChewOncePerPiece() {
    MainWindow window(Services());
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    const std::vector<std::string>& plays = fixture_->sound.plays;
    QVERIFY(plays.empty());

    for (int piece = 1; piece <= 2; ++piece) {
      const Qt::Key key = test::StandBesidePiece(window);
      QVERIFY(key != Qt::Key_unknown);
      QTest::keyClick(&window, key);
      // One piece to a maze: each one eaten wins and starts a new maze.
      QCOMPARE(plays, std::vector<std::string>(static_cast<size_t>(piece), EatingSound));
    }
  }

  // With the bar turned off, the window is fitted without it: the board
  // alone fills the client area below the menu bar.
  void hiddenStatusBarFitsWithoutIt() {
    fixture_->settings.values["StatusBar"] = "False";
    MainWindow window(Services());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(window.statusBar()->isHidden());
    QCOMPARE(window.Window().GetClientRect().Bottom, 160);
    QCOMPARE(window.BoardView().height(), 160);
    QCOMPARE(window.BoardView().width(), 256);
  }

  // A bar turned off comes back when Settings turns it on again, with the
  // panel of the steering chosen there and no other, below the board.
  void statusBarTurnedBackOnInSettingsShows_data() {
    QTest::addColumn<QString>("steering");
    QTest::addColumn<int>("panel");
    QTest::newRow("keyboard") << "keyboardSteeringOption" << 3;
    QTest::newRow("joystick") << "joystickSteeringOption" << 4;
    QTest::newRow("mouse") << "mouseSteeringOption" << 5;
  }
  void statusBarTurnedBackOnInSettingsShows() {
    QFETCH(QString, steering);
    QFETCH(int, panel);
    fixture_->settings.values["StatusBar"] = "False";
    MainWindow window(Services());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(window.statusBar()->isHidden());

    QVERIFY(PressOkInSettings(window, [&](QWidget& dialog) {
      dialog.findChild<QCheckBox*>("statusBarCheck")->setChecked(true);
      dialog.findChild<QRadioButton*>(steering)->setChecked(true);
    }));

    QVERIFY(window.statusBar()->isVisible());
    for (int mode = 3; mode <= 5; ++mode) QCOMPARE(window.PanelShown(Panel(mode)), mode == panel);
    QVERIFY(window.PanelShown(Panel::Size));
    QVERIFY(window.PanelShown(Panel::CheeseLeft));
    QCOMPARE(window.BoardView().height(), 160);
    QCOMPARE(window.statusBar()->geometry().top(), window.BoardView().geometry().bottom() + 1);
  }

  // Arrow keys reach the steering as key codes 37 to 40, with any modifier;
  // other keys do nothing. The mouse's tag records the facing a key gave it.
  void arrowKeysSteer_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("tag");
    QTest::newRow("left") << int(Qt::Key_Left) << int(Qt::NoModifier) << "0";
    QTest::newRow("right") << int(Qt::Key_Right) << int(Qt::NoModifier) << "1";
    QTest::newRow("up") << int(Qt::Key_Up) << int(Qt::NoModifier) << "2";
    QTest::newRow("down") << int(Qt::Key_Down) << int(Qt::NoModifier) << "3";
    QTest::newRow("shift+right") << int(Qt::Key_Right) << int(Qt::ShiftModifier) << "1";
    QTest::newRow("letter") << int(Qt::Key_A) << int(Qt::NoModifier) << "-1";
    QTest::newRow("keypad home") << int(Qt::Key_Home) << int(Qt::NoModifier) << "-1";
  }
  void arrowKeysSteer() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, tag);
    fixture_->settings.values["Navigation"] = "0";
    MainWindow window(Services());
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QCOMPARE(QString::fromStdString(window.GameBoard().MyMouseTag()), QString("-1"));
    QTest::keyClick(&window, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(QString::fromStdString(window.GameBoard().MyMouseTag()), tag);
  }

  // Choosing the checked size again starts a new maze where the window is;
  // another size refits and recentres it.
  void checkedSizeAgainMovesNothing() {
    MainWindow window(Services());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QRect fitted = window.frameGeometry();
    window.move(5, 7);
    const QRect moved = window.frameGeometry();
    const auto grid = window.State().Grid;
    const Integer startX = window.State().StartX;
    const Integer startY = window.State().StartY;

    window.ChooseSize(0);
    QCOMPARE(window.frameGeometry(), moved);
    QVERIFY(grid != window.State().Grid || startX != window.State().StartX || startY != window.State().StartY);
    QVERIFY(window.SizeItemChecked(0));
    QVERIFY(window.isEnabled());
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QVERIFY(window.SteeringTimer().isActive());

    window.ChooseSize(1);
    QVERIFY(window.SizeItemChecked(1));
    QVERIFY(!window.SizeItemChecked(0));
    QCOMPARE(window.PanelText(Panel::Size), window.SizeCaption(1));
    QCOMPARE(window.BoardView().size(), window.BoardView().sizeHint());
    // Wider by the columns the second size adds, and centred again about the
    // same point.
    const int wider = test::BoardPixels(test::ListedSize(1)).width() - test::BoardPixels(FirstSize).width();
    QCOMPARE(window.frameGeometry().width(), fitted.width() + wider);
    QCOMPARE(window.frameGeometry().center().x(), fitted.center().x());
    // From the largest size back to the first, where it started.
    window.ChooseSize(window.SizeItemCount() - 1);
    window.ChooseSize(0);
    QCOMPARE(window.frameGeometry(), fitted);
  }

  // The held size is declared fixed at every fit, so that no window manager
  // offers a drag, a maximize or a tile: the first show, a new size, and a
  // new frame from the window manager.
  void heldSizeIsDeclaredFixed() {
    MainWindow window(Services());
    const auto declaredHeld = [&window] {
      const QSize held(qRound(window.State().FormWidth / 15), qRound(window.State().FormHeight / 15));
      return window.minimumSize() == window.maximumSize() && window.frameGeometry().size() == held &&
             window.size() == window.minimumSize();
    };
    QVERIFY2(declaredHeld(), "before the first show");
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY2(declaredHeld(), "shown");
    window.ChooseSize(2);
    QVERIFY2(declaredHeld(), "another size");
    window.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    window.windowHandle()->destroy();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QMoveEvent configured(window.pos(), window.pos());
    QApplication::sendEvent(&window, &configured);
    QVERIFY2(declaredHeld(), "without a frame");
  }

  // Where the platform tells the window manager the held size itself, the
  // window keeps no bounds of Qt's, so that a size forced on it reaches it
  // (Qt's bounds would swallow it unseen); every fit declares its size.
  void heldSizeDeclaredByThePlatform() {
    fixture_->heldSize.declares = true;
    MainWindow window(Services());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_VERIFY(!window.SizeSettleTimer().isActive());
    const QSize held = window.frameGeometry().size();
    QCOMPARE(fixture_->heldSize.declared, window.size());
    QVERIFY(window.minimumSize() != window.maximumSize());
    window.ChooseSize(1);
    QCOMPARE(fixture_->heldSize.declared, window.size());
    QVERIFY(window.frameGeometry().size() != held);
    QVERIFY(window.minimumSize() != window.maximumSize());
  }

  // A size forced on the window from outside (a manager that ignores the
  // declared size) is undone at once; changes that follow it closely, as in a
  // drag, are undone once they stop, and then nothing runs.
  void forcedSizeSpringsBack() {
    MainWindow window(Services());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QSize held = window.frameGeometry().size();
    QTRY_VERIFY(!window.SizeSettleTimer().isActive());  // the show's own fitting is over
    // The window's own resize() keeps to the declared size; the platform
    // window's stands for the window manager.
    // The platform delivers the change with its next events, and the
    // window answers it after those.
    const auto force = [&window](QSize size) {
      window.windowHandle()->resize(size);
      QCoreApplication::processEvents();
      QCoreApplication::processEvents();
    };
    force(window.size() + QSize(100, 37));
    QCOMPARE(window.frameGeometry().size(), held);
    QVERIFY(window.SizeSettleTimer().isActive());
    force(QSize(100, 100));
    force(QSize(120, 110));
    QVERIFY(window.frameGeometry().size() != held);
    QTRY_COMPARE(window.frameGeometry().size(), held);
    QCOMPARE(window.BoardView().size(), QSize(256, 160));
    QTRY_VERIFY(!window.SizeSettleTimer().isActive());
    QTest::qWait(2 * window.SizeSettleTimer().interval());
    QCOMPARE(window.frameGeometry().size(), held);
    // Long after, a change is again undone at once.
    force(window.size() + QSize(10, 10));
    QCOMPARE(window.frameGeometry().size(), held);
  }

  // A window manager answers the fit's first request (the size before the
  // client height is made up, still at the small window's place) after the
  // second has gone out. That late answer is no change from outside: nothing
  // is asked again, so no request can send the window back to the old place,
  // and the latest answer leaves it where the fit put it.
  void lateAnswerToAnOwnRequestIsNotUndone() {
    MainWindow window(Services());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_VERIFY(!window.SizeSettleTimer().isActive());
    window.move(60, 40);
    // The platform window's geometry at each resize the fit asks for.
    ResizeRecorder asked(window);
    window.ChooseSize(window.SizeItemCount() - 1);
    QVERIFY2(asked.geometries.size() >= 2, "the fit should ask for a size, then make up the client height");
    const QRect first = asked.geometries.front();
    const QRect fitted = window.windowHandle()->geometry();
    QVERIFY(first.size() != fitted.size() && first.topLeft() != fitted.topLeft());

    // The platform window stands for the window manager.
    window.windowHandle()->setGeometry(first);
    QTRY_COMPARE(window.size(), first.size());
    QTest::qWait(2 * window.SizeSettleTimer().interval());
    QCOMPARE(window.windowHandle()->geometry(), first);
    window.windowHandle()->setGeometry(fitted);
    QTRY_COMPARE(window.windowHandle()->geometry(), fitted);
    QTest::qWait(2 * window.SizeSettleTimer().interval());
    QCOMPARE(window.windowHandle()->geometry(), fitted);
  }

  // Maximized or full screen, the window leaves that state and gets its held
  // size back with the normal one.
  void maximizedOrFullScreenIsLeft_data() {
    QTest::addColumn<int>("state");
    QTest::newRow("maximized") << int(Qt::WindowMaximized);
    QTest::newRow("full screen") << int(Qt::WindowFullScreen);
  }
  void maximizedOrFullScreenIsLeft() {
    QFETCH(int, state);
    MainWindow window(Services());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QSize held = window.frameGeometry().size();
    QTRY_VERIFY(!window.SizeSettleTimer().isActive());

    // As a window manager does it: the state comes from outside.
    window.windowHandle()->setWindowStates(Qt::WindowStates(state));
    QTRY_COMPARE(window.windowHandle()->windowStates() & (Qt::WindowMaximized | Qt::WindowFullScreen),
                 Qt::WindowNoState);
    QCOMPARE(window.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen), Qt::WindowNoState);
    QTRY_COMPARE(window.frameGeometry().size(), held);
    QVERIFY(window.isVisible());
  }

  // The full-screen size that a window manager sends with the state may come
  // after the state was left; answered at once, the held size would go out
  // with the full-screen place (i3 then moves the window to the corner). It
  // settles first, and is undone only if the normal size does not come back.
  void sizeOfALeftStateSettlesFirst() {
    MainWindow window(Services());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QSize held = window.frameGeometry().size();
    QTRY_VERIFY(!window.SizeSettleTimer().isActive());

    window.windowHandle()->setWindowStates(Qt::WindowFullScreen);
    QTRY_COMPARE(window.windowHandle()->windowStates() & Qt::WindowFullScreen, Qt::WindowNoState);
    window.windowHandle()->setGeometry(window.screen()->geometry());
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    QCOMPARE(window.windowHandle()->geometry().size(), window.screen()->geometry().size());
    QVERIFY(window.SizeSettleTimer().isActive());
    QTRY_COMPARE(window.frameGeometry().size(), held);
  }

  // The board shows every stone picture over teal passages, the cheese, and the
  // mouse behind the stones: under a fake stone it is hidden.
  void boardPaintsModelWithMouseBehindStones() {
    fixture_->settings.values["FakeStones"] = "True";
    fixture_->settings.values["MultiCheese"] = "True";
    // Fake stones come by chance; these draws make sure of a few.
    test::FakeStoneHeavyRandom random(3);
    MainWindow window(fixture_->Services(random));
    window.ChooseSize(window.SizeItemCount() - 1);
    BoardWidget& view = window.BoardView();
    view.resize(view.sizeHint());
    const GameState& state = window.State();
    Board& board = window.GameBoard();

    const QImage stone = art::Pixmap(art::Art::Stone).toImage().convertToFormat(QImage::Format_RGB32);
    QImage teal(32, 32, QImage::Format_RGB32);
    teal.fill(QColor(0, 128, 128));
    auto cellImage = [&view](int x, int y) {
      QImage image(view.size(), QImage::Format_RGB32);
      view.render(&image);
      return image.copy(x * 32, y * 32, 32, 32);
    };
    QImage whole(view.size(), QImage::Format_RGB32);
    view.render(&whole);

    std::vector<std::vector<bool>> stoneAt(state.MazeWidth, std::vector<bool>(state.MazeHeight));
    for (int i = 0; i < board.StoneInstances(); ++i) {
      stoneAt[int(board.Stone(i).Left / 480)][int(board.Stone(i).Top / 480)] = true;
    }
    int fakeX = -1;
    int fakeY = -1;
    for (int x = 0; x < state.MazeWidth; ++x) {
      for (int y = 0; y < state.MazeHeight; ++y) {
        const QImage cell = whole.copy(x * 32, y * 32, 32, 32);
        bool special = x == state.StartX && y == state.StartY;
        for (int i = 1; i <= state.CheeseCount; ++i) special |= state.Cheeses[i].X == x && state.Cheeses[i].Y == y;
        if (stoneAt[x][y]) {
          QCOMPARE(cell, stone);
          if (state.Grid[x][y] != 0) {
            fakeX = x;
            fakeY = y;
          }
        } else if (!special) {
          QCOMPARE(cell, teal);
        } else {
          QVERIFY(cell != teal);
        }
      }
    }
    QVERIFY2(fakeX >= 0, "the board should carry a fake stone");

    board.SetMousePosition(fakeX * 480.0f, fakeY * 480.0f);
    QCOMPARE(cellImage(fakeX, fakeY), stone);

    // Part way into the cell from each of its four sides, by one sub-step,
    // half a cell and nine sub-steps, the mouse is still under the stone.
    const struct {
      int dx;
      int dy;
    } sides[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    for (const auto& side : sides) {
      for (const float inside : {48.0f, 240.0f, 432.0f}) {
        const float outside = 480.0f - inside;
        board.SetMousePosition(fakeX * 480.0f + side.dx * outside, fakeY * 480.0f + side.dy * outside);
        QVERIFY2(cellImage(fakeX, fakeY) == stone,
                 qPrintable(QString("from side %1,%2, %3 twips in").arg(side.dx).arg(side.dy).arg(inside)));
      }
    }
  }

  // Each steering mode shows its own panel with its own text, and only that.
  void modePanelsFollowTheSteeringSetting_data() {
    QTest::addColumn<QString>("navigation");
    QTest::addColumn<int>("shown");
    QTest::newRow("keyboard") << "0" << 3;
    QTest::newRow("joystick") << "1" << 4;
    QTest::newRow("mouse") << "2" << 5;
  }
  void modePanelsFollowTheSteeringSetting() {
    QFETCH(QString, navigation);
    QFETCH(int, shown);
    fixture_->settings.values["Navigation"] = navigation.toStdString();
    MainWindow window(Services());
    for (int panel = 3; panel <= 5; ++panel) QCOMPARE(window.PanelShown(Panel(panel)), panel == shown);
    QCOMPARE(window.PanelText(Panel::KeyboardMode), QString("Keyboard"));
    QCOMPARE(window.PanelText(Panel::JoystickMode), QString("Joystick + keyboard"));
    QCOMPARE(window.PanelText(Panel::MouseMode), QString("Mouse + keyboard"));
  }

  // Pointer steering paused by an arrow key still shows the mouse's panel
  // when the bar is laid out again, as a refit for the window manager's frame
  // or OK in Settings does.
  void pausedPointerSteeringKeepsTheMousePanel() {
    MainWindow window(Services());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.OnKeyDown(KeyRight, 0);
    QCOMPARE(window.State().Navigation, NavMousePaused);
    window.AdoptToEnvironment();
    window.ChooseSize(1);
    for (int panel = 3; panel <= 5; ++panel) QCOMPARE(window.PanelShown(Panel(panel)), panel == 5);
    QCOMPARE(window.PanelText(Panel::MouseMode), QString("Mouse + keyboard"));
  }

  // The steering panel has what the size panels leave of the bar: at 8 x 5
  // its text is cut short and ends in "…", with all of it in the panel's tool
  // tip; at the largest size it shows whole, without one.
  void modePanelIsWholeOrInItsToolTip() {
    MainWindow window(Services());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    StatusPanel* mouse = nullptr;
    for (StatusPanel* panel : window.findChildren<StatusPanel*>()) {
      if (panel->Text() == "Mouse + keyboard") mouse = panel;
    }
    QVERIFY(mouse != nullptr && mouse->isVisible());
    QCOMPARE(mouse->toolTip(), QString("Mouse + keyboard"));
    window.ChooseSize(window.SizeItemCount() - 1);
    QTRY_COMPARE(mouse->toolTip(), QString());
  }

  // OK in Settings on the real window, with nothing changed: the rebuilt list
  // has no size checked, so the size being played is fitted and centred again
  // and a new maze of that size starts.
  void settingsOkRefitsTheSizeBeingPlayed() {
    MainWindow window(Services());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.ChooseSize(2);
    const QRect fitted = window.frameGeometry();
    window.move(5, 7);
    const auto grid = window.State().Grid;
    const Integer startX = window.State().StartX;
    const Integer startY = window.State().StartY;

    QVERIFY(PressOkInSettings(window));
    QVERIFY(window.SizeItemChecked(2));
    QCOMPARE(window.State().MazeWidth, test::ListedSize(2).W);
    QCOMPARE(window.frameGeometry(), fitted);
    QVERIFY(grid != window.State().Grid || startX != window.State().StartX || startY != window.State().StartY);
  }

  // A desktop theme may give menu items access keys by putting "&" into their
  // texts. The sizes are still read right, and the list keeps its length.
  void sizeCaptionsWithAccessKeys() {
    MainWindow window(Services());
    const int sizes = window.SizeItemCount();
    QVERIFY(sizes >= 3);
    const QList<QAction*> items = window.menuBar()->actions().at(1)->menu()->actions();
    // The "&" before a digit, inside a number and before the "x".
    const int accessKeyAt[] = {1, 1, 3};
    for (int index = 0; index < 3; ++index) {
      items[index]->setText(window.SizeCaption(index).insert(accessKeyAt[index], '&'));
    }

    for (const int index : {1, 2, 0}) {
      const SizeEntry listed = test::ListedSize(index);
      window.ChooseSize(index);
      QCOMPARE(window.State().MazeWidth, listed.W);
      QCOMPARE(window.State().MazeHeight, listed.H);
      QCOMPARE(window.PanelText(Panel::Size), QString::fromStdString(SizeCaption(listed.W, listed.H)));
    }
    window.AdoptToEnvironment();
    QCOMPARE(window.SizeItemCount(), sizes);
  }

  // After the first frame, a change of frame (decorations turned off here)
  // keeps the client area around the maze and nothing else: the window stays
  // where the player put it, the mode panel stays, and so does the checked
  // size.
  void laterFrameChangeOnlyKeepsTheClientArea() {
    MainWindow window(Services());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY2(!window.Window().FrameMargins().isNull(), "the test needs a framed window");
    window.ChooseSize(1);
    window.move(40, 50);
    window.OnKeyDown(KeyRight, 0);  // pauses pointer steering
    QCOMPARE(window.State().Navigation, NavMousePaused);

    // The offscreen platform decides its frame when the native window is made.
    window.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    window.windowHandle()->destroy();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY2(window.Window().FrameMargins().isNull(), "the frame should be gone");
    // A window manager reports the new frame with a configure event.
    QMoveEvent configured(window.pos(), window.pos());
    QApplication::sendEvent(&window, &configured);

    QCOMPARE(window.frameGeometry().topLeft(), QPoint(40, 50));
    QVERIFY(window.PanelShown(Panel::MouseMode));
    QVERIFY(window.SizeItemChecked(1));
    const QSize board = test::BoardPixels(test::ListedSize(1));
    QCOMPARE(window.BoardView().size(), board);
    QCOMPARE(window.Window().GetClientRect().Bottom, board.height() + window.statusBar()->height());
    QCOMPARE(window.frameGeometry().size(),
             QSize(qRound(window.State().FormWidth / 15), qRound(window.State().FormHeight / 15)));
  }

  void fileExitCloses() {
    MainWindow window(Services());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.Exit();
    QVERIFY(!window.isVisible());
  }
};

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
