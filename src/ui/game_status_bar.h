#pragma once

// The status bar: the maze size, the pieces left, and the steering mode.

#include <array>

#include <QString>

#include "core/basic_types.h"
#include "core/game_state.h"

class QStatusBar;

namespace mazewend {

class StatusPanel;

// Panels 1 to 5, numbered as the board model numbers them: 1 the size, 2 the
// pieces left, 3 to 5 the keyboard, joystick and mouse modes, of which only
// the one in use shows.
class GameStatusBar {
 public:
  static constexpr int FirstPanel = 1;
  static constexpr int LastPanel = 5;

  // Fills `bar` with the panels; the bar keeps one height from then on.
  explicit GameStatusBar(QStatusBar& bar);

  void SetText(int panel, const QString& text);
  QString Text(int panel) const;
  // What a screen reader reads for the panel, in words.
  void SetSpokenText(int panel, const QString& spoken);
  QString SpokenText(int panel) const;
  bool Shown(int panel) const;
  // Hides the bar when the settings turn it off; otherwise shows it with the
  // mode panel of the steering in use.
  void ShowAsSet(const GameState& state);
  // In twips, whether the bar shows or not.
  Single Height() const;

 private:
  QStatusBar& bar_;
  std::array<StatusPanel*, LastPanel + 1> panels_{};
};

}  // namespace mazewend
