// SPDX-License-Identifier: GPL-3.0-or-later
// What a game tells its listener for a player who follows it by ear: a move
// that stone stops, but not one that goes even a sub-step; and the bite
// before each eating pause, so that it is heard while the pause lasts.

#include <gtest/gtest.h>

#include <algorithm>

#include "support/laid_out_game.h"

namespace mazewend {
namespace {

using test::LaidOutGame;

class RecordingListener final : public GameListener {
 public:
  explicit RecordingListener(std::vector<std::string>& calls) : calls_(calls) {}
  void MoveBlocked(Integer direction) override { calls_.push_back("blocked " + std::to_string(direction)); }
  void PieceBitten(Integer piece) override { calls_.push_back("bitten " + std::to_string(piece)); }

 private:
  std::vector<std::string>& calls_;
};

TEST(GameListener, TellsOfStoneOnlyWhenTheMouseCannotMoveAtAll) {
  LaidOutGame laid({"..#.....", "########", "########", "########", "#######c"});
  RecordingListener listener(laid.host.calls);
  laid.game.SetListener(&listener);
  laid.PutMouse(0, 0);

  laid.game.MoveMouse(DirUp, 3, DirUp);        // the edge of the maze
  laid.game.MoveMouse(DirRight, 3, DirRight);  // moves
  laid.game.MoveMouse(DirRight, 3, DirRight);  // one sub-step short of the stone
  const auto blocked = [&] { return std::count(laid.host.calls.begin(), laid.host.calls.end(), "blocked 1"); };
  EXPECT_EQ(blocked(), 0);
  for (int i = 0; i < 4; ++i) laid.game.MoveMouse(DirRight, 3, DirRight);
  EXPECT_GE(blocked(), 1);
  EXPECT_EQ(std::count(laid.host.calls.begin(), laid.host.calls.end(), "blocked 2"), 1);
  laid.game.SetListener(nullptr);
}

TEST(GameListener, TheBiteComesBeforeTheEatingPause) {
  LaidOutGame laid({".c.c....", "########", "########", "########", "########"});
  RecordingListener listener(laid.host.calls);
  laid.game.SetListener(&listener);
  laid.PutMouse(0, 0);
  laid.game.MoveMouse(DirRight, 3, DirRight);
  const std::vector<std::string> expected = {"bitten 1",  "events", "sound Njam.wav",
                                             "sleep 800", "events", "panel 2 = 1"};
  std::vector<std::string> eating;
  for (const auto& call : laid.host.calls) {
    if (call.rfind("area", 0) != 0) eating.push_back(call);
  }
  EXPECT_EQ(eating, expected);
  laid.game.SetListener(nullptr);
}

}  // namespace
}  // namespace mazewend
