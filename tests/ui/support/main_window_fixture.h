#pragma once

// What a test needs to run the main window offscreen: a settings store in
// memory, a seeded random source, no questions asked and no pauses.

#include <map>
#include <memory>
#include <string>

#include "core/random_source.h"
#include "core/settings.h"
#include "ui/main_window.h"

#include <Qt>

namespace mazewend::test {

class InMemorySettings final : public SettingsStore {
 public:
  std::string GetSetting(std::string_view, std::string_view, std::string_view key,
                         std::string_view defaultText) override {
    const auto found = values.find(std::string(key));
    return found == values.end() ? std::string(defaultText) : found->second;
  }
  void SaveSetting(std::string_view, std::string_view, std::string_view key, std::string_view text) override {
    values[std::string(key)] = std::string(text);
  }
  std::map<std::string, std::string> values;
};

class NoQuestions final : public MessageBox {
 public:
  bool AskYesNo(std::string_view, std::string_view) override { return false; }
};

struct MainWindowFixture {
  InMemorySettings settings;
  NoQuestions questions;
  StandardRandomSource random = StandardRandomSource::Seeded(3);

  frmMainServices Services() {
    frmMainServices services;
    services.settings = &settings;
    services.random = &random;
    services.messageBox = &questions;
    services.pause = [](int) {};
    return services;
  }
};

// Puts the mouse on a passage next to the first piece and returns the key that
// steps into the piece's cell.
inline Qt::Key StandBesidePiece(frmMain& window) {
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
