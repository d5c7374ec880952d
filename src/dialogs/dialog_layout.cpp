// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/dialog_layout.h"

#include <algorithm>
#include <map>

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>

#include "core/basic_types.h"

namespace mazewend {

namespace {

// Half, rounded down below zero too: a box larger than the area has negative
// room, which integer division would round towards zero instead.
int HalfRoundedDown(int value) { return value >= 0 ? value / 2 : -((1 - value) / 2); }

// A box pushed out of another's way keeps the design's gap between them, but
// no more than this: the room it moves into is room the dialog has to grow by.
constexpr int MostGapAcross = 8;
constexpr int MostGapDown = 3;

// Spans along one axis; the other axis decides which boxes face each other.
struct Span {
  int start;
  int end;  // just past
};

bool Overlap(const Span& a, const Span& b) { return a.start < b.end && b.start < a.end; }

// Moves boxes along one axis, each just past the boxes before it that face it
// (overlap it across) and now reach into it, keeping the design's gap up to
// `mostGap`. A group (a row of a preview and its caption) moves as one, as
// far as the member pushed furthest from outside the group; within a group
// the boxes still push each other.
std::vector<int> Pushed(const std::vector<Span>& design, const std::vector<int>& length,
                        const std::vector<Span>& across, const std::vector<int>& group, int mostGap) {
  const size_t count = design.size();
  std::vector<int> start(count);
  for (size_t i = 0; i < count; ++i) start[i] = design[i].start;
  std::map<int, int> groupMove;
  // Boxes only ever move further, and "before" follows the design's order,
  // which has no cycles: a pass per box settles it.
  for (size_t pass = 0; pass <= count; ++pass) {
    bool changed = false;
    for (size_t i = 0; i < count; ++i) {
      int own = 0;
      for (size_t j = 0; j < count; ++j) {
        if (j == i || design[j].end > design[i].start || !Overlap(across[j], across[i])) continue;
        const int reach = start[j] + length[j];
        if (reach <= start[i]) continue;
        const int move = reach + std::min(design[i].start - design[j].end, mostGap) - design[i].start;
        if (group[i] >= 0 && group[j] != group[i]) {
          groupMove[group[i]] = std::max(groupMove[group[i]], move);
        } else {
          own = std::max(own, move);
        }
      }
      const int move = std::max(own, group[i] >= 0 ? groupMove[group[i]] : 0);
      const int next = std::max(start[i], design[i].start + move);
      changed = changed || next != start[i];
      start[i] = next;
    }
    if (!changed) break;
  }
  return start;
}

}  // namespace

QRect TwipsRect(int left, int top, int width, int height) {
  // Edges, not sizes, are converted, so boxes that meet in twips meet on the screen.
  const int x = TwipsToPixels(left);
  const int y = TwipsToPixels(top);
  return QRect(x, y, TwipsToPixels(static_cast<double>(left) + width) - x,
               TwipsToPixels(static_cast<double>(top) + height) - y);
}

QSize TextRoom(const QWidget* control) {
  const auto* box = qobject_cast<const QCheckBox*>(control);
  const auto* option = qobject_cast<const QRadioButton*>(control);
  if (box == nullptr && option == nullptr) return control->sizeHint();
  // A check box or option button: its mark, then the caption's text area,
  // which must hold the caption's full advance and one line. Its size hint
  // asks for more (room round the caption for a focus frame), which would
  // push a button beside it or crowd a column of them where the text itself
  // has room.
  const auto* button = static_cast<const QAbstractButton*>(control);
  QStyleOptionButton style;
  style.initFrom(button);
  style.text = button->text();
  style.rect = QRect(QPoint(0, 0), control->sizeHint());
  const QRect textArea = control->style()->subElementRect(
      box != nullptr ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents, &style, control);
  const QSize text = control->fontMetrics().size(Qt::TextShowMnemonic, button->text());
  return {style.rect.width() - textArea.width() + text.width(),
          style.rect.height() - textArea.height() + text.height()};
}

GrownLayout GrowAroundContents(const std::vector<DesignedBox>& boxes, QSize designClient) {
  const size_t count = boxes.size();
  std::vector<int> width(count), height(count);
  int buttonWidth = 0;
  for (size_t i = 0; i < count; ++i) {
    width[i] = std::max(boxes[i].design.width(), boxes[i].needed.width());
    height[i] = std::max(boxes[i].design.height(), boxes[i].needed.height());
    if (boxes[i].button) buttonWidth = std::max(buttonWidth, width[i]);
  }
  for (size_t i = 0; i < count; ++i) {
    if (boxes[i].button) width[i] = buttonWidth;
  }

  // Down first, facing each other across their grown widths; then across,
  // facing each other at their new heights.
  std::vector<Span> designDown(count), grownAcross(count);
  std::vector<int> rows(count);
  for (size_t i = 0; i < count; ++i) {
    const QRect& d = boxes[i].design;
    designDown[i] = {d.top(), d.top() + d.height()};
    grownAcross[i] = {d.left(), d.left() + width[i]};
    rows[i] = boxes[i].row;
  }
  const std::vector<int> tops = Pushed(designDown, height, grownAcross, rows, MostGapDown);
  std::vector<Span> designAcross(count), grownDown(count);
  std::vector<int> columns(count);
  for (size_t i = 0; i < count; ++i) {
    const QRect& d = boxes[i].design;
    designAcross[i] = {d.left(), d.left() + d.width()};
    // What faces what across is the content: a caption's line sits in the
    // middle of a box taller than it, and the box's empty edge does not push
    // a button beside it.
    const int content = std::min(height[i], std::max(1, boxes[i].needed.height()));
    const int top = tops[i] + (height[i] - content) / 2;
    grownDown[i] = {top, top + content};
    columns[i] = boxes[i].button ? 0 : -1;
  }
  const std::vector<int> lefts = Pushed(designAcross, width, grownDown, columns, MostGapAcross);

  GrownLayout layout;
  layout.places.resize(count);
  int designRight = 0;
  int designBottom = 0;
  // The design's margins: from the last box inside the client area to its
  // edge (a box may poke out by design).
  for (const DesignedBox& box : boxes) {
    const int right = box.design.left() + box.design.width();
    const int bottom = box.design.top() + box.design.height();
    if (right <= designClient.width()) designRight = std::max(designRight, right);
    if (bottom <= designClient.height()) designBottom = std::max(designBottom, bottom);
  }
  const int marginRight = std::max(0, designClient.width() - designRight);
  const int marginBottom = std::max(0, designClient.height() - designBottom);
  layout.client = designClient;
  for (size_t i = 0; i < count; ++i) {
    const QRect place(lefts[i], tops[i], width[i], height[i]);
    const QRect& design = boxes[i].design;
    layout.places[i] = place;
    // A box as designed keeps the design's size, even one that pokes out.
    if (place.right() > design.right()) {
      layout.client.setWidth(std::max(layout.client.width(), place.left() + place.width() + marginRight));
    }
    if (place.bottom() > design.bottom()) {
      layout.client.setHeight(std::max(layout.client.height(), place.top() + place.height() + marginBottom));
    }
  }
  return layout;
}

void DialogLayout::AddText(QWidget* control, const QRect& design, int row) {
  controls_.push_back(control);
  boxes_.push_back({design, TextRoom(control), row, false});
}

void DialogLayout::AddPicture(QWidget* control, const QRect& design, int row) {
  controls_.push_back(control);
  boxes_.push_back({design, design.size(), row, false});
}

void DialogLayout::AddButton(QWidget* control, const QRect& design) {
  controls_.push_back(control);
  boxes_.push_back({design, TextRoom(control), DesignedBox::NoRow, true});
}

void DialogLayout::Apply(QWidget* dialog) const {
  const GrownLayout layout = GrowAroundContents(boxes_, designClient_);
  for (size_t i = 0; i < controls_.size(); ++i) controls_[i]->setGeometry(layout.places[i]);
  dialog->setFixedSize(layout.client);
}

QPoint CentredTopLeft(const QRect& area, const QSize& box) {
  // From the area's corner, not from QRect::center(): that rounds towards
  // zero, so for an even-sized screen left of or above the origin it gives a
  // middle one pixel too far right or down.
  return area.topLeft() +
         QPoint(HalfRoundedDown(area.width() - box.width()), HalfRoundedDown(area.height() - box.height()));
}

}  // namespace mazewend
