#pragma once

// Where dialogs and their controls go. Controls are placed in twips, as
// designed, without layouts: the dialogs have a fixed size and every control
// a fixed place.

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace mazewend {

// A rectangle given in twips, in logical pixels.
QRect TwipsRect(int left, int top, int width, int height);

// Places a control at its design rectangle, then grows it to the right and
// down when the default font needs more room than the design gave its
// caption: a clipped caption is worse than a box that is a few pixels larger.
void PlaceCaptioned(QWidget* control, const QRect& design);

// The top-left corner that puts a box of this size in the middle of an area,
// with equal room on either side. When the room left over is an odd number of
// pixels, the spare one goes to the right and below.
QPoint CentredTopLeft(const QRect& area, const QSize& box);

}  // namespace mazewend
