// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The status bar: the maze size, the pieces left, and the steering mode.

#include <array>

#include <QString>

#include "core/basic_types.h"
#include "core/board.h"
#include "core/game_state.h"

class QStatusBar;

namespace mazewend {

class StatusPanel;

// The board's panels in a row: the size, the pieces left, and the keyboard,
// joystick and mouse modes, of which only the one in use shows.
class GameStatusBar {
 public:
  // Fills `bar` with the panels; the bar keeps one height from then on.
  explicit GameStatusBar(QStatusBar& bar);

  void SetText(Panel panel, const QString& text);
  QString Text(Panel panel) const;
  // What a screen reader reads for the panel, in words.
  void SetSpokenText(Panel panel, const QString& spoken);
  QString SpokenText(Panel panel) const;
  bool Shown(Panel panel) const;
  // Hides the bar when the settings turn it off; otherwise shows it with the
  // mode panel of the steering in use.
  void ShowAsSet(const GameState& state);
  // In twips, whether the bar shows or not.
  Single Height() const;

 private:
  QStatusBar& bar_;
  std::array<StatusPanel*, PanelCount + 1> panels_{};  // by panel number; element 0 unused
};

}  // namespace mazewend
