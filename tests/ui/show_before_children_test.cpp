// A window shown with its map request before its children: the same window
// in the end as after show(), and the window shown before any child.

#include <QtTest>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>

#include "ui/show_before_children.h"

using namespace mazewend;

namespace {

// A main window as the game's is made: a menu bar, a board in the middle,
// a status bar with text, and one child kept hidden on purpose.
struct SampleWindow {
  QMainWindow window;
  QWidget* board = new QWidget;
  QLabel* status = new QLabel("Joystick + keyboard");
  QLabel* hiddenNote = new QLabel("kept hidden", &window);

  SampleWindow() {
    window.menuBar()->addMenu("&File")->addAction("E&xit");
    window.menuBar()->addMenu("&Help");
    board->setFixedSize(256, 160);
    window.setCentralWidget(board);
    window.statusBar()->addWidget(status, 1);
    hiddenNote->hide();
  }

  QList<QWidget*> Children() const {
    return {window.menuBar(), board, window.statusBar(), status, hiddenNote};
  }
};

// Which widgets got their show events, in order.
class ShowOrder : public QObject {
 public:
  QList<QObject*> shown;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show) shown.append(watched);
    return false;
  }
};

}  // namespace

class ShowBeforeChildrenTest : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void endsAsShowDoes() {
    SampleWindow plain;
    SampleWindow held;
    plain.window.show();
    ShowBeforeChildren(held.window);

    QVERIFY(held.window.isVisible());
    QCOMPARE(held.window.size(), plain.window.size());
    const QList<QWidget*> plainChildren = plain.Children();
    const QList<QWidget*> heldChildren = held.Children();
    for (int i = 0; i < plainChildren.size(); ++i) {
      QCOMPARE(heldChildren[i]->isVisible(), plainChildren[i]->isVisible());
      // Placed before the event loop runs, where show() and its layout put them.
      QCOMPARE(heldChildren[i]->geometry(), plainChildren[i]->geometry());
    }
    QVERIFY(!held.hiddenNote->isVisible());
  }

  void showsTheWindowBeforeItsChildren() {
    SampleWindow held;
    ShowOrder order;
    for (QWidget* widget : QList<QWidget*>{&held.window, held.window.menuBar(), held.board, held.window.statusBar()})
      widget->installEventFilter(&order);
    ShowBeforeChildren(held.window);

    QCOMPARE(order.shown.size(), 4);
    QCOMPARE(order.shown.first(), &held.window);
  }

  void leavesAShownWindowAlone() {
    SampleWindow held;
    held.window.show();
    ShowOrder order;
    held.board->installEventFilter(&order);
    ShowBeforeChildren(held.window);
    QVERIFY(order.shown.isEmpty());
    QVERIFY(held.board->isVisible());
  }
};

QTEST_MAIN(ShowBeforeChildrenTest)
#include "show_before_children_test.moc"
