// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/settings.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

#include "core/numeric_rules.h"

namespace mazewend {

namespace {

// The result is a view into the caller's text, so it must not outlive it. The casts matter because
// isspace is undefined for negative char values.
std::string_view Trim(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  return text;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  // The sizes are compared first because std::equal takes its length from a alone and would read
  // past a shorter b.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

// A plain decimal number ("2", "-3", "2.5", "+1", "1e2"); nothing else.
std::optional<double> ParseNumber(std::string_view text) {
  text = Trim(text);
  // from_chars accepts a leading minus but no plus.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Stopping short of the end rejects "2x", and the finite test rejects "inf" and "nan", which
  // from_chars parses.
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace

std::string TruthText(Integer value) { return value != False ? "True" : "False"; }

Integer TruthFromText(std::string_view text, Integer fallback) {
  const std::string_view trimmed = Trim(text);
  if (EqualsIgnoringCase(trimmed, "True")) return True;
  if (EqualsIgnoringCase(trimmed, "False")) return False;
  // The number is tested unrounded, so 0.4 counts as True, as does -1.
  if (const auto number = ParseNumber(trimmed)) return ToTruth(*number != 0.0);
  return fallback;
}

Integer NavigationFromText(std::string_view text, Integer fallback) {
  const auto number = ParseNumber(text);
  if (!number || std::fabs(*number) > std::numeric_limits<Integer>::max()) return fallback;
  // Rounding comes before the range check: 2.5 goes to the even 2 and is accepted, while 2.6
  // becomes 3 and gives the fallback.
  const Integer mode = CInt(*number);
  // NavMousePaused is a run-time state only; a stored 3 is as foreign as 7.
  if (mode < NavKeyboard || mode > NavMouse) return fallback;
  return mode;
}

void ReadSettings(GameState& state, SettingsStore& store) {
  // An absent key yields defaultText, which is parsed like stored text; the fallback beside each
  // call covers text that is present but unreadable. The two must agree, or a missing and a
  // damaged entry would behave differently.
  auto read = [&](std::string_view key, std::string_view defaultText) {
    return store.GetSetting(SettingsApplication, SettingsSection, key, defaultText);
  };
  state.MultiCheese = TruthFromText(read(KeyMultiCheese, "False"), False);
  state.FakeStones = TruthFromText(read(KeyFakeStones, "False"), False);
  state.Navigation = NavigationFromText(read(KeyNavigation, "2"), NavMouse);
  // The store says whether the bar shows, the state whether it is hidden, so the value is inverted
  // here and again on saving.
  state.NoStatusBar = ToTruth(TruthFromText(read(KeyStatusBar, "True"), True) == False);
}

void ApplyAndSaveSettings(GameState& state, SettingsStore& store, const SettingsChoice& choice) {
  auto save = [&](std::string_view key, const std::string& text) {
    store.SaveSetting(SettingsApplication, SettingsSection, key, text);
  };
  state.MultiCheese = ToTruth(choice.MultiCheese);
  save(KeyMultiCheese, TruthText(state.MultiCheese));
  state.FakeStones = ToTruth(choice.FakeStones);
  save(KeyFakeStones, TruthText(state.FakeStones));
  // Without a choice, both the current mode and its stored text stay as they were.
  if (choice.Navigation) {
    state.Navigation = *choice.Navigation;
    save(KeyNavigation, std::to_string(state.Navigation));
  }
  state.NoStatusBar = ToTruth(!choice.ShowStatusBar);
  save(KeyStatusBar, TruthText(ToTruth(state.NoStatusBar == False)));
}

}  // namespace mazewend
