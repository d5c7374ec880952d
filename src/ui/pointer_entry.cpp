// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/pointer_entry.h"

#include <QCursor>
#include <QEnterEvent>
#include <QWidget>

namespace mazewend {

PointerEntry::PointerEntry(QWidget& window) { window.installEventFilter(this); }

QPoint PointerEntry::Position() const {
  const QPoint toolkit = QCursor::pos();
  // If Qt said (400, 300) when the pointer entered at (50, 60), this returns (50, 60) until Qt
  // says something else.
  if (entered_ && toolkit == toolkitAtEntry_) return *entered_;
  return toolkit;
}

bool PointerEntry::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Enter) {
    entered_ = static_cast<QEnterEvent*>(event)->globalPosition().toPoint();
    toolkitAtEntry_ = QCursor::pos();
  }
  // The base filter returns false, so the window still receives the event.
  return QObject::eventFilter(watched, event);
}

}  // namespace mazewend
