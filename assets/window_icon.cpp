// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_icon.h"

#include <algorithm>
#include <vector>

namespace mazewend::art {

namespace {

const QRgb Background = qRgb(0, 0, 0);
const QRgb Line = qRgb(0xC0, 0xC0, 0xC0);

// The spiral's grid at the sizes from 32 pixels up: 16 cells, each line and
// each gap one cell wide, and a cell of black around it all.
constexpr int GridCells = 16;

// The cells on a side of the grid, and the pixels of each, for a size: below
// 32 pixels a cell is one pixel, so a small icon keeps as many turns as fit.
struct Grid {
  int cells;
  int cellPixels;
};

Grid GridFor(int size) {
  const int cellPixels = std::max(1, size / GridCells);
  return {size / cellPixels, cellPixels};
}

// The cells the line covers, row by row. The line starts in the top left
// corner inside the border, runs clockwise along the border, and turns
// inwards wherever going on would touch a line already drawn, so one cell
// of black always lies between two turns; it ends where it can turn no more.
std::vector<bool> SpiralCells(int cells) {
  std::vector<bool> line(static_cast<size_t>(cells) * cells, false);
  const auto inside = [cells](int x, int y) { return x >= 1 && y >= 1 && x <= cells - 2 && y <= cells - 2; };
  const auto drawn = [&](int x, int y) {
    return x >= 0 && y >= 0 && x < cells && y < cells && line[static_cast<size_t>(y) * cells + x];
  };
  const int stepX[] = {1, 0, -1, 0};  // right, down, left, up
  const int stepY[] = {0, 1, 0, -1};
  int x = 1;
  int y = 1;
  int direction = 0;
  if (!inside(x, y)) return line;
  line[static_cast<size_t>(y) * cells + x] = true;
  for (int turns = 0; turns < 2;) {
    const int nextX = x + stepX[direction];
    const int nextY = y + stepY[direction];
    bool free = inside(nextX, nextY) && !drawn(nextX, nextY);
    for (int side = 0; free && side < 4; ++side) {
      const int besideX = nextX + stepX[side];
      const int besideY = nextY + stepY[side];
      if ((besideX != x || besideY != y) && drawn(besideX, besideY)) free = false;
    }
    if (free) {
      x = nextX;
      y = nextY;
      line[static_cast<size_t>(y) * cells + x] = true;
      turns = 0;
    } else {
      direction = (direction + 1) % 4;
      ++turns;
    }
  }
  return line;
}

}  // namespace

QImage WindowIconImage(int size) {
  QImage image(size, size, QImage::Format_RGB32);
  image.fill(Background);
  if (size <= 0) return image;
  const Grid grid = GridFor(size);
  const std::vector<bool> line = SpiralCells(grid.cells);
  // Pixels the grid leaves over (none at the theme sizes) stay black, half
  // on each side.
  const int margin = (size - grid.cells * grid.cellPixels) / 2;
  for (int y = 0; y < size; ++y) {
    auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
    const int cellY = (y - margin) / grid.cellPixels;
    if (y < margin || cellY >= grid.cells) continue;
    for (int x = margin; x < size; ++x) {
      const int cellX = (x - margin) / grid.cellPixels;
      if (cellX < grid.cells && line[static_cast<size_t>(cellY) * grid.cells + cellX]) row[x] = Line;
    }
  }
  return image;
}

QIcon WindowIconSet() {
  QIcon icon;
  for (const int size : WindowIconSizes) icon.addPixmap(QPixmap::fromImage(WindowIconImage(size)));
  return icon;
}

QByteArray WindowIconSvg() {
  const std::vector<bool> line = SpiralCells(GridCells);
  QByteArray svg;
  svg += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  svg += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" viewBox=\"0 0 16 16\" "
         "shape-rendering=\"crispEdges\">\n";
  svg += "  <rect width=\"16\" height=\"16\" fill=\"#000000\"/>\n";
  svg += "  <g fill=\"#c0c0c0\">\n";
  // A rectangle for each run of line cells in a row.
  for (int y = 0; y < GridCells; ++y) {
    for (int x = 0; x < GridCells;) {
      if (!line[static_cast<size_t>(y) * GridCells + x]) {
        ++x;
        continue;
      }
      int end = x;
      while (end < GridCells && line[static_cast<size_t>(y) * GridCells + end]) ++end;
      svg += QByteArray("    <rect x=\"") + QByteArray::number(x) + "\" y=\"" + QByteArray::number(y) +
             "\" width=\"" + QByteArray::number(end - x) + "\" height=\"1\"/>\n";
      x = end;
    }
  }
  svg += "  </g>\n</svg>\n";
  return svg;
}

}  // namespace mazewend::art
