// SPDX-License-Identifier: GPL-3.0-or-later
// The window icon at every size of the icon theme: the light grey spiral on
// black, drawn for that size with lines and gaps of whole pixels (no
// blended edges, as an enlarged or shrunk picture would have), one unbroken
// line; the same spiral in the scalable icon; and what the build installs is
// what the program draws.

#include <QFile>
#include <QPainter>
#include <QSet>
#include <QXmlStreamReader>
#include <QtTest>

#include <vector>

#include "art.h"
#include "window_icon.h"

using mazewend::art::WindowIconImage;

namespace {

const QRgb Black = qRgb(0, 0, 0);
const QRgb Grey = qRgb(0xC0, 0xC0, 0xC0);

// How many 4-connected areas of grey the icon has.
int GreyAreas(const QImage& icon) {
  const int size = icon.width();
  std::vector<bool> seen(static_cast<size_t>(size) * size, false);
  int areas = 0;
  for (int start = 0; start < size * size; ++start) {
    if (seen[start] || icon.pixel(start % size, start / size) != Grey) continue;
    ++areas;
    std::vector<int> todo{start};
    seen[start] = true;
    while (!todo.empty()) {
      const int at = todo.back();
      todo.pop_back();
      const int x = at % size, y = at / size;
      const QPoint next[] = {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}};
      for (const QPoint& p : next) {
        if (p.x() < 0 || p.y() < 0 || p.x() >= size || p.y() >= size) continue;
        const int index = p.y() * size + p.x();
        if (!seen[index] && icon.pixel(p) == Grey) {
          seen[index] = true;
          todo.push_back(index);
        }
      }
    }
  }
  return areas;
}

// The scalable icon painted at `size` pixels, read as the rectangles it is
// made of (all it holds: a black square and grey rectangles on a 16 grid).
QImage SvgPainted(const QByteArray& svg, int size) {
  QImage image(size, size, QImage::Format_RGB32);
  image.fill(Qt::magenta);
  QPainter painter(&image);
  painter.scale(size / 16.0, size / 16.0);
  QXmlStreamReader reader(svg);
  QString fill;
  while (!reader.atEnd()) {
    if (reader.readNext() != QXmlStreamReader::StartElement) continue;
    const QXmlStreamAttributes attributes = reader.attributes();
    if (reader.name() == QLatin1String("g")) fill = attributes.value("fill").toString();
    if (reader.name() != QLatin1String("rect")) continue;
    const QString colour = attributes.hasAttribute("fill") ? attributes.value("fill").toString() : fill;
    painter.fillRect(QRectF(attributes.value("x").toDouble(), attributes.value("y").toDouble(),
                            attributes.value("width").toDouble(), attributes.value("height").toDouble()),
                     QColor(colour));
  }
  return image;
}

}  // namespace

class WindowIconTest : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void drawnCrispAtEachSize_data() {
    QTest::addColumn<int>("size");
    for (const int size : mazewend::art::WindowIconSizes) QTest::addRow("%dpx", size) << size;
  }
  void drawnCrispAtEachSize() {
    QFETCH(int, size);
    const QImage icon = WindowIconImage(size).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(icon.size(), QSize(size, size));
    // Two colours, no blend between them, and lines in whole blocks: a line
    // as wide as a sixteenth of the icon (one pixel below 32).
    const int block = std::max(1, size / 16);
    int grey = 0;
    for (int y = 0; y < size; ++y) {
      for (int x = 0; x < size; ++x) {
        const QRgb pixel = icon.pixel(x, y);
        if (pixel != Black && pixel != Grey) QFAIL(qPrintable(QString("pixel %1,%2 is blended").arg(x).arg(y)));
        if (pixel != icon.pixel(x / block * block, y / block * block))
          QFAIL(qPrintable(QString("pixel %1,%2 breaks its %3 px block").arg(x).arg(y).arg(block)));
        if (pixel == Grey) ++grey;
      }
    }
    // A black edge all round, then one line winding inwards: about half grey.
    for (int i = 0; i < size; ++i) {
      QCOMPARE(icon.pixel(i, 0), Black);
      QCOMPARE(icon.pixel(size - 1, i), Black);
      QCOMPARE(icon.pixel(i, size - 1), Black);
    }
    QCOMPARE(GreyAreas(icon), 1);
    QVERIFY2(grey > size * size * 2 / 5 && grey < size * size * 3 / 5, qPrintable(QString::number(grey)));
    // The window's icon set offers this size as drawn.
    const QIcon set = mazewend::art::WindowIconSet();
    QVERIFY(set.availableSizes().contains(QSize(size, size)));
    QCOMPARE(set.pixmap(QSize(size, size)).toImage().convertToFormat(QImage::Format_RGB32), icon);
  }

  // The 32-pixel picture among the others (the contact sheet's) is the one
  // drawn for 32 pixels.
  void thePictureIsTheIconAt32() {
    QCOMPARE(mazewend::art::Image(mazewend::art::Art::WindowIcon).convertToFormat(QImage::Format_RGB32),
             WindowIconImage(32));
  }

  // The scalable icon is the spiral of the sizes drawn on its 16 grid.
  void theScalableIconIsTheSameSpiral() {
    const QByteArray svg = mazewend::art::WindowIconSvg();
    for (const int size : {16, 32, 64, 256}) {
      QCOMPARE(SvgPainted(svg, size), WindowIconImage(size));
    }
  }

  // What the build puts in the icon theme's folders is what the program draws.
  void theBuildWritesEachSize() {
    const QString icons = QStringLiteral(MAZEWEND_BINARY_DIR "/assets/icons");
    for (const int size : mazewend::art::WindowIconSizes) {
      const QImage written(QString("%1/%2x%2/apps/mazewend.png").arg(icons).arg(size));
      QVERIFY2(!written.isNull(), qPrintable(QString("no %1 px icon").arg(size)));
      QCOMPARE(written.convertToFormat(QImage::Format_RGB32), WindowIconImage(size));
    }
    QFile svg(icons + "/scalable/apps/mazewend.svg");
    QVERIFY(svg.open(QIODevice::ReadOnly));
    QCOMPARE(svg.readAll(), mazewend::art::WindowIconSvg());
  }
};

QTEST_MAIN(WindowIconTest)
#include "window_icon_test.moc"
