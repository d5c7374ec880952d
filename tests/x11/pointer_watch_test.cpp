// The pointer watch against a real X server (run_under_x.sh starts Xvfb).
// xdotool moves the pointer both ways a player's world can: mousemove_relative
// goes through a synthetic device, like a real mouse, and makes raw motion;
// mousemove warps the pointer, as another program may, and makes none.
// Questions here come faster than the watch's once-a-second question to the
// server, so only raw motion can change their answers, until a second passes.
#include <QCursor>
#include <QProcess>
#include <QTest>

#include "platform/x11_pointer_watch.h"

namespace mazewend {

class PointerWatchTest : public QObject {
  Q_OBJECT

 private:
  static void Xdotool(const QStringList& arguments) {
    QCOMPARE(QProcess::execute(QStringLiteral("xdotool"), arguments), 0);
  }
  // Lets the watch's socket notifier see what the server sent.
  static void Settle() {
    QTest::qWait(200);
  }

 private Q_SLOTS:
  void initTestCase() {
    X11PointerWatch probe;
    if (!probe.Position()) QSKIP("no X server with raw motion here");
  }

  void answersWhereThePointerIs() {
    Xdotool({"mousemove", "100", "120"});
    X11PointerWatch watch;
    QCOMPARE(watch.Position(), std::optional<QPoint>(QPoint(100, 120)));
    QCOMPARE(watch.Position(), std::optional<QPoint>(QCursor::pos()));
  }

  void deviceMotionShowsAtTheNextQuestion() {
    Xdotool({"mousemove", "300", "300"});
    X11PointerWatch watch;
    const std::optional<QPoint> before = watch.Position();
    // A few quiet questions first, so the next is none of the periodic ones.
    for (int i = 0; i < 3; ++i) QCOMPARE(watch.Position(), before);
    Xdotool({"mousemove_relative", "--", "25", "-15"});
    Settle();
    const std::optional<QPoint> after = watch.Position();
    QVERIFY(after.has_value());
    QVERIFY(after != before);
    QCOMPARE(after, std::optional<QPoint>(QCursor::pos()));
  }

  void motionWhileNobodyAsksIsNotMissed() {
    Xdotool({"mousemove", "400", "200"});
    X11PointerWatch watch;
    const std::optional<QPoint> before = watch.Position();
    // Several moves, with the event loop running between them: the watch
    // stops listening after the first, and must still see the last place.
    for (int i = 0; i < 3; ++i) {
      Xdotool({"mousemove_relative", "--", "10", "10"});
      Settle();
    }
    const std::optional<QPoint> after = watch.Position();
    QVERIFY(after != before);
    QCOMPARE(after, std::optional<QPoint>(QCursor::pos()));
    // And quiet again from there.
    QCOMPARE(watch.Position(), after);
  }

  void aWarpShowsAtTheFirstQuestionASecondLater() {
    Xdotool({"mousemove", "500", "500"});
    X11PointerWatch watch;
    const std::optional<QPoint> before = watch.Position();
    Xdotool({"mousemove", "520", "480"});
    Settle();
    // No raw motion: the quiet answer stands, without a question to the server.
    QCOMPARE(watch.Position(), before);
    QTest::qWait(1000);
    QCOMPARE(watch.Position(), std::optional<QPoint>(QPoint(520, 480)));
  }

  // The owner hears of device motion at once, once, and then of nothing
  // until it asks again; a quiet pointer is reported as watched.
  void deviceMotionIsReportedOnce() {
    Xdotool({"mousemove", "200", "200"});
    X11PointerWatch watch;
    int reports = 0;
    watch.SetMotionHandler([&reports] { ++reports; });
    watch.Position();
    QVERIFY(watch.Watching());
    Settle();
    QCOMPARE(reports, 0);
    for (int i = 0; i < 3; ++i) {
      Xdotool({"mousemove_relative", "--", "5", "5"});
      Settle();
    }
    QCOMPARE(reports, 1);
    QVERIFY(!watch.Watching());
    watch.Position();
    QVERIFY(watch.Watching());
  }
};

}  // namespace mazewend

QTEST_MAIN(mazewend::PointerWatchTest)
#include "pointer_watch_test.moc"
