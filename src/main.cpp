// SPDX-License-Identifier: GPL-3.0-or-later
// Wires the real services into the main window and runs the game.

#include <optional>

#include <QApplication>

#include "core/random_source.h"
#include "platform/data_folders.h"
#include "platform/player_language.h"
#include "platform/qt_event_loop_waiter.h"
#include "platform/qt_link_opener.h"
#include "platform/qt_message_box.h"
#include "platform/qt_settings_store.h"
#include "platform/quit_on_signal.h"
#include "platform/sdl_joystick.h"
#include "platform/sdl_sound_player.h"
#include "platform/wayland_active_window.h"
#include "platform/wayland_held_size.h"
#include "platform/wayland_modal_dialogs.h"
#include "platform/wayland_process_end.h"
#include "platform/wayland_state_requests.h"
#include "platform/x11_pointer_watch.h"
#include "platform/x11_work_area.h"
#include "ui/after_first_paint.h"
#include "ui/main_window.h"
#include "ui/state_printer.h"

namespace {

using namespace mazewend;

// Everything of the game's own lives here, so that all of it is closed and
// saved before the process ends.
int Play(QApplication& app) {
  // Names the desktop entry, so that docks and task switchers tie the window
  // to its launcher and icon (the Wayland app id).
  QGuiApplication::setDesktopFileName("org.example.mazewend");
  QuitOnSignal quitOnSignal;
  WaylandModalDialogs modalDialogs;
  WaylandStateRequests ownStateRequests;
  WaylandActiveWindow activeWindow;
  // Before the first widget, so every text is made in the player's language.
  PlayerLanguage language(DataFolders());
  language.Install(app);

  QtSettingsStore settings;
  auto random = StandardRandomSource::FromClock();
  SdlSoundPlayer sound;
  QtEventLoopWaiter waiter;
  SdlJoystick joystick;
  QtMessageBox questions;
  QtLinkOpener links;
  X11PointerWatch pointerWatch;
  X11WorkArea workArea;
  WaylandHeldSize heldSize;
  MainWindow window(MainWindowServices{settings, random, sound, waiter, joystick, questions, links, pointerWatch,
                                       workArea, heldSize});
  // The end-to-end tests read the game's state from its output.
  std::optional<StatePrinter> printer;
  if (qEnvironmentVariableIsSet("MAZEWEND_PRINT_STATE")) printer.emplace(window);

  window.show();
  // The first picture does not wait for the sound system and the file.
  AfterFirstPaint(window, [&sound] { sound.Preload(EatingSound); });
  return app.exec();
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  return mazewend::EndPastWaylandTeardown(Play(app));
}
