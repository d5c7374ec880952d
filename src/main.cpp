#include <QApplication>

#include "core/random_source.h"
#include "ui/after_first_paint.h"
#include "ui/bar_height_memory.h"
#include "ui/deferred_extension_icons.h"
#include "ui/main_window.h"
#include "ui/qt_settings_store.h"
#include "ui/quit_on_signal.h"
#include "ui/sdl_joystick.h"
#include "ui/sdl_sound_player.h"
#include "ui/start_up_warm_up.h"

int main(int argc, char* argv[]) {
  // Started first: it overlaps the session bus connection and the font
  // configuration with the display connection below, and the font database
  // with the main window's build.
  mazewend::StartUpWarmUp warmUp;
  QApplication app(argc, argv);
  warmUp.ApplicationReady();
  mazewend::DeferExtensionIcons();
  mazewend::QuitOnSignal quitOnSignal;

  mazewend::QtSettingsStore settings;
  auto random = mazewend::StandardRandomSource::FromClock();
  mazewend::SdlSoundPlayer sound;
  mazewend::SdlJoystick joystick;
  mazewend::FileBarHeightMemory barHeights(mazewend::FileBarHeightMemory::DefaultPath());
  mazewend::frmMainServices services;
  services.settings = &settings;
  services.random = &random;
  services.sound = &sound;
  services.joystick = &joystick;
  services.barHeights = &barHeights;

  // Without a global menu bar the menus stay in the window anyway; told so,
  // the menu bar does not ask the session bus again and wait for its answer.
  if (warmUp.GlobalMenuBarAbsent()) QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
  mazewend::frmMain window(services);
  window.ShowFirst();
  // The sound system and the file wait until the window is on the screen.
  mazewend::AfterFirstPaint(window, [&sound, &warmUp] {
    warmUp.WindowShown();
    sound.Preload(mazewend::EatingSound);
  });
  const int result = app.exec();
  warmUp.Finish();
  return result;
}
