// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The question steering asks when a joystick read fails, as a Qt message box.

#include "steering/steering_platform.h"

class QWidget;

namespace mazewend {

// The joystick question as a modal QMessageBox with the error icon, over
// `parent`, or without one over the program's active window.
class QtMessageBox final : public MessageBox {
 public:
  explicit QtMessageBox(QWidget* parent = nullptr) : parent_(parent) {}

  bool AskYesNo(std::string_view text, std::string_view caption) override;

 private:
  QWidget* parent_;
};

}  // namespace mazewend
