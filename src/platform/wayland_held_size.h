// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The held size told to a Wayland compositor that frames the window itself,
// straight on the window's toplevel instead of through Qt's size bounds.

#include <QObject>
#include <QPointer>
#include <QSize>
#include <QWindow>

#include "ui/held_size_declaration.h"

namespace mazewend {

struct WaylandClientLibrary;

// Qt tells the compositor a window's size bounds, and bounds every size the
// compositor asks for by them before the window sees it. sway still draws
// its frame at a size asked for by another program (`resize set`) around a
// window that kept its size, and the window, bounded by Qt, never learns of
// it. Where the compositor draws the frame (sway, kwin), the window thus
// keeps no bounds of Qt's; the same fixed size goes to the compositor here,
// whenever Qt has made the window's toplevel, before its first picture.
//
// Where Qt draws the frame itself (weston, mutter), or not on Wayland, it
// declares nothing and Qt's bounds stay.
class WaylandHeldSize final : public QObject, public HeldSizeDeclaration {
 public:
  WaylandHeldSize();
  ~WaylandHeldSize() override;
  WaylandHeldSize(const WaylandHeldSize&) = delete;
  WaylandHeldSize& operator=(const WaylandHeldSize&) = delete;

  bool DeclaresFor(const QWidget& window) const override;
  void Declare(QWidget& window, const QSize& size) override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Send();

  const WaylandClientLibrary* library_ = nullptr;
  QPointer<QWindow> window_;
  QSize size_;
};

}  // namespace mazewend
