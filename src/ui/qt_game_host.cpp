// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt_game_host.h"

#include <QApplication>
#include <QEvent>

namespace mazewend {

// Swallows the player's input to every window of the program. Pointer motion
// passes: it only moves the hover, and pointer steering reads the pointer's
// position itself, not the events.
class QtGameHost::InputDrop final : public QObject {
 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::KeyPress:
      case QEvent::KeyRelease:
      case QEvent::ShortcutOverride:
      case QEvent::Shortcut:
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::NonClientAreaMouseButtonPress:
      case QEvent::NonClientAreaMouseButtonRelease:
      case QEvent::NonClientAreaMouseButtonDblClick:
      case QEvent::Wheel:
      case QEvent::ContextMenu:
      case QEvent::TouchBegin:
      case QEvent::TouchUpdate:
      case QEvent::TouchEnd:
      case QEvent::TabletPress:
      case QEvent::TabletRelease: return true;
      default: return QObject::eventFilter(watched, event);
    }
  }
};

QtGameHost::QtGameHost(QWidget& window, SteeringTimerSwitch& steeringTimer, SoundPlayer& sound, SequenceWaiter& waiter)
    : window_(window), steeringTimer_(steeringTimer), sound_(sound), waiter_(waiter) {}

QtGameHost::~QtGameHost() {
  if (inputDrop_ && qApp != nullptr) qApp->removeEventFilter(inputDrop_.get());
}

void QtGameHost::ProcessPendingEvents() {
  // Pending events are processed only inside an eating or winning sequence,
  // when no tick may run.
  steeringTimer_.Update();
  QCoreApplication::processEvents();
}

void QtGameHost::PlaySound(std::string_view fileName) { sound_.Play(fileName); }

void QtGameHost::HoldInput(bool hold) {
  inputHolds_ += hold ? 1 : -1;
  if (hold && inputHolds_ == 1) {
    if (!inputDrop_) inputDrop_ = std::make_unique<InputDrop>();
    qApp->installEventFilter(inputDrop_.get());
  } else if (!hold && inputHolds_ == 0) {
    qApp->removeEventFilter(inputDrop_.get());
  }
}

void QtGameHost::Sleep(int milliseconds) {
  HoldInput(true);
  waiter_.Wait(milliseconds);
  HoldInput(false);
}

void QtGameHost::SetBusy(bool busy) {
  if (busy == busy_) return;
  busy_ = busy;
  HoldInput(busy);
  if (busy) {
    // A window not yet on the screen shows no cursor, so the first maze,
    // made before the window is shown, leaves it alone.
    if (window_.isVisible()) window_.setCursor(Qt::WaitCursor);
    steeringTimer_.SetBusy(true);
  } else {
    steeringTimer_.SetBusy(false);
    window_.unsetCursor();
  }
}

}  // namespace mazewend
