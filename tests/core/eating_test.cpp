// SPDX-License-Identifier: GPL-3.0-or-later
// Eating and winning. A piece is eaten by the move that brings the mouse's
// leading edge into its cell; each piece pauses with the sound, and the last
// one freezes the window a further while before a new maze. Pending
// events run inside those pauses, so a key or tick queued meanwhile must not
// eat a piece twice or replace the game under the running sequence.

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <utility>

#include "support/laid_out_game.h"

namespace mazewend {
namespace {

using test::FakeJoystick;
using test::FakeMessageBox;
using test::FakeWindowServices;
using test::LaidOutGame;

using Calls = std::vector<std::string>;

// 8 x 5, the smallest size a new game is built for after a win. Only row 0 is
// a passage; 'c' marks the pieces.
std::vector<std::string> Row0(const std::string& row) { return {row, "########", "########", "########", "########"}; }

int CountOf(const Calls& calls, const std::string& call) {
  return static_cast<int>(std::count(calls.begin(), calls.end(), call));
}

// The host calls of the eating and winning waits and of the chew.
const std::string EatingWait = "sleep " + std::to_string(EatingWaitMs);
const std::string WinningWait = "sleep " + std::to_string(WinningWaitMs);
const std::string Chew = std::string("sound ") + EatingSound;

const Calls EatOnePiece = {"events", Chew, EatingWait, "events"};

TEST(Eating, LeadingEdgeEnteringTheCellEats) {
  LaidOutGame laid(Row0(".c.c...."));
  laid.PutMouse(0, 0);
  laid.game.MoveMouse(DirRight, 3, DirRight);

  // Only 144 twips in, but the right edge is inside column 1.
  EXPECT_EQ(laid.Left(), 144);
  Calls expected = EatOnePiece;
  expected.push_back("panel 2 = 1");
  EXPECT_EQ(laid.host.calls, expected);
  EXPECT_EQ(laid.state.Cheeses[1].Eaten, True);
  EXPECT_FALSE(laid.board.Cheese(1).Visible);
  EXPECT_EQ(laid.state.EatenCount, 1);
  EXPECT_EQ(laid.state.Cheeses[2].Eaten, False);
}

TEST(Eating, ApproachingWithoutEnteringDoesNotEat) {
  LaidOutGame laid(Row0("..c.c..."));
  laid.PutMouse(0, 0);
  // Leading edge at 624, 768, 912: still in column 1.
  for (int press = 1; press <= 3; ++press) laid.game.MoveMouse(DirRight, 3, DirRight);
  EXPECT_TRUE(laid.host.calls.empty());
  // 1056 is inside column 2.
  laid.game.MoveMouse(DirRight, 3, DirRight);
  EXPECT_EQ(laid.state.EatenCount, 1);
  EXPECT_EQ(laid.state.Cheeses[1].Eaten, True);
}

// The mouse stands on an uneaten piece (laid there by hand) with stone to the
// right and below: blocked calls test the stone cell, never the piece.
TEST(Eating, BlockedCallNeverEats) {
  LaidOutGame laid(Row0(".c#.c..."));
  laid.PutMouse(480, 0);
  for (Integer direction : {DirRight, DirUp, DirDown}) laid.game.MoveMouse(direction, 3, direction);
  EXPECT_EQ(laid.Left(), 480);
  EXPECT_TRUE(laid.host.calls.empty());
  EXPECT_EQ(laid.state.EatenCount, 0);
}

// An eaten piece stays eaten: moves that keep the leading edge in its cell, or
// bring it back there, neither eat nor count it again, and the other pieces
// stay where they lie, so three pieces are never won on one.
TEST(Eating, AnEatenPieceIsNeverEatenAgain) {
  LaidOutGame laid(Row0(".c..c.c."));
  laid.PutMouse(0, 0);
  laid.game.MoveMouse(DirRight, 3, DirRight);
  ASSERT_EQ(laid.state.EatenCount, 1);

  // Left 192 to 432: the leading edge stays in column 1.
  for (int step = 0; step < 6; ++step) laid.game.MoveMouse(DirRight, 1, DirRight);
  ASSERT_EQ(laid.Left(), 432);
  // Out to column 0 and back in, twice.
  for (int twice = 0; twice < 2; ++twice) {
    laid.game.MoveMouse(DirLeft, 1, DirLeft);
    laid.game.MoveMouse(DirRight, 1, DirRight);
  }
  ASSERT_EQ(laid.Left(), 432);

  EXPECT_EQ(CountOf(laid.host.calls, Chew), 1);
  EXPECT_EQ(CountOf(laid.host.calls, "busy on"), 0);
  EXPECT_EQ(laid.state.EatenCount, 1);
  EXPECT_EQ(laid.board.PanelText(Panel::CheeseLeft), "2");
  for (Integer piece : {2, 3}) {
    EXPECT_EQ(laid.state.Cheeses[piece].Eaten, False) << piece;
    EXPECT_TRUE(laid.board.Cheese(piece).Visible) << piece;
  }
}

TEST(Winning, PiecesCountDownAndTheLastOneStartsANewMaze) {
  LaidOutGame laid(Row0(".c.c.c.."));
  laid.PutMouse(0, 0);
  Calls lastCall;
  for (int press = 0; press < 30 && laid.state.CheeseCount == 3; ++press) {
    laid.host.calls.clear();
    laid.game.MoveMouse(DirRight, 3, DirRight);
    lastCall = laid.host.calls;
  }

  // The winning call: the piece's own pause, panel 2 at "0", then the busy
  // pause with the new maze built inside it.
  const Calls expected = {"events", Chew,        EatingWait,    "events",         "panel 2 = 0", "busy on",
                          "events", WinningWait, "panel 2 = 1", "board replaced", "busy off"};
  EXPECT_EQ(lastCall, expected);

  // The new game: one piece (MultiCheese is off), nothing eaten, and the
  // winning call had moved, so JustMoved carries over.
  EXPECT_EQ(laid.state.CheeseCount, 1);
  EXPECT_EQ(laid.state.EatenCount, 0);
  EXPECT_EQ(laid.state.JustMoved, True);
  EXPECT_EQ(laid.Tag(), "-1");
  EXPECT_EQ(laid.Left(), laid.state.StartX * 480.0f);
  EXPECT_FALSE(laid.game.InSequence());
}

TEST(Winning, EachPieceIsEatenOnceAndPanelTwoCountsDown) {
  LaidOutGame laid(Row0(".c.c.c.."));
  laid.PutMouse(0, 0);
  for (int press = 0; press < 30 && laid.state.CheeseCount == 3; ++press) {
    laid.game.MoveMouse(DirRight, 3, DirRight);
  }
  Calls panels;
  std::copy_if(laid.host.calls.begin(), laid.host.calls.end(), std::back_inserter(panels),
               [](const std::string& call) { return call.rfind("panel", 0) == 0; });
  EXPECT_EQ(panels, (Calls{"panel 2 = 2", "panel 2 = 1", "panel 2 = 0", "panel 2 = 1"}));
  EXPECT_EQ(CountOf(laid.host.calls, Chew), 3);
  EXPECT_EQ(CountOf(laid.host.calls, EatingWait), 3);
  EXPECT_EQ(CountOf(laid.host.calls, WinningWait), 1);
}

// Input queued during a pause, delivered while the pending events run.
enum class Queued { Key, Tick };
void PrintTo(Queued queued, std::ostream* out) { *out << (queued == Queued::Key ? "key" : "tick"); }

class InputDuringThePause : public ::testing::TestWithParam<Queued> {
 protected:
  void Deliver(Steering& steering) {
    if (GetParam() == Queued::Key) {
      steering.OnKeyDown(KeyRight, 0);
    } else {
      steering.Tick();
    }
  }
};

TEST_P(InputDuringThePause, IsDroppedWhileAPieceIsEaten) {
  LaidOutGame laid(Row0(".cc....."));
  laid.state.Navigation = NavMouse;
  laid.PutMouse(0, 0);
  FakeWindowServices window;
  // 4 pixels right of the mouse at Left 144: a tick would take one sub-step.
  window.cursor = {46, 16};
  FakeJoystick joystick;
  FakeMessageBox box;
  Steering steering(laid.game, window, joystick, box);
  bool queued = true;  // one event waits in the queue
  laid.host.onEvents = [&] {
    if (std::exchange(queued, false)) Deliver(steering);
  };

  laid.game.MoveMouse(DirRight, 3, DirRight);

  // Without the guard the nested move would reach piece 1 before it is marked
  // eaten and eat it again, and go on into piece 2.
  EXPECT_EQ(laid.Left(), 144);
  EXPECT_EQ(CountOf(laid.host.calls, Chew), 1);
  EXPECT_EQ(laid.state.EatenCount, 1);
  EXPECT_EQ(laid.state.Cheeses[2].Eaten, False);
  // A key still pauses pointer steering, as it does at any other time; only
  // its move is lost. A tick changes nothing.
  EXPECT_EQ(laid.state.Navigation, GetParam() == Queued::Key ? NavMousePaused : NavMouse);
  EXPECT_EQ(window.cursorReads, 0);

  // Afterwards input works again.
  laid.host.onEvents = nullptr;
  Deliver(steering);
  EXPECT_GT(laid.Left(), 144);
}

TEST_P(InputDuringThePause, NeverReplacesTheGameMidSequence) {
  LaidOutGame laid(Row0(".c......"));
  laid.state.Navigation = NavMouse;
  laid.PutMouse(0, 0);
  FakeWindowServices window;
  window.cursor = {46, 16};
  FakeJoystick joystick;
  FakeMessageBox box;
  Steering steering(laid.game, window, joystick, box);
  bool queued = true;  // one event waits in the queue
  laid.host.onEvents = [&] {
    if (std::exchange(queued, false)) Deliver(steering);
  };

  laid.game.MoveMouse(DirRight, 3, DirRight);

  EXPECT_EQ(CountOf(laid.host.calls, Chew), 1);
  EXPECT_EQ(CountOf(laid.host.calls, "board replaced"), 1);
  EXPECT_EQ(CountOf(laid.host.calls, WinningWait), 1);
  EXPECT_EQ(laid.host.calls.back(), "busy off");
  EXPECT_EQ(laid.state.EatenCount, 0);
  EXPECT_EQ(laid.state.CheeseCount, 1);
}

INSTANTIATE_TEST_SUITE_P(KeyAndTick, InputDuringThePause, ::testing::Values(Queued::Key, Queued::Tick),
                         [](const auto& p) { return p.param == Queued::Key ? "key" : "tick"; });

}  // namespace
}  // namespace mazewend
