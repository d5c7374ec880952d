// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A label or picture that can be clicked: the About box's links and their icons.

#include <QLabel>

namespace mazewend {

// A label or picture that reports a click: the left button pressed and
// released over it. A double-click is one click, so a link opens once.
class ClickableLabel : public QLabel {
  Q_OBJECT
 public:
  explicit ClickableLabel(QWidget* parent);

 Q_SIGNALS:
  void clicked();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  bool pressed_ = false;
};

}  // namespace mazewend
