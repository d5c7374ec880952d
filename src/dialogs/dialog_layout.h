// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Where dialogs and their controls go. Controls are placed in twips, as
// designed, without Qt's layouts: at the default font that is the whole
// layout. A text that needs more room (a larger desktop font, a longer
// translation) grows its control, and the controls after it move out of its
// way, so no text is cut or hidden and nothing lies over anything else.

#include <vector>

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace mazewend {

// A rectangle given in twips, in logical pixels.
QRect TwipsRect(int left, int top, int width, int height);

// The room a control's text needs: its size hint, but for a check box or
// option button its mark and its caption, one line high.
QSize TextRoom(const QWidget* control);

// One control at its designed place, with the room its content needs.
struct DesignedBox {
  static constexpr int NoRow = -1;

  QRect design;
  QSize needed;         // never less than the design is kept
  int row = NoRow;      // the boxes of a row (a preview and its check box) move down together
  bool button = false;  // the buttons keep one column: one left edge, one width
};

struct GrownLayout {
  std::vector<QRect> places;  // by box
  QSize client;
};

// Each box grown to what it needs, then moved right, past boxes to its left
// that now reach it, and down, past boxes above it that now reach it; a box
// never moves further than that, so where nothing needs more room than
// designed, everything stays at its design place. The client area grows to
// hold every box that grew or moved, with the design's margin.
GrownLayout GrowAroundContents(const std::vector<DesignedBox>& boxes, QSize designClient);

// Collects a dialog's controls with their design places, then places them
// and fixes the dialog's size around them.
class DialogLayout {
 public:
  explicit DialogLayout(QSize designClient) : designClient_(designClient) {}

  // A control that shows a text, grown to it.
  void AddText(QWidget* control, const QRect& design, int row = DesignedBox::NoRow);
  // A picture, always its design size.
  void AddPicture(QWidget* control, const QRect& design, int row = DesignedBox::NoRow);
  void AddButton(QWidget* control, const QRect& design);

  void Apply(QWidget* dialog) const;

 private:
  QSize designClient_;
  std::vector<QWidget*> controls_;
  std::vector<DesignedBox> boxes_;
};

// The top-left corner that puts a box of this size in the middle of an area,
// with equal room on either side. When the room left over is an odd number of
// pixels, the spare one goes to the right and below.
QPoint CentredTopLeft(const QRect& area, const QSize& box);

}  // namespace mazewend
