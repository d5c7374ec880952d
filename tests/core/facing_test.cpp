// SPDX-License-Identifier: GPL-3.0-or-later
// Which way the mouse picture faces. A call that moved sets JustMoved, and the
// next call then skips its turn at entry: so a blocked key press right after a
// move leaves the picture as it was, and only a second blocked press turns it.
// A new game's tag "-1" makes the first moving call always turn.

#include <gtest/gtest.h>

#include <ostream>

#include "support/laid_out_game.h"

namespace mazewend {
namespace {

using test::LaidOutGame;

// A corridor along row 0 with stone below: up and down are always blocked.
const std::vector<std::string> Corridor = {"........", "########"};

struct Facing {
  std::string tag;
  Picture picture;
  Integer justMoved;
};

Facing Now(const LaidOutGame& laid) { return {laid.Tag(), laid.board.MyMouse().Image, laid.state.JustMoved}; }

void ExpectFacing(const LaidOutGame& laid, const std::string& tag, Picture picture, Integer justMoved) {
  const Facing now = Now(laid);
  EXPECT_EQ(now.tag, tag);
  EXPECT_EQ(now.picture, picture);
  EXPECT_EQ(now.justMoved, justMoved);
}

TEST(JustMovedCycle, ArrowKeys) {
  LaidOutGame laid(Corridor);
  laid.PutMouse(480, 0, "1");
  laid.board.SetMousePicture(Picture::MouseRight);

  laid.game.MoveMouse(DirRight, 3, DirRight);
  ExpectFacing(laid, "1", Picture::MouseRight, True);

  // Blocked right after a move: still facing right, JustMoved cleared.
  laid.game.MoveMouse(DirUp, 3, DirUp);
  EXPECT_EQ(laid.Left(), 624);
  ExpectFacing(laid, "1", Picture::MouseRight, False);

  // Blocked again: now it turns to the key.
  laid.game.MoveMouse(DirUp, 3, DirUp);
  ExpectFacing(laid, "2", Picture::MouseUp, False);

  // Another blocked key turns straight away.
  laid.game.MoveMouse(DirDown, 3, DirDown);
  ExpectFacing(laid, "3", Picture::MouseDown, False);

  // A move turns at entry and again to the way it moved.
  laid.game.MoveMouse(DirLeft, 3, DirLeft);
  EXPECT_EQ(laid.Left(), 480);
  ExpectFacing(laid, "0", Picture::MouseLeft, True);

  // Moving the other way right after a move: no turn at entry, but the move
  // itself turns the picture.
  laid.game.MoveMouse(DirRight, 3, DirRight);
  ExpectFacing(laid, "1", Picture::MouseRight, True);
}

// A tick passes its dominant direction as Facing to both of its calls: a
// moving call faces the way it moved, whatever the dominant direction.
TEST(JustMovedCycle, MovingCallFacesItsMoveNotTheFacingPassed) {
  LaidOutGame laid(Corridor);
  laid.PutMouse(480, 0, "2");
  laid.game.MoveMouse(DirRight, 3, DirUp);  // turns up at entry, then right after moving
  ExpectFacing(laid, "1", Picture::MouseRight, True);
}

struct FirstMoveCase {
  const char* name;
  Integer justMoved;  // True after a win: the winning call had moved
};

void PrintTo(const FirstMoveCase& c, std::ostream* os) { *os << c.name; }

class FirstMoveOfAGame : public ::testing::TestWithParam<FirstMoveCase> {};

// The picture already faces right, yet the tag "-1" differs from every
// direction, so the first moving call still takes TurnMouse and writes "1".
TEST_P(FirstMoveOfAGame, AlwaysTurns) {
  LaidOutGame laid(Corridor);
  laid.PutMouse(0, 0, "-1", GetParam().justMoved);
  laid.board.SetMousePicture(Picture::MouseRight);
  laid.game.MoveMouse(DirRight, 3, DirRight);
  EXPECT_EQ(laid.Left(), 144);
  ExpectFacing(laid, "1", Picture::MouseRight, True);
}

INSTANTIATE_TEST_SUITE_P(Games, FirstMoveOfAGame,
                         ::testing::Values(FirstMoveCase{"first_game", False}, FirstMoveCase{"after_a_win", True}),
                         [](const auto& p) { return std::string(p.param.name); });

// A new game writes "-1", and the picture of the start direction.
TEST(NewGameFacing, ResetsTheTagButNotJustMoved) {
  LaidOutGame laid({"........", "........", "........", "........", "........"});
  laid.PutMouse(0, 0, "1", True);
  laid.game.NewGame();
  EXPECT_EQ(laid.Tag(), "-1");
  EXPECT_EQ(laid.board.MyMouse().Image, laid.board.DirMouse(laid.state.StartDirection));
  EXPECT_EQ(laid.state.JustMoved, True);
}

}  // namespace
}  // namespace mazewend
