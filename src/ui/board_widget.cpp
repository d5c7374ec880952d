#include "ui/board_widget.h"

#include <cmath>
#include <algorithm>

#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>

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
  return {TwipsToPixels(double{board_.CellW()} * state_.MazeWidth), TwipsToPixels(double{board_.CellH()} * state_.MazeHeight)};
}

void BoardWidget::BoardReplaced() {
  cellsValid_ = false;
  updateGeometry();
  update();
}

void BoardWidget::AreaChanged(const TwipRect& area) { update(PixelsOf(area)); }

void BoardWidget::EnsurePictures(qreal ratio) {
  if (ratio == pictureRatio_) return;
  pictureRatio_ = ratio;
  for (int i = 1; i < static_cast<int>(pictures_.size()); ++i) {
    pictures_[i] = art::CrispPixmap(ArtFor(static_cast<Picture>(i)), ratio);
  }
  // The stone is opaque, so the strip is plain copies of it side by side, in
  // device pixels; a run of stones is then one copy out of it, whole tiles
  // onto whole cells.
  QImage tile = PictureFor(Picture::Stone).toImage();
  tile.setDevicePixelRatio(1);
  QImage strip(tile.width() * GridExtent, tile.height(), QImage::Format_RGB32);
  {
    QPainter painter(&strip);
    for (int column = 0; column < GridExtent; ++column) painter.drawImage(column * tile.width(), 0, tile);
  }
  stoneStrip_ = QPixmap::fromImage(strip);
  stoneStrip_.setDevicePixelRatio(ratio);
}

const QPixmap& BoardWidget::PictureFor(Picture picture) const { return pictures_.at(static_cast<int>(picture)); }

QRect BoardWidget::PixelsOf(const Sprite& sprite) const {
  return PixelsOf(TwipRect{sprite.Left, sprite.Top, board_.CellW(), board_.CellH()});
}

QRect BoardWidget::PixelsOf(const TwipRect& area) const {
  const int left = TwipsToPixels(area.Left);
  const int top = TwipsToPixels(area.Top);
  return {left, top, TwipsToPixels(double{area.Left} + area.Width) - left, TwipsToPixels(double{area.Top} + area.Height) - top};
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
    if (column >= 0 && column < columns_ && row >= 0 && row < rows_) {
      stoneCells_[static_cast<size_t>(row) * columns_ + column] = true;
    }
  }
  cellsValid_ = true;
}

QRect BoardWidget::CellsIn(const QRect& area) const {
  const int cellW = TwipsToPixels(board_.CellW());
  const int cellH = TwipsToPixels(board_.CellH());
  const int left = std::max(0, area.left() / cellW);
  const int top = std::max(0, area.top() / cellH);
  const int right = std::min(columns_ - 1, area.right() / cellW);
  const int bottom = std::min(rows_ - 1, area.bottom() / cellH);
  return QRect(QPoint(left, top), QPoint(right, bottom));  // empty when right < left
}

// Each row of the cells is painted as alternating runs: passages in one teal
// fill, stones in one copy from the strip.
void BoardWidget::DrawCells(QPainter& painter, const QRect& cells) const {
  const int cellW = TwipsToPixels(board_.CellW());
  const int cellH = TwipsToPixels(board_.CellH());
  for (int row = cells.top(); row <= cells.bottom(); ++row) {
    int column = cells.left();
    while (column <= cells.right()) {
      const bool stone = StoneAt(column, row);
      int end = column + 1;
      while (end <= cells.right() && StoneAt(end, row) == stone) ++end;
      const QRect target(column * cellW, row * cellH, (end - column) * cellW, cellH);
      if (stone) {
        const QSize tile = PictureFor(Picture::Stone).size();  // device pixels
        painter.drawPixmap(target, stoneStrip_, QRect(0, 0, (end - column) * tile.width(), tile.height()));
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
  const int cellW = TwipsToPixels(board_.CellW());
  const int cellH = TwipsToPixels(board_.CellH());
  const QPixmap& stone = PictureFor(Picture::Stone);
  for (int row = cells.top(); row <= cells.bottom(); ++row) {
    for (int column = cells.left(); column <= cells.right(); ++column) {
      if (StoneAt(column, row)) painter.drawPixmap(column * cellW, row * cellH, stone);
    }
  }
}

void BoardWidget::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  // The pictures are made for the pixels painted on, which is not always the
  // widget's screen: a picture of the window taken at another scale, say.
  const qreal ratio = painter.paintEngine()->paintDevice()->devicePixelRatioF();
  EnsurePictures(ratio);
  // Below a menu bar the widget can begin between two device pixels (25
  // pixels at 175 %); the cells are then drawn from the device pixel the
  // widget's own area begins on (Qt rounds it, halves up), so the pictures
  // and fills land pixel for pixel and the mouse rounds from the same origin
  // as the cells.
  const QTransform toDevice = painter.deviceTransform();
  const QPointF origin(toDevice.dx(), toDevice.dy());
  const QPointF firstPixel(std::floor(origin.x() + 0.5), std::floor(origin.y() + 0.5));
  painter.translate((firstPixel - origin) / ratio);
  if (!cellsValid_ || columns_ != state_.MazeWidth || rows_ != state_.MazeHeight) FindStoneCells();

  const QRect exposed = event->rect();
  const QRect maze(0, 0, columns_ * TwipsToPixels(board_.CellW()), rows_ * TwipsToPixels(board_.CellH()));
  // Teal beyond the maze, where the window is larger than the board.
  for (const QRect& rect : QRegion(exposed).subtracted(maze)) painter.fillRect(rect, Teal);
  const QRect inside = exposed & maze;
  if (!inside.isEmpty()) DrawCells(painter, CellsIn(inside));

  const Sprite& mouse = board_.MyMouse();
  const QRect mouseRect = PixelsOf(mouse);
  const bool mouseShows = mouse.Visible && mouse.Image != Picture::None && mouseRect.intersects(exposed);
  if (mouseShows && board_.MouseAtBack()) {
    painter.drawPixmap(mouseRect.topLeft(), PictureFor(mouse.Image));
    DrawStonesOver(painter, mouseRect);
  }
  for (int i = 1; i <= board_.CheeseInstances(); ++i) {
    const Sprite& cheese = board_.Cheese(i);
    if (!cheese.Visible) continue;
    const QRect rect = PixelsOf(cheese);
    if (rect.intersects(exposed)) painter.drawPixmap(rect.topLeft(), PictureFor(Picture::Cheese));
  }
  if (mouseShows && !board_.MouseAtBack()) painter.drawPixmap(mouseRect.topLeft(), PictureFor(mouse.Image));
}

}  // namespace mazewend
