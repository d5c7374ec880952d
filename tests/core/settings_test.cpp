// SPDX-License-Identifier: GPL-3.0-or-later
// The four stored options: how their texts read back into the game state, which
// keys start-up reads (and that it never writes), and what OK in the Settings
// dialog writes. A player's hand-edited or damaged store must still start the
// game with sensible options.

#include "core/settings.h"
#include "support/case_names.h"
#include "support/fakes.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace mazewend {
namespace {

test::FakeSettingsStore::Call Get(const char* key, const char* defaultText) {
  return {"get", "Mazewend", "Settings", key, defaultText};
}
test::FakeSettingsStore::Call Save(const char* key, const char* text) {
  return {"save", "Mazewend", "Settings", key, text};
}

TEST(ReadSettings, FirstRunReadsFourKeysInOrderAndWritesNothing) {
  test::FakeSettingsStore store;
  GameState state;
  ReadSettings(state, store);
  EXPECT_EQ(store.calls,
            (std::vector<test::FakeSettingsStore::Call>{Get("MultiCheese", "False"), Get("FakeStones", "False"),
                                                        Get("Navigation", "2"), Get("StatusBar", "True")}));
  EXPECT_TRUE(store.values.empty());
  // One piece of cheese, no fake stones, mouse steering, status bar shown.
  EXPECT_EQ(state.MultiCheese, False);
  EXPECT_EQ(state.FakeStones, False);
  EXPECT_EQ(state.Navigation, NavMouse);
  EXPECT_EQ(state.NoStatusBar, False);
}

TEST(ReadSettings, StoredTextsReachTheirFields) {
  test::FakeSettingsStore store;
  store.values = {{"MultiCheese", "True"}, {"FakeStones", "True"}, {"Navigation", "1"}, {"StatusBar", "False"}};
  GameState state;
  ReadSettings(state, store);
  EXPECT_EQ(state.MultiCheese, True);
  EXPECT_EQ(state.FakeStones, True);
  EXPECT_EQ(state.Navigation, NavJoystick);
  EXPECT_EQ(state.NoStatusBar, True);
  EXPECT_EQ(store.calls.size(), 4u);
}

// One stored text under every key, and what each field becomes.
// Truth keys: "True"/"False" in any case with blanks around them, or a decimal
// number (not 0 is True, as a number converts to a truth value); anything else
// is treated as absent and gives the key's default. "Navigation": a decimal
// number rounded to the nearest integer (ties to even) and kept only if it
// names a steering option, 0 to 2; anything else gives the default 2.
// A stored 3 (mouse steering paused) is a run-time state and never stored.
struct TextCase {
  std::string text;
  Integer truth;        // MultiCheese and FakeStones (default False)
  Integer navigation;   // Navigation (default 2)
  Integer noStatusBar;  // Not the StatusBar value (default True, so False)
};

void PrintTo(const TextCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class StoredText : public ::testing::TestWithParam<TextCase> {};

TEST_P(StoredText, ConvertsOrFallsBackToTheDefault) {
  const TextCase& c = GetParam();
  test::FakeSettingsStore store;
  store.values = {{"MultiCheese", c.text}, {"FakeStones", c.text}, {"Navigation", c.text}, {"StatusBar", c.text}};
  GameState state;
  state.Navigation = NavMousePaused;  // whatever was there must be replaced
  ReadSettings(state, store);
  EXPECT_EQ(state.MultiCheese, c.truth);
  EXPECT_EQ(state.FakeStones, c.truth);
  EXPECT_EQ(state.Navigation, c.navigation);
  EXPECT_EQ(state.NoStatusBar, c.noStatusBar);
}

INSTANTIATE_TEST_SUITE_P(
    Table, StoredText,
    ::testing::Values(TextCase{"True", True, NavMouse, False},  //
                      TextCase{"true", True, NavMouse, False}, TextCase{" FALSE ", False, NavMouse, True},
                      TextCase{"False", False, NavMouse, True}, TextCase{"-1", True, NavMouse, False},  //
                      TextCase{"0", False, NavKeyboard, True}, TextCase{"1", True, NavJoystick, False},
                      TextCase{"2", True, NavMouse, False}, TextCase{" 1 ", True, NavJoystick, False},
                      TextCase{"+1", True, NavJoystick, False},
                      TextCase{"0.5", True, NavKeyboard, False},  // ties to even: 0
                      TextCase{"1.5", True, NavMouse, False},     // ties to even: 2
                      TextCase{"2.5", True, NavMouse, False},     // ties to even: 2
                      TextCase{"3", True, NavMouse, False}, TextCase{"7", True, NavMouse, False},
                      TextCase{"-3", True, NavMouse, False}, TextCase{"99999999999", True, NavMouse, False},
                      TextCase{"1e3", True, NavMouse, False}, TextCase{"maybe", False, NavMouse, False},
                      TextCase{"", False, NavMouse, False}, TextCase{"   ", False, NavMouse, False},
                      TextCase{"nan", False, NavMouse, False}, TextCase{"inf", False, NavMouse, False},
                      TextCase{"1x", False, NavMouse, False}, TextCase{"Truely", False, NavMouse, False}),
    [](const ::testing::TestParamInfo<TextCase>& row) { return test::CaseName(row.param.text); });

TEST(SaveSettings, WritesFourKeysInOrderAsTheirFieldsNewTexts) {
  test::FakeSettingsStore store;
  GameState state;
  ApplyAndSaveSettings(state, store, SettingsChoice{true, false, NavKeyboard, true});
  EXPECT_EQ(store.calls,
            (std::vector<test::FakeSettingsStore::Call>{Save("MultiCheese", "True"), Save("FakeStones", "False"),
                                                        Save("Navigation", "0"), Save("StatusBar", "True")}));
  EXPECT_EQ(state.MultiCheese, True);
  EXPECT_EQ(state.FakeStones, False);
  EXPECT_EQ(state.Navigation, NavKeyboard);
  EXPECT_EQ(state.NoStatusBar, False);

  store.calls.clear();
  ApplyAndSaveSettings(state, store, SettingsChoice{false, true, NavJoystick, false});
  EXPECT_EQ(store.calls,
            (std::vector<test::FakeSettingsStore::Call>{Save("MultiCheese", "False"), Save("FakeStones", "True"),
                                                        Save("Navigation", "1"), Save("StatusBar", "False")}));
  EXPECT_EQ(state.NoStatusBar, True);
}

TEST(SaveSettings, NoSteeringOptionChosenKeepsNavigationAndSkipsItsKey) {
  test::FakeSettingsStore store;
  store.values["Navigation"] = "2";
  GameState state;
  state.Navigation = NavMousePaused;  // paused by a key press, in memory only
  ApplyAndSaveSettings(state, store, SettingsChoice{false, false, std::nullopt, true});
  EXPECT_EQ(store.calls, (std::vector<test::FakeSettingsStore::Call>{
                             Save("MultiCheese", "False"), Save("FakeStones", "False"), Save("StatusBar", "True")}));
  EXPECT_EQ(state.Navigation, NavMousePaused);
  EXPECT_EQ(store.values["Navigation"], "2");
}

// Whatever OK saves, the next start reads back the same options.
TEST(SaveSettings, EverySavedChoiceReadsBackUnchanged) {
  for (bool multi : {false, true}) {
    for (bool fake : {false, true}) {
      for (Integer nav : {NavKeyboard, NavJoystick, NavMouse}) {
        for (bool bar : {false, true}) {
          test::FakeSettingsStore store;
          GameState saved;
          ApplyAndSaveSettings(saved, store, SettingsChoice{multi, fake, nav, bar});
          GameState read;
          ReadSettings(read, store);
          EXPECT_EQ(read.MultiCheese, saved.MultiCheese);
          EXPECT_EQ(read.FakeStones, saved.FakeStones);
          EXPECT_EQ(read.Navigation, nav);
          EXPECT_EQ(read.NoStatusBar, ToTruth(!bar));
        }
      }
    }
  }
}

}  // namespace
}  // namespace mazewend
