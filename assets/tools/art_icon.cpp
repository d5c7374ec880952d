// Writes the window icon as the desktop's hicolor icons: the 32-pixel original
// and whole-number enlargements without smoothing, so the spiral stays crisp.
//   art_icon OUTPUT_DIR   ->   OUTPUT_DIR/<size>x<size>/apps/mazewend.png
#include <QDir>
#include <QImage>

#include <cstdio>

#include "art.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT_DIR\n", argv[0]);
    return 2;
  }
  const QImage icon = mazewend::art::Image(mazewend::art::Art::WindowIcon);
  for (const int factor : {1, 2, 4, 8}) {
    const int size = icon.width() * factor;
    const QString dir = QStringLiteral("%1/%2x%2/apps").arg(QString::fromLocal8Bit(argv[1])).arg(size);
    if (!QDir().mkpath(dir) ||
        !icon.scaled(icon.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation)
             .save(dir + QStringLiteral("/mazewend.png"))) {
      std::fprintf(stderr, "cannot write the %dx%d icon\n", size, size);
      return 1;
    }
  }
  return 0;
}
