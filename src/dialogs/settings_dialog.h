// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The Settings dialog, in which the player changes the four kept settings.

#include <QDialog>
#include <array>
#include <optional>

#include "core/basic_types.h"
#include "dialogs/settings_host.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace mazewend {

// The steering option the dialog shows selected for a steering mode, or none.
// Mouse steering that an arrow key has paused is still mouse steering: showing
// it as such means OK without a change keeps the player on the mouse.
std::optional<Integer> SteeringOptionFor(Integer navigation);

// The modal Settings dialog. Created anew at every showing. It keeps no state
// of its own: the previews' visibility and the selected steering option hold
// the player's choices until OK.
class SettingsDialog : public QDialog {
  Q_OBJECT
 public:
  SettingsDialog(SettingsHost& host, QWidget* owner);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void BuildControls();
  void LoadSettings();
  void OnExtraCheeseToggled();
  void OnFakeStonesToggled();
  void OnStatusBarToggled();
  void OnSteeringSelected(Integer option);
  void OnOkClicked();
  void OnCancelClicked();

  SettingsHost& host_;

  QPushButton* okButton_ = nullptr;
  QPushButton* cancelButton_ = nullptr;
  QCheckBox* extraCheeseCheck_ = nullptr;
  QCheckBox* fakeStonesCheck_ = nullptr;
  QCheckBox* statusBarCheck_ = nullptr;
  // Holds the steering options.
  QWidget* steeringGroup_ = nullptr;
  // By steering option: keyboard, joystick, mouse.
  std::array<QRadioButton*, 3> steeringOptions_{};
  // Cheese row: one piece always, the second while extra cheese is checked.
  QLabel* cheesePicture_ = nullptr;
  QLabel* extraCheesePreview_ = nullptr;
  // Stone row: a stone and the mouse always, a second stone between them
  // while fake stones are checked.
  QLabel* stonePicture_ = nullptr;
  QLabel* fakeStonePreview_ = nullptr;
  QLabel* mousePicture_ = nullptr;
  // Steering row: the keyboard always, then "+" and the selected device.
  QLabel* keyboardPicture_ = nullptr;
  QLabel* steeringPlus_ = nullptr;
  QLabel* steeringDevicePreview_ = nullptr;
  // Hidden: the picture of each steering option's device, which the device
  // preview copies; the keyboard-only option's is empty.
  std::array<QLabel*, 3> steeringDeviceSources_{};
  QLabel* statusBarPreview_ = nullptr;
  // Small stone tiles as decoration.
  QLabel* middleStoneTile_ = nullptr;
  QLabel* cornerStoneTile_ = nullptr;
};

}  // namespace mazewend
