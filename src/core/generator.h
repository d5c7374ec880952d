// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The maze generator: paths grow from a start cell near a corner, keep their
// heading or turn at random, and leave branches where they turn. An attempt
// succeeds when the longest path reaches half the maze's width plus height.

#include "core/game_state.h"
#include "core/random_source.h"

namespace mazewend {

// True for sizes the generator can take: 1..101 columns and 3..101 rows. Fewer
// rows leave StartSomewhere no row to pick (it would loop for ever), and more
// than 101 would overrun Grid.
bool IsPlayableSize(Integer width, Integer height);

// Sets Grid(X, Y) = 0 inside the MazeWidth x MazeHeight corner only.
void ClearGrid(GameState& state);

// Reseeds, picks a start cell near a corner, marks it with 1, and draws the
// start heading.
void StartSomewhere(GameState& state, RandomSource& random);

// One attempt: grows path 1 and its branches; on success places the cheese.
bool TryToMakeMazewend(GameState& state, RandomSource& random);

// The end of an attempt, after growth: finds the longest path (on a tie the
// lowest number wins) and, if it reaches half of width plus height, places the
// cheese at its head and, with MultiCheese, at the heads of other long paths.
// False leaves CheeseCount and Cheeses as they were.
bool PlaceCheese(GameState& state);

// Grows every path until none can move.
void MakePaths(GameState& state, RandomSource& random);

// True if (X, Y) is an uncarved cell of the maze with at most mp carved
// neighbours among the eight around it.
bool CanExtendPath(const GameState& state, Integer X, Integer Y, Integer mp);

// True if (X, Y) is an uncarved cell of the maze; testNeighbours answers for a
// cell outside the maze.
bool CanMakePath(const GameState& state, Integer X, Integer Y, bool testNeighbours);

// Repeats ClearGrid, StartSomewhere and TryToMakeMazewend until an attempt
// succeeds, and returns how many attempts it took. A size that IsPlayableSize
// rejects is a caller's bug: it asserts in debug builds, and otherwise returns
// 0 with the state untouched.
int GenerateMaze(GameState& state, RandomSource& random);

}  // namespace mazewend
