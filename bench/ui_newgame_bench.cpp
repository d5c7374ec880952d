// SPDX-License-Identifier: GPL-3.0-or-later
// A new game at the largest size with fake stones, and the first full paint
// of the board: what the player waits for after choosing a size or winning.
#include <QImage>

#include <benchmark/benchmark.h>

#include "core/game.h"
#include "core/settings.h"
#include "ui/board_widget.h"

namespace mazewend {
namespace {

class IdleHost final : public GameHost {
 public:
  void ProcessPendingEvents() override {}
  void PlaySound(std::string_view) override {}
  void Sleep(int) override {}
  void SetBusy(bool) override {}
};

class ToWidget final : public BoardObserver {
 public:
  explicit ToWidget(BoardWidget& widget) : widget_(widget) {}
  void BoardReplaced() override { widget_.BoardReplaced(); }
  void AreaChanged(const TwipRect& area) override { widget_.AreaChanged(area); }
  void PanelTextChanged(Panel) override {}

 private:
  BoardWidget& widget_;
};

// A game with fake stones and extra cheese whose board widget follows the
// board, as in the main window.
struct PaintedGame {
  PaintedGame(int width, int height) {
    state.MazeWidth = static_cast<Integer>(width);
    state.MazeHeight = static_cast<Integer>(height);
    state.FakeStones = True;
    state.MultiCheese = True;
    SetStepSizes(state, 480, 480);
    board.SetObserver(&observer);
  }

  GameState state;
  Board board;
  IdleHost host;
  StandardRandomSource random = StandardRandomSource::Seeded(42);
  Game game{state, board, random, host};
  BoardWidget widget{board, state};
  ToWidget observer{widget};
};

void BM_NewGameAndFirstPaint(benchmark::State& run) {
  PaintedGame painted(static_cast<int>(run.range(0)), static_cast<int>(run.range(1)));
  auto& [state, board, host, random, game, widget, observer] = painted;
  widget.resize(widget.sizeHint());
  QImage image(widget.size(), QImage::Format_RGB32);

  for (auto _ : run) {
    game.NewGame();
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    benchmark::DoNotOptimize(image.constBits());
  }
  run.counters["stones"] = state.StoneCount;
}
BENCHMARK(BM_NewGameAndFirstPaint)->Args({99, 66})->Args({8, 5})->Unit(benchmark::kMillisecond)->MinTime(2.0);

// What one step of the mouse repaints: the area it left and the area it
// entered, among fake stones at the largest size.
void BM_RepaintAfterStep(benchmark::State& run) {
  PaintedGame painted(99, 66);
  auto& [state, board, host, random, game, widget, observer] = painted;
  game.NewGame();
  widget.resize(widget.sizeHint());
  QImage image(widget.size(), QImage::Format_RGB32);
  widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);

  // A step is a third of a cell: the old and the new picture together.
  const int left = static_cast<int>(board.MyMouse().Left / TwipsPerPixel);
  const int top = static_cast<int>(board.MyMouse().Top / TwipsPerPixel);
  const QRegion step(QRect(left, top, 32 + 11, 32));
  for (auto _ : run) {
    widget.render(&image, QPoint(left, top), step, QWidget::DrawChildren);
    benchmark::DoNotOptimize(image.constBits());
  }
}
BENCHMARK(BM_RepaintAfterStep)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace mazewend
