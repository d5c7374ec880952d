#pragma once

// What a test needs to run the main window offscreen: a settings store in
// memory, a seeded random source, no questions asked and no pauses.

#include <map>
#include <memory>
#include <string>

#include "core/random_source.h"
#include "core/settings.h"
#include "ui/main_window.h"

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

}  // namespace mazewend::test
