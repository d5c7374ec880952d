// The pictures live as XPM text under pictures/ (easy to review and diff).
// XPM is C, so they are compiled straight in: reading one needs neither the
// resource system nor Qt's image readers, which ask every image format plugin
// first and load each of them to do it. This file only finds, caches and
// scales them.
#include "art.h"

#include <QImage>
#include <QPixmapCache>

#include <cmath>

namespace mazewend::art {

namespace {

// clang-format off
#include "pictures/mouse_left.xpm"
#include "pictures/mouse_right.xpm"
#include "pictures/mouse_up.xpm"
#include "pictures/mouse_down.xpm"
#include "pictures/cheese.xpm"
#include "pictures/stone.xpm"
#include "pictures/window_icon.xpm"
#include "pictures/small_stone.xpm"
#include "pictures/small_cheese.xpm"
#include "pictures/small_keyboard.xpm"
#include "pictures/small_joystick.xpm"
#include "pictures/small_mouse.xpm"
#include "pictures/keyboard.xpm"
#include "pictures/joystick.xpm"
#include "pictures/computer_mouse.xpm"
#include "pictures/status_strip.xpm"
#include "pictures/free_software.xpm"
#include "pictures/mail.xpm"
#include "pictures/web_browser.xpm"
#include "pictures/hand_cursor.xpm"
// clang-format on

struct Picture {
  const char* name;
  const char* const* xpm;
  QSize size;
};

Picture PictureOf(Art art) {
  switch (art) {
    case Art::MouseLeft: return {"mouse_left", mouse_left_xpm, {32, 32}};
    case Art::MouseRight: return {"mouse_right", mouse_right_xpm, {32, 32}};
    case Art::MouseUp: return {"mouse_up", mouse_up_xpm, {32, 32}};
    case Art::MouseDown: return {"mouse_down", mouse_down_xpm, {32, 32}};
    case Art::Cheese: return {"cheese", cheese_xpm, {32, 32}};
    case Art::Stone: return {"stone", stone_xpm, {32, 32}};
    case Art::WindowIcon: return {"window_icon", window_icon_xpm, {32, 32}};
    case Art::SmallStone: return {"small_stone", small_stone_xpm, {16, 16}};
    case Art::SmallCheese: return {"small_cheese", small_cheese_xpm, {16, 16}};
    case Art::SmallKeyboard: return {"small_keyboard", small_keyboard_xpm, {16, 16}};
    case Art::SmallJoystick: return {"small_joystick", small_joystick_xpm, {16, 16}};
    case Art::SmallMouse: return {"small_mouse", small_mouse_xpm, {16, 16}};
    case Art::Keyboard: return {"keyboard", keyboard_xpm, {32, 32}};
    case Art::Joystick: return {"joystick", joystick_xpm, {32, 32}};
    case Art::ComputerMouse: return {"computer_mouse", computer_mouse_xpm, {32, 32}};
    case Art::StatusStrip: return {"status_strip", status_strip_xpm, {104, 26}};
    case Art::FreeSoftware: return {"free_software", free_software_xpm, {32, 32}};
    case Art::Mail: return {"mail", mail_xpm, {32, 32}};
    case Art::WebBrowser: return {"web_browser", web_browser_xpm, {32, 32}};
  }
  return {"", nullptr, {32, 32}};
}

QImage ImageOf(const char* const* xpm, QSize size) {
  QImage image = xpm != nullptr ? QImage(xpm) : QImage();
  if (image.isNull()) {
    // A picture that cannot be read still keeps its place on the board.
    image = QImage(size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
  }
  return image;
}

// Loads a picture once; later calls share the cached copy, which matters when
// a large maze asks for thousands of stones.
QPixmap Cached(const char* name, const char* const* xpm, QSize size) {
  const QString key = QStringLiteral("mazewend/") + QLatin1String(name);
  QPixmap pixmap;
  if (QPixmapCache::find(key, &pixmap)) return pixmap;
  pixmap = QPixmap::fromImage(ImageOf(xpm, size));
  QPixmapCache::insert(key, pixmap);
  return pixmap;
}

}  // namespace

QPixmap Pixmap(Art art) {
  const Picture picture = PictureOf(art);
  return Cached(picture.name, picture.xpm, picture.size);
}

QImage Image(Art art) {
  const Picture picture = PictureOf(art);
  return ImageOf(picture.xpm, picture.size);
}

QString Name(Art art) { return QString::fromLatin1(PictureOf(art).name); }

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
  return QCursor(Cached("hand_cursor", hand_cursor_xpm, {32, 32}), HandHotSpot.x(), HandHotSpot.y());
}

}  // namespace mazewend::art
