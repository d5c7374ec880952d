// Stand-in pictures until the real ones are drawn.
#include <QPainter>

#include "art.h"

namespace mazewend::art {

QPixmap Pixmap(Art art) {
  QSize size(32, 32);
  QColor colour(Qt::gray);
  switch (art) {
    case Art::SmallStone: case Art::SmallCheese: case Art::SmallKeyboard: case Art::SmallJoystick:
    case Art::SmallMouse: size = QSize(16, 16); break;
    case Art::StatusStrip: size = QSize(104, 26); break;
    default: break;
  }
  if (art == Art::Cheese || art == Art::SmallCheese) colour = Qt::yellow;
  if (art == Art::MouseLeft || art == Art::MouseRight || art == Art::MouseUp || art == Art::MouseDown) colour = Qt::darkGray;
  QPixmap pixmap(size);
  pixmap.fill(colour);
  return pixmap;
}

QPixmap CrispPixmap(Art art, qreal devicePixelRatio) {
  // Rounds to a whole factor of at least 1: a ratio of 1.25 gives 1, while 1.5 gives 2, so a
  // 32-pixel picture becomes 64 device pixels but still measures 32 logical ones.
  const int factor = qMax(1, qRound(devicePixelRatio));
  QPixmap base = Pixmap(art);
  QPixmap scaled = base.scaled(base.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation);
  scaled.setDevicePixelRatio(factor);
  return scaled;
}

QCursor HandCursor() { return QCursor(Qt::PointingHandCursor); }

}  // namespace mazewend::art
