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
  // The second press of a double-click arrives first as a press, then as this
  // event; the release that follows must not count as another click. QLabel's
  // own handler would treat this event as one more press.
  if (event->button() == Qt::LeftButton) pressed_ = false;
  event->accept();
}

}  // namespace mazewend
