// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The program's main window: the board, the menus and the status bar around
// the game being played.

#include <memory>

#include <QMainWindow>

#include "core/board.h"
#include "core/game_state.h"
#include "core/random_source.h"
#include "core/settings_store.h"
#include "dialogs/link_opener.h"
#include "dialogs/settings_host.h"
#include "steering/steering_platform.h"
#include "ui/desktop_work_area.h"
#include "ui/game_session.h"
#include "ui/held_size_declaration.h"
#include "ui/paused_pointer_watch.h"
#include "ui/sequence_waiter.h"
#include "ui/sound_player.h"

namespace mazewend {

class BoardAccessibility;
class BoardWidget;
class GameStatusBar;
class QtWindowServices;
class SizeMenu;
class WindowFitter;

// Everything the window uses from outside. The program passes the real
// services; tests pass fakes.
struct MainWindowServices {
  SettingsStore& settings;
  RandomSource& random;
  SoundPlayer& sound;
  SequenceWaiter& waiter;  // the eating and winning waits
  Joystick& joystick;
  MessageBox& messageBox;
  LinkOpener& links;
  PausedPointerWatch& pointerWatch;
  const DesktopWorkArea& workArea;
  HeldSizeDeclaration& heldSize;
};

class MainWindow final : public QMainWindow, public SettingsHost, private BoardObserver {
  Q_OBJECT
 public:
  // Reads the settings and lays out the first game before the window is shown.
  explicit MainWindow(MainWindowServices services, QWidget* parent = nullptr);
  ~MainWindow() override;

  // SettingsHost
  GameState& State() override { return session_->State(); }
  SettingsStore& Store() override { return settings_; }
  int SizeItemCount() const override;
  bool SizeItemChecked(int index) const override;
  void AdoptToEnvironment() override;
  void ChooseSize(int index) override;

  void OnKeyDown(Integer keyCode, Integer shift) { session_->OnKeyDown(keyCode, shift); }
  void OnSteeringTick() { session_->OnSteeringTick(); }
  void OpenSettings();
  void OpenAbout();
  void Exit() { close(); }

  Board& GameBoard() { return session_->GameBoard(); }
  const QTimer& SteeringTimer() const { return session_->SteeringTimer(); }
  BoardWidget& BoardView() { return *boardView_; }
  BoardAccessibility& BoardSpeech() { return *boardSpeech_; }
  QtWindowServices& Window() { return *windowServices_; }
  // Runs after the window's size was changed from outside, until it settles.
  const QTimer& SizeSettleTimer() const;
  QString SizeCaption(int index) const;
  QString PanelText(Panel panel) const;
  // What a screen reader reads for the panel.
  QString PanelSpokenText(Panel panel) const;
  bool PanelShown(Panel panel) const;
  // The status bar's height in twips, shown or not.
  Single StatusBarHeight() const;

 Q_SIGNALS:
  // The window moved, was resized or shown.
  void layoutChanged();
  // The status bar shows a new text in `panel`, whether the bar is visible
  // or not (the board model told the window, through PanelTextChanged).
  void statusTextChanged(Panel panel, const QString& text);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  // BoardObserver
  void BoardReplaced() override;
  void AreaChanged(const TwipRect& area) override;
  void PanelTextChanged(Panel panel) override;

  void BuildMenus();
  void GeometryChanged();
  // Measures the frame and the work area again and fits the window around
  // the maze in play.
  void ReadoptAroundMaze();

  SettingsStore& settings_;
  LinkOpener& links_;
  std::unique_ptr<QtWindowServices> windowServices_;
  std::unique_ptr<GameSession> session_;
  BoardWidget* boardView_;
  BoardAccessibility* boardSpeech_;
  SizeMenu* sizeMenu_ = nullptr;
  std::unique_ptr<GameStatusBar> status_;
  std::unique_ptr<WindowFitter> fitter_;
};

}  // namespace mazewend
