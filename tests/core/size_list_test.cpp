// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/size_list.h"

namespace mazewend {
namespace {

constexpr Single Cell = 480;

TEST(SizeCaptions, NumbersPaddedToTwoCharacters) {
  // The Size menu's columns line up because every number takes two places.
  EXPECT_EQ(PadNumber(8), " 8");
  EXPECT_EQ(PadNumber(10), "10");
  EXPECT_EQ(SizeCaption(8, 5), " 8 x  5");
  EXPECT_EQ(SizeCaption(18, 11), "18 x 11");
}

struct ListCase {
  const char* name;
  PixelRect workArea;  // pixels
  Single frameWidth;   // twips
  Single frameHeight;
  bool statusBar;
  Single statusBarHeight;
  std::vector<std::string> expected;  // the whole list
  bool centred = true;                // false: the desktop may put the window at an edge
};

void PrintTo(const ListCase& c, std::ostream* os) { *os << c.name; }

std::vector<std::string> Captions(const std::vector<SizeEntry>& list) {
  std::vector<std::string> captions;
  for (const SizeEntry& entry : list) captions.push_back(SizeCaption(entry.W, entry.H));
  return captions;
}

class SizeListTest : public ::testing::TestWithParam<ListCase> {};

// The list follows the work area: 1.3 per entry, products kept as 32-bit reals,
// ties to even, clamped to the largest client area, and bounded to 1..99
// columns and 3..99 rows so captions and the generator always cope.
TEST_P(SizeListTest, ListForWorkArea) {
  const ListCase& c = GetParam();
  GameState state;
  state.FrameWidth = c.frameWidth;
  state.FrameHeight = c.frameHeight;
  state.NoStatusBar = ToTruth(!c.statusBar);
  ClientLimits limits = MeasureWorkArea(state, c.workArea, c.statusBarHeight);
  limits.Centred = c.centred;
  EXPECT_EQ(Captions(BuildSizeList(SizeEntry{8, 5}, Cell, Cell, limits)), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, SizeListTest,
    ::testing::Values(
        // Before any clamp every screen offers the same sizes; then the work
        // area's limit takes over, 93.75 cells rounding to 94.
        ListCase{"large_screen",
                 {0, 0, 3000, 3000},
                 0,
                 0,
                 false,
                 0,
                 {" 8 x  5", "10 x  6", "14 x  8", "18 x 11", "23 x 14", "30 x 19", "39 x 24", "50 x 31", "65 x 41",
                  "85 x 53", "94 x 69", "94 x 90", "94 x 94"}},
        ListCase{"small_screen_bar_hidden",
                 {0, 0, 1024, 740},
                 120,
                 690,
                 false,
                 330,
                 {" 8 x  5", "10 x  6", "14 x  8", "18 x 11", "23 x 14", "30 x 19", "32 x 22"}},
        // 14640 twips of client height are 30.5 rows, which rounds to even.
        ListCase{"full_hd_bar_shown",
                 {0, 40, 1920, 1080},
                 120,
                 690,
                 true,
                 270,
                 {" 8 x  5", "10 x  6", "14 x  8", "18 x 11", "23 x 14", "30 x 19", "39 x 24", "50 x 30", "60 x 30"}},
        ListCase{"ultra_hd_stops_at_99",
                 {0, 0, 3840, 2160},
                 0,
                 0,
                 false,
                 0,
                 {" 8 x  5", "10 x  6", "14 x  8", "18 x 11", "23 x 14", "30 x 19", "39 x 24", "50 x 31", "65 x 41",
                  "85 x 53", "99 x 68"}},
        ListCase{"huge_square_capped_both_ways",
                 {0, 0, 4000, 4000},
                 0,
                 0,
                 false,
                 0,
                 {" 8 x  5", "10 x  6", "14 x  8", "18 x 11", "23 x 14", "30 x 19", "39 x 24", "50 x 31", "65 x 41",
                  "85 x 53", "99 x 69", "99 x 90", "99 x 99"}},
        ListCase{"too_small_for_first_size", {0, 0, 160, 120}, 0, 0, false, 0, {" 8 x  5", " 5 x  4"}},
        // Fewer than three rows would leave the generator nothing to pick.
        ListCase{"tiny_raised_to_three_rows", {0, 0, 100, 60}, 0, 0, false, 0, {" 8 x  5", " 3 x  3"}},
        ListCase{"frame_larger_than_work_area", {0, 0, 100, 100}, 3000, 3000, true, 270, {" 8 x  5", " 1 x  3"}},
        // Qt's own frame on Wayland, 6 pixels wider than the client: 59.8
        // columns round to 60, half a cell over each side of a centred window.
        ListCase{"full_hd_qt_frame_centred",
                 {0, 0, 1920, 1080},
                 90,
                 825,
                 true,
                 270,
                 {" 8 x  5", "10 x  6", "14 x  8", "18 x 11", "23 x 14", "30 x 19", "39 x 24", "50 x 31", "60 x 31"}},
        // Where the compositor may put the window at the output's edge, the
        // largest size stays within the room: 59 columns; 31.47 rows round
        // down anyway.
        ListCase{"full_hd_qt_frame_at_edge",
                 {0, 0, 1920, 1080},
                 90,
                 825,
                 true,
                 270,
                 {" 8 x  5", "10 x  6", "14 x  8", "18 x 11", "23 x 14", "30 x 19", "39 x 24", "50 x 31", "59 x 31"},
                 false},
        // Both directions over: 4.9 columns and 3.75 rows.
        ListCase{"small_at_edge", {0, 0, 160, 120}, 30, 0, false, 0, {" 8 x  5", " 4 x  3"}, false},
        // The list's bounds hold whatever the room.
        ListCase{"tiny_at_edge", {0, 0, 100, 60}, 0, 0, false, 0, {" 8 x  5", " 3 x  3"}, false},
        ListCase{"frame_larger_than_work_area_at_edge",
                 {0, 0, 100, 100},
                 3000,
                 3000,
                 true,
                 270,
                 {" 8 x  5", " 1 x  3"},
                 false}),
    [](const ::testing::TestParamInfo<ListCase>& param) { return param.param.name; });

}  // namespace
}  // namespace mazewend
