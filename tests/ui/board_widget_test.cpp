// SPDX-License-Identifier: GPL-3.0-or-later
// The board widget on its own, over small hand-laid mazes: the sprites land
// on the pixels their twips round to; at every scale each stone is its
// picture made for that scale, whole and in place, with teal passages between;
// and when the widget is larger than the maze (a window held wider or taller
// than the board), the strips beyond the maze are painted teal like the
// passages, whether the whole widget is painted or only a strip is exposed.
// The widget paints without Qt clearing the background first, so nothing
// else would cover them.

#include <QImage>
#include <QPainter>
#include <QRegion>
#include <QSet>
#include <QtTest>

#include "art.h"
#include "support/laid_out_game.h"
#include "ui/board_widget.h"

using namespace mazewend;

namespace {

const QColor Teal(0, 128, 128);
const QColor Marker(255, 0, 255);

// Lays a stone picture on every '#' of the laid-out maze, as a new game does.
void LayStones(test::LaidOutGame& laid) {
  int stones = 0;
  for (Integer y = 0; y < laid.state.MazeHeight; ++y) {
    for (Integer x = 0; x < laid.state.MazeWidth; ++x) {
      if (laid.state.Grid[x][y] != 0) continue;
      if (stones > 0) laid.board.CreateStone(stones);
      laid.board.PlaceStone(stones, x * 480.0f, y * 480.0f);
      ++stones;
    }
  }
}

// Renders `area` of the widget (all of it when empty) at its own place in an
// image of the widget's size filled with the marker. Only what the widget's
// own paint event paints lands: no background is drawn first.
QImage Rendered(BoardWidget& widget, const QRect& area = QRect()) {
  QImage image(widget.size(), QImage::Format_RGB32);
  image.fill(Marker);
  const QRect source = area.isNull() ? widget.rect() : area;
  widget.render(&image, source.topLeft(), QRegion(source), QWidget::RenderFlags());
  return image;
}

// Where in `rect` the image does (or, with `expected` false, does not) hold
// `colour`; an empty string when every pixel agrees.
QString Mismatch(const QImage& image, const QRect& rect, const QColor& colour, bool expected) {
  int count = 0;
  QPoint first(-1, -1);
  for (int y = rect.top(); y <= rect.bottom(); ++y) {
    for (int x = rect.left(); x <= rect.right(); ++x) {
      if ((image.pixelColor(x, y) == colour) != expected) {
        if (count++ == 0) first = QPoint(x, y);
      }
    }
  }
  if (count == 0) return {};
  return QString("%1 pixels of %2,%3 %4x%5 %6 %7, the first at %8,%9 (%10)")
      .arg(count)
      .arg(rect.x())
      .arg(rect.y())
      .arg(rect.width())
      .arg(rect.height())
      .arg(expected ? "are not" : "are")
      .arg(colour.name())
      .arg(first.x())
      .arg(first.y())
      .arg(image.pixelColor(first).name());
}

// `widget` with everything in it painted at a device pixel ratio, as a screen
// at that scale shows it: one image pixel per device pixel.
QImage RenderedAt(QWidget& widget, qreal ratio) {
  QImage image(QSize(qCeil(widget.width() * ratio), qCeil(widget.height() * ratio)), QImage::Format_RGB32);
  image.setDevicePixelRatio(ratio);
  image.fill(Marker);
  widget.render(&image);
  image.setDevicePixelRatio(1);
  return image;
}

// The board as its pictures, made for `ratio`, put it together: teal, a stone
// picture on each stone cell, the cheese on its cells, the mouse at the
// pixel its twips round to.
QImage Expected(const test::LaidOutGame& laid, const QPoint& mouseAt, qreal ratio) {
  const QImage stone = mazewend::art::CrispPixmap(mazewend::art::Art::Stone, ratio).toImage();
  const int cell = stone.width();
  QImage image(laid.state.MazeWidth * cell, laid.state.MazeHeight * cell, QImage::Format_RGB32);
  QImage stoneAlone = stone;
  stoneAlone.setDevicePixelRatio(1);
  image.fill(Teal);
  QPainter painter(&image);
  for (Integer y = 0; y < laid.state.MazeHeight; ++y)
    for (Integer x = 0; x < laid.state.MazeWidth; ++x)
      if (laid.state.Grid[x][y] == 0) painter.drawImage(x * cell, y * cell, stoneAlone);
  QImage cheese = mazewend::art::CrispPixmap(mazewend::art::Art::Cheese, ratio).toImage();
  cheese.setDevicePixelRatio(1);
  for (int i = 1; i <= laid.state.CheeseCount; ++i)
    painter.drawImage(laid.state.Cheeses[i].X * cell, laid.state.Cheeses[i].Y * cell, cheese);
  QImage mouse = mazewend::art::CrispPixmap(mazewend::art::Art::MouseRight, ratio).toImage();
  mouse.setDevicePixelRatio(1);
  painter.drawImage(qRound(mouseAt.x() * ratio), qRound(mouseAt.y() * ratio), mouse);
  return image;
}

// The first pixel where `actual`, from `origin` on, differs from `expected`,
// a board of cells `cell` device pixels wide.
QString FirstDifference(const QImage& actual, const QPoint& origin, const QImage& expected, int cell) {
  for (int y = 0; y < expected.height(); ++y)
    for (int x = 0; x < expected.width(); ++x)
      if (actual.pixelColor(origin + QPoint(x, y)) != expected.pixelColor(x, y))
        return QString("device pixel %1,%2 of the board (in cell %3,%4) is %5, not %6")
            .arg(x)
            .arg(y)
            .arg(x / cell)
            .arg(y / cell)
            .arg(actual.pixelColor(origin + QPoint(x, y)).name(), expected.pixelColor(x, y).name());
  return {};
}

}  // namespace

class BoardWidgetTest : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  // A sprite's twips convert to the nearest pixel: truncating them would
  // draw the mouse up to a pixel up and left of its place.
  void drawsTheMouseWhereItsTwipsRound_data() {
    QTest::addColumn<QPointF>("twips");
    QTest::addColumn<QPoint>("pixels");
    QTest::newRow("on a pixel") << QPointF(480, 495) << QPoint(32, 33);
    QTest::newRow("under half a pixel past") << QPointF(487, 502) << QPoint(32, 33);
    QTest::newRow("over half a pixel past") << QPointF(490, 503) << QPoint(33, 34);
    QTest::newRow("just short of the next pixel") << QPointF(524, 494) << QPoint(35, 33);
  }
  void drawsTheMouseWhereItsTwipsRound() {
    QFETCH(QPointF, twips);
    QFETCH(QPoint, pixels);
    test::LaidOutGame laid({"######", "#...c#", "#....#", "######"});
    LayStones(laid);
    laid.board.SetMousePosition(static_cast<Single>(twips.x()), static_cast<Single>(twips.y()));
    laid.board.SetMousePicture(Picture::MouseRight);
    BoardWidget widget(laid.board, laid.state);
    widget.resize(widget.sizeHint());
    const QString difference = FirstDifference(RenderedAt(widget, 1), QPoint(0, 0), Expected(laid, pixels, 1), 32);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
  }

  // On a scaled screen every stone is the stone picture made for that scale,
  // whole, edge to edge with its neighbours: no black band under a row of
  // stones (where a picture for 100 % was stretched over 125 %), no stones
  // merged into a slab without their edges (where one for 200 % was cut to
  // 150 %). The board may sit below a menu bar whose height is no whole
  // number of device pixels.
  void paintsEachCellAsItsPictureAtEveryScale_data() {
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<int>("boardTop");
    for (const qreal ratio : {1.0, 1.25, 1.5, 1.75, 2.0}) {
      for (const int top : {0, 25}) {
        QTest::addRow("%d %%, board at %d", qRound(ratio * 100), top) << ratio << top;
      }
    }
  }
  void paintsEachCellAsItsPictureAtEveryScale() {
    QFETCH(qreal, ratio);
    QFETCH(int, boardTop);
    test::LaidOutGame laid({"#######", "#..#..#", "#.##.c#", "#######"});
    LayStones(laid);
    laid.board.SetMousePosition(960 + 10, 480 + 23);  // 64.67, 33.53 pixels
    laid.board.SetMousePicture(Picture::MouseRight);
    QWidget window;
    auto* widget = new BoardWidget(laid.board, laid.state, &window);
    widget->setGeometry(QRect(QPoint(0, boardTop), widget->sizeHint()));
    window.resize(widget->width(), boardTop + widget->height());
    const QImage painted = RenderedAt(window, ratio);
    const QImage expected = Expected(laid, QPoint(65, 34), ratio);
    // A board that begins between two device pixels begins, as Qt rounds its
    // area, on the nearer one, halves down the screen.
    const QString difference =
        FirstDifference(painted, QPoint(0, qRound(boardTop * ratio)), expected, qRound(32 * ratio));
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
  }

  // Where a cell is no whole number of device pixels (110 %, 133 %), cells
  // differ by a pixel, but each is still painted whole: no pixel left
  // unpainted or black between two cells.
  void leavesNoPixelBetweenCellsAtAnyScale_data() {
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<int>("boardTop");
    for (const qreal ratio : {1.1, 1.33, 2.4}) {
      for (const int top : {0, 25}) QTest::addRow("%d %%, board at %d", qRound(ratio * 100), top) << ratio << top;
    }
  }
  void leavesNoPixelBetweenCellsAtAnyScale() {
    QFETCH(qreal, ratio);
    QFETCH(int, boardTop);
    test::LaidOutGame laid({"########", "#..#...#", "#.##.#.#", "#......#", "########"});
    LayStones(laid);
    // Stones and passages only: no cheese, and the mouse without a picture.
    laid.board.HideCheese(1);
    laid.board.SetMousePicture(Picture::None);
    QWidget window;
    auto* widget = new BoardWidget(laid.board, laid.state, &window);
    widget->setGeometry(QRect(QPoint(0, boardTop), widget->sizeHint()));
    window.resize(widget->width(), boardTop + widget->height());
    const QImage painted = RenderedAt(window, ratio);
    // The device pixels wholly inside the board: one that the board's edge
    // cuts is Qt's to share out between the widgets.
    const QRect board(QPoint(0, qRound(boardTop * ratio)),
                      QPoint(qFloor(window.width() * ratio) - 1, qFloor(window.height() * ratio) - 1));
    QSet<QRgb> stoneColours;
    const QImage stone = mazewend::art::Pixmap(mazewend::art::Art::Stone).toImage();
    for (int y = 0; y < stone.height(); ++y)
      for (int x = 0; x < stone.width(); ++x) stoneColours.insert(stone.pixel(x, y));
    for (int y = board.top(); y <= board.bottom(); ++y) {
      for (int x = board.left(); x <= board.right(); ++x) {
        // Teal or a colour of the stone: nothing of the window behind, no
        // pixel left as it was.
        const QColor colour = painted.pixelColor(x, y);
        if (colour != Teal && !stoneColours.contains(colour.rgb()))
          QFAIL(qPrintable(QString("device pixel %1,%2 is %3").arg(x).arg(y - board.top()).arg(colour.name())));
      }
    }
  }

  void paintsBeyondTheMaze() {
    test::LaidOutGame laid({"#####", "#.c.#", "#...#", "#####"});
    LayStones(laid);
    laid.board.SetMousePosition(480, 480);
    laid.board.SetMousePicture(Picture::MouseRight);
    BoardWidget widget(laid.board, laid.state);
    const QRect maze(QPoint(0, 0), widget.sizeHint());
    QCOMPARE(maze.size(), QSize(5 * 32, 4 * 32));
    widget.resize(maze.size() + QSize(45, 27));
    const QRect right(maze.right() + 1, 0, widget.width() - maze.width(), widget.height());
    const QRect below(0, maze.bottom() + 1, maze.width(), widget.height() - maze.height());

    // All of it: the maze is painted everywhere, and the strips in teal.
    const QImage whole = Rendered(widget);
    QString mismatch = Mismatch(whole, widget.rect(), Marker, false);
    QVERIFY2(mismatch.isEmpty(), qPrintable("left unpainted: " + mismatch));
    for (const QRect& strip : {right, below}) {
      mismatch = Mismatch(whole, strip, Teal, true);
      QVERIFY2(mismatch.isEmpty(), qPrintable("beyond the maze: " + mismatch));
    }

    // Only a strip exposed, as when the window grows, or one straddling the
    // maze's corner; the maze itself stays as it was drawn.
    const QRect corner(maze.right() - 40, maze.bottom() - 30, 70, 50);
    for (const QRect& exposed : {right, below, corner}) {
      const QImage part = Rendered(widget, exposed);
      for (const QRect& strip : {right, below}) {
        mismatch = Mismatch(part, strip & exposed, Teal, true);
        QVERIFY2(mismatch.isEmpty(), qPrintable("exposed beyond the maze: " + mismatch));
      }
      for (int y = 0; y < widget.height(); ++y) {
        for (int x = 0; x < widget.width(); ++x) {
          const QPoint at(x, y);
          const QColor expected = exposed.contains(at) ? whole.pixelColor(at) : Marker;
          if (part.pixelColor(at) != expected) {
            QFAIL(qPrintable(QString("exposing %1,%2 %3x%4: %5,%6 is %7, not %8")
                                 .arg(exposed.x())
                                 .arg(exposed.y())
                                 .arg(exposed.width())
                                 .arg(exposed.height())
                                 .arg(x)
                                 .arg(y)
                                 .arg(part.pixelColor(at).name())
                                 .arg(expected.name())));
          }
        }
      }
    }
  }
};

QTEST_MAIN(BoardWidgetTest)
#include "board_widget_test.moc"
