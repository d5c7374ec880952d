// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/after_first_paint.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace mazewend {

namespace {

// Holds a task back until a window's first expose event, then queues it on the event loop. The
// filter is the window's child, so if the window goes first, the task is dropped with it.
class FirstExpose final : public QObject {
 public:
  FirstExpose(QWindow& window, std::function<void()> task) : QObject(&window), task_(std::move(task)) {
    window.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
      // Qt paints the window while it handles this event; the task queues
      // behind that paint.
      QTimer::singleShot(0, watched, std::move(task_));
      deleteLater();
      // deleteLater acts only once the event loop runs again; until then another expose would
      // queue the task already moved away.
      watched->removeEventFilter(this);
    }
    return false;
  }

 private:
  std::function<void()> task_;
};

}  // namespace

void AfterFirstPaint(QWidget& window, std::function<void()> task) {
  QWindow* handle = window.windowHandle();
  if (handle == nullptr) {
    QTimer::singleShot(0, &window, std::move(task));
    return;
  }
  new FirstExpose(*handle, std::move(task));
}

}  // namespace mazewend
