// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The per-user settings store on QSettings.

#include "core/settings_store.h"

namespace mazewend {

// The per-user settings store on QSettings: ~/.config/<application>/<application>.conf,
// one group per section.
class QtSettingsStore final : public SettingsStore {
 public:
  std::string GetSetting(std::string_view application, std::string_view section, std::string_view key,
                         std::string_view defaultText) override;
  void SaveSetting(std::string_view application, std::string_view section, std::string_view key,
                   std::string_view text) override;
};

}  // namespace mazewend
