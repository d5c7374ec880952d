#pragma once

// What a test needs to run the main window offscreen: a settings store in
// memory, a seeded random source, silence, no joystick, no questions asked and
// no pauses.

#include "core/random_source.h"
#include "dialogs/link_opener.h"
#include "support/quiet_services.h"
#include "ui/main_window.h"

#include <Qt>

namespace mazewend::test {

// Links are not opened in tests.
class NoLinks final : public LinkOpener {
 public:
  void Open(const QString&) override {}
};

struct MainWindowFixture {
  InMemorySettings settings;
  StandardRandomSource random = StandardRandomSource::Seeded(3);
  SilentSound sound;
  NoJoystick joystick;
  NoQuestions questions;
  NoLinks links;

  MainWindowServices Services() {
    MainWindowServices services{settings, random, sound, joystick, questions, links};
    services.pause = [](int) {};
    return services;
  }
};

// Puts the mouse on a passage next to the first piece and returns the key that
// steps into the piece's cell.
inline Qt::Key StandBesidePiece(MainWindow& window) {
  GameState& state = window.State();
  const CheeseRecord cheese = state.Cheeses[1];
  const struct { int dx, dy; Qt::Key key; } sides[] = {
      {-1, 0, Qt::Key_Right}, {1, 0, Qt::Key_Left}, {0, -1, Qt::Key_Down}, {0, 1, Qt::Key_Up}};
  for (const auto& side : sides) {
    const int x = cheese.X + side.dx;
    const int y = cheese.Y + side.dy;
    if (x >= 0 && y >= 0 && x < state.MazeWidth && y < state.MazeHeight && state.Grid[x][y] != 0) {
      window.GameBoard().SetMousePosition(x * window.GameBoard().CellW(), y * window.GameBoard().CellH());
      return side.key;
    }
  }
  return Qt::Key_unknown;
}

}  // namespace mazewend::test
