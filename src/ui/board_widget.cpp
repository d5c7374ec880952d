// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/board_widget.h"

#include <algorithm>
#include <cmath>
#include <map>

#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QtMath>

#include "art.h"

namespace mazewend {

namespace {

const QColor Teal(0, 128, 128);

art::Art ArtFor(Picture picture) {
  switch (picture) {
    case Picture::Stone: return art::Art::Stone;
    case Picture::Cheese: return art::Art::Cheese;
    case Picture::MouseRight: return art::Art::MouseRight;
    case Picture::MouseUp: return art::Art::MouseUp;
    case Picture::MouseDown: return art::Art::MouseDown;
    // Takes MouseLeft and also any picture without a case above.
    default: return art::Art::MouseLeft;
  }
}

}  // namespace

BoardWidget::BoardWidget(const Board& board, const GameState& state, QWidget* parent)
    : QWidget(parent), board_(board), state_(state) {
  // The board holds the focus so that a screen reader reads it; it takes no
  // key itself, so every key goes on to the main window.
  setFocusPolicy(Qt::StrongFocus);
  // Everything is painted, so Qt need not clear the background first.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

QSize BoardWidget::sizeHint() const {
  return {TwipsToPixels(double{board_.CellW()} * state_.MazeWidth),
          TwipsToPixels(double{board_.CellH()} * state_.MazeHeight)};
}

void BoardWidget::BoardReplaced() {
  cellsValid_ = false;
  // The maze may have changed size, and sizeHint with it, so the layout has to ask again.
  updateGeometry();
  update();
}

// A pixel more all round: where a cell is no whole number of device pixels
// (110 %), a sprite's device pixels can reach one beyond its logical ones.
void BoardWidget::AreaChanged(const TwipRect& area) { update(PixelsOf(area).adjusted(-1, -1, 1, 1)); }

void BoardWidget::EnsurePictures(qreal ratio) {
  if (ratio == pictureRatio_) return;
  pictureRatio_ = ratio;
  // Painted in device pixels, one picture pixel block per device pixel block.
  for (int i = 1; i < static_cast<int>(pictures_.size()); ++i) {
    pictures_[i] = art::CrispPixmap(ArtFor(static_cast<Picture>(i)), ratio);
    pictures_[i].setDevicePixelRatio(1);
  }
  stoneStrips_.clear();
}

const QPixmap& BoardWidget::StoneStrip(int height) const {
  // The stone is opaque, so a strip is copies of it side by side, each as
  // wide as its column's cell in device pixels; a run of stones is then one
  // copy out of it, whole tiles onto whole cells. At a ratio where a cell is
  // no whole number of device pixels (110 %), cells differ by a pixel, so
  // the tiles are drawn to each cell's own width, and a strip is kept for
  // each of the two row heights.
  auto found = stoneStrips_.find(height);
  if (found != stoneStrips_.end()) return found->second;
  const QImage tile = PictureFor(Picture::Stone).toImage();
  QImage strip(CellLeft(GridExtent), height, QImage::Format_RGB32);
  {
    QPainter painter(&strip);
    for (int column = 0; column < GridExtent; ++column) {
      const QRect cell(CellLeft(column), 0, CellLeft(column + 1) - CellLeft(column), height);
      if (cell.size() == tile.size()) {
        painter.drawImage(cell.topLeft(), tile);
      } else {
        painter.drawImage(cell, tile.scaled(cell.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation));
      }
    }
  }
  return stoneStrips_.emplace(height, QPixmap::fromImage(strip)).first->second;
}

const QPixmap& BoardWidget::PictureFor(Picture picture) const { return pictures_.at(static_cast<int>(picture)); }

int BoardWidget::CellLeft(int column) const { return qRound(column * TwipsToPixels(board_.CellW()) * pictureRatio_); }

int BoardWidget::CellTop(int row) const { return qRound(row * TwipsToPixels(board_.CellH()) * pictureRatio_); }

QRect BoardWidget::PixelsOf(const Sprite& sprite) const {
  return PixelsOf(TwipRect{sprite.Left, sprite.Top, board_.CellW(), board_.CellH()});
}

QRect BoardWidget::PixelsOf(const TwipRect& area) const {
  const int left = TwipsToPixels(area.Left);
  const int top = TwipsToPixels(area.Top);
  return {left, top, TwipsToPixels(double{area.Left} + area.Width) - left,
          TwipsToPixels(double{area.Top} + area.Height) - top};
}

QRect BoardWidget::DevicePixelsOf(const Sprite& sprite) const {
  // The sprite's logical pixel, as the twips round to it, then a board
  // picture's device pixels (every one is a cell's size) from there.
  const QRect logical = PixelsOf(sprite);
  return {qRound(logical.left() * pictureRatio_), qRound(logical.top() * pictureRatio_),
          PictureFor(Picture::Stone).width(), PictureFor(Picture::Stone).height()};
}

void BoardWidget::FindStoneCells() {
  columns_ = state_.MazeWidth;
  rows_ = state_.MazeHeight;
  stoneCells_.assign(static_cast<size_t>(columns_) * rows_, false);
  for (int i = 0; i < board_.StoneInstances(); ++i) {
    const Sprite& sprite = board_.Stone(i);
    if (!sprite.Visible) continue;
    // Stones lie on whole cells.
    const int column = static_cast<int>(std::lround(sprite.Left / board_.CellW()));
    const int row = static_cast<int>(std::lround(sprite.Top / board_.CellH()));
    // The column needs its own check, because a bad one can still give a valid index: with 10
    // columns, row 2 and column 10 give 30, which is column 0 of row 3.
    if (column >= 0 && column < columns_ && row >= 0 && row < rows_) {
      stoneCells_[static_cast<size_t>(row) * columns_ + column] = true;
    }
  }
  cellsValid_ = true;
}

QRect BoardWidget::CellsIn(const QRect& area) const {
  // Cells from their device pixels: the first whose right edge lies past the
  // area's left, and so on.
  int left = 0;
  while (left < columns_ && CellLeft(left + 1) <= area.left()) ++left;
  int right = left;
  while (right + 1 < columns_ && CellLeft(right + 1) <= area.right()) ++right;
  int top = 0;
  while (top < rows_ && CellTop(top + 1) <= area.top()) ++top;
  int bottom = top;
  while (bottom + 1 < rows_ && CellTop(bottom + 1) <= area.bottom()) ++bottom;
  if (left >= columns_ || top >= rows_) return {};
  return QRect(QPoint(left, top), QPoint(right, bottom));
}

QRect BoardWidget::DeviceCells(int column, int row, int columns) const {
  return QRect(QPoint(CellLeft(column), CellTop(row)), QPoint(CellLeft(column + columns) - 1, CellTop(row + 1) - 1));
}

// Each row of the cells is painted as alternating runs: passages in one teal
// fill, stones in one copy from the strip.
void BoardWidget::DrawCells(QPainter& painter, const QRect& cells) const {
  for (int row = cells.top(); row <= cells.bottom(); ++row) {
    int column = cells.left();
    while (column <= cells.right()) {
      const bool stone = StoneAt(column, row);
      int end = column + 1;
      while (end <= cells.right() && StoneAt(end, row) == stone) ++end;
      const QRect target = DeviceCells(column, row, end - column);
      if (stone) {
        painter.drawPixmap(target.topLeft(), StoneStrip(target.height()),
                           QRect(CellLeft(column), 0, target.width(), target.height()));
      } else {
        painter.fillRect(target, Teal);
      }
      column = end;
    }
  }
}

// Stones cover the mouse: after the mouse is drawn, the stone cells it
// overlaps are drawn again.
void BoardWidget::DrawStonesOver(QPainter& painter, const QRect& area) const {
  const QRect cells = CellsIn(area);
  for (int row = cells.top(); row <= cells.bottom(); ++row) {
    for (int column = cells.left(); column <= cells.right(); ++column) {
      if (!StoneAt(column, row)) continue;
      const QRect target = DeviceCells(column, row, 1);
      painter.drawPixmap(target.topLeft(), StoneStrip(target.height()),
                         QRect(CellLeft(column), 0, target.width(), target.height()));
    }
  }
}

void BoardWidget::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  // The pictures are made for the pixels painted on, which is not always the
  // widget's screen: a picture of the window taken at another scale, say.
  const qreal ratio = painter.paintEngine()->paintDevice()->devicePixelRatioF();
  EnsurePictures(ratio);
  if (!cellsValid_ || columns_ != state_.MazeWidth || rows_ != state_.MazeHeight) FindStoneCells();
  // Everything is drawn in device pixels, from the one the widget's own area
  // begins on: below a menu bar the widget can begin between two (25 pixels
  // at 175 %), and Qt rounds its area, halves up. So the pictures and fills
  // land pixel for pixel, and the mouse rounds from the same origin as the
  // cells.
  const QTransform toDevice = painter.deviceTransform();
  const QPointF origin(toDevice.dx(), toDevice.dy());
  const QPointF firstPixel(std::floor(origin.x() + 0.5), std::floor(origin.y() + 0.5));
  const QPointF shift = (firstPixel - origin) / ratio;
  painter.setWorldTransform(QTransform(1 / ratio, 0, 0, 1 / ratio, shift.x(), shift.y()));

  const QRect logical = event->rect();
  const QRect exposed(QPoint(qFloor(logical.left() * ratio), qFloor(logical.top() * ratio)),
                      QPoint(qCeil((logical.right() + 1) * ratio) - 1, qCeil((logical.bottom() + 1) * ratio) - 1));
  const QRect maze(0, 0, CellLeft(columns_), CellTop(rows_));
  // Teal beyond the maze, where the window is larger than the board.
  for (const QRect& rect : QRegion(exposed).subtracted(maze)) painter.fillRect(rect, Teal);
  const QRect inside = exposed & maze;
  if (!inside.isEmpty()) DrawCells(painter, CellsIn(inside));

  const Sprite& mouse = board_.MyMouse();
  const QRect mouseRect = DevicePixelsOf(mouse);
  const bool mouseShows = mouse.Visible && mouse.Image != Picture::None && mouseRect.intersects(exposed);
  if (mouseShows && board_.MouseAtBack()) {
    painter.drawPixmap(mouseRect.topLeft(), PictureFor(mouse.Image));
    DrawStonesOver(painter, mouseRect);
  }
  for (int i = 1; i <= board_.CheeseInstances(); ++i) {
    const Sprite& cheese = board_.Cheese(i);
    if (!cheese.Visible) continue;
    const QRect rect = DevicePixelsOf(cheese);
    if (rect.intersects(exposed)) painter.drawPixmap(rect.topLeft(), PictureFor(Picture::Cheese));
  }
  if (mouseShows && !board_.MouseAtBack()) painter.drawPixmap(mouseRect.topLeft(), PictureFor(mouse.Image));
}

}  // namespace mazewend
