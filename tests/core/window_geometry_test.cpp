// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "core/window_geometry.h"

namespace mazewend {
namespace {

constexpr Single Cell = 480;

TEST(WorkArea, CentreAndLimits) {
  GameState state;
  state.FrameWidth = 120;
  state.FrameHeight = 690;
  state.NoStatusBar = False;
  const ClientLimits limits = MeasureWorkArea(state, PixelRect{100, 40, 1124, 780}, 270);
  EXPECT_EQ(state.CenterX, 612 * 15);
  EXPECT_EQ(state.CenterY, 410 * 15);
  EXPECT_EQ(limits.MaxClientWidth, 15240);
  EXPECT_EQ(limits.MaxClientHeight, 10410 - 270);
}

TEST(Fitting, MoveAndShortfall) {
  // The move leaves the frame out of FormHeight; the shortfall measured from the
  // real client area adds it back below, so the maze is never cut off.
  GameState state;
  state.MazeWidth = 8;
  state.MazeHeight = 5;
  state.FrameWidth = 30;
  state.FrameHeight = 705;
  state.CenterX = 7680;
  state.CenterY = 5550;

  state.NoStatusBar = False;
  const WindowPlacement shown = FitWindow(state, Cell, Cell, 330);
  EXPECT_EQ(state.FormWidth, 3870);
  EXPECT_EQ(state.FormHeight, 2730);
  EXPECT_EQ(shown.Left, 7680 - 1935);
  EXPECT_EQ(shown.Top, 5550 - 1365 - 330);
  EXPECT_EQ(shown.Width, 3870);
  EXPECT_EQ(shown.Height, 2730);
  // After that move the client is (2730 - 705) / 15 = 135 pixels high.
  EXPECT_EQ(Shortfall(state, Cell, 135, 330), 705);
  EXPECT_EQ(Shortfall(state, Cell, 182, 330), 0);

  state.NoStatusBar = True;
  const WindowPlacement hidden = FitWindow(state, Cell, Cell, 330);
  EXPECT_EQ(state.FormHeight, 2400);
  // The bar's height is subtracted from the top even when it is hidden.
  EXPECT_EQ(hidden.Top, 5550 - 1200 - 330);
  EXPECT_EQ(Shortfall(state, Cell, 113, 330), 2400 - 113 * 15);
  EXPECT_LT(Shortfall(state, Cell, 200, 330), 0);
}

// The fitted window ends wholly inside the work area wherever it fits there,
// left where the centring put it when it already does; a window too tall
// keeps its title bar on the work area, one too wide stays centred.
TEST(Fitting, KeptInTheWorkArea) {
  const PixelRect work{100, 40, 1124, 780};  // 15360 x 11100 twips from 1500, 600
  const struct {
    const char* what;
    WindowPlacement placed;
    Single outerHeight;
    Single left;
    Single top;
  } cases[] = {
      {"inside already", {3000, 2000, 6000, 4000}, 4500, 3000, 2000},
      {"above the top", {3000, 300, 6000, 4000}, 4500, 3000, 600},
      {"below the bottom", {3000, 8000, 6000, 4000}, 4500, 3000, 11700 - 4500},
      {"left of the left", {-200, 2000, 6000, 4000}, 4500, 1500, 2000},
      {"right of the right", {12000, 2000, 6000, 4000}, 4500, 16860 - 6000, 2000},
      {"exactly the work area", {1500, 600, 15360, 11100}, 11100, 1500, 600},
      {"taller: the top on the work area", {3000, 400, 6000, 11000}, 11250, 3000, 600},
      {"wider: still centred", {1300, 2000, 15760, 4000}, 4500, 1300, 2000},
  };
  for (const auto& c : cases) {
    const WindowPlacement kept = KeepInWorkArea(c.placed, c.outerHeight, work);
    EXPECT_EQ(kept.Left, c.left) << c.what;
    EXPECT_EQ(kept.Top, c.top) << c.what;
    EXPECT_EQ(kept.Width, c.placed.Width) << c.what;
    EXPECT_EQ(kept.Height, c.placed.Height) << c.what;
  }
}

}  // namespace
}  // namespace mazewend
