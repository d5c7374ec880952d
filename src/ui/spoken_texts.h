// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a screen reader says of the game: the board, the status panels, the
// sizes and the moments of play. The visible texts are elsewhere and stay as
// they are; these say the same in words.

#include <QCoreApplication>
#include <QString>

#include "core/basic_types.h"
#include "core/board_reading.h"

namespace mazewend {

class SpokenTexts {
  Q_DECLARE_TR_FUNCTIONS(SpokenTexts)

 public:
  // "8 by 5": a size item of the menu.
  static QString Size(int columns, int rows);
  // "size 8 by 5": status panel 1.
  static QString SizePanel(int columns, int rows);
  // "1 piece of cheese left": status panel 2.
  static QString PiecesLeft(int pieces);
  // "steering: mouse and keyboard": the steering panel of a mode.
  static QString Steering(Integer navigation);

  // The board's name.
  static QString Board();
  // The board's description: the mouse's cell (from 1), its facing, the open
  // ways, the pieces left and the nearest one.
  static QString Description(const BoardReading& reading);
  // "new maze, 23 by 14, 3 pieces of cheese"
  static QString NewMaze(int columns, int rows, int pieces);
  // A move that stone stopped.
  static QString Bump();
  // The mouse bites a piece of cheese.
  static QString Bite();
};

}  // namespace mazewend
