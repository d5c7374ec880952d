#include "ui/show_before_children.h"

#include <QLayout>
#include <QList>
#include <QWidget>

namespace mazewend {

void ShowBeforeChildren(QWidget& window, const std::function<void()>& afterMapRequest) {
  if (window.isVisible()) return;
  // Only the children that would be shown with the window: one hidden on
  // purpose (the status bar turned off, a menu bar that lives in the
  // desktop's global menu) stays as it is.
  QList<QWidget*> heldBack;
  for (QWidget* child : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (child->isWindow() || child->isHidden()) continue;
    child->hide();
    heldBack.append(child);
  }
  window.show();
  if (afterMapRequest) afterMapRequest();
  for (QWidget* child : heldBack) child->show();
  // Laid out at once rather than when the event loop next runs, so that no
  // paint can find them unplaced.
  if (QLayout* layout = window.layout()) layout->activate();
}

}  // namespace mazewend
