// SPDX-License-Identifier: GPL-3.0-or-later
// Decodes the XPM pictures once, at build time, into the pixels the program
// compiles in, so that no start pays for reading picture text.
//   art_pixels OUTPUT picture.xpm...   ->   OUTPUT, C++ to be included by art.cpp:
//   for each picture NAME, NAME_indices (a byte per pixel, row by row, into
//   its colours), NAME_colours and NAME_picture (both, and the size), as Qt
//   decodes an XPM picture.
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTextStream>

#include <cstdio>

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s OUTPUT PICTURE.xpm...\n", argv[0]);
    return 2;
  }
  QCoreApplication app(argc, argv);
  QString text;
  QTextStream out(&text);
  out << "// Made by art_pixels from the XPM pictures; not to be edited.\n";
  for (int i = 2; i < argc; ++i) {
    const QString path = QString::fromLocal8Bit(argv[i]);
    const QImage image(path, "XPM");
    // Qt decodes pictures of up to 256 colours to a byte per pixel.
    if (image.isNull() || image.format() != QImage::Format_Indexed8) {
      std::fprintf(stderr, "%s: cannot read the picture, or it has over 256 colours\n", argv[i]);
      return 1;
    }
    const QString name = QFileInfo(path).completeBaseName();
    out << "constexpr std::uint8_t " << name << "_indices[] = {";
    for (int y = 0; y < image.height(); ++y) {
      const uchar* row = image.constScanLine(y);
      out << "\n   ";
      for (int x = 0; x < image.width(); ++x) out << ' ' << row[x] << ',';
    }
    out << "\n};\nconstexpr QRgb " << name << "_colours[] = {";
    for (const QRgb colour : image.colorTable()) out << " 0x" << QString::number(colour, 16) << ',';
    out << " };\nconstexpr Pixels " << name << "_picture = {" << name << "_indices, " << name << "_colours, "
        << image.colorCount() << ", " << image.width() << ", " << image.height() << "};\n";
  }
  out.flush();
  const QByteArray bytes = text.toUtf8();
  QFile file(QString::fromLocal8Bit(argv[1]));
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) {
    std::fprintf(stderr, "%s: cannot write\n", argv[1]);
    return 1;
  }
  return 0;
}
