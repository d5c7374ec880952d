// SPDX-License-Identifier: GPL-3.0-or-later
// The pointer watch against a real X server (run_under_x.sh starts Xvfb).
// xdotool moves the pointer both ways a player's world can: mousemove_relative
// goes through a synthetic device, like a real mouse, and makes raw motion;
// mousemove warps the pointer, as another program may, and makes none.
//
// The watch answers from what it knows until raw motion comes, or until a
// question comes at least QuietTime after its last question to the server;
// that one goes to the server whatever happened. So every wait here is for a
// condition, with a generous deadline, never for a fixed time: a loaded
// machine makes the tests slower, not red. And nothing that raw motion alone
// should show is taken from an answer that came later than QuietTime after the
// watch last asked: such an attempt proves nothing, and is tried again.
#include <QCursor>
#include <QProcess>
#include <QTest>
#include <chrono>

#include "platform/x11_pointer_watch.h"

namespace mazewend {

namespace {

using Clock = std::chrono::steady_clock;

// The watch's AskAtLeastEvery (src/platform/x11_pointer_watch.cpp).
constexpr std::chrono::milliseconds QuietTime{900};
// How long a condition may take to come true on a slow machine.
constexpr int PatienceMs = 20000;
// Attempts at a check that holds only when it is done within QuietTime.
constexpr int Attempts = 10;

long long MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
}

}  // namespace

class PointerWatchTest : public QObject {
  Q_OBJECT

 private:
  static void Xdotool(const QStringList& arguments) {
    QCOMPARE(QProcess::execute(QStringLiteral("xdotool"), arguments), 0);
  }
  // Warps the pointer, and waits until the server has done it (QCursor asks
  // the server on Qt's own connection).
  static void WarpTo(QPoint place) {
    Xdotool({"mousemove", QString::number(place.x()), QString::number(place.y())});
    QVERIFY2(QTest::qWaitFor([place] { return QCursor::pos() == place; }, PatienceMs), "the server never warped");
  }
  // Moves the pointer through the synthetic device, and waits until the
  // server has moved it. The server sends the watch its raw motion as it
  // moves the pointer, before it answers Qt's question.
  static void MoveBy(int dx, int dy) {
    const QPoint from = QCursor::pos();
    Xdotool({"mousemove_relative", "--", QString::number(dx), QString::number(dy)});
    QVERIFY2(QTest::qWaitFor([from] { return QCursor::pos() != from; }, PatienceMs), "the server never moved");
  }
  // Lets the watch's socket notifier read what the server has sent, for a
  // check that nothing came: a slow machine can only make it miss a fault.
  static void LetEventsIn() { QTest::qWait(100); }

  // Runs `attempt` until one of its runs is conclusive: `asked` is set just
  // before the watch's first question, and the attempt says when its last
  // question came by setting `done`.
  template <typename Attempt>
  static void Conclusively(const char* what, Attempt attempt) {
    for (int i = 1; i <= Attempts; ++i) {
      Clock::time_point asked;
      Clock::time_point done;
      attempt(asked, done);
      if (QTest::currentTestFailed()) return;
      if (done - asked < QuietTime) return;
      qInfo("attempt %d at %s took %lld ms, more than the watch's quiet time: again", i, what,
            static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(done - asked).count()));
    }
    QFAIL(qPrintable(QStringLiteral("no attempt at %1 was done within the watch's quiet time").arg(what)));
  }

 private Q_SLOTS:
  void initTestCase() {
    X11PointerWatch probe;
    if (!probe.Position()) QSKIP("no X server with raw motion here");
  }

  void answersWhereThePointerIs() {
    WarpTo({100, 120});
    X11PointerWatch watch;
    QCOMPARE(watch.Position(), std::optional<QPoint>(QPoint(100, 120)));
    QCOMPARE(watch.Position(), std::optional<QPoint>(QCursor::pos()));
  }

  // Raw motion reaches the watch (it stops watching, however long that
  // takes), and the next question shows the move: within the quiet time, so
  // only raw motion can have made the watch ask.
  void deviceMotionShowsAtTheNextQuestion() {
    Conclusively("device motion", [](Clock::time_point& asked, Clock::time_point& done) {
      WarpTo({300, 300});
      X11PointerWatch watch;
      asked = Clock::now();
      const std::optional<QPoint> before = watch.Position();
      QCOMPARE(before, std::optional<QPoint>(QPoint(300, 300)));
      // A few quiet questions first, so the next is none of the first ones.
      for (int i = 0; i < 3; ++i) QCOMPARE(watch.Position(), before);
      QVERIFY(watch.Watching());
      MoveBy(25, -15);
      QVERIFY2(QTest::qWaitFor([&watch] { return !watch.Watching(); }, PatienceMs), "no raw motion reached the watch");
      const std::optional<QPoint> after = watch.Position();
      done = Clock::now();
      QVERIFY(after.has_value());
      QCOMPARE(after, std::optional<QPoint>(QCursor::pos()));
      QVERIFY(after != before);
    });
  }

  void motionWhileNobodyAsksIsNotMissed() {
    Conclusively("motion while nobody asks", [](Clock::time_point& asked, Clock::time_point& done) {
      WarpTo({400, 200});
      X11PointerWatch watch;
      asked = Clock::now();
      const std::optional<QPoint> before = watch.Position();
      // Several moves, with the event loop running between them: the watch
      // stops listening after the first, and must still see the last place.
      MoveBy(10, 10);
      QVERIFY2(QTest::qWaitFor([&watch] { return !watch.Watching(); }, PatienceMs), "no raw motion reached the watch");
      MoveBy(10, 10);
      MoveBy(10, 10);
      const std::optional<QPoint> after = watch.Position();
      done = Clock::now();
      QVERIFY(after != before);
      QCOMPARE(after, std::optional<QPoint>(QCursor::pos()));
      // And quiet again from there.
      QCOMPARE(watch.Position(), after);
      QVERIFY(watch.Watching());
    });
  }

  // A warp makes no raw motion: the watch goes on watching, its quiet
  // answer stands, and the warp shows once the quiet time has passed.
  void aWarpShowsAtTheFirstQuestionASecondLater() {
    Conclusively("a warp", [](Clock::time_point& asked, Clock::time_point& done) {
      WarpTo({500, 500});
      X11PointerWatch watch;
      asked = Clock::now();
      const std::optional<QPoint> before = watch.Position();
      WarpTo({520, 480});
      QCoreApplication::processEvents();
      const std::optional<QPoint> quiet = watch.Position();
      done = Clock::now();
      if (done - asked < QuietTime) QCOMPARE(quiet, before);
      LetEventsIn();
      QVERIFY(watch.Watching());
      QVERIFY2(QTest::qWaitFor([&watch] { return watch.Position() == QPoint(520, 480); }, PatienceMs),
               "the warp never showed");
      // Never sooner: only the question after the quiet time saw it.
      QVERIFY2(Clock::now() - asked >= QuietTime,
               qPrintable(QStringLiteral("the warp showed after %1 ms").arg(MillisecondsSince(asked))));
    });
  }

  // The owner hears of device motion at once, once, and then of nothing
  // until it asks again; a quiet pointer is reported as watched.
  void deviceMotionIsReportedOnce() {
    WarpTo({200, 200});
    X11PointerWatch watch;
    int reports = 0;
    watch.SetMotionHandler([&reports] { ++reports; });
    watch.Position();
    QVERIFY(watch.Watching());
    LetEventsIn();
    QCOMPARE(reports, 0);
    MoveBy(5, 5);
    QVERIFY2(QTest::qWaitFor([&reports] { return reports > 0; }, PatienceMs), "no raw motion reached the watch");
    QCOMPARE(reports, 1);
    QVERIFY(!watch.Watching());
    MoveBy(5, 5);
    MoveBy(5, 5);
    LetEventsIn();
    QCOMPARE(reports, 1);
    QVERIFY(!watch.Watching());
    watch.Position();
    QVERIFY(watch.Watching());
  }
};

}  // namespace mazewend

QTEST_MAIN(mazewend::PointerWatchTest)
#include "pointer_watch_test.moc"
