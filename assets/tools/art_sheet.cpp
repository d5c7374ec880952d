// Draws every picture and the hand cursor at 1x and 4x on the board's teal,
// so that a change to an XPM file can be judged at a glance:
//   art_sheet docs/contact-sheet.png
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>
#include <vector>

#include "art.h"

namespace {

struct Entry {
  QString name;
  QPixmap pixmap;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT.png\n", argv[0]);
    return 2;
  }
  // A sheet needs no screen.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);

  std::vector<Entry> entries;
  for (const auto art : mazewend::art::AllArt) entries.push_back({mazewend::art::Name(art), mazewend::art::Pixmap(art)});
  entries.push_back({QStringLiteral("hand_cursor"), mazewend::art::HandCursor().pixmap()});

  constexpr int Zoom = 4;
  constexpr int Margin = 12;
  constexpr int LabelHeight = 16;
  constexpr int Columns = 4;
  constexpr int CellWidth = 104 * (Zoom + 1) / 2 + 3 * Margin;  // wide enough for the status strip
  constexpr int CellHeight = 32 * Zoom + LabelHeight + 2 * Margin;
  const int rows = (static_cast<int>(entries.size()) + Columns - 1) / Columns;

  QImage sheet(Columns * CellWidth, rows * CellHeight, QImage::Format_RGB32);
  sheet.fill(QColor(0, 128, 128));
  QPainter painter(&sheet);
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  QFont font = painter.font();
  font.setPixelSize(12);
  painter.setFont(font);
  painter.setPen(Qt::white);

  for (int i = 0; i < static_cast<int>(entries.size()); ++i) {
    const Entry& entry = entries[i];
    const QPoint origin((i % Columns) * CellWidth + Margin, (i / Columns) * CellHeight + Margin);
    const QSize size = entry.pixmap.size();
    painter.drawText(QRect(origin, QSize(CellWidth - Margin, LabelHeight)), Qt::AlignLeft | Qt::AlignTop,
                     QStringLiteral("%1  %2 x %3").arg(entry.name).arg(size.width()).arg(size.height()));
    const QPoint top = origin + QPoint(0, LabelHeight);
    painter.drawPixmap(top, entry.pixmap);
    const QPixmap big = entry.pixmap.scaled(size * Zoom, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    const bool wide = size.width() > 32;
    painter.drawPixmap(wide ? top + QPoint(0, size.height() + Margin / 2) : top + QPoint(size.width() + Margin, 0),
                       wide ? big.scaled(size * (Zoom / 2 + 1), Qt::IgnoreAspectRatio, Qt::FastTransformation) : big);
  }
  painter.end();
  if (!sheet.save(QString::fromLocal8Bit(argv[1]))) {
    std::fprintf(stderr, "cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
