// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How the program ends on Wayland once the game has closed and saved
// everything of its own.

namespace mazewend {

// On Qt's Wayland plugin, ends the process at once with status, standard
// output and error flushed, without destroying the application object. Qt
// 6.4's teardown of its Wayland connection can hang for good: an event thread
// told to quit just after being handed a prepared read quits without
// cancelling it, and the frame thread then waits in its own read for that
// reader. The window is gone by then and the game saved; the compositor frees
// the connection's objects when its socket closes. Elsewhere returns status,
// for main to return after the usual teardown.
int EndPastWaylandTeardown(int status);

}  // namespace mazewend
