#pragma once

// Fakes and a hand-laid maze for the movement, eating and steering tests,
// shared by the core tests and the SDL joystick test.

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/board.h"
#include "core/game.h"
#include "core/game_host.h"
#include "core/game_state.h"
#include "core/random_source.h"
#include "steering/steering.h"

namespace mazewend::test {

// Records every host call, in order, as text ("events", "sound Njam.wav",
// "sleep 800", "busy on", "busy off").
class FakeGameHost final : public GameHost {
 public:
  void ProcessPendingEvents() override {
    calls.push_back("events");
    // Stands in for an event queued meanwhile (a key press, a tick).
    if (onEvents) onEvents();
  }
  void PlaySound(std::string_view fileName) override { calls.push_back("sound " + std::string(fileName)); }
  void Sleep(int milliseconds) override { calls.push_back("sleep " + std::to_string(milliseconds)); }
  void SetBusy(bool busy) override { calls.push_back(busy ? "busy on" : "busy off"); }

  std::vector<std::string> calls;
  std::function<void()> onEvents;
};

class FakeWindowServices final : public WindowServices {
 public:
  bool IsMainWindowForeground() override { return foreground; }
  bool IsMainWindowMinimized() override { return minimized; }
  CursorPoint GetCursorPos() override {
    ++cursorReads;
    return cursor;
  }
  CursorPoint ClientOrigin() override { return clientOrigin; }
  bool IsPointerInSight() override { return pointerInSight; }
  Single TwipsPerPixelX() override { return 15; }
  Single TwipsPerPixelY() override { return 15; }

  bool foreground = true;
  bool minimized = false;
  bool pointerInSight = true;
  CursorPoint cursor;
  int cursorReads = 0;
  // A frameless window at the screen's origin unless a test says otherwise.
  CursorPoint clientOrigin{0, 0};
};

class FakeJoystick final : public Joystick {
 public:
  int GetPosition(Integer id, JoystickPosition& read) override {
    reads.push_back(id);
    if (failingIds.count(id) != 0) return 1;
    read = position;
    return 0;
  }

  JoystickPosition position{32767, 32767, 0, 0};
  std::set<Integer> failingIds;
  std::vector<Integer> reads;
};

class FakeMessageBox final : public MessageBox {
 public:
  bool AskYesNo(std::string_view text, std::string_view caption) override {
    questions.push_back({std::string(text), std::string(caption)});
    return answerYes;
  }

  bool answerYes = true;
  struct Question {
    std::string text;
    std::string caption;
  };
  std::vector<Question> questions;
};

// Writes what the player would see change into the host's call log, so the
// order of panel updates and new boards among the host calls can be checked.
class LoggingObserver final : public BoardObserver {
 public:
  LoggingObserver(const Board& board, std::vector<std::string>& log) : board_(board), log_(log) {}
  void BoardReplaced() override { log_.push_back("board replaced"); }
  void AreaChanged(const TwipRect&) override {}
  void PanelTextChanged(int panel) override {
    log_.push_back("panel " + std::to_string(panel) + " = " + board_.PanelText(panel));
  }

 private:
  const Board& board_;
  std::vector<std::string>& log_;
};

// A game on a maze drawn as text: '#' stone, '.' passage, 'c' passage with a
// piece of cheese (numbered in reading order). 480-twip cells, 48-twip steps.
struct LaidOutGame {
  explicit LaidOutGame(const std::vector<std::string>& rows) : game(state, board, random, host) {
    Lay(rows);
    host.calls.clear();
    board.SetObserver(&observer);
  }

  void Lay(const std::vector<std::string>& rows) {
    state.Grid = {};
    state.MazeHeight = static_cast<Integer>(rows.size());
    state.MazeWidth = static_cast<Integer>(rows.front().size());
    state.CheeseCount = 0;
    state.EatenCount = 0;
    state.StepSize = 48;
    state.MaxSteps = 9;
    for (Integer y = 0; y < state.MazeHeight; ++y) {
      for (Integer x = 0; x < state.MazeWidth; ++x) {
        const char cell = rows[y][x];
        state.Grid[x][y] = cell == '#' ? 0 : 1;
        if (cell == 'c') {
          state.CheeseCount += 1;
          state.Cheeses[state.CheeseCount] = CheeseRecord{x, y, False};
          if (state.CheeseCount > 1) board.CreateCheese(state.CheeseCount);
          board.PlaceCheese(state.CheeseCount, x * 480.0f, y * 480.0f);
        }
      }
    }
    board.SetPanelText(2, std::to_string(state.CheeseCount));
  }

  // Puts the mouse at (left, top) twips, facing `tag`, with JustMoved as given.
  void PutMouse(Single left, Single top, std::string tag = "-1", Integer justMoved = False) {
    board.SetMousePosition(left, top);
    board.SetMouseTag(std::move(tag));
    state.JustMoved = justMoved;
  }

  Single Left() const { return board.MyMouse().Left; }
  Single Top() const { return board.MyMouse().Top; }
  const std::string& Tag() const { return board.MyMouseTag(); }

  GameState state;
  Board board;
  // Only a win's new game draws.
  StandardRandomSource random = StandardRandomSource::Seeded(7);
  FakeGameHost host;
  Game game;
  LoggingObserver observer{board, host.calls};
};

}  // namespace mazewend::test
