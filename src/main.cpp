#include <QApplication>

#include "core/random_source.h"
#include "ui/after_first_paint.h"
#include "ui/main_window.h"
#include "ui/qt_settings_store.h"
#include "ui/quit_on_signal.h"
#include "ui/sdl_joystick.h"
#include "ui/sdl_sound_player.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  mazewend::QuitOnSignal quitOnSignal;

  mazewend::QtSettingsStore settings;
  auto random = mazewend::StandardRandomSource::FromClock();
  mazewend::SdlSoundPlayer sound;
  mazewend::SdlJoystick joystick;
  mazewend::frmMainServices services;
  services.settings = &settings;
  services.random = &random;
  services.sound = &sound;
  services.joystick = &joystick;

  mazewend::frmMain window(services);
  window.show();
  // The first picture does not wait for the sound system and the file.
  mazewend::AfterFirstPaint(window, [&sound] { sound.Preload(mazewend::EatingSound); });
  return app.exec();
}
