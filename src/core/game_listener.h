// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What happens in a game that the board itself does not show.

#include "core/basic_types.h"

namespace mazewend {

// Told of the moments a player who follows the game by ear needs to hear,
// and that leave no trace on the board: a move that stone stopped, and the
// bite that starts the eating wait.
class GameListener {
 public:
  virtual ~GameListener() = default;
  // A call of MoveMouse in `direction` found stone before any sub-step.
  virtual void MoveBlocked(Integer direction) = 0;
  // The mouse has reached piece `piece`; the eating wait follows.
  virtual void PieceBitten(Integer piece) = 0;
};

}  // namespace mazewend
