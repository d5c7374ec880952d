// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Where the pointer entered the window, for the moments before Qt's own
// pointer position has caught up with it.

#include <optional>

#include <QObject>
#include <QPoint>

class QWidget;

namespace mazewend {

// On Wayland a pointer that comes into the window with a jump (a warp, a
// tablet pen, a remapped window appearing under it) brings an enter with its
// place and no motion. Qt's pointer position stays where the last motion left
// it, anywhere on the screen, until the next motion, and a steering tick in
// between would send the mouse toward that old place.
class PointerEntry final : public QObject {
 public:
  explicit PointerEntry(QWidget& window);

  // The pointer on the screen: where it entered the window as long as Qt's
  // own position has not moved since, Qt's once it has.
  QPoint Position() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::optional<QPoint> entered_;
  QPoint toolkitAtEntry_;
};

}  // namespace mazewend
