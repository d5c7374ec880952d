// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/generator.h"

#include <array>
#include <cassert>

#include "core/numeric_rules.h"

namespace mazewend {

namespace {

constexpr Integer StepX[4] = {-1, 1, 0, 0};  // DirLeft, DirRight, DirUp, DirDown
constexpr Integer StepY[4] = {0, 0, -1, 1};

// A path's head looks for a cell to grow into this many times before it
// stops for good.
constexpr int TriesPerMove = 20;
// Up to this try the heading is drawn at random; later tries turn through the
// codes in order, so a head boxed in on three sides still finds the fourth.
constexpr int LastRandomTry = 16;
// After each step, this many draws for a branch from the cell just left.
constexpr int BranchDraws = 5;
// A head keeps its heading unless a draw of CInt(TurnDrawRange x Rnd) reaches
// TurnDrawFrom: about two steps in five draw a new heading.
constexpr double TurnDrawRange = 20;
constexpr Integer TurnDrawFrom = 12;

// A draw of CInt(n x Rnd), with the product formed in double precision.
Integer Draw(RandomSource& random, double n) { return CInt(n * static_cast<double>(random.Rnd())); }

bool AreOpposite(Integer a, Integer b) { return a + b == 1 || a + b == 5; }

}  // namespace

bool IsPlayableSize(Integer width, Integer height) {
  return width >= 1 && width <= GridExtent && height >= MinMazeRows && height <= GridExtent;
}

void ClearGrid(GameState& state) {
  for (Integer x = 0; x < state.MazeWidth; ++x) {
    for (Integer y = 0; y < state.MazeHeight; ++y) state.Grid[x][y] = 0;
  }
}

void StartSomewhere(GameState& state, RandomSource& random) {
  random.Randomize();
  const Integer w = state.MazeWidth;
  const Integer h = state.MazeHeight;
  const Integer a = CInt(w / 4.0);
  const Integer b = CInt(h / 4.0);
  // Columns pass with <= and >=, rows only strictly: the start lies near a
  // corner, and on short mazes always in the top row.
  do {
    state.StartX = Draw(random, w - 1);
  } while (!(state.StartX <= a || state.StartX >= w - a));
  do {
    state.StartY = Draw(random, h - 1);
  } while (!(state.StartY < b || state.StartY > h - b));
  state.Grid[state.StartX][state.StartY] = 1;
  // The start heading. A draw of 4 (DirStopped) stops path 1 before it moves,
  // so that attempt fails and the next one draws again.
  state.StartDirection = Draw(random, 4);
}

bool CanMakePath(const GameState& state, Integer X, Integer Y, bool testNeighbours) {
  if (X < 0 || Y < 0 || X >= state.MazeWidth || Y >= state.MazeHeight) return testNeighbours;
  return state.Grid[X][Y] == 0;
}

bool CanExtendPath(const GameState& state, Integer X, Integer Y, Integer mp) {
  if (!CanMakePath(state, X, Y, false)) return false;
  const auto& grid = state.Grid;
  int carved = 0;
  if (X > 0 && Y > 0 && X + 1 < state.MazeWidth && Y + 1 < state.MazeHeight) {
    // Off the maze's rim all eight neighbours lie inside: no bounds to test.
    // This is where the generator spends most of its time.
    const auto& west = grid[X - 1];
    const auto& here = grid[X];
    const auto& east = grid[X + 1];
    carved = (west[Y - 1] != 0) + (west[Y] != 0) + (west[Y + 1] != 0) + (here[Y - 1] != 0) + (here[Y + 1] != 0) +
             (east[Y - 1] != 0) + (east[Y] != 0) + (east[Y + 1] != 0);
  } else {
    // On the rim, clip the 3 x 3 block to the maze: cells outside never
    // count, and (X, Y) itself is uncarved.
    const int left = X > 0 ? X - 1 : X;
    const int right = X + 1 < state.MazeWidth ? X + 1 : X;
    const int top = Y > 0 ? Y - 1 : Y;
    const int bottom = Y + 1 < state.MazeHeight ? Y + 1 : Y;
    for (int x = left; x <= right; ++x) {
      for (int y = top; y <= bottom; ++y) carved += grid[x][y] != 0 ? 1 : 0;
    }
  }
  return carved <= mp;
}

namespace {

// One move of path i: chooses a heading, carves the next cell, and may leave
// branches at the cell it came from. False when it found no cell in twenty
// tries and has stopped.
bool MovePath(GameState& state, RandomSource& random, Integer i) {
  PathRecord& path = state.Paths[i];

  Integer c = path.Direction;
  if (Draw(random, TurnDrawRange) >= TurnDrawFrom) {
    do {
      c = Draw(random, 3);
    } while (c == path.Direction);
  }

  Integer targetX = 0;
  Integer targetY = 0;
  bool found = false;
  for (int attempt = 1; attempt <= TriesPerMove; ++attempt) {
    targetX = path.X + StepX[c];
    targetY = path.Y + StepY[c];
    const Integer mp = (c == path.Direction) ? 1 : 2;
    if (CanExtendPath(state, targetX, targetY, mp)) {
      found = true;
      break;
    }
    if (attempt == TriesPerMove) break;
    c = (attempt + 1 <= LastRandomTry) ? Draw(random, 3) : static_cast<Integer>((c + 1) % 4);
  }
  if (!found) {
    path.Direction = DirStopped;
    return false;
  }

  const Integer oldX = path.X;
  const Integer oldY = path.Y;
  path.X = targetX;
  path.Y = targetY;
  path.Direction = c;
  path.Length += 1;
  state.Grid[targetX][targetY] = i;

  for (int draw = 0; draw < BranchDraws; ++draw) {
    const Integer g = Draw(random, 3);
    if (state.PathCount == MaxPaths || g == c) break;
    const Integer branchX = oldX + StepX[g];
    const Integer branchY = oldY + StepY[g];
    const Integer mp = AreOpposite(c, g) ? 1 : 2;
    if (CanExtendPath(state, branchX, branchY, mp)) {
      state.PathCount += 1;
      state.Paths[state.PathCount] = PathRecord{branchX, branchY, g, path.Length, path.Length};
      state.Grid[branchX][branchY] = state.PathCount;
    }
  }
  return true;
}

}  // namespace

void MakePaths(GameState& state, RandomSource& random) {
  // The numbers of the paths still growing, in increasing order. A pass visits
  // them just as a walk over 1..PathCount that skips stopped paths would, but
  // late in an attempt most paths have stopped, and looking at each of them
  // again in every pass would cost more than the moves themselves.
  std::array<Integer, MaxPaths> growing{};
  int count = 0;
  for (Integer i = 1; i <= state.PathCount; ++i) {
    if (state.Paths[i].Direction != DirStopped) growing[count++] = i;
  }

  bool moved = true;
  while (moved) {
    moved = false;
    // Paths added during this pass first move in the next one.
    const int passCount = count;
    const Integer firstNew = state.PathCount + 1;
    int kept = 0;
    for (int k = 0; k < passCount; ++k) {
      const Integer i = growing[k];
      if (!MovePath(state, random, i)) continue;  // stopped for good
      moved = true;
      growing[kept++] = i;
    }
    for (Integer i = firstNew; i <= state.PathCount; ++i) growing[kept++] = i;
    count = kept;
  }
}

bool TryToMakeMazewend(GameState& state, RandomSource& random) {
  state.PathCount = 1;
  state.Paths[1] = PathRecord{state.StartX, state.StartY, state.StartDirection, 1, 1};
  MakePaths(state, random);
  return PlaceCheese(state);
}

bool PlaceCheese(GameState& state) {
  Integer best = 1;
  Integer longest = state.Paths[1].Length;
  for (Integer i = 2; i <= state.PathCount; ++i) {
    if (state.Paths[i].Length > longest) {  // on a tie the lower number stays
      best = i;
      longest = state.Paths[i].Length;
    }
  }

  const double half = (state.MazeWidth + state.MazeHeight) / 2.0;
  if (longest < half) return false;

  state.CheeseCount = 1;
  state.Cheeses[1] = CheeseRecord{state.Paths[best].X, state.Paths[best].Y, False};
  if (state.MultiCheese != False) {
    for (Integer i = 1; i <= state.PathCount; ++i) {
      const PathRecord& path = state.Paths[i];
      if (path.Length - path.BranchLength > half && i != best) {
        state.CheeseCount += 1;
        state.Cheeses[state.CheeseCount] = CheeseRecord{path.X, path.Y, False};
      }
    }
  }
  return true;
}

int GenerateMaze(GameState& state, RandomSource& random) {
  const bool playable = IsPlayableSize(state.MazeWidth, state.MazeHeight);
  assert(playable && "maze size outside 1..101 columns and 3..101 rows");
  if (!playable) return 0;
  int attempts = 0;
  do {
    ++attempts;
    ClearGrid(state);
    StartSomewhere(state, random);
  } while (!TryToMakeMazewend(state, random));
  return attempts;
}

}  // namespace mazewend
