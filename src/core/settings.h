// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The four persistent options and their text format in the settings store.

#include <optional>
#include <string>
#include <string_view>

#include "core/game_state.h"
#include "core/program_name.h"
#include "core/settings_store.h"

namespace mazewend {

inline constexpr std::string_view SettingsApplication = ProgramName;
inline constexpr std::string_view SettingsSection = "Settings";
inline constexpr std::string_view KeyMultiCheese = "MultiCheese";
inline constexpr std::string_view KeyFakeStones = "FakeStones";
inline constexpr std::string_view KeyNavigation = "Navigation";
inline constexpr std::string_view KeyStatusBar = "StatusBar";

// "True" or "False", as written for a truth value.
std::string TruthText(Integer value);

// Reads a truth-value text: "True"/"False" in any case (blanks around ignored),
// or a number, where any value other than 0 is True. Anything else gives
// fallback.
Integer TruthFromText(std::string_view text, Integer fallback);

// Reads a "Navigation" text: a number rounded to the nearest integer (ties to
// even), accepted only as a storable mode 0..2. Anything else gives fallback.
Integer NavigationFromText(std::string_view text, Integer fallback);

// The four reads of start-up, in order, with their defaults.
void ReadSettings(GameState& state, SettingsStore& store);

// What the Settings dialog hands over on OK.
struct SettingsChoice {
  bool MultiCheese = false;
  bool FakeStones = false;
  std::optional<Integer> Navigation;  // empty when no steering option is selected
  bool ShowStatusBar = true;
};

// Sets each field and saves its text, in the order MultiCheese, FakeStones,
// Navigation (only when one is chosen), StatusBar.
void ApplyAndSaveSettings(GameState& state, SettingsStore& store, const SettingsChoice& choice);

}  // namespace mazewend
