// SPDX-License-Identifier: GPL-3.0-or-later
// The board tells its observer of every area that changed, so a view repaints
// only those: a move along either axis, or both, covers where the mouse was
// and where it is now; standing still covers nothing.

#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "core/board.h"
#include "support/fakes.h"

namespace mazewend {
namespace {

// Each area as "left,top width x height", in twips.
std::vector<std::string> Areas(const test::LoggingObserver& observer) {
  std::vector<std::string> areas;
  for (const TwipRect& r : observer.areas) {
    std::ostringstream text;
    text << r.Left << "," << r.Top << " " << r.Width << " x " << r.Height;
    areas.push_back(text.str());
  }
  return areas;
}

std::string Area(Single left, Single top, const Board& board) {
  std::ostringstream text;
  text << left << "," << top << " " << board.CellW() << " x " << board.CellH();
  return text.str();
}

struct MoveCase {
  const char* name;
  Single left;
  Single top;
};

void PrintTo(const MoveCase& c, std::ostream* os) { *os << c.name; }

class MouseMove : public ::testing::TestWithParam<MoveCase> {};

TEST_P(MouseMove, CoversTheOldAndTheNewPlace) {
  const MoveCase& c = GetParam();
  Board board;
  board.SetMousePosition(960, 480);
  std::vector<std::string> log;
  test::LoggingObserver observer(board, log);
  board.SetObserver(&observer);

  board.SetMousePosition(c.left, c.top);

  EXPECT_EQ(Areas(observer), (std::vector<std::string>{Area(960, 480, board), Area(c.left, c.top, board)}));
  EXPECT_TRUE(log.empty());
}

INSTANTIATE_TEST_SUITE_P(Axes, MouseMove,
                         ::testing::Values(MoveCase{"right", 1008, 480}, MoveCase{"left", 912, 480},
                                           MoveCase{"down", 960, 528}, MoveCase{"up", 960, 432},
                                           MoveCase{"diagonal", 1008, 528}),
                         [](const ::testing::TestParamInfo<MoveCase>& row) { return std::string(row.param.name); });

TEST(MouseMove, StandingStillCoversNothing) {
  Board board;
  board.SetMousePosition(960, 480);
  std::vector<std::string> log;
  test::LoggingObserver observer(board, log);
  board.SetObserver(&observer);
  board.SetMousePosition(960, 480);
  EXPECT_TRUE(observer.areas.empty());
}

}  // namespace
}  // namespace mazewend
