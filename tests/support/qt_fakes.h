// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The fakes of the interfaces that speak Qt, for the widget tests.

#include <functional>
#include <optional>

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include "dialogs/link_opener.h"
#include "ui/desktop_work_area.h"
#include "ui/held_size_declaration.h"
#include "ui/paused_pointer_watch.h"

namespace mazewend::test {

// Keeps the links it was asked to open instead of opening them.
class FakeLinkOpener final : public LinkOpener {
 public:
  void Open(const QString& target) override { opened << target; }
  QStringList opened;
};

// A platform that cannot watch the pointer, as on Wayland or under offscreen:
// paused pointer steering asks the toolkit at every tick. A test may set a
// position and watching; it calls `moved` itself.
class FakePointerWatch final : public PausedPointerWatch {
 public:
  std::optional<QPoint> Position() override { return position; }
  bool Watching() const override { return watching; }
  void SetMotionHandler(std::function<void()> handler) override { moved = std::move(handler); }
  std::optional<QPoint> position;
  bool watching = false;
  std::function<void()> moved;
};

// A desktop whose work area the toolkit knows, unless a test sets the free
// area; it notes the monitor it was last asked about.
class FakeWorkArea final : public DesktopWorkArea {
 public:
  std::optional<QRect> FreeArea(const QRect& monitor) const override {
    askedAbout = monitor;
    return free;
  }
  std::optional<QRect> free;
  mutable QRect askedAbout;
};

// A platform where Qt's size bounds declare the held size, as on X11, unless
// a test lets it declare the size itself; it keeps the last size declared.
class FakeHeldSize final : public HeldSizeDeclaration {
 public:
  bool DeclaresFor(const QWidget&) const override { return declares; }
  void Declare(QWidget&, const QSize& size) override { declared = size; }
  bool declares = false;
  QSize declared;
};

}  // namespace mazewend::test
