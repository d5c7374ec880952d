// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures live as XPM text under pictures/ (easy to review and diff).
// The build decodes them into pixels (tools/art_pixels.cpp), which are
// compiled in: a picture is ready without reading picture text at each start,
// and without Qt's image readers, which ask every image format plugin first
// and load each of them to do it. This file only finds, caches and scales
// them.
#include "art.h"

#include <QImage>
#include <QPixmapCache>

#include <cmath>
#include <cstdint>
#include <cstring>

namespace mazewend::art {

namespace {

// A picture as compiled in: a byte per pixel into its colours.
struct Pixels {
  const std::uint8_t* indices;
  const QRgb* colours;
  int colourCount;
  int width;
  int height;
};

#include "art_pixels.inc"

struct Picture {
  const char* name;
  const Pixels* pixels;
  QSize size;
};

Picture PictureOf(Art art) {
  switch (art) {
    case Art::MouseLeft: return {"mouse_left", &mouse_left_picture, {32, 32}};
    case Art::MouseRight: return {"mouse_right", &mouse_right_picture, {32, 32}};
    case Art::MouseUp: return {"mouse_up", &mouse_up_picture, {32, 32}};
    case Art::MouseDown: return {"mouse_down", &mouse_down_picture, {32, 32}};
    case Art::Cheese: return {"cheese", &cheese_picture, {32, 32}};
    case Art::Stone: return {"stone", &stone_picture, {32, 32}};
    case Art::WindowIcon: return {"window_icon", &window_icon_picture, {32, 32}};
    case Art::SmallStone: return {"small_stone", &small_stone_picture, {16, 16}};
    case Art::SmallCheese: return {"small_cheese", &small_cheese_picture, {16, 16}};
    case Art::SmallKeyboard: return {"small_keyboard", &small_keyboard_picture, {16, 16}};
    case Art::SmallJoystick: return {"small_joystick", &small_joystick_picture, {16, 16}};
    case Art::SmallMouse: return {"small_mouse", &small_mouse_picture, {16, 16}};
    case Art::Keyboard: return {"keyboard", &keyboard_picture, {32, 32}};
    case Art::Joystick: return {"joystick", &joystick_picture, {32, 32}};
    case Art::ComputerMouse: return {"computer_mouse", &computer_mouse_picture, {32, 32}};
    case Art::StatusStrip: return {"status_strip", &status_strip_picture, {104, 26}};
    case Art::FreeSoftware: return {"free_software", &free_software_picture, {32, 32}};
    case Art::Mail: return {"mail", &mail_picture, {32, 32}};
    case Art::WebBrowser: return {"web_browser", &web_browser_picture, {32, 32}};
  }
  return {"", nullptr, {32, 32}};
}

QImage ImageOf(const Pixels* pixels, QSize size) {
  QImage image;
  if (pixels != nullptr) {
    image = QImage(pixels->width, pixels->height, QImage::Format_Indexed8);
    image.setColorTable(QList<QRgb>(pixels->colours, pixels->colours + pixels->colourCount));
    for (int y = 0; y < pixels->height; ++y) {
      std::memcpy(image.scanLine(y), pixels->indices + static_cast<size_t>(y) * pixels->width, pixels->width);
    }
  }
  if (image.isNull()) {
    // A picture that cannot be read still keeps its place on the board.
    image = QImage(size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
  }
  return image;
}

// Loads a picture once; later calls share the cached copy, which matters when
// a large maze asks for thousands of stones.
QPixmap Cached(const char* name, const Pixels* pixels, QSize size) {
  const QString key = QStringLiteral("mazewend/") + QLatin1String(name);
  QPixmap pixmap;
  if (QPixmapCache::find(key, &pixmap)) return pixmap;
  pixmap = QPixmap::fromImage(ImageOf(pixels, size));
  QPixmapCache::insert(key, pixmap);
  return pixmap;
}

}  // namespace

QPixmap Pixmap(Art art) {
  const Picture picture = PictureOf(art);
  return Cached(picture.name, picture.pixels, picture.size);
}

QImage Image(Art art) {
  const Picture picture = PictureOf(art);
  return ImageOf(picture.pixels, picture.size);
}

QString Name(Art art) { return QString::fromLatin1(PictureOf(art).name); }

QPixmap CrispPixmap(Art art, qreal devicePixelRatio) {
  const qreal ratio = std::isfinite(devicePixelRatio) ? qBound(1.0, devicePixelRatio, 16.0) : 1.0;
  const QPixmap base = Pixmap(art);
  if (ratio == 1.0) return base;
  // Each device pixel shows the picture pixel under its centre, so each
  // picture pixel becomes a block of whole device pixels, one or two wide at
  // a fractional ratio: none is lost or smeared over its neighbours, and a
  // stone keeps its one-pixel edges.
  const QImage source = base.toImage().convertToFormat(QImage::Format_ARGB32);
  QImage scaled(qRound(source.width() * ratio), qRound(source.height() * ratio), QImage::Format_ARGB32);
  const auto from = [ratio](int device, int limit) { return qMin(limit - 1, static_cast<int>((device + 0.5) / ratio)); };
  for (int y = 0; y < scaled.height(); ++y) {
    const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(from(y, source.height())));
    auto* out = reinterpret_cast<QRgb*>(scaled.scanLine(y));
    for (int x = 0; x < scaled.width(); ++x) out[x] = in[from(x, source.width())];
  }
  QPixmap pixmap = QPixmap::fromImage(scaled);
  pixmap.setDevicePixelRatio(ratio);
  return pixmap;
}

QCursor HandCursor() {
  return QCursor(Cached("hand_cursor", &hand_cursor_picture, {32, 32}), HandHotSpot.x(), HandHotSpot.y());
}

}  // namespace mazewend::art
