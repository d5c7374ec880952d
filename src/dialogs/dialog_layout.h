#pragma once

// Dialog controls are placed in twips, as designed, without layouts: the
// dialogs have a fixed size and every control a fixed place.

#include <QRect>

class QWidget;

namespace mazewend {

// A rectangle given in twips, in logical pixels.
QRect TwipsRect(int left, int top, int width, int height);

// Places a control at its design rectangle, then grows it to the right and
// down when the default font needs more room than the design gave its
// caption: a clipped caption is worse than a box that is a few pixels larger.
void PlaceCaptioned(QWidget* control, const QRect& design);

}  // namespace mazewend
