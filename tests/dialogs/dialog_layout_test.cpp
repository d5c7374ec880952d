// SPDX-License-Identifier: GPL-3.0-or-later
// How a designed dialog grows around texts that need more room than their
// boxes: at the design's sizes nothing moves; a grown box pushes only what it
// now reaches, rows move as one, the buttons keep their column, and the
// client area grows with the design's margin.

#include <QtTest>

#include <vector>

#include "dialogs/dialog_layout.h"

using mazewend::DesignedBox;
using mazewend::GrowAroundContents;

namespace {

constexpr int NoRow = DesignedBox::NoRow;

// A dialog of 200 x 100: a cheese row (a picture, a caption), a stone row
// below it, and OK and Cancel at the right.
enum Box { Picture, Caption, StonePicture, StoneCaption, Ok, Cancel };
std::vector<DesignedBox> Design() {
  return {
      {QRect(10, 10, 32, 32), QSize(32, 32), 0, false},    {QRect(50, 20, 80, 17), QSize(60, 14), 0, false},
      {QRect(10, 50, 32, 32), QSize(32, 32), 1, false},    {QRect(50, 60, 80, 17), QSize(60, 14), 1, false},
      {QRect(140, 8, 50, 25), QSize(40, 22), NoRow, true}, {QRect(140, 36, 50, 25), QSize(40, 22), NoRow, true},
  };
}

}  // namespace

class DialogLayoutTest : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void nothingMovesWhereTheDesignHasRoom() {
    const std::vector<DesignedBox> boxes = Design();
    const auto layout = GrowAroundContents(boxes, QSize(200, 100));
    for (size_t i = 0; i < boxes.size(); ++i) QCOMPARE(layout.places[i], boxes[i].design);
    QCOMPARE(layout.client, QSize(200, 100));
  }

  // A caption that reaches the buttons moves both of them, keeping the
  // design's gap up to 8 pixels, and the dialog grows by as much.
  void aWiderCaptionMovesTheButtonColumn() {
    std::vector<DesignedBox> boxes = Design();
    boxes[Caption].needed = QSize(120, 14);  // to 170, past the buttons at 140
    const auto layout = GrowAroundContents(boxes, QSize(200, 100));
    QCOMPARE(layout.places[Caption], QRect(50, 20, 120, 17));
    QCOMPARE(layout.places[Ok], QRect(178, 8, 50, 25));
    QCOMPARE(layout.places[Cancel], QRect(178, 36, 50, 25));
    QCOMPARE(layout.client, QSize(238, 100));  // the 10-pixel margin kept
    QCOMPARE(layout.places[StoneCaption], boxes[StoneCaption].design);
  }

  // A caption grown taller than its box pushes the row below it, picture
  // and all, just past itself; the button beside it does not move.
  void aTallerCaptionMovesTheRowBelow() {
    std::vector<DesignedBox> boxes = Design();
    boxes[Caption].needed = QSize(60, 45);  // to 65, past the stone caption at 60
    const auto layout = GrowAroundContents(boxes, QSize(200, 100));
    QCOMPARE(layout.places[StoneCaption], QRect(50, 68, 80, 17));
    QCOMPARE(layout.places[StonePicture], QRect(10, 58, 32, 32));
    QCOMPARE(layout.places[Picture], boxes[Picture].design);
    QCOMPARE(layout.client, QSize(200, 108));  // the row ends at 90, not 82: the margin of 18 kept
  }

  // A wider button widens the other: one column, one width.
  void theButtonsShareOneWidth() {
    std::vector<DesignedBox> boxes = Design();
    boxes[Cancel].needed = QSize(56, 22);
    const auto layout = GrowAroundContents(boxes, QSize(200, 100));
    QCOMPARE(layout.places[Ok].width(), 56);
    QCOMPARE(layout.places[Cancel].width(), 56);
    QCOMPARE(layout.places[Ok].left(), layout.places[Cancel].left());
  }

  // A box that pokes out of the client area by design leaves it as it is;
  // the margin is the design's inside it.
  void aBoxOutsideByDesignKeepsTheClient() {
    std::vector<DesignedBox> boxes = Design();
    boxes[StoneCaption].design = QRect(50, 60, 160, 17);  // to 210, past 200
    const auto layout = GrowAroundContents(boxes, QSize(200, 100));
    QCOMPARE(layout.client, QSize(200, 100));
    boxes[StoneCaption].needed = QSize(170, 14);
    QCOMPARE(GrowAroundContents(boxes, QSize(200, 100)).client, QSize(230, 100));
  }
};

QTEST_MAIN(DialogLayoutTest)
#include "dialog_layout_test.moc"
