// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main_window.h"

#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>

#include "core/program_name.h"
#include "core/settings.h"
#include "core/size_list.h"
#include "dialogs/about_dialog.h"
#include "dialogs/settings_dialog.h"
#include "ui/arrow_keys.h"
#include "ui/board_accessible.h"
#include "ui/board_widget.h"
#include "ui/game_status_bar.h"
#include "ui/qt_window_services.h"
#include "ui/size_menu.h"
#include "ui/spoken_texts.h"
#include "ui/window_fitter.h"
#include "window_icon.h"

namespace mazewend {

// Ties the board model, the menus, the status bar and the window fitting together: choices made
// here go into the game state and the session, and the board reports back through the observer
// methods, which update the view, the panels and the spoken texts. Construction order matters: the
// window services exist before the session that takes them, the session before the widget made on
// its board, and the settings are read before the surroundings are measured and the first game
// starts.
MainWindow::MainWindow(MainWindowServices services, QWidget* parent)
    : QMainWindow(parent),
      settings_(services.settings),
      links_(services.links),
      windowServices_(
          std::make_unique<QtWindowServices>(*this, services.pointerWatch, services.workArea, services.heldSize)),
      session_(std::make_unique<GameSession>(*this, *windowServices_,
                                             GameSession::Services{services.random, services.sound, services.waiter,
                                                                   services.joystick, services.messageBox})),
      boardView_(new BoardWidget(session_->GameBoard(), session_->State(), this)),
      boardSpeech_(new BoardAccessibility(*boardView_, session_->GameBoard(), session_->State())) {
  // The program's name, the same in every language.
  setWindowTitle(ProgramName);
  setWindowIcon(art::WindowIconSet());
  // Sizable, with minimize and close but no maximize: the window is held at
  // the size that fits the maze.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  setCentralWidget(boardView_);
  BuildMenus();
  status_ = std::make_unique<GameStatusBar>(*statusBar());
  // The fitter gets the bar's height through status_ whenever it asks. As fitter_ is declared
  // after status_, it is also destroyed first, so the callback never outlives the bar.
  fitter_ = std::make_unique<WindowFitter>(*this, *windowServices_, session_->State(), GameBoard().CellW(),
                                           GameBoard().CellH(), [this] { return status_->Height(); });

  // A watched paused pointer that moves gets its tick at once; while ticks
  // are off (behind, a dialog open) the next tick that comes sees the move.
  windowServices_->SetPausedPointerMoved([this] {
    if (SteeringTimer().isActive()) OnSteeringTick();
  });
  // PanelTextChanged uses both status_ and sizeMenu_, so the window observes the board only once
  // they exist, yet before ChooseSize, so that the first game's panel texts reach the bar.
  GameBoard().SetObserver(this);
  session_->SetGameListener(boardSpeech_);

  GameState& state = session_->State();
  ReadSettings(state, settings_);
  // Every board picture, the mouse included, is one cell in size.
  SetStepSizes(state, GameBoard().CellW(), GameBoard().CellW());
  // Comes after ReadSettings, since showing the bar depends on the NoStatusBar and Navigation
  // values just read.
  AdoptToEnvironment();
  ChooseSize(0);
}

MainWindow::~MainWindow() {
  // Nothing may call back into a window that is being torn down: the pointer
  // watch outlives it.
  GameBoard().SetObserver(nullptr);
  session_->SetGameListener(nullptr);
  windowServices_->SetPausedPointerMoved({});
}

void MainWindow::BuildMenus() {
  QMenu* file = menuBar()->addMenu(tr("&File"));
  connect(file->addAction(tr("&Settings")), &QAction::triggered, this, &MainWindow::OpenSettings);
  file->addSeparator();
  connect(file->addAction(tr("E&xit")), &QAction::triggered, this, &MainWindow::Exit);

  sizeMenu_ = new SizeMenu(*menuBar(), tr("&Size"), [this](int index) { ChooseSize(index); });
  sizeMenu_->SetSizes({FirstSize});

  QMenu* help = menuBar()->addMenu(tr("&Help"));
  connect(help->addAction(tr("&About")), &QAction::triggered, this, &MainWindow::OpenAbout);
}

int MainWindow::SizeItemCount() const { return sizeMenu_->Count(); }

bool MainWindow::SizeItemChecked(int index) const { return index == sizeMenu_->Checked(); }

QString MainWindow::SizeCaption(int index) const { return sizeMenu_->Caption(index); }

QString MainWindow::PanelText(Panel panel) const { return status_->Text(panel); }

QString MainWindow::PanelSpokenText(Panel panel) const { return status_->SpokenText(panel); }

bool MainWindow::PanelShown(Panel panel) const { return status_->Shown(panel); }

Single MainWindow::StatusBarHeight() const { return status_->Height(); }

void MainWindow::AdoptToEnvironment() {
  fitter_->MeasureFrame();
  const ClientLimits limits = fitter_->MeasureWorkArea();
  sizeMenu_->SetSizes(BuildSizeList(FirstSize, GameBoard().CellW(), GameBoard().CellH(), limits));
  status_->ShowAsSet(State());
}

void MainWindow::ChooseSize(int index) {
  if (index < 0 || index >= SizeItemCount()) return;
  // A size chosen while a piece is being eaten would replace the game in the
  // middle of the eating sequence; it is dropped like a key press.
  if (session_->InSequence()) {
    // Checks the size in play again, so that the menu goes on showing it and not the dropped
    // choice.
    sizeMenu_->Check(sizeMenu_->Checked());
    return;
  }
  if (index != sizeMenu_->Checked()) {
    // The menu is checked before the panel text is set, because PanelTextChanged takes the spoken
    // size from the checked entry; the other way round, a screen reader would be given the
    // previous size.
    sizeMenu_->Check(index);
    const SizeEntry& size = sizeMenu_->Size(index);
    GameBoard().SetPanelText(Panel::Size, SizeCaption(index).toStdString());
    // The new game reads its dimensions from the state, so they are stored before NewGame below.
    State().MazeWidth = size.W;
    State().MazeHeight = size.H;
    fitter_->FitChosenSize();
  } else {
    sizeMenu_->Check(index);
  }
  // Choosing the size already checked also ends here: it skips the refit and simply starts another
  // maze of that size.
  session_->NewGame();
}

void MainWindow::ReadoptAroundMaze() {
  // A copy of the size, not its index, is kept, because the list is rebuilt from new limits and
  // the same size may stand elsewhere in it. ChooseSize would not do here, as it would replace the
  // game in play.
  const SizeEntry playing{State().MazeWidth, State().MazeHeight};
  AdoptToEnvironment();
  sizeMenu_->Check(sizeMenu_->IndexOf(playing));
  fitter_->FitToMaze(true);
}

void MainWindow::OpenSettings() {
  // OK would start a new game in the middle of an eating sequence.
  if (session_->InSequence()) return;
  SettingsDialog dialog(*this, this);
  dialog.exec();
  fitter_->RemapIfPending();
  // The dialog was in front and may have changed the steering mode, so whether ticks are needed is
  // decided afresh.
  session_->UpdateSteeringTimer();
}

void MainWindow::OpenAbout() {
  AboutDialog dialog(links_, this);
  dialog.exec();
}

const QTimer& MainWindow::SizeSettleTimer() const { return fitter_->SettleTimer(); }

void MainWindow::GeometryChanged() {
  fitter_->FrameMayHaveChanged([this] { ReadoptAroundMaze(); });
}

void MainWindow::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  GeometryChanged();
  fitter_->Resized();
  // Sent last, so listeners are told after the fitter has taken in the new size.
  Q_EMIT layoutChanged();
}

void MainWindow::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  // Setting the title in the constructor already sends a change event, while fitter_ is still
  // null; testing the type first keeps such events away from it.
  if (event->type() == QEvent::WindowStateChange) fitter_->StateChanged();
}

void MainWindow::moveEvent(QMoveEvent* event) {
  QMainWindow::moveEvent(event);
  GeometryChanged();
  Q_EMIT layoutChanged();
}

void MainWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  GeometryChanged();
  Q_EMIT layoutChanged();
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
  const Integer key = SteeringKeyCode(event->key());
  // Zero means the key does not steer, and Qt handles it as usual; other keys stop here.
  if (key == 0) {
    QMainWindow::keyPressEvent(event);
    return;
  }
  OnKeyDown(key, ShiftState(event->modifiers()));
}

void MainWindow::BoardReplaced() {
  boardView_->BoardReplaced();
  boardSpeech_->BoardReplaced();
}

void MainWindow::AreaChanged(const TwipRect& area) {
  boardView_->AreaChanged(area);
  boardSpeech_->BoardChanged();
}

void MainWindow::PanelTextChanged(Panel panel) {
  const QString text = QString::fromStdString(GameBoard().PanelText(panel));
  status_->SetText(panel, text);
  if (panel == Panel::Size && sizeMenu_->Checked() >= 0) {
    const SizeEntry& size = sizeMenu_->Size(sizeMenu_->Checked());
    status_->SetSpokenText(Panel::Size, SpokenTexts::SizePanel(size.W, size.H));
  } else if (panel == Panel::CheeseLeft) {
    // With 20 pieces in the maze and 3 eaten, the text is made for 17.
    status_->SetSpokenText(Panel::CheeseLeft, SpokenTexts::PiecesLeft(State().CheeseCount - State().EatenCount));
    boardSpeech_->BoardChanged();
  }
  // Sent after the shown and spoken texts are both set, so a listener that reads either back gets
  // the new one.
  Q_EMIT statusTextChanged(panel, text);
}

}  // namespace mazewend
