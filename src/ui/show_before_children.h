#pragma once

#include <functional>

class QWidget;

namespace mazewend {

// Shows a top-level widget that is not yet shown so that its map request goes
// out before its child widgets are shown, then shows and lays out the
// children before returning: what is painted first is the same as after
// show().
//
// Qt tells its accessibility bridge of every widget shown, and the first
// such notice sets the bridge up: several questions on the session bus and
// one to the display server. Shown in Qt's order, the children come first and
// their notices hold back the window's map request by a millisecond; shown
// after it, the questions run while the window manager handles the map, as
// they do for a window without children.
//
// While the window's own show events run, the children it shows afterwards
// are hidden: a handler of those events that asks whether a child is shown,
// or where it is, hears no.
//
// `afterMapRequest` runs once the window is shown, before its children are:
// work that the window's size does not wait for (a child of its own to add
// and show) then runs while the window manager maps the window.
void ShowBeforeChildren(QWidget& window, const std::function<void()>& afterMapRequest = {});

}  // namespace mazewend
