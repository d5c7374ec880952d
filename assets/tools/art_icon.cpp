// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the window icon as the desktop's hicolor icons: the spiral drawn for
// each size, and the scalable one.
//   art_icon OUTPUT_DIR   ->   OUTPUT_DIR/<size>x<size>/apps/mazewend.png,
//                              OUTPUT_DIR/scalable/apps/mazewend.svg
#include <QDir>
#include <QFile>
#include <QImage>

#include <cstdio>

#include "window_icon.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT_DIR\n", argv[0]);
    return 2;
  }
  const QString root = QString::fromLocal8Bit(argv[1]);
  for (const int size : mazewend::art::WindowIconSizes) {
    const QString dir = QStringLiteral("%1/%2x%2/apps").arg(root).arg(size);
    if (!QDir().mkpath(dir) || !mazewend::art::WindowIconImage(size).save(dir + QStringLiteral("/mazewend.png"))) {
      std::fprintf(stderr, "cannot write the %dx%d icon\n", size, size);
      return 1;
    }
  }
  const QString dir = root + QStringLiteral("/scalable/apps");
  QFile svg(dir + QStringLiteral("/mazewend.svg"));
  const QByteArray text = mazewend::art::WindowIconSvg();
  if (!QDir().mkpath(dir) || !svg.open(QIODevice::WriteOnly | QIODevice::Truncate) || svg.write(text) != text.size()) {
    std::fprintf(stderr, "cannot write the scalable icon\n");
    return 1;
  }
  return 0;
}
