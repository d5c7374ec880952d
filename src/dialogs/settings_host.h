// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the Settings dialog needs of the main window: its settings fields, the
// settings store, the size list, and the two operations that refit the window
// and start a new game.

#include "core/game_state.h"
#include "core/settings_store.h"

namespace mazewend {

class SettingsHost {
 public:
  virtual ~SettingsHost() = default;
  virtual GameState& State() = 0;
  virtual SettingsStore& Store() = 0;
  // Members of the Size menu, by index, and which one is checked.
  virtual int SizeItemCount() const = 0;
  virtual bool SizeItemChecked(int index) const = 0;
  // Rebuilds the size list and shows or hides the status bar.
  virtual void AdoptToEnvironment() = 0;
  // Chooses a size: fits the window and starts a new game.
  virtual void ChooseSize(int index) = 0;
};

}  // namespace mazewend
