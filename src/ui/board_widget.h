// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The widget that paints the board model.

#include <array>
#include <map>
#include <vector>

#include <QPixmap>
#include <QWidget>

#include "core/board.h"
#include "core/game_state.h"

namespace mazewend {

// Paints the board model: teal passages, stones, cheese and the mouse, in the
// model's drawing order. Only the exposed cells are painted, straight from
// tile pictures prepared once per device pixel ratio: a row of stones is one
// copy from a strip of stones, a row of passages one teal fill. No picture of
// the whole board is kept, so a large maze costs no memory beyond the
// window's own pixels, and a move repaints only the cells it touched.
class BoardWidget final : public QWidget {
  Q_OBJECT
 public:
  BoardWidget(const Board& board, const GameState& state, QWidget* parent = nullptr);

  // The maze at its own size: a cell is one picture, 32 pixels.
  QSize sizeHint() const override;

  // A new game laid the stones and cheese anew.
  void BoardReplaced();
  // Something inside this area (twips) changed.
  void AreaChanged(const TwipRect& area);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void EnsurePictures(qreal ratio);
  void FindStoneCells();
  bool StoneAt(int column, int row) const { return stoneCells_[static_cast<size_t>(row) * columns_ + column]; }
  const QPixmap& PictureFor(Picture picture) const;
  // A row of stones as wide as the widest maze, `height` device pixels high.
  const QPixmap& StoneStrip(int height) const;
  // Where a cell's device pixels begin, from the board's first.
  int CellLeft(int column) const;
  int CellTop(int row) const;
  // The device pixels of `columns` cells of a row from `column` on.
  QRect DeviceCells(int column, int row, int columns) const;
  // Logical pixels.
  QRect PixelsOf(const Sprite& sprite) const;
  QRect PixelsOf(const TwipRect& area) const;
  QRect DevicePixelsOf(const Sprite& sprite) const;
  // The cells (columns and rows, clipped to the maze) that `area` (device
  // pixels) touches.
  QRect CellsIn(const QRect& area) const;
  void DrawCells(QPainter& painter, const QRect& cells) const;
  void DrawStonesOver(QPainter& painter, const QRect& area) const;

  const Board& board_;
  const GameState& state_;
  qreal pictureRatio_ = 0;
  std::array<QPixmap, 7> pictures_;             // by Picture, in device pixels
  mutable std::map<int, QPixmap> stoneStrips_;  // by height
  bool cellsValid_ = false;
  int columns_ = 0;
  int rows_ = 0;
  std::vector<bool> stoneCells_;  // row by row, the cells that hold a stone picture
};

}  // namespace mazewend
