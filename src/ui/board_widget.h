#pragma once

#include <array>
#include <vector>

#include <QImage>
#include <QPixmap>
#include <QWidget>

#include "core/board.h"
#include "core/game_state.h"

namespace mazewend {

// Paints the board model: teal passages, stones, cheese and the mouse, in the
// model's drawing order. Stones never change during a game, so they are drawn
// once per game into one cached pixmap over the teal; a move repaints only the
// cells it touched.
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
  void BuildStoneLayer(qreal ratio);
  const QPixmap& PictureFor(Picture picture) const;
  QRect PixelRect(const Sprite& sprite) const;
  QRect PixelRect(const TwipRect& area) const;
  void DrawStonesOver(QPainter& painter, const QRect& area) const;

  const Board& board_;
  const GameState& state_;
  qreal pictureRatio_ = 0;
  std::array<QPixmap, 7> pictures_;  // by Picture
  QImage stoneLayer_;                // teal and every stone of this game, at device pixels
  bool stoneLayerValid_ = false;
  int layerColumns_ = 0;
  int layerRows_ = 0;
  std::vector<bool> stoneCells_;     // column-major, the cells that hold a stone picture
};

}  // namespace mazewend
