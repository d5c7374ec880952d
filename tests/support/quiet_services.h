#pragma once

// Services that do nothing, for running the game's window in tests: a
// settings store in memory, silence, no joystick, and every question
// answered No.

#include <map>
#include <string>
#include <string_view>

#include "core/settings.h"
#include "ui/sound_player.h"
#include "steering/steering_platform.h"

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

class SilentSound final : public SoundPlayer {
 public:
  void Play(std::string_view) override {}
};

// Every read fails, as with no joystick plugged in.
class NoJoystick final : public Joystick {
 public:
  int GetPosition(Integer, JoystickPosition&) override { return -1; }
};

class NoQuestions final : public MessageBox {
 public:
  bool AskYesNo(std::string_view, std::string_view) override { return false; }
};

}  // namespace mazewend::test
