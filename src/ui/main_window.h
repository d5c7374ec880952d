#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QMainWindow>
#include <QMargins>
#include <QTimer>

#include "core/board.h"
#include "core/game.h"
#include "core/game_state.h"
#include "core/random_source.h"
#include "core/settings.h"
#include "dialogs/link_opener.h"
#include "dialogs/settings_host.h"
#include "steering/steering.h"
#include "ui/bar_height_memory.h"
#include "ui/sound_player.h"

class QAction;
class QMenu;

namespace mazewend {

class BoardWidget;
class QtGameHost;
class QtWindowServices;
class SteeringTimerSwitch;
class StatusPanel;

// The services the main window uses. Null members get the window's own
// defaults, so the program passes the real ones and a test only what it fakes.
struct frmMainServices {
  SettingsStore* settings = nullptr;  // default: the per-user QSettings store
  RandomSource* random = nullptr;     // default: reseeded from the clock
  SoundPlayer* sound = nullptr;       // default: silence
  Joystick* joystick = nullptr;       // default: no joystick (every read fails)
  MessageBox* messageBox = nullptr;   // default: a Qt message box over the window
  LinkOpener* links = nullptr;        // default: the desktop's link handler
  GameHost* host = nullptr;           // default: the Qt host below
  BarHeightMemory* barHeights = nullptr;  // default: none, the bars are measured before the first show
  std::function<void(int)> pause;     // the Qt host's pause; default blocks the thread
};

// The program's only main window: the board, the status bar, the menus and the
// steering timer. It owns the game state for its whole life.
class frmMain final : public QMainWindow, public SettingsHost, private BoardObserver {
  Q_OBJECT
 public:
  // Runs Form_Load: the first game is laid out before the window is shown.
  explicit frmMain(frmMainServices services = {}, QWidget* parent = nullptr);
  ~frmMain() override;

  // SettingsHost
  GameState& State() override { return state_; }
  SettingsStore& Store() override { return *settings_; }
  int SizeItemCount() const override { return static_cast<int>(mnuSize.size()); }
  bool SizeItemChecked(int index) const override { return index == checkedSize_; }
  void AdoptToEnvironment() override;
  void ChooseSize(int Index) override;

  // The window's first show: its map request goes out before its children
  // are shown (see ShowBeforeChildren). With the bars' heights remembered, the
  // status bar is built only then.
  void ShowFirst();

  // Holds the window at FormWidth x FormHeight unless it is minimized.
  void Form_Resize();
  void Form_KeyDown(Integer KeyCode, Integer Shift);
  void Timer1_Timer();
  void mnuSettings_Click();
  void mnuAbout_Click();
  void mnuExit_Click();

  // For tests and the soak test.
  Board& GameBoard() { return board_; }
  Game& CurrentGame() { return *game_; }
  QString SizeCaption(int index) const;
  QString PanelText(int panel) const;
  bool PanelShown(int panel) const;
  BoardWidget& BoardView() { return *boardView_; }
  QTimer& SteeringTimer() { return *Timer1; }
  QtWindowServices& Window() { return *windowServices_; }
  // Status bar height in twips, shown or not.
  Single StatusBarHeight() const;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  // BoardObserver
  void BoardReplaced() override;
  void AreaChanged(const TwipRect& area) override;
  void PanelTextChanged(int panel) override;

  void Form_Load();
  void BuildMenus();
  void BuildStatusBar();
  // Builds the status bar if the window was built without it.
  void EnsureStatusBar();
  void ShowStatusBarAsSet();
  // What the bars' heights depend on besides the program: Qt, its style, the
  // fonts asked for, the screen.
  std::string BarFingerprint() const;
  // Measures the bars now that they are built and shown, keeps the heights
  // for the next start, and refits the window if it was sized with others.
  void CheckBarHeights();
  // Measures the frame and the work area again and fits the window around
  // the maze in play.
  void ReadoptAroundMaze();
  void AddSizeItem(const QString& caption);
  void SyncSizeChecks();
  void MeasureWindowFrame();
  // Sizes the window around the maze; `place` also moves it about the work
  // area's centre.
  void FitToMaze(bool place);
  void RefitIfFrameChanged();
  void PrintLayout();

  std::unique_ptr<SettingsStore> ownSettings_;
  std::unique_ptr<RandomSource> ownRandom_;
  std::unique_ptr<SoundPlayer> ownSound_;
  std::unique_ptr<Joystick> ownJoystick_;
  std::unique_ptr<MessageBox> ownMessageBox_;
  std::unique_ptr<LinkOpener> ownLinks_;
  SettingsStore* settings_;
  LinkOpener* links_;

  GameState state_;
  Board board_;
  QTimer* Timer1;
  BoardWidget* boardView_;
  QStatusBar* StatusBar1 = nullptr;  // null until shown when built with remembered heights
  std::array<StatusPanel*, 6> panels_{};  // 1..5
  std::array<bool, 6> panelTextSet_{};  // the board set the panel's text while the panel was not built
  BarHeightMemory* barHeights_ = nullptr;
  std::string barFingerprint_;
  std::optional<BarHeights> recalledBarHeights_;
  bool barHeightsChecked_ = false;
  QMenu* mnuSze = nullptr;
  std::vector<QAction*> mnuSize;
  int checkedSize_ = -1;

  std::unique_ptr<QtWindowServices> windowServices_;
  std::unique_ptr<QtGameHost> qtHost_;
  GameHost* host_;
  std::unique_ptr<Game> game_;
  std::unique_ptr<Steering> steering_;
  SteeringTimerSwitch* timerSwitch_ = nullptr;

  QMargins fittedFrame_;  // the frame FrameWidth and FrameHeight were measured with
  bool refitting_ = false;
  bool showingFirst_ = false;  // inside ShowFirst(), its children still hidden
  bool frameRefitted_ = false;  // the refit for the window manager's first frame has run
  bool printState_ = false;  // the end-to-end test reads panels and layout from stdout
};

}  // namespace mazewend
