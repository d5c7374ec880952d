// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// One fake for each interface the game talks through, shared by every test:
// each records what it is asked and answers as the test sets it up.

#include <functional>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/board.h"
#include "core/game_host.h"
#include "core/settings_store.h"
#include "steering/steering_platform.h"
#include "ui/sequence_waiter.h"
#include "ui/sound_player.h"

namespace mazewend::test {

// Records every host call, in order, as text ("events", "sound Njam.wav",
// "sleep 800", "busy on", "busy off"). Nothing really pauses.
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

  int Count(std::string_view call) const {
    int count = 0;
    for (const std::string& made : calls) count += made == call ? 1 : 0;
    return count;
  }

  std::vector<std::string> calls;
  std::function<void()> onEvents;
};

// A settings store in memory that logs every call.
class FakeSettingsStore final : public SettingsStore {
 public:
  struct Call {
    std::string op;  // "get" or "save"
    std::string application;
    std::string section;
    std::string key;
    std::string text;  // the default of a get, the text of a save
    friend bool operator==(const Call&, const Call&) = default;
    friend void PrintTo(const Call& c, std::ostream* os) {
      *os << c.op << "(" << c.application << ", " << c.section << ", " << c.key << ", \"" << c.text << "\")";
    }
  };

  std::string GetSetting(std::string_view application, std::string_view section, std::string_view key,
                         std::string_view defaultText) override {
    calls.push_back(
        {"get", std::string(application), std::string(section), std::string(key), std::string(defaultText)});
    const auto found = values.find(std::string(key));
    return found == values.end() ? std::string(defaultText) : found->second;
  }

  void SaveSetting(std::string_view application, std::string_view section, std::string_view key,
                   std::string_view text) override {
    calls.push_back({"save", std::string(application), std::string(section), std::string(key), std::string(text)});
    values[std::string(key)] = std::string(text);
  }

  // The saves so far, each as "application/section/key=text".
  std::vector<std::string> Saves() const {
    std::vector<std::string> saves;
    for (const Call& call : calls) {
      if (call.op == "save") saves.push_back(call.application + "/" + call.section + "/" + call.key + "=" + call.text);
    }
    return saves;
  }

  std::map<std::string, std::string> values;
  std::vector<Call> calls;
};

// Silence that remembers every sound it was asked to play.
class FakeSound final : public SoundPlayer {
 public:
  void Play(std::string_view fileName) override { plays.emplace_back(fileName); }
  std::vector<std::string> plays;
};

// The eating and winning waits end at once. Each is recorded, and `during`,
// when set, runs inside it, as whatever the player did meanwhile.
class FakeWaiter final : public SequenceWaiter {
 public:
  void Wait(int milliseconds) override {
    waits.push_back(milliseconds);
    if (during) during(milliseconds);
  }
  std::vector<int> waits;
  std::function<void(int)> during;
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

  bool foreground = true;
  bool minimized = false;
  bool pointerInSight = true;
  CursorPoint cursor;
  int cursorReads = 0;
  // A frameless window at the screen's origin unless a test says otherwise.
  CursorPoint clientOrigin{0, 0};
};

// A joystick held at rest unless a test moves it. Reads of an id in
// failingIds fail with the code the SDL adapter gives; Unplugged() fails them all.
class FakeJoystick final : public Joystick {
 public:
  static constexpr int ReadFailed = 1;

  static FakeJoystick Unplugged() {
    FakeJoystick joystick;
    joystick.failingIds = {0, 1};
    return joystick;
  }

  int GetPosition(Integer id, JoystickPosition& read) override {
    reads.push_back(id);
    if (failingIds.count(id) != 0) return ReadFailed;
    read = position;
    return 0;
  }

  JoystickPosition position{32767, 32767, 0, 0};
  std::set<Integer> failingIds;
  std::vector<Integer> reads;
};

// Answers every question the same way and keeps what was asked.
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

// Writes what the player would see change into a log ("board replaced",
// "panel 2 = 1"), so the order of panel updates and new boards among the host
// calls can be checked; areas are counted apart, being many.
class LoggingObserver final : public BoardObserver {
 public:
  LoggingObserver(const Board& board, std::vector<std::string>& log) : board_(board), log_(log) {}
  void BoardReplaced() override { log_.push_back("board replaced"); }
  void AreaChanged(const TwipRect& area) override { areas.push_back(area); }
  void PanelTextChanged(Panel panel) override {
    log_.push_back("panel " + std::to_string(static_cast<int>(panel)) + " = " + board_.PanelText(panel));
  }

  std::vector<TwipRect> areas;

 private:
  const Board& board_;
  std::vector<std::string>& log_;
};

}  // namespace mazewend::test
