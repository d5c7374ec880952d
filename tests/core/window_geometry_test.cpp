#include <gtest/gtest.h>

#include "core/window_geometry.h"

namespace mazewend {
namespace {

constexpr Single Cell = 480;
constexpr Single Tpp = 15;

TEST(WorkArea, CentreAndLimits) {
  GameState state;
  state.FrameWidth = 120;
  state.FrameHeight = 690;
  state.NoStatusBar = False;
  const ClientLimits limits = MeasureWorkArea(state, PixelRect{100, 40, 1124, 780}, Tpp, Tpp, 270);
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
  EXPECT_EQ(Shortfall(state, Cell, 135, Tpp, 330), 705);
  EXPECT_EQ(Shortfall(state, Cell, 182, Tpp, 330), 0);

  state.NoStatusBar = True;
  const WindowPlacement hidden = FitWindow(state, Cell, Cell, 330);
  EXPECT_EQ(state.FormHeight, 2400);
  // The bar's height is subtracted from the top even when it is hidden.
  EXPECT_EQ(hidden.Top, 5550 - 1200 - 330);
  EXPECT_EQ(Shortfall(state, Cell, 113, Tpp, 330), 2400 - 113 * 15);
  EXPECT_LT(Shortfall(state, Cell, 200, Tpp, 330), 0);
}

}  // namespace
}  // namespace mazewend
