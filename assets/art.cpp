// The pictures live as XPM text under pictures/ (easy to review and diff) and
// are compiled in as Qt resources; this file only finds, caches and scales them.
#include "art.h"

#include <QPixmapCache>

#include <cmath>

namespace mazewend::art {

namespace {

struct Picture {
  const char* file;
  QSize size;
};

Picture PictureOf(Art art) {
  switch (art) {
    case Art::MouseLeft: return {"mouse_left", {32, 32}};
    case Art::MouseRight: return {"mouse_right", {32, 32}};
    case Art::MouseUp: return {"mouse_up", {32, 32}};
    case Art::MouseDown: return {"mouse_down", {32, 32}};
    case Art::Cheese: return {"cheese", {32, 32}};
    case Art::Stone: return {"stone", {32, 32}};
    case Art::WindowIcon: return {"window_icon", {32, 32}};
    case Art::SmallStone: return {"small_stone", {16, 16}};
    case Art::SmallCheese: return {"small_cheese", {16, 16}};
    case Art::SmallKeyboard: return {"small_keyboard", {16, 16}};
    case Art::SmallJoystick: return {"small_joystick", {16, 16}};
    case Art::SmallMouse: return {"small_mouse", {16, 16}};
    case Art::Keyboard: return {"keyboard", {32, 32}};
    case Art::Joystick: return {"joystick", {32, 32}};
    case Art::ComputerMouse: return {"computer_mouse", {32, 32}};
    case Art::StatusStrip: return {"status_strip", {104, 26}};
    case Art::FreeSoftware: return {"free_software", {32, 32}};
    case Art::Mail: return {"mail", {32, 32}};
    case Art::WebBrowser: return {"web_browser", {32, 32}};
  }
  return {"", {32, 32}};
}

// Loads a picture once; later calls share the cached copy, which matters when
// a large maze asks for thousands of stones.
QPixmap Cached(const QString& file, QSize size) {
  const QString key = QStringLiteral("mazewend/") + file;
  QPixmap pixmap;
  if (QPixmapCache::find(key, &pixmap)) return pixmap;
  pixmap.load(QStringLiteral(":/mazewend/pictures/%1.xpm").arg(file));
  if (pixmap.isNull()) {
    // A picture that cannot be read still keeps its place on the board.
    pixmap = QPixmap(size);
    pixmap.fill(Qt::transparent);
  }
  QPixmapCache::insert(key, pixmap);
  return pixmap;
}

}  // namespace

QPixmap Pixmap(Art art) {
  const Picture picture = PictureOf(art);
  return Cached(QString::fromLatin1(picture.file), picture.size);
}

QString Name(Art art) { return QString::fromLatin1(PictureOf(art).file); }

QPixmap CrispPixmap(Art art, qreal devicePixelRatio) {
  // Whole factors only: a fractional one would smear single pixels over two.
  const int factor = std::isfinite(devicePixelRatio) ? qBound(1, qRound(devicePixelRatio), 16) : 1;
  const QPixmap base = Pixmap(art);
  if (factor == 1) return base;
  QPixmap scaled = base.scaled(base.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation);
  scaled.setDevicePixelRatio(factor);
  return scaled;
}

QCursor HandCursor() {
  return QCursor(Cached(QStringLiteral("hand_cursor"), {32, 32}), HandHotSpot.x(), HandHotSpot.y());
}

}  // namespace mazewend::art
