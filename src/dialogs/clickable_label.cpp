// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/clickable_label.h"

#include <QMouseEvent>

namespace mazewend {

ClickableLabel::ClickableLabel(QWidget* parent) : QLabel(parent) {}

void ClickableLabel::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) pressed_ = true;
  QLabel::mousePressEvent(event);
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent* event) {
  // Releasing outside the label cancels the click, as with a button.
  const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
  if (event->button() == Qt::LeftButton) pressed_ = false;
  QLabel::mouseReleaseEvent(event);
  if (click) Q_EMIT clicked();
}

void ClickableLabel::mouseDoubleClickEvent(QMouseEvent* event) {
  // A double-click reaches the label as press, release, this event, release:
  // Qt sends this event instead of the second press, never after it. The first
  // click has been reported; the inherited handler would take this event for a
  // press, and the release after it would report a second click.
  event->accept();
}

}  // namespace mazewend
