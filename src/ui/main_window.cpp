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
#include "ui/show_before_children.h"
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
  // The menus come first: they measure no text yet, while the status bar's
  // first text measure needs Qt's font database, which a thread is filling
  // meanwhile (see StartUpWarmUp).
  BuildMenus();
  windowServices_ = std::make_unique<QtWindowServices>(*this);
  barHeights_ = services.barHeights;
  if (barHeights_ != nullptr) {
    barFingerprint_ = BarFingerprint();
    recalledBarHeights_ = barHeights_->Recall(barFingerprint_);
    windowServices_->AnswerMenuBarHeightsFrom(recalledBarHeights_ ? recalledBarHeights_->menuBarByWidth
                                                                  : std::map<int, int>{});
  }
  // With the heights known, the window is sized without measuring any text
  // and the status bar is built once the window's map request is out.
  if (!recalledBarHeights_) BuildStatusBar();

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
  connect(item, &QAction::triggered, this, [this, index] { ChooseSize(index); });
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

Single frmMain::StatusBarHeight() const {
  const int pixels = StatusBar1 != nullptr ? StatusBar1->height() : recalledBarHeights_->statusBar;
  return static_cast<Single>(pixels * TwipsPerPixel);
}

void frmMain::EnsureStatusBar() {
  if (StatusBar1 != nullptr) return;
  BuildStatusBar();
  for (int panel = 1; panel <= 5; ++panel) {
    if (panelTextSet_[panel]) panels_[panel]->SetText(QString::fromStdString(board_.PanelText(panel)));
  }
  ShowStatusBarAsSet();
}

void frmMain::ShowStatusBarAsSet() {
  if (state_.NoStatusBar != False) {
    StatusBar1->hide();
    return;
  }
  for (int panel = 3; panel <= 5; ++panel) panels_[panel]->setVisible(panel == state_.Navigation + 3);
  StatusBar1->show();
}

std::string frmMain::BarFingerprint() const {
  // None of these makes Qt load its fonts: the fonts are compared as asked
  // for, not as found.
  const QScreen* shownOn = screen() != nullptr ? screen() : QGuiApplication::primaryScreen();
  const QStringList parts = {
      QString::number(MAZEWEND_VERSION_MAJOR) + '.' + QString::number(MAZEWEND_VERSION_MINOR),
      QString::fromLatin1(qVersion()),
      QGuiApplication::platformName(),
      QString::fromLatin1(style()->metaObject()->className()) + ' ' + style()->name(),
      font().toString(),
      menuBar()->font().toString(),
      menuBar()->isNativeMenuBar() ? QStringLiteral("global menu") : QStringLiteral("menu in window"),
      QString::number(shownOn != nullptr ? shownOn->logicalDotsPerInchY() : 0.0),
      QString::number(devicePixelRatioF()),
  };
  return parts.join(QStringLiteral(" | ")).simplified().toStdString();
}

void frmMain::CheckBarHeights() {
  if (barHeights_ == nullptr || barHeightsChecked_ || StatusBar1 == nullptr) return;
  barHeightsChecked_ = true;
  const std::map<int, int> answered = windowServices_->MenuBarHeightsAnswered();
  BarHeights measured;
  measured.statusBar = StatusBar1->height();
  for (const auto& [width, height] : answered) {
    measured.menuBarByWidth[width] = windowServices_->MeasuredMenuBarHeight(width);
  }
  const BarHeights used{recalledBarHeights_ ? recalledBarHeights_->statusBar : measured.statusBar, answered};
  if (!recalledBarHeights_ || measured != *recalledBarHeights_) barHeights_->Remember(barFingerprint_, measured);
  // Remembered heights that no longer hold (the desktop's fonts changed):
  // the window was sized with them, so it is fitted again at once.
  if (measured != used && !refitting_) {
    refitting_ = true;
    ReadoptAroundMaze();
    refitting_ = false;
  }
}

// The captions are the only store of the sizes. Some desktop themes give menu
// items access keys by putting "&" into their texts; the size is read without
// them. No caption of ours holds an "&" of its own.
QString frmMain::SizeCaption(int index) const { return mnuSize.at(index)->text().remove('&'); }

QString frmMain::PanelText(int panel) const {
  if (panels_.at(panel) != nullptr) return panels_[panel]->Text();
  return panelTextSet_.at(panel) ? QString::fromStdString(board_.PanelText(panel)) : InitialPanelText[panel];
}

bool frmMain::PanelShown(int panel) const {
  if (StatusBar1 == nullptr) return state_.NoStatusBar == False && (panel <= 2 || panel == state_.Navigation + 3);
  return !StatusBar1->isHidden() && !panels_.at(panel)->isHidden();
}

void frmMain::Form_Load() {
  ReadSettings(state_, *settings_);
  // Every board picture, the mouse included, is one cell in size.
  SetStepSizes(state_, board_.CellW(), board_.CellW());
  AdoptToEnvironment();
  ChooseSize(0);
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

  if (StatusBar1 != nullptr) ShowStatusBarAsSet();
}

void frmMain::ChooseSize(int Index) {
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
  if (refitting_ || showingFirst_ || !isVisible() || isMinimized() || state_.FormWidth <= 0) return;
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

void frmMain::ShowFirst() {
  // The window's own show events find its children hidden, the menu bar
  // among them: a refit then would leave it out of the window's height. It
  // waits until they are shown.
  showingFirst_ = true;
  ShowBeforeChildren(*this, [this] { EnsureStatusBar(); });
  showingFirst_ = false;
  CheckBarHeights();
  RefitIfFrameChanged();
  PrintLayout();
}

void frmMain::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // Shown some other way than by ShowFirst, the window gets its status bar
  // here, before it is on the screen.
  if (!showingFirst_) {
    EnsureStatusBar();
    CheckBarHeights();
  }
  RefitIfFrameChanged();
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
  SettingsDialog dialog(*this, this);
  dialog.exec();
  timerSwitch_->Update();
}

void frmMain::mnuAbout_Click() {
  AboutDialog dialog(*links_, this);
  dialog.exec();
}

void frmMain::mnuExit_Click() { close(); }

void frmMain::BoardReplaced() { boardView_->BoardReplaced(); }

void frmMain::AreaChanged(const TwipRect& area) { boardView_->AreaChanged(area); }

void frmMain::PanelTextChanged(int panel) {
  const std::string& text = board_.PanelText(panel);
  if (panels_.at(panel) != nullptr) {
    panels_[panel]->SetText(QString::fromStdString(text));
  } else {
    panelTextSet_.at(panel) = true;
  }
  if (printState_) {
    std::printf("panel %d: \"%s\"\n", panel, text.c_str());
    std::fflush(stdout);
  }
}

}  // namespace mazewend
