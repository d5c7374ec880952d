// SPDX-License-Identifier: GPL-3.0-or-later
// Draws every picture and the hand cursor at 1x and 4x on the board's teal,
// then a piece of board as the player sees it, so that a change to an XPM file
// can be judged at a glance:
//   art_sheet docs/contact-sheet.png
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "art.h"

namespace {

using mazewend::art::Art;

// Each picture pixel becomes a square block of this many sheet pixels; BlockSize and DrawEntry
// must both use it, or blocks would overlap their neighbours.
constexpr int Zoom = 4;
constexpr int Margin = 12;
constexpr int LabelHeight = 16;
constexpr int SheetWidth = 1000;
const QColor Teal(0, 128, 128);

struct Entry {
  QString name;
  QPixmap pixmap;
  // A negative x means the picture has no hot spot; DrawEntry tests only x before drawing the
  // frame.
  QPoint hotSpot{-1, -1};
};

// Small pictures sit beside their enlargement; wide ones above it.
QSize BlockSize(const QPixmap& pixmap) {
  const QSize size = pixmap.size();
  // A 104 x 26 strip takes 416 by 16 + 130 + 6 = 152.
  if (size.width() > 32) return {size.width() * Zoom, LabelHeight + size.height() * (Zoom + 1) + Margin / 2};
  // A 32 x 32 picture needs 32 * 5 + 12 = 172 across, raised to 200, and 16 + 128 = 144 down.
  return {std::max(size.width() * (Zoom + 1) + Margin, 200), LabelHeight + size.height() * Zoom};
}

void DrawEntry(QPainter& painter, const Entry& entry, QPoint origin) {
  const QSize size = entry.pixmap.size();
  painter.setPen(Qt::white);
  painter.drawText(QRect(origin, QSize(400, LabelHeight)), Qt::AlignLeft | Qt::AlignTop,
                   QStringLiteral("%1  %2 x %3").arg(entry.name).arg(size.width()).arg(size.height()));
  const QPoint top = origin + QPoint(0, LabelHeight);
  painter.drawPixmap(top, entry.pixmap);
  // The test at 32 has to match the one in BlockSize, which reserved the room for this placement.
  const QPoint bigAt = size.width() > 32 ? top + QPoint(0, size.height() + Margin / 2) : top + QPoint(size.width() + Margin, 0);
  // Fast transformation repeats pixels instead of blending them, so each stays a sharp 4 x 4
  // block.
  painter.drawPixmap(bigAt, entry.pixmap.scaled(size * Zoom, Qt::IgnoreAspectRatio, Qt::FastTransformation));
  if (entry.hotSpot.x() >= 0) {
    // A red frame round the hot-spot pixel of the enlarged cursor.
    painter.setPen(Qt::red);
    painter.setBrush(Qt::NoBrush);
    // A one-pixel pen outlines a rectangle one pixel beyond its width and height, so size 5
    // starting at -1 covers -1 to 4 and leaves the 4 x 4 block, 0 to 3, uncovered.
    painter.drawRect(QRect(bigAt + entry.hotSpot * Zoom - QPoint(1, 1), QSize(Zoom + 1, Zoom + 1)));
  }
}

QImage BoardSample() {
  static const char* const Board[] = {
      "#########",
      "#>  #  C#",
      "# # # ###",
      "# #v  ^ #",
      "#C##<#  #",
      "#########",
  };
  // These must match the strings above: the loops index Board by them without looking for its end.
  constexpr int Rows = 6, Columns = 9, Cell = 32;
  QImage board(Columns * Cell, Rows * Cell, QImage::Format_RGB32);
  board.fill(Teal);
  QPainter painter(&board);
  for (int y = 0; y < Rows; ++y)
    for (int x = 0; x < Columns; ++x) {
      Art art;
      switch (Board[y][x]) {
        case '#': art = Art::Stone; break;
        case 'C': art = Art::Cheese; break;
        case '<': art = Art::MouseLeft; break;
        case '>': art = Art::MouseRight; break;
        case '^': art = Art::MouseUp; break;
        case 'v': art = Art::MouseDown; break;
        // Skips the drawing below, so a blank cell stays teal and art is never read unset.
        default: continue;
      }
      painter.drawPixmap(x * Cell, y * Cell, mazewend::art::Pixmap(art));
    }
  return board;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT.png\n", argv[0]);
    return 2;
  }
  // A sheet needs no screen.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // The platform is chosen while the application is built, so the variable must be set first; the
  // pixmaps below need the application to exist.
  QGuiApplication app(argc, argv);

  std::vector<Entry> entries;
  for (const auto art : mazewend::art::AllArt) entries.push_back({mazewend::art::Name(art), mazewend::art::Pixmap(art)});
  const QCursor hand = mazewend::art::HandCursor();
  entries.push_back({QStringLiteral("hand_cursor"), hand.pixmap(), hand.hotSpot()});

  // Lay the blocks out in rows, left to right.
  std::vector<QPoint> places;
  QPoint at(Margin, Margin);
  int rowHeight = 0;
  for (const Entry& entry : entries) {
    const QSize block = BlockSize(entry.pixmap);
    // Blocks 200 wide start at 12, 236, 460 and 684; a fifth at 908 would pass 988 and wraps. The
    // first test keeps an overwide block from leaving an empty row.
    if (at.x() > Margin && at.x() + block.width() > SheetWidth - Margin) {
      at = QPoint(Margin, at.y() + rowHeight + 2 * Margin);
      rowHeight = 0;
    }
    places.push_back(at);
    at.rx() += block.width() + 2 * Margin;
    rowHeight = std::max(rowHeight, block.height());
  }
  const QImage board = BoardSample();
  // The loop adds a row's height only on wrapping, so the last row's is added here.
  const int boardTop = at.y() + rowHeight + 2 * Margin;

  QImage sheet(SheetWidth, boardTop + board.height() * 2 + Margin, QImage::Format_RGB32);
  sheet.fill(Teal);
  QPainter painter(&sheet);
  QFont font = painter.font();
  font.setPixelSize(12);
  painter.setFont(font);
  for (std::size_t i = 0; i < entries.size(); ++i) DrawEntry(painter, entries[i], places[i]);
  painter.drawImage(Margin, boardTop, board);
  // The doubled board spans 312 to 888, inside the sheet's 1000.
  painter.drawImage(QRect(QPoint(2 * Margin + board.width(), boardTop), board.size() * 2), board);
  painter.end();

  if (!sheet.save(QString::fromLocal8Bit(argv[1]))) {
    std::fprintf(stderr, "cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
