// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/game.h"

#include <cstdlib>
#include <string>

#include "core/generator.h"
#include "core/numeric_rules.h"

namespace mazewend {

// Lays a generated maze out as sprites and plays it. With 480-twip pictures, SetStepSizes gives
// sub-steps of 48 twips and at most 9 a move; it has to run before the first move, as StepSize
// starts at 0. MoveMouse decides by Grid, not by the sprites, so fake stones do not stop the
// mouse. It then passes the cell it tried last to EatAndWin, which calls NewGame once the last
// piece is gone.
void SetStepSizes(GameState& state, Single mouseWidth, Single stoneWidth) {
  state.StepSize = static_cast<Single>(static_cast<double>(mouseWidth) / SubStepsPerMouseWidth);
  state.MaxSteps = static_cast<Single>(static_cast<double>(stoneWidth) / state.StepSize - 1.0);
}

Game::Game(GameState& state, Board& board, RandomSource& random, GameHost& host)
    : state_(state), board_(board), random_(random), host_(host) {}

// Stone(0) already exists and is only placed; from then on StoneCount equals StoneInstances, the
// one index CreateStone accepts. NewGame has to reset both for this to hold.
void Game::PlaceStone(Integer x, Integer y) {
  const int n = state_.StoneCount;
  if (n != 0) board_.CreateStone(n);
  board_.PlaceStone(n, x * board_.CellW(), y * board_.CellH());
  state_.StoneCount += 1;
}

bool Game::NewGame() {
  // Laying out a board the generator refused would show the old maze's corner,
  // or read Grid beyond its 101 x 101 cells.
  if (!IsPlayableSize(state_.MazeWidth, state_.MazeHeight)) return false;
  board_.RemoveStones();
  board_.RemoveCheeses();

  GenerateMaze(state_, random_);

  state_.EatenCount = 0;
  board_.SetMouseTag("-1");
  state_.StoneCount = 0;

  // Column by column, so stones are numbered top to bottom, left to right.
  for (Integer x = 0; x < state_.MazeWidth; ++x) {
    for (Integer y = 0; y < state_.MazeHeight; ++y) {
      if (state_.Grid[x][y] == 0) {
        PlaceStone(x, y);
      } else if (state_.FakeStones != False) {
        // The draw is made for every passage cell, start and cheese included.
        const Single draw = random_.Rnd();
        if (draw < FakeStoneChance && !(x == state_.StartX && y == state_.StartY)) {
          bool onCheese = false;
          for (Integer i = 1; i <= state_.CheeseCount; ++i) {
            onCheese = onCheese || (state_.Cheeses[i].X == x && state_.Cheeses[i].Y == y);
          }
          if (!onCheese) PlaceStone(x, y);
        }
      }
    }
  }

  for (Integer i = 1; i <= state_.CheeseCount; ++i) {
    if (i != 1) board_.CreateCheese(i);
    board_.PlaceCheese(i, state_.Cheeses[i].X * board_.CellW(), state_.Cheeses[i].Y * board_.CellH());
  }

  board_.SetPanelText(Panel::CheeseLeft, std::to_string(state_.CheeseCount));
  board_.SetMousePosition(state_.StartX * board_.CellW(), state_.StartY * board_.CellH());
  // StartDirection is 0 to 3 here: a start heading of 4 leaves path 1 one cell long, too short for
  // PlaceCheese, and that attempt is discarded.
  board_.SetMousePicture(board_.DirMouse(state_.StartDirection));
  board_.SendMouseToBack();
  // Placing stones and cheese sends no notice of its own, so without this call a view would not
  // learn of the new maze.
  board_.NotifyReplaced();
  return true;
}

double Game::MouseFacing() const { return std::strtod(board_.MyMouseTag().c_str(), nullptr); }

void Game::TurnMouse(Integer direction) {
  board_.SetMousePicture(board_.DirMouse(direction));
  board_.SetMouseTag(std::to_string(direction));
}

void Game::MoveMouse(Integer moveDirection, Integer steps, Integer facing) {
  if (inSequence_) return;  // a nested move from inside the eating or winning wait
  if (moveDirection < DirLeft || moveDirection > DirDown) return;

  // After a move that succeeded, the next call skips this turn once, so facing takes effect only
  // when the call before it did not move the mouse.
  if (state_.JustMoved == False) {
    if (MouseFacing() != facing) TurnMouse(facing);
  } else {
    state_.JustMoved = False;
  }

  const double left = board_.MyMouse().Left;
  const double top = board_.MyMouse().Top;
  const double cellW = board_.CellW();
  const double cellH = board_.CellH();
  const double step = state_.StepSize;
  const bool horizontal = moveDirection == DirLeft || moveDirection == DirRight;

  // The fixed index comes from the current position; the other index is the
  // cell under the picture's leading edge after n sub-steps.
  Integer column = horizontal ? Integer{-1} : CInt(left / cellW);
  Integer row = horizontal ? CInt(top / cellH) : Integer{-1};
  const bool fixedInside =
      horizontal ? (row >= 0 && row < state_.MazeHeight) : (column >= 0 && column < state_.MazeWidth);
  bool moved = false;
  double newLeft = left;
  double newTop = top;
  // The longest move is tried first, then one sub-step fewer each time, until the leading edge
  // lands in a passage. Only that end cell is tested, so steps must not exceed MaxSteps or stone
  // could be jumped.
  for (Integer n = steps; n >= 1 && !moved; --n) {
    const double distance = step * n;
    bool inBounds = false;
    switch (moveDirection) {
      case DirLeft:
        // From left = 480 with 9 sub-steps of 48, (480 - 432) / 480 - 0.5 = -0.4 rounds to column
        // 0, the cell under the left edge.
        column = CInt((left - distance) / cellW - 0.5);
        inBounds = column >= 0;
        newLeft = left - distance;
        // Snaps the mouse to its row: top = 500 gives row 1 and a new top of 480.
        newTop = row * cellH;
        break;
      case DirRight:
        column = CInt((left + distance) / cellW + 0.5);
        inBounds = column < state_.MazeWidth;
        newLeft = left + distance;
        newTop = row * cellH;
        break;
      case DirUp:
        row = CInt((top - distance) / cellH - 0.5);
        inBounds = row >= 0;
        newTop = top - distance;
        newLeft = column * cellW;
        break;
      default:
        row = CInt((top + distance) / cellH + 0.5);
        inBounds = row < state_.MazeHeight;
        newTop = top + distance;
        newLeft = column * cellW;
        break;
    }
    // The other side of each bound holds anyway while the mouse is in the
    // maze; testing it too keeps Grid from ever being read out of range.
    inBounds =
        inBounds && fixedInside && column >= 0 && column < state_.MazeWidth && row >= 0 && row < state_.MazeHeight;
    if (inBounds && state_.Grid[column][row] != 0) moved = true;
  }

  if (moved) {
    board_.SetMousePosition(static_cast<Single>(newLeft), static_cast<Single>(newTop));
    if (MouseFacing() != moveDirection) TurnMouse(moveDirection);
    state_.JustMoved = True;
  } else if (listener_ != nullptr) {
    listener_->MoveBlocked(moveDirection);
  }

  // After a blocked move this is a stone cell or one outside the maze, where no cheese lies, so
  // nothing is eaten.
  EatAndWin(column, row);
}

void Game::EatAndWin(Integer column, Integer row) {
  inSequence_ = true;
  for (Integer i = 1; i <= state_.CheeseCount; ++i) {
    CheeseRecord& cheese = state_.Cheeses[i];
    if (cheese.X != column || cheese.Y != row || cheese.Eaten != False) continue;
    if (listener_ != nullptr) listener_->PieceBitten(i);
    host_.ProcessPendingEvents();
    host_.PlaySound(EatingSound);
    host_.Sleep(EatingWaitMs);
    cheese.Eaten = True;
    board_.HideCheese(i);
    host_.ProcessPendingEvents();
    state_.EatenCount += 1;
    board_.SetPanelText(Panel::CheeseLeft, std::to_string(state_.CheeseCount - state_.EatenCount));
  }

  // The second test keeps 0 == 0, before any maze exists, from counting as a win.
  if (state_.EatenCount == state_.CheeseCount && state_.CheeseCount > 0) {
    host_.SetBusy(true);
    host_.ProcessPendingEvents();
    host_.Sleep(WinningWaitMs);
    NewGame();
    host_.SetBusy(false);
  }
  inSequence_ = false;
}

}  // namespace mazewend
