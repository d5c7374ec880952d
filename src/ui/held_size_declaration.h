// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the window services ask of a platform where the window's held size is
// better told to the window manager directly than through Qt's size bounds.

#include <QSize>

class QWidget;

namespace mazewend {

class HeldSizeDeclaration {
 public:
  virtual ~HeldSizeDeclaration() = default;
  // True where the held size goes to the window manager here. The window
  // then keeps no size bounds of Qt's: Qt would quietly bound a size forced
  // on it anyway, and the window would never learn of it.
  virtual bool DeclaresFor(const QWidget& window) const = 0;
  // Tells the window manager, now and whenever the window is mapped again,
  // that the window's size is `size`, no more and no less.
  virtual void Declare(QWidget& window, const QSize& size) = 0;
};

}  // namespace mazewend
