// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The main window's frame, the work area and the window fitted around a maze,
// as plain arithmetic on twips so it can be checked without a window.

#include "core/game_state.h"

namespace mazewend {

// FrameWidth and FrameHeight from the window's outer size and its client size,
// both in pixels.
void MeasureFrame(GameState& state, Long outerWidth, Long outerHeight, Long clientWidth, Long clientHeight);

// The largest client area a maze may fill, in twips.
struct ClientLimits {
  Single MaxClientWidth = 0;
  Single MaxClientHeight = 0;
  // Whether the window is centred in the work area. The largest size is then
  // the nearest whole number of cells and may stick out by up to half a cell
  // on each side; where the desktop may put the window against an edge of the
  // work area instead, no size is larger than the room.
  bool Centred = true;
};

// Sets CenterX and CenterY from the work area and gives the largest client
// size: the work area less the frame, and less the status bar when it shows.
ClientLimits MeasureWorkArea(GameState& state, const PixelRect& workArea, Single statusBarHeight);

// The Move of a size choice, in twips.
struct WindowPlacement {
  Single Left = 0;
  Single Top = 0;
  Single Width = 0;
  Single Height = 0;
};

// Sets FormWidth and FormHeight for MazeWidth x MazeHeight and gives where the
// window goes: about the work area's centre, raised by the status bar's height
// whether the bar shows or not. FormHeight leaves the frame out; the client
// height still missing after the move is made up by Shortfall.
WindowPlacement FitWindow(GameState& state, Single cellW, Single cellH, Single statusBarHeight);

// Where a placement ends wholly inside the work area, if it can: centred as
// FitWindow put it while it fits there, moved in by as little as needed when
// it would stick out. A window taller than the work area keeps its top edge
// on it, so that the title bar stays on the screen; one wider than the work
// area stays centred. `outerHeight` is the height the window ends with, its
// frame included (FormHeight leaves the frame out until Shortfall adds it).
WindowPlacement KeepInWorkArea(WindowPlacement placement, Single outerHeight, const PixelRect& workArea);

// How much client height the maze still lacks after the move, in twips.
Single Shortfall(const GameState& state, Single cellH, Long clientHeightPixels, Single statusBarHeight);

}  // namespace mazewend
