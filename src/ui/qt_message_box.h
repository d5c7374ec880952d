#pragma once

#include "steering/steering_platform.h"

class QWidget;

namespace mazewend {

// The joystick question as a modal QMessageBox with the error icon.
class QtMessageBox final : public MessageBox {
 public:
  explicit QtMessageBox(QWidget* parent) : parent_(parent) {}

  bool AskYesNo(std::string_view text, std::string_view caption) override;

 private:
  QWidget* parent_;
};

}  // namespace mazewend
