#include "ui/main_window.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>

#include "art.h"
#include "core/size_list.h"
#include "dialogs/about_dialog.h"
#include "dialogs/qt_link_opener.h"
#include "dialogs/settings_dialog.h"
#include "ui/board_widget.h"
#include "ui/qt_game_host.h"
#include "ui/qt_message_box.h"
#include "ui/qt_settings_store.h"
#include "ui/qt_window_services.h"
#include "ui/status_panel.h"
#include "ui/steering_timer_switch.h"

namespace mazewend {

namespace {

class SilentSound final : public SoundPlayer {
 public:
  void Play(std::string_view) override {}
};

class NoJoystick final : public Joystick {
 public:
  int GetPosition(Integer, JoystickPosition&) override { return -1; }
};

int TwipsToPixels(double twips) { return static_cast<int>(std::lround(twips / TwipsPerPixel)); }

// Panel widths in twips; the mode panels are widened to the screen later.
constexpr int PanelWidthTwips[6] = {0, 1764, 1764, 2540, 2540, 2540};
constexpr const char* InitialPanelText[6] = {"", "", "", "Keyboard", "Joystick + keyboard", "Mouse + keyboard"};

}  // namespace

frmMain::frmMain(frmMainServices services, QWidget* parent)
    : QMainWindow(parent), Timer1(new QTimer(this)), boardView_(new BoardWidget(board_, state_, this)) {
  if (services.settings == nullptr) {
    ownSettings_ = std::make_unique<QtSettingsStore>();
    services.settings = ownSettings_.get();
  }
  if (services.random == nullptr) {
    ownRandom_ = std::make_unique<StandardRandomSource>(StandardRandomSource::FromClock());
    services.random = ownRandom_.get();
  }
  if (services.sound == nullptr) {
    ownSound_ = std::make_unique<SilentSound>();
    services.sound = ownSound_.get();
  }
  if (services.joystick == nullptr) {
    ownJoystick_ = std::make_unique<NoJoystick>();
    services.joystick = ownJoystick_.get();
  }
  if (services.messageBox == nullptr) {
    ownMessageBox_ = std::make_unique<QtMessageBox>(this);
    services.messageBox = ownMessageBox_.get();
  }
  if (services.links == nullptr) {
    ownLinks_ = std::make_unique<QtLinkOpener>();
    services.links = ownLinks_.get();
  }
  settings_ = services.settings;
  links_ = services.links;
  printState_ = qEnvironmentVariableIsSet("MAZEWEND_PRINT_STATE");

  setWindowTitle("Mazewend");
  setWindowIcon(QIcon(art::Pixmap(art::Art::WindowIcon)));
  // Sizable, with minimize and close but no maximize: the window is held at
  // the size that fits the maze.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  setCentralWidget(boardView_);
  BuildMenus();
  BuildStatusBar();
  windowServices_ = std::make_unique<QtWindowServices>(*this);

  if (services.host == nullptr) {
    qtHost_ = std::make_unique<QtGameHost>(*this, *Timer1, *services.sound, services.pause);
    services.host = qtHost_.get();
  }
  host_ = services.host;
  game_ = std::make_unique<Game>(state_, board_, *services.random, *host_);
  steering_ = std::make_unique<Steering>(*game_, *windowServices_, *services.joystick, *services.messageBox);
  board_.SetObserver(this);

  Timer1->setInterval(SteeringTickMs);
  connect(Timer1, &QTimer::timeout, this, &frmMain::Timer1_Timer);
  // The timer runs only while a tick can act; the switch starts it once the
  // window is shown and in front.
  timerSwitch_ = new SteeringTimerSwitch(*this, *Timer1, *game_, state_);
  timerSwitch_->SetPointerWatched([this] { return windowServices_->PausedPointerWatched(); });
  // A watched paused pointer that moves gets its tick at once; while ticks
  // are off (behind, a dialog open) the next tick that comes sees the move.
  windowServices_->SetPausedPointerMoved([this] {
    if (Timer1->isActive()) Timer1_Timer();
  });
  if (qtHost_) qtHost_->SetSteeringCheck([this] { timerSwitch_->Update(); });

  Form_Load();
}

frmMain::~frmMain() {
  board_.SetObserver(nullptr);
  // The window's own teardown sends events; the game is gone by then.
  removeEventFilter(timerSwitch_);
}

void frmMain::BuildMenus() {
  QMenu* mnuFile = menuBar()->addMenu("&File");
  QAction* mnuSettings = mnuFile->addAction("&Settings");
  mnuFile->addSeparator();
  QAction* mnuExit = mnuFile->addAction("E&xit");
  connect(mnuSettings, &QAction::triggered, this, &frmMain::mnuSettings_Click);
  connect(mnuExit, &QAction::triggered, this, &frmMain::mnuExit_Click);

  mnuSze = menuBar()->addMenu("&Size");
  AddSizeItem(FirstSizeCaption);

  QMenu* mnuHlp = menuBar()->addMenu("&Help");
  QAction* mnuAbout = mnuHlp->addAction("&About");
  connect(mnuAbout, &QAction::triggered, this, &frmMain::mnuAbout_Click);
}

void frmMain::AddSizeItem(const QString& caption) {
  auto* item = mnuSze->addAction(caption);
  item->setCheckable(true);
  const int index = static_cast<int>(mnuSize.size());
  // Qt flips the check mark before the click arrives; the checked index is kept
  // here and the marks follow it, so choosing the checked size keeps it checked.
  connect(item, &QAction::triggered, this, [this, index] { mnuSize_Click(index); });
  mnuSize.push_back(item);
}

void frmMain::SyncSizeChecks() {
  for (int i = 0; i < SizeItemCount(); ++i) mnuSize[i]->setChecked(i == checkedSize_);
}

void frmMain::BuildStatusBar() {
  StatusBar1 = statusBar();
  StatusBar1->setSizeGripEnabled(false);
  const art::Art pictures[6] = {art::Art::SmallStone, art::Art::SmallStone,    art::Art::SmallCheese,
                                art::Art::SmallKeyboard, art::Art::SmallJoystick, art::Art::SmallMouse};
  for (int panel = 1; panel <= 5; ++panel) {
    auto* widget = new StatusPanel([picture = pictures[panel]](qreal ratio) { return art::CrispPixmap(picture, ratio); },
                                   InitialPanelText[panel], StatusBar1);
    if (panel <= 2) {
      widget->setFixedWidth(TwipsToPixels(PanelWidthTwips[panel]));
      StatusBar1->addWidget(widget);
    } else {
      // The visible mode panel runs to the end of the bar without asking the
      // window to grow for it.
      widget->setMinimumWidth(TwipsToPixels(PanelWidthTwips[panel]) / 4);
      widget->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
      StatusBar1->addWidget(widget, 1);
    }
    panels_[panel] = widget;
  }
  // A fixed height, so the bar measures the same shown or hidden, before the
  // window is first shown and after.
  StatusBar1->setFixedHeight(StatusBar1->sizeHint().height());
}

Single frmMain::StatusBarHeight() const { return static_cast<Single>(StatusBar1->height() * TwipsPerPixel); }

void frmMain::ShowStatusBarAsSet() {
  if (state_.NoStatusBar != False) {
    StatusBar1->hide();
    return;
  }
  for (int panel = 3; panel <= 5; ++panel) panels_[panel]->setVisible(panel == state_.Navigation + 3);
  StatusBar1->show();
}

// The captions are the only store of the sizes. Some desktop themes give menu
// items access keys by putting "&" into their texts; the size is read without
// them. No caption of ours holds an "&" of its own.
QString frmMain::SizeCaption(int index) const { return mnuSize.at(index)->text().remove('&'); }

QString frmMain::PanelText(int panel) const { return panels_.at(panel)->Text(); }

bool frmMain::PanelShown(int panel) const { return !StatusBar1->isHidden() && !panels_.at(panel)->isHidden(); }

void frmMain::Form_Load() {
  ReadSettings(state_, *settings_);
  // Every board picture, the mouse included, is one cell in size.
  SetStepSizes(state_, board_.CellW(), board_.CellW());
  AdoptToEnvironment();
  mnuSize_Click(0);
}

void frmMain::MeasureWindowFrame() {
  const ScreenRect outer = windowServices_->GetWindowRect();
  const ScreenRect client = windowServices_->GetClientRect();
  MeasureFrame(state_, outer.Right - outer.Left, outer.Bottom - outer.Top, client.Right, client.Bottom,
               windowServices_->TwipsPerPixelX(), windowServices_->TwipsPerPixelY());
  fittedFrame_ = windowServices_->FrameMargins();
}

void frmMain::AdoptToEnvironment() {
  MeasureWindowFrame();

  const ScreenRect area = windowServices_->WorkArea();
  const ClientLimits limits =
      MeasureWorkArea(state_, PixelRect{area.Left, area.Top, area.Right, area.Bottom},
                      windowServices_->TwipsPerPixelX(), windowServices_->TwipsPerPixelY(), StatusBarHeight());

  while (mnuSize.size() > 1) {
    delete mnuSize.back();
    mnuSize.pop_back();
  }
  Integer W = 0;
  Integer H = 0;
  ParseSize(SizeCaption(0).toStdString(), W, H);
  const std::vector<SizeEntry> list = BuildSizeList(SizeEntry{W, H}, board_.CellW(), board_.CellH(), limits);
  for (size_t i = 1; i < list.size(); ++i) {
    AddSizeItem(QString::fromStdString(mazewend::SizeCaption(list[i].W, list[i].H)));
  }
  checkedSize_ = -1;
  SyncSizeChecks();

  ShowStatusBarAsSet();
}

void frmMain::mnuSize_Click(int Index) {
  if (Index < 0 || Index >= SizeItemCount()) return;
  // A size chosen while a piece is being eaten would replace the game in the
  // middle of the eating sequence; it is dropped like a key press.
  if (game_->InSequence()) {
    SyncSizeChecks();
    return;
  }
  if (Index != checkedSize_) {
    checkedSize_ = Index;
    SyncSizeChecks();
    board_.SetPanelText(1, SizeCaption(Index).toStdString());
    ParseSize(SizeCaption(Index).toStdString(), state_.MazeWidth, state_.MazeHeight);
    FitToMaze(true);
  } else {
    SyncSizeChecks();
  }
  host_->SetBusy(true);
  game_->NewGame();
  host_->SetBusy(false);
}

void frmMain::FitToMaze(bool place) {
  const WindowPlacement placement = FitWindow(state_, board_.CellW(), board_.CellH(), StatusBarHeight());
  const QSize size(TwipsToPixels(placement.Width), TwipsToPixels(placement.Height));
  if (place) {
    windowServices_->MoveOuter(QRect(QPoint(TwipsToPixels(placement.Left), TwipsToPixels(placement.Top)), size));
  } else {
    windowServices_->ResizeOuter(size);
  }
  const Single shortfall = Shortfall(state_, board_.CellH(), windowServices_->GetClientRect().Bottom,
                                     windowServices_->TwipsPerPixelY(), StatusBarHeight());
  if (shortfall > 0) {
    state_.FormHeight = state_.FormHeight + shortfall;
    Form_Resize();
  }
}

void frmMain::Form_Resize() {
  if (isMinimized() || state_.FormWidth <= 0) return;
  const QSize outer(TwipsToPixels(state_.FormWidth), TwipsToPixels(state_.FormHeight));
  if (frameGeometry().size() != outer) windowServices_->ResizeOuter(outer);
}

// The window manager wraps the window in its frame only after it is mapped,
// so the first fitting measured no frame. Once the real frame is known, the
// frame is measured again and the window refitted around the same maze; the
// game in progress is kept.
//
// Later frame changes (decorations toggled, the window manager restarted, a
// new theme) only keep the client area around the maze: the window stays where
// the player has it, and the size list, the steering panels and the checked
// size are left alone until the player next chooses a size or presses OK in
// Settings.
void frmMain::RefitIfFrameChanged() {
  if (refitting_ || !isVisible() || isMinimized() || state_.FormWidth <= 0) return;
  if (windowServices_->FrameMargins() == fittedFrame_) return;
  refitting_ = true;
  if (!frameRefitted_) {
    frameRefitted_ = true;
    ReadoptAroundMaze();
  } else {
    MeasureWindowFrame();
    FitToMaze(false);
  }
  refitting_ = false;
}

void frmMain::ReadoptAroundMaze() {
  const QString current = QString::fromStdString(mazewend::SizeCaption(state_.MazeWidth, state_.MazeHeight));
  AdoptToEnvironment();
  for (int i = 0; i < SizeItemCount(); ++i) {
    if (SizeCaption(i) == current) checkedSize_ = i;
  }
  SyncSizeChecks();
  FitToMaze(true);
}

void frmMain::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  RefitIfFrameChanged();
  Form_Resize();
  PrintLayout();
}

void frmMain::moveEvent(QMoveEvent* event) {
  QMainWindow::moveEvent(event);
  RefitIfFrameChanged();
  PrintLayout();
}

// For the end-to-end test: where the board is on the screen, and the visible
// mode panel. The last line printed is the current state.
void frmMain::PrintLayout() {
  if (!printState_) return;
  const QPoint topLeft = boardView_->mapToGlobal(QPoint(0, 0));
  QString mode;
  for (int panel = 3; panel <= 5; ++panel) {
    if (PanelShown(panel)) mode = PanelText(panel);
  }
  std::printf("board %d %d %d %d mode \"%s\"\n", topLeft.x(), topLeft.y(), boardView_->width(), boardView_->height(),
              qPrintable(mode));
  std::fflush(stdout);
}

void frmMain::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  RefitIfFrameChanged();
  PrintLayout();
}

void frmMain::keyPressEvent(QKeyEvent* event) {
  Integer code = 0;
  switch (event->key()) {
    case Qt::Key_Left: code = KeyLeft; break;
    case Qt::Key_Up: code = KeyUp; break;
    case Qt::Key_Right: code = KeyRight; break;
    case Qt::Key_Down: code = KeyDown; break;
    default: QMainWindow::keyPressEvent(event); return;
  }
  Integer shift = 0;
  if (event->modifiers() & Qt::ShiftModifier) shift |= 1;
  if (event->modifiers() & Qt::ControlModifier) shift |= 2;
  if (event->modifiers() & Qt::AltModifier) shift |= 4;
  Form_KeyDown(code, shift);
}

void frmMain::Form_KeyDown(Integer KeyCode, Integer Shift) {
  steering_->FormKeyDown(KeyCode, Shift);
  timerSwitch_->Update();  // an eating sequence may have ended
}

void frmMain::Timer1_Timer() {
  steering_->Timer1Timer();
  timerSwitch_->Update();  // the mode may have changed, or a sequence ended
}

void frmMain::mnuSettings_Click() {
  // OK would start a new game in the middle of an eating sequence.
  if (game_->InSequence()) return;
  frmSettings dialog(*this, this);
  dialog.exec();
  timerSwitch_->Update();
}

void frmMain::mnuAbout_Click() {
  frmAbout dialog(*links_, this);
  dialog.exec();
}

void frmMain::mnuExit_Click() { close(); }

void frmMain::BoardReplaced() { boardView_->BoardReplaced(); }

void frmMain::AreaChanged(const TwipRect& area) { boardView_->AreaChanged(area); }

void frmMain::PanelTextChanged(int panel) {
  const std::string& text = board_.PanelText(panel);
  panels_.at(panel)->SetText(QString::fromStdString(text));
  if (printState_) {
    std::printf("panel %d: \"%s\"\n", panel, text.c_str());
    std::fflush(stdout);
  }
}

}  // namespace mazewend
