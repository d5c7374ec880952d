#include "dialogs/dialog_layout.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QWidget>

#include "core/basic_types.h"

namespace mazewend {

namespace {

// Half, rounded down below zero too: a box larger than the area has negative
// room, which integer division would round towards zero instead.
int HalfRoundedDown(int value) { return value >= 0 ? value / 2 : -((1 - value) / 2); }

}  // namespace

QRect TwipsRect(int left, int top, int width, int height) {
  // Edges, not sizes, are converted, so boxes that meet in twips meet on the screen.
  const int x = TwipsToPixels(left);
  const int y = TwipsToPixels(top);
  return QRect(x, y, TwipsToPixels(static_cast<double>(left) + width) - x,
               TwipsToPixels(static_cast<double>(top) + height) - y);
}

void PlaceCaptioned(QWidget* control, const QRect& design) {
  const QSize hint = control->sizeHint();
  // A check box or option button asks for more height than its text needs
  // (room for a focus frame); one text line is enough and keeps the rows of
  // option buttons from overlapping.
  const bool isButtonLike = qobject_cast<QAbstractButton*>(control) != nullptr;
  const int neededHeight = isButtonLike ? control->fontMetrics().height() : hint.height();
  control->setGeometry(design.left(), design.top(), qMax(design.width(), hint.width()),
                       qMax(design.height(), neededHeight));
}

QPoint CentredTopLeft(const QRect& area, const QSize& box) {
  // From the area's corner, not from QRect::center(): that rounds towards
  // zero, so for an even-sized screen left of or above the origin it gives a
  // middle one pixel too far right or down.
  return area.topLeft() +
         QPoint(HalfRoundedDown(area.width() - box.width()), HalfRoundedDown(area.height() - box.height()));
}

}  // namespace mazewend
