#include "ui/board_widget.h"

#include <cmath>
#include <cstring>

#include <QPaintEvent>
#include <QPainter>

#include "art.h"

namespace mazewend {

namespace {

const QColor Teal(0, 128, 128);

int ToPixels(double twips) { return static_cast<int>(std::lround(twips / TwipsPerPixel)); }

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
  // Keys belong to the main window; the board never takes the focus.
  setFocusPolicy(Qt::NoFocus);
  // Everything is painted, so Qt need not clear the background first.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

QSize BoardWidget::sizeHint() const {
  return {ToPixels(double{board_.CellW()} * state_.MazeWidth), ToPixels(double{board_.CellH()} * state_.MazeHeight)};
}

void BoardWidget::BoardReplaced() {
  stoneLayerValid_ = false;
  updateGeometry();
  update();
}

void BoardWidget::AreaChanged(const TwipRect& area) { update(PixelRect(area)); }

void BoardWidget::EnsurePictures(qreal ratio) {
  if (ratio == pictureRatio_) return;
  pictureRatio_ = ratio;
  for (int i = 1; i < static_cast<int>(pictures_.size()); ++i) {
    pictures_[i] = art::CrispPixmap(ArtFor(static_cast<Picture>(i)), ratio);
  }
  stoneLayerValid_ = false;
}

const QPixmap& BoardWidget::PictureFor(Picture picture) const { return pictures_.at(static_cast<int>(picture)); }

QRect BoardWidget::PixelRect(const Sprite& sprite) const {
  return PixelRect(TwipRect{sprite.Left, sprite.Top, board_.CellW(), board_.CellH()});
}

QRect BoardWidget::PixelRect(const TwipRect& area) const {
  const int left = ToPixels(area.Left);
  const int top = ToPixels(area.Top);
  return {left, top, ToPixels(double{area.Left} + area.Width) - left, ToPixels(double{area.Top} + area.Height) - top};
}

void BoardWidget::BuildStoneLayer(qreal ratio) {
  const int cellPixelsW = ToPixels(board_.CellW());
  const int cellPixelsH = ToPixels(board_.CellH());
  layerColumns_ = state_.MazeWidth;
  layerRows_ = state_.MazeHeight;
  stoneCells_.assign(static_cast<size_t>(layerColumns_) * layerRows_, false);
  for (int i = 0; i < board_.StoneInstances(); ++i) {
    const Sprite& sprite = board_.Stone(i);
    if (!sprite.Visible) continue;
    // Stones lie on whole cells.
    const int column = static_cast<int>(std::lround(sprite.Left / board_.CellW()));
    const int row = static_cast<int>(std::lround(sprite.Top / board_.CellH()));
    if (column >= 0 && column < layerColumns_ && row >= 0 && row < layerRows_) {
      stoneCells_[static_cast<size_t>(column) * layerRows_ + row] = true;
    }
  }

  // One stone tile and one teal tile at device pixels; the layer is then
  // copied together from whole tiles, row by row, which is far cheaper than
  // filling it and painting thousands of pictures over the fill.
  const QSize tileSize = QSize(cellPixelsW, cellPixelsH) * ratio;
  QImage stoneTile(tileSize, QImage::Format_RGB32);
  stoneTile.fill(Teal);
  {
    QPainter tilePainter(&stoneTile);
    QPixmap stone = PictureFor(Picture::Stone);
    stone.setDevicePixelRatio(1);
    tilePainter.drawPixmap(QRect(QPoint(0, 0), tileSize), stone);
  }
  QImage tealTile(tileSize, QImage::Format_RGB32);
  tealTile.fill(Teal);

  // A new game of the same size reuses the layer's memory.
  const QSize layerSize(layerColumns_ * tileSize.width(), layerRows_ * tileSize.height());
  if (stoneLayer_.size() != layerSize) stoneLayer_ = QImage(layerSize, QImage::Format_RGB32);
  const size_t tileRowBytes = static_cast<size_t>(tileSize.width()) * 4;
  for (int row = 0; row < layerRows_; ++row) {
    for (int line = 0; line < tileSize.height(); ++line) {
      uchar* target = stoneLayer_.scanLine(row * tileSize.height() + line);
      const uchar* stoneLine = stoneTile.constScanLine(line);
      const uchar* tealLine = tealTile.constScanLine(line);
      for (int column = 0; column < layerColumns_; ++column) {
        const bool stone = stoneCells_[static_cast<size_t>(column) * layerRows_ + row];
        std::memcpy(target + column * tileRowBytes, stone ? stoneLine : tealLine, tileRowBytes);
      }
    }
  }
  stoneLayer_.setDevicePixelRatio(ratio);
  stoneLayerValid_ = true;
}

// Stones cover the mouse: after the mouse is drawn, the stone cells it
// overlaps are copied again from the layer.
void BoardWidget::DrawStonesOver(QPainter& painter, const QRect& area) const {
  const int cellPixelsW = ToPixels(board_.CellW());
  const int cellPixelsH = ToPixels(board_.CellH());
  const qreal ratio = stoneLayer_.devicePixelRatio();
  for (int column = std::max(0, area.left() / cellPixelsW);
       column <= std::min(layerColumns_ - 1, area.right() / cellPixelsW); ++column) {
    for (int row = std::max(0, area.top() / cellPixelsH); row <= std::min(layerRows_ - 1, area.bottom() / cellPixelsH);
         ++row) {
      if (!stoneCells_[static_cast<size_t>(column) * layerRows_ + row]) continue;
      const QRect cell(column * cellPixelsW, row * cellPixelsH, cellPixelsW, cellPixelsH);
      const QRectF source(cell.x() * ratio, cell.y() * ratio, cell.width() * ratio, cell.height() * ratio);
      painter.drawImage(QRectF(cell), stoneLayer_, source);
    }
  }
}

void BoardWidget::paintEvent(QPaintEvent* event) {
  const qreal ratio = devicePixelRatioF();
  EnsurePictures(ratio);
  if (!stoneLayerValid_ || layerColumns_ != state_.MazeWidth || layerRows_ != state_.MazeHeight) {
    BuildStoneLayer(ratio);
  }

  QPainter painter(this);
  const QRect exposed = event->rect();
  const QRect layerRect(QPoint(0, 0), stoneLayer_.deviceIndependentSize().toSize());
  // Teal beyond the maze, where the window is larger than the board.
  const QRegion outside = QRegion(exposed).subtracted(layerRect);
  for (const QRect& rect : outside) painter.fillRect(rect, Teal);
  const QRect inside = exposed & layerRect;
  if (!inside.isEmpty()) {
    const QRectF source(inside.x() * ratio, inside.y() * ratio, inside.width() * ratio, inside.height() * ratio);
    painter.drawImage(QRectF(inside), stoneLayer_, source);
  }

  const Sprite& mouse = board_.MyMouse();
  const QRect mouseRect = PixelRect(mouse);
  const bool mouseShows = mouse.Visible && mouse.Image != Picture::None && mouseRect.intersects(exposed);
  if (mouseShows && board_.MouseAtBack()) {
    painter.drawPixmap(mouseRect.topLeft(), PictureFor(mouse.Image));
    DrawStonesOver(painter, mouseRect);
  }
  for (int i = 1; i <= board_.CheeseInstances(); ++i) {
    const Sprite& cheese = board_.Cheese(i);
    if (!cheese.Visible) continue;
    const QRect rect = PixelRect(cheese);
    if (rect.intersects(exposed)) painter.drawPixmap(rect.topLeft(), PictureFor(Picture::Cheese));
  }
  if (mouseShows && !board_.MouseAtBack()) painter.drawPixmap(mouseRect.topLeft(), PictureFor(mouse.Image));
}

}  // namespace mazewend
