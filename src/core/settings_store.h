// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Where the settings are kept: a per-user store of text values.

#include <string>
#include <string_view>

namespace mazewend {

// A per-user store of text values, addressed by application, section and key.
class SettingsStore {
 public:
  virtual ~SettingsStore() = default;
  // The stored text, or defaultText when the key is absent. Never writes.
  virtual std::string GetSetting(std::string_view application, std::string_view section, std::string_view key,
                                 std::string_view defaultText) = 0;
  virtual void SaveSetting(std::string_view application, std::string_view section, std::string_view key,
                           std::string_view text) = 0;
};

}  // namespace mazewend
