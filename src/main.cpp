#include <QApplication>

#include <SDL.h>

#include "core/random_source.h"
#include "ui/main_window.h"
#include "ui/qt_settings_store.h"

int main(int argc, char* argv[]) {
  // SDL must leave SIGINT and SIGTERM to the default handlers, or the program
  // would not quit when asked.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_Init(SDL_INIT_JOYSTICK | SDL_INIT_AUDIO);
  int result = 0;
  {
    QApplication app(argc, argv);
    mazewend::QtSettingsStore settings;
    auto random = mazewend::StandardRandomSource::FromClock();
    mazewend::frmMainServices services;
    services.settings = &settings;
    services.random = &random;
    mazewend::frmMain window(services);
    window.show();
    result = app.exec();
  }
  SDL_Quit();
  return result;
}
