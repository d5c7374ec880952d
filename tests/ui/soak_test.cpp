// SPDX-License-Identifier: GPL-3.0-or-later
// A long soak through the real main window (offscreen, pauses replaced): a bot
// that finds its way with a breadth-first search over Grid wins hundreds of
// games by arrow keys and by pointer ticks, at several sizes up to the largest
// the list offers, with extra cheese and fake stones. Every game must be won;
// after every new game the board holds exactly its own stones and pieces; and
// the process's memory after the last game stays close to where it was after
// the warm-up, so nothing piles up from game to game.

#include <QApplication>
#include <QCursor>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <malloc.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <string>

#include "support/main_window_fixture.h"
#include "support/maze_bot.h"
#include "ui/board_widget.h"
#include "ui/main_window.h"

using namespace mazewend;
using mazewend::test::Cell;

namespace {

long ResidentKilobytes() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
  }
  return -1;
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool UnderAddressSanitizer = true;
#else
constexpr bool UnderAddressSanitizer = false;
#endif

struct Phase {
  int sizeIndex;  // -1: the largest size on offer
  int games;
  bool byPointer;
};

}  // namespace

class SoakTest : public QObject {
  Q_OBJECT
 private:
  test::MainWindowFixture fixture_;
  int wins_ = 0;

  // Plays one phase: `games` wins at one size, by keys or by pointer.
  void Play(MainWindow& window, const Phase& phase, QStringList& log) {
    const int index = phase.sizeIndex < 0 ? window.SizeItemCount() - 1 : phase.sizeIndex;
    window.ChooseSize(index);
    GameState& state = window.State();
    Board& board = window.GameBoard();
    state.Navigation = phase.byPointer ? NavMouse : NavKeyboard;
    log << QString("%1 x %2 %3 x%4")
               .arg(state.MazeWidth)
               .arg(state.MazeHeight)
               .arg(phase.byPointer ? "pointer" : "keys")
               .arg(phase.games);

    const int target = wins_ + phase.games;
    std::vector<Cell> path;
    size_t next = 0;
    int eatenBefore = state.EatenCount;
    int winsBefore = wins_;
    int stalls = 0;
    while (wins_ < target) {
      if (wins_ != winsBefore || state.EatenCount != eatenBefore) {
        if (wins_ != winsBefore) CheckFreshBoard(window);
        winsBefore = wins_;
        eatenBefore = state.EatenCount;
        path.clear();
      }
      const Cell here = test::MouseCell(board);
      while (next < path.size() && path[next] == here) ++next;
      if (next >= path.size() || std::abs(path[next].X - here.X) + std::abs(path[next].Y - here.Y) != 1) {
        const auto found = test::PathToNearestCheese(state, here);
        QVERIFY2(found && !found->empty(), "no piece of cheese can be reached");
        path = *found;
        next = 0;
      }
      const Cell to = path[next];
      const Integer direction = test::DirectionBetween(here, to);
      const Sprite before = board.MyMouse();
      if (phase.byPointer) {
        PointAhead(window, to, direction);
        window.OnSteeringTick();
      } else {
        static constexpr Qt::Key keys[4] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down};
        QTest::keyClick(&window, keys[direction]);
      }
      const Sprite after = board.MyMouse();
      stalls = (before.Left == after.Left && before.Top == after.Top && wins_ == winsBefore) ? stalls + 1 : 0;
      QVERIFY2(
          stalls < 20,
          qPrintable(QString("stuck at (%1, %2) on the way to (%3, %4)").arg(here.X).arg(here.Y).arg(to.X).arg(to.Y)));
    }
  }

  // Puts the real pointer a little beyond the next cell's centre, as a player
  // leads the mouse: it stops within 3 pixels of the pointer's reach.
  static void PointAhead(MainWindow& window, Cell to, Integer direction) {
    const int lead = 20;
    QPoint spot(to.X * 32 + 16, to.Y * 32 + 16);
    if (direction == DirLeft) spot.rx() -= lead;
    if (direction == DirRight) spot.rx() += lead;
    if (direction == DirUp) spot.ry() -= lead;
    if (direction == DirDown) spot.ry() += lead;
    QCursor::setPos(window.BoardView().mapToGlobal(spot));
  }

  void CheckFreshBoard(MainWindow& window) {
    const GameState& state = window.State();
    const Board& board = window.GameBoard();
    int stoneCells = 0;
    for (int x = 0; x < state.MazeWidth; ++x) {
      for (int y = 0; y < state.MazeHeight; ++y) stoneCells += state.Grid[x][y] == 0 ? 1 : 0;
    }
    QCOMPARE(board.StoneInstances(), int(state.StoneCount));
    QVERIFY(state.StoneCount >= stoneCells);
    QVERIFY(state.StoneCount <= state.MazeWidth * state.MazeHeight);
    QCOMPARE(board.CheeseInstances(), int(state.CheeseCount));
    for (int i = 1; i <= state.CheeseCount; ++i) QVERIFY(board.Cheese(i).Visible);
    QCOMPARE(state.EatenCount, Integer{0});
  }

 private Q_SLOTS:
  void winsEveryGame() {
    fixture_.settings.values = {
        {"MultiCheese", "True"}, {"FakeStones", "True"}, {"Navigation", "0"}, {"StatusBar", "True"}};
    auto random = StandardRandomSource::Seeded(20261213);
    fixture_.waiter.during = [this](int milliseconds) { wins_ += milliseconds == WinningWaitMs ? 1 : 0; };
    MainWindow window(fixture_.Services(random));
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QVERIFY2(window.SizeItemCount() >= 8, "the configured screen should offer the full list");

    // Warm-up: one game of every phase, in the same order, so every cache has
    // grown as large as it will and the window ends at the same size as after
    // the soak: memory depends on the size being played.
    const std::vector<Phase> soak = {
        {0, 80, false}, {0, 80, true}, {2, 40, false}, {2, 40, true},  {4, 20, false},
        {4, 20, true},  {6, 8, false}, {6, 8, true},   {-1, 4, false}, {-1, 4, true},
    };
    QStringList log;
    for (Phase phase : soak) {
      phase.games = 1;
      Play(window, phase, log);
    }
    const long residentAfterWarmUp = ResidentKilobytes();
    const int warmUpWins = wins_;
    log.clear();

    for (const Phase& phase : soak) Play(window, phase, log);
    const long residentAtEnd = ResidentKilobytes();

    const int played = wins_ - warmUpWins;
    std::printf("soak: %d games won after %d warm-up games; sizes: %s\n", played, warmUpWins,
                qPrintable(log.join(", ")));
    std::printf("soak: resident memory %ld kB after warm-up, %ld kB at the end (%+ld kB)\n", residentAfterWarmUp,
                residentAtEnd, residentAtEnd - residentAfterWarmUp);
    QVERIFY(played >= 300);
    if (!UnderAddressSanitizer) {
      // The sanitizer's quarantine holds freed memory on purpose, so only the
      // normal build judges growth.
      QVERIFY2(residentAtEnd - residentAfterWarmUp < 4 * 1024, "memory grew by 4 MB or more over the soak");
    }
  }
};

int main(int argc, char* argv[]) {
  // Large blocks (the board's stone layer is tens of megabytes at the largest
  // size) always come from and go back to the system, so resident memory
  // measures what is held, not where the allocator's adaptive threshold sits.
  mallopt(M_MMAP_THRESHOLD, 256 * 1024);
  // A screen large enough for the whole list, up to its largest sizes.
  QTemporaryDir folder;
  const QString config = folder.filePath("screen.json");
  QFile file(config);
  if (!file.open(QIODevice::WriteOnly)) return 2;
  file.write(R"({"windowFrameMargins":false,"screens":[{"name":"S1","x":0,"y":0,"width":3840,"height":2160,)"
             R"("logicalDpi":96,"logicalBaseDpi":96,"dpr":1.0}]})");
  file.close();
  qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toUtf8());
  QApplication app(argc, argv);
  SoakTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "soak_test.moc"
