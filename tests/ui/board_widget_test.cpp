// The board widget on its own, over a small hand-laid maze: when it is larger
// than the maze (a window held wider or taller than the board), the strips
// beyond the maze are painted teal like the passages, whether the whole
// widget is painted or only a strip is exposed. The widget paints without
// Qt clearing the background first, so nothing else would cover them.

#include <QImage>
#include <QRegion>
#include <QtTest>

#include "support/steering_fakes.h"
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
      .arg(count).arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height())
      .arg(expected ? "are not" : "are").arg(colour.name()).arg(first.x()).arg(first.y())
      .arg(image.pixelColor(first).name());
}

}  // namespace

class BoardWidgetTest : public QObject {
  Q_OBJECT
 private Q_SLOTS:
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
                                 .arg(exposed.x()).arg(exposed.y()).arg(exposed.width()).arg(exposed.height())
                                 .arg(x).arg(y).arg(part.pixelColor(at).name()).arg(expected.name())));
          }
        }
      }
    }
  }
};

QTEST_MAIN(BoardWidgetTest)
#include "board_widget_test.moc"
