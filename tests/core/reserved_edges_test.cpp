// SPDX-License-Identifier: GPL-3.0-or-later
// The room docks leave on a monitor where the desktop publishes only their
// strips: a strip trims the monitors it crosses and no others, the thickest
// strip on an edge wins, and strips that would leave nothing are no room.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "core/reserved_edges.h"

namespace mazewend {
namespace {

// Two monitors side by side on a screen of 3200 x 1080: a wide one, and a
// shorter one to its right whose bottom is 56 pixels above the screen's.
constexpr Long ScreenW = 3200;
constexpr Long ScreenH = 1080;
constexpr PixelRect Wide{0, 0, 1920, 1080};
constexpr PixelRect Short{1920, 0, 3200, 1024};

enum class Edge { Left, Right, Bottom };

// One strip along `edge`, `thickness` deep, over the pixels first to last.
ReservedEdges Strip(Edge edge, Long thickness, Long first, Long last) {
  ReservedEdges edges;
  if (edge == Edge::Left) edges = {thickness, 0, 0, 0, first, last};
  if (edge == Edge::Right) edges = {0, thickness, 0, 0, 0, 0, first, last};
  if (edge == Edge::Bottom) edges = {0, 0, 0, thickness, 0, 0, 0, 0, 0, 0, first, last};
  return edges;
}
ReservedEdges BottomBar(Long thickness, Long firstX, Long lastX) {
  return Strip(Edge::Bottom, thickness, firstX, lastX);
}

struct RoomCase {
  const char* name;
  PixelRect monitor;
  std::vector<ReservedEdges> reservations;
  PixelRect free;
};

void PrintTo(const RoomCase& c, std::ostream* os) { *os << c.name; }

class FreeRoom : public ::testing::TestWithParam<RoomCase> {};

TEST_P(FreeRoom, IsTheMonitorLessTheStripsCrossingIt) {
  const RoomCase& c = GetParam();
  const PixelRect free = FreeOfReservedEdges(c.monitor, ScreenW, ScreenH, c.reservations);
  EXPECT_EQ(free.Left, c.free.Left);
  EXPECT_EQ(free.Top, c.free.Top);
  EXPECT_EQ(free.Right, c.free.Right);
  EXPECT_EQ(free.Bottom, c.free.Bottom);
}

INSTANTIATE_TEST_SUITE_P(
    Docks, FreeRoom,
    ::testing::Values(
        RoomCase{"no_docks", Wide, {}, Wide},
        // A tiling desktop's bar along the bottom of the wide monitor only.
        RoomCase{"bar_on_its_monitor", Wide, {BottomBar(20, 0, 1919)}, {0, 0, 1920, 1060}},
        RoomCase{"bar_on_the_other_monitor", Short, {BottomBar(20, 0, 1919)}, Short},
        // On the short monitor a bar 30 high is 86 above the screen's bottom.
        RoomCase{"bar_on_a_short_monitor", Short, {BottomBar(86, 1920, 3199)}, {1920, 0, 3200, 994}},
        RoomCase{"bar_from_its_last_pixel", Short, {BottomBar(86, 1000, 1920)}, {1920, 0, 3200, 994}},
        RoomCase{"thickest_bar_wins", Wide, {BottomBar(20, 0, 1919), BottomBar(48, 200, 600)}, {0, 0, 1920, 1032}},
        RoomCase{"panels_on_the_sides",
                 Short,
                 {Strip(Edge::Left, 1920 + 64, 0, 1023), Strip(Edge::Right, 100, 0, 1023)},
                 {1984, 0, 3100, 1024}},
        RoomCase{"panel_below_the_short_monitor", Short, {Strip(Edge::Right, 100, 1030, 1079)}, Short},
        RoomCase{"full_length_strips",
                 Wide,
                 {FullLengthEdges(0, 0, 25, 0, ScreenW, ScreenH), FullLengthEdges(40, 0, 0, 0, ScreenW, ScreenH)},
                 {40, 25, 1920, 1080}},
        RoomCase{"nothing_left", Wide, {BottomBar(1080, 0, 1919)}, Wide}),
    [](const ::testing::TestParamInfo<RoomCase>& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace mazewend
