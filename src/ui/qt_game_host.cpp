#include "ui/qt_game_host.h"

#include <chrono>
#include <thread>

#include <QCoreApplication>

namespace mazewend {

QtGameHost::QtGameHost(QWidget& window, QTimer& steeringTimer, SoundPlayer& sound, Pause pause)
    : window_(window), timer_(steeringTimer), sound_(sound), pause_(std::move(pause)) {}

void QtGameHost::ProcessPendingEvents() {
  // Pending events are processed only inside an eating or winning sequence,
  // when no tick may run.
  if (steeringCheck_) steeringCheck_();
  QCoreApplication::processEvents();
}

void QtGameHost::PlaySound(std::string_view fileName) { sound_.Play(fileName); }

void QtGameHost::Sleep(int milliseconds) {
  if (pause_) {
    pause_(milliseconds);
    return;
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

void QtGameHost::SetBusy(bool busy) {
  if (busy) {
    // A window not yet on the screen takes no input and shows no cursor, so
    // the first maze, made before the window is shown, leaves it alone.
    if (window_.isVisible()) {
      window_.setEnabled(false);
      window_.setCursor(Qt::WaitCursor);
    }
    timer_.stop();
  } else {
    window_.setEnabled(true);  // nothing to do where it was never disabled
    if (steeringCheck_) {
      steeringCheck_();
    } else {
      timer_.start();
    }
    window_.unsetCursor();
  }
}

}  // namespace mazewend
