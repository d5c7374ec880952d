// SPDX-License-Identifier: GPL-3.0-or-later
// The Settings dialog against a main window stand-in: what it shows on
// opening, what its previews do, what OK saves and replays, and that every
// other way out changes nothing.

#include <QAccessible>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTest>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "art.h"
#include "core/settings.h"
#include "dialogs/settings_dialog.h"
#include "platform/qt_settings_store.h"
#include "support/dialog_checks.h"
#include "support/fakes.h"

using namespace mazewend;

namespace {

// The main window as the dialog sees it: the four settings, a size list of
// some length with one item checked, and a log of the calls that refit the
// window and start a new game.
class FakeHost final : public SettingsHost {
 public:
  // Hands out a reference, so what the dialog writes on OK lands in the state member that the
  // tests read afterwards.
  GameState& State() override { return state; }
  SettingsStore& Store() override { return *store; }
  int SizeItemCount() const override { return sizeCount; }
  bool SizeItemChecked(int index) const override { return index == checkedSize; }
  // Logs NoStatusBar as it stands at the moment of the call, which lets a test prove that the new
  // settings were in the state before the list was rebuilt. Clearing checkedSize means the size
  // being played can no longer be asked for after this call: a caller that wants it back must look
  // it up first.
  void AdoptToEnvironment() override {
    calls.push_back("AdoptToEnvironment NoStatusBar=" + std::to_string(state.NoStatusBar));
    sizeCount = sizeCountAfterAdopt;
    checkedSize = -1;
  }
  // Logs the index as given, with no range check, so a wrong choice shows up in calls instead of
  // being corrected here.
  void ChooseSize(int index) override {
    calls.push_back("ChooseSize(" + std::to_string(index) + ")");
    checkedSize = index;
  }

  GameState state;
  test::FakeSettingsStore memory;
  // Not owned. It points at the in-memory store by default; a test that sets another store must
  // keep that store alive for as long as the dialog may use it.
  SettingsStore* store = &memory;
  // By default the list has five sizes with index 2 checked, and the rebuilt list has five again,
  // so an untouched host expects OK to end in ChooseSize(2).
  int sizeCount = 5;
  int checkedSize = 2;
  // The length the list takes when AdoptToEnvironment() runs. Set it below checkedSize + 1 to make
  // the played size disappear.
  int sizeCountAfterAdopt = 5;
  std::vector<std::string> calls;
};

// The tests fill this by position, as in {0, -1, NavJoystick, 0}, so the order of the fields
// matters. An option that is on is -1 and one that is off is 0; NoStatusBar is the reverse of the
// box the dialog shows.
struct Settings {
  Integer MultiCheese;
  Integer FakeStones;
  Integer Navigation;
  Integer NoStatusBar;
};

// Touches these four fields and leaves the rest of the state at its defaults. The tests call it
// before they build the dialog, because the controls are expected to match the state as soon as
// the constructor returns.
void Apply(GameState& state, const Settings& settings) {
  state.MultiCheese = settings.MultiCheese;
  state.FakeStones = settings.FakeStones;
  state.Navigation = settings.Navigation;
  state.NoStatusBar = settings.NoStatusBar;
}

// Searches the whole widget tree below the dialog for both type and object name, so a control
// inside the steering group is found as well, and one with the right name but the wrong type is
// not.
template <typename T>
T* Control(QWidget& dialog, const char* name) {
  T* control = dialog.findChild<T*>(name);
  // QVERIFY cannot be used here, since on failure it returns without a value. Ending the program
  // also spares the callers a null check; they use the result directly.
  if (control == nullptr) qFatal("no control %s", name);
  return control;
}

// By steering option: keyboard, joystick, mouse.
const char* const SteeringOptionNames[] = {"keyboardSteeringOption", "joystickSteeringOption", "mouseSteeringOption"};
// The hidden picture of each option's device, which the device preview copies.
const char* const SteeringSourceNames[] = {"keyboardOnlySource", "joystickSource", "computerMouseSource"};

// The index must be 0 to 2; it is not checked. The order is that of the Navigation values the
// tests expect: 0 keyboard, 1 joystick, 2 mouse.
QRadioButton* Option(QWidget& dialog, int index) { return Control<QRadioButton>(dialog, SteeringOptionNames[index]); }

// A control's place in the dialog's own coordinates: the steering options
// lie in a group of their own.
QRect PlaceInDialog(QWidget& dialog, const char* name) {
  const QWidget* control = Control<QWidget>(dialog, name);
  // mapTo() adds up the offsets of all parents between the control and the dialog. For a steering
  // option, geometry() would give a position inside the group instead, which could not be compared
  // with the design.
  return {control->mapTo(&dialog, QPoint(0, 0)), control->size()};
}

// Gives the index of the checked option, or -1 if none is checked, which is the expected result
// for a Navigation value that matches no option.
int SelectedOption(QWidget& dialog) {
  for (int index = 0; index < 3; ++index) {
    if (Option(dialog, index)->isChecked()) return index;
  }
  return -1;
}

// Key presses sent to QApplication::focusWidget() need an active window, as there is no focus
// widget without one. A failed QVERIFY returns from this helper alone: the failure is recorded,
// but the calling test runs on.
void ShowAndActivate(QWidget& dialog) {
  dialog.show();
  QVERIFY(QTest::qWaitForWindowActive(&dialog));
}

// Builds the expected save log in the order in which OK must write the keys. The last argument is
// the text for StatusBar, the reverse of NoStatusBar: a state of NoStatusBar = -1 is saved as
// "False".
std::vector<std::string> SettingsTexts(const char* multi, const char* fake, const char* navigation,
                                       const char* statusBar) {
  std::vector<std::string> texts = {std::string("Mazewend/Settings/MultiCheese=") + multi,
                                    std::string("Mazewend/Settings/FakeStones=") + fake};
  // A null navigation stands for a save that leaves this key out, as when no steering option is
  // selected.
  if (navigation != nullptr) texts.push_back(std::string("Mazewend/Settings/Navigation=") + navigation);
  texts.push_back(std::string("Mazewend/Settings/StatusBar=") + statusBar);
  return texts;
}

}  // namespace

// Lets the list of strings be a column of a test table, as addColumn and QFETCH carry values by
// meta type. The macro specializes a Qt template, so it must stay outside the unnamed namespace
// and come before the first use.
Q_DECLARE_METATYPE(std::vector<std::string>)

class SettingsDialogTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // Qt Test runs initTestCase() once before the others. A slot ending in _data fills the table for
  // the slot named without that ending, which then runs once for each row, so the two names must
  // be changed together.
  void initTestCase();
  void opensWithTheMainWindowsSettings_data();
  void opensWithTheMainWindowsSettings();
  void previewsFollowTheControls();
  void overlappingPreviews();
  void leavingWithoutOkChangesNothing_data();
  void leavingWithoutOkChangesNothing();
  void okWithoutChangeSavesAllAndStartsTheSameSize_data();
  void okWithoutChangeSavesAllAndStartsTheSameSize();
  void okReadsThePreviews();
  void okReplaysTheSizeOrFallsBackToTheFirst_data();
  void okReplaysTheSizeOrFallsBackToTheFirst();
  void enterPressesOk();
  void tabOrderAndStartingFocus();
  void windowIsAFixedOwnedDialog();
  void controlsSitWhereDesigned_data();
  void controlsSitWhereDesigned();
  void captionsFit();
  void growsAroundItsTextsAtEveryFont_data();
  void growsAroundItsTextsAtEveryFont();
  void okWritesTheTextsIntoTheSettingsFile_data();
  void okWritesTheTextsIntoTheSettingsFile();
  void readersHearTheSteeringGroupAndNoPreviews();

 private:
  // Holds the settings file for the whole run and is deleted with this object. The rows of a test
  // share it; the settings file test copes because OK writes all four keys in each of its rows.
  QTemporaryDir configHome_;
  // Parent of the dialogs, never shown itself. The dialogs live on the stack and are destroyed
  // before it, each leaving its parent's child list on the way, so nothing is deleted twice.
  QWidget owner_;
};

// If a check fails here, Qt Test runs none of the test functions, so a missing temporary folder
// cannot lead to a run against another settings folder.
void SettingsDialogTest::initTestCase() {
  // QSettings fixes its folder at first use: redirect it before anything reads
  // it, so no test touches the player's real settings.
  QVERIFY(configHome_.isValid());
  qputenv("XDG_CONFIG_HOME", configHome_.path().toUtf8());
  qRegisterMetaType<std::vector<std::string>>();
}

// Each setting decides one control, and the steering row follows the option;
// paused mouse steering shows as mouse steering so OK keeps the mouse.
void SettingsDialogTest::opensWithTheMainWindowsSettings_data() {
  QTest::addColumn<int>("multiCheese");
  QTest::addColumn<int>("fakeStones");
  QTest::addColumn<int>("navigation");
  // Stored the other way round from the check box: 0 here goes with statusBarChecked = true, -1
  // with false.
  QTest::addColumn<int>("noStatusBar");
  QTest::addColumn<bool>("extraCheeseChecked");
  QTest::addColumn<bool>("fakeStonesChecked");
  QTest::addColumn<bool>("statusBarChecked");
  // Index as SelectedOption() returns it, with -1 for no option checked.
  QTest::addColumn<int>("option");
  QTest::addColumn<bool>("plusShown");
  QTest::addColumn<int>("steeringPicture");  // source shown in the device preview, -1 blank

  QTest::newRow("first run: mouse, status bar") << 0 << 0 << 2 << 0 << false << false << true << 2 << true << 2;
  // Keyboard steering needs no second device, so the "+" is hidden and the device preview is
  // blank.
  QTest::newRow("everything on, keyboard, no bar") << -1 << -1 << 0 << -1 << true << true << false << 0 << false << -1;
  QTest::newRow("fake stones, joystick") << 0 << -1 << 1 << 0 << false << true << true << 1 << true << 1;
  // Navigation 3 has no option of its own and is expected to select option 2 with the mouse
  // picture, the same as Navigation 2.
  QTest::newRow("paused mouse steering") << -1 << 0 << 3 << -1 << true << false << false << 2 << true << 2;
  // 7 matches no option, so none is checked and the device preview stays blank, yet the "+" is
  // still shown. This tells the case apart from the keyboard, where the "+" is hidden too.
  QTest::newRow("unknown mode keeps the design row") << 0 << 0 << 7 << 0 << false << false << true << -1 << true << -1;
}

void SettingsDialogTest::opensWithTheMainWindowsSettings() {
  QFETCH(int, multiCheese);
  QFETCH(int, fakeStones);
  QFETCH(int, navigation);
  QFETCH(int, noStatusBar);
  QFETCH(bool, extraCheeseChecked);
  QFETCH(bool, fakeStonesChecked);
  QFETCH(bool, statusBarChecked);
  QFETCH(int, option);
  QFETCH(bool, plusShown);
  QFETCH(int, steeringPicture);

  FakeHost host;
  Apply(host.state, {Integer(multiCheese), Integer(fakeStones), Integer(navigation), Integer(noStatusBar)});
  SettingsDialog dialog(host, &owner_);

  QCOMPARE(Control<QCheckBox>(dialog, "extraCheeseCheck")->isChecked(), extraCheeseChecked);
  QCOMPARE(Control<QCheckBox>(dialog, "fakeStonesCheck")->isChecked(), fakeStonesChecked);
  QCOMPARE(Control<QCheckBox>(dialog, "statusBarCheck")->isChecked(), statusBarChecked);
  // The dialog is not shown in this test, so isVisible() would be false for all its children.
  // isHidden() reports the label's own flag, which is what the setting decides.
  QCOMPARE(!Control<QLabel>(dialog, "extraCheesePreview")->isHidden(), extraCheeseChecked);
  QCOMPARE(!Control<QLabel>(dialog, "fakeStonePreview")->isHidden(), fakeStonesChecked);
  QCOMPARE(!Control<QLabel>(dialog, "statusBarPreview")->isHidden(), statusBarChecked);
  QCOMPARE(SelectedOption(dialog), option);
  QCOMPARE(!Control<QLabel>(dialog, "steeringPlus")->isHidden(), plusShown);
  const QPixmap shown = Control<QLabel>(dialog, "steeringDevicePreview")->pixmap();
  if (steeringPicture < 0) {
    QVERIFY(shown.isNull());
  } else {
    // Equal cache keys mean that both labels share the same pixmap data, a stricter check than
    // equal pixels: the preview must be a copy of the source label's picture, not one drawn anew.
    QCOMPARE(shown.cacheKey(), Control<QLabel>(dialog, SteeringSourceNames[steeringPicture])->pixmap().cacheKey());
  }
  // Opening reads the main window's settings and writes nothing.
  QVERIFY(host.memory.Saves().empty());
  QVERIFY(host.calls.empty());
}

// Every change of a control shows at once in its preview, and each source
// picture is the device it stands for.
void SettingsDialogTest::previewsFollowTheControls() {
  FakeHost host;
  Apply(host.state, {0, 0, NavMouse, 0});
  SettingsDialog dialog(host, &owner_);
  ShowAndActivate(dialog);

  const std::pair<const char*, const char*> boxes[] = {{"extraCheeseCheck", "extraCheesePreview"},
                                                       {"fakeStonesCheck", "fakeStonePreview"},
                                                       {"statusBarCheck", "statusBarPreview"}};
  // Each box is clicked twice, so both directions are covered whatever state it starts in. The
  // status bar box starts checked: the first click must hide its preview and the second must bring
  // it back.
  for (const auto& [box, preview] : boxes) {
    auto* check = Control<QCheckBox>(dialog, box);
    const bool before = check->isChecked();
    // Clicks near the left edge, at the indicator. Without a point the click would go to the
    // centre of the widget, which in a box wider than its caption may lie outside the part that
    // reacts.
    QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(8, check->height() / 2));
    QCOMPARE(check->isChecked(), !before);
    // Here the dialog is on screen, so isVisible() can be used and also proves that no parent
    // hides the preview.
    QCOMPARE(Control<QLabel>(dialog, preview)->isVisible(), !before);
    QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(8, check->height() / 2));
    QCOMPARE(Control<QLabel>(dialog, preview)->isVisible(), before);
  }

  auto* devicePreview = Control<QLabel>(dialog, "steeringDevicePreview");
  auto* plus = Control<QLabel>(dialog, "steeringPlus");
  // The dialog opened with the mouse selected, so this click is a real change that has to remove
  // both the picture and the "+"; the next one has to bring them back.
  QTest::mouseClick(Option(dialog, 0), Qt::LeftButton, {}, QPoint(6, Option(dialog, 0)->height() / 2));
  QCOMPARE(SelectedOption(dialog), 0);
  QVERIFY(devicePreview->pixmap().isNull());
  QVERIFY(!plus->isVisible());
  QTest::mouseClick(Option(dialog, 1), Qt::LeftButton, {}, QPoint(6, Option(dialog, 1)->height() / 2));
  QCOMPARE(SelectedOption(dialog), 1);
  // The expected pixmap is made here and need not share data with the label's, so the pixels are
  // compared. Passing the dialog's pixel ratio gives both the same resolution on a scaled screen.
  QCOMPARE(devicePreview->pixmap().toImage(),
           art::CrispPixmap(art::Art::Joystick, dialog.devicePixelRatioF()).toImage());
  QVERIFY(plus->isVisible());
  QCOMPARE(plus->text(), QString("+"));
  QTest::mouseClick(Option(dialog, 2), Qt::LeftButton, {}, QPoint(6, Option(dialog, 2)->height() / 2));
  QCOMPARE(devicePreview->pixmap().toImage(),
           art::CrispPixmap(art::Art::ComputerMouse, dialog.devicePixelRatioF()).toImage());
  QVERIFY(plus->isVisible());
  // Changing the controls alone must not save anything; that is left to OK.
  QVERIFY(host.memory.Saves().empty());
}

// The second cheese lies over the first; the mouse over the second stone.
void SettingsDialogTest::overlappingPreviews() {
  FakeHost host;
  // Both optional pictures must be on, because childAt() passes over hidden widgets and would
  // report the picture underneath.
  Apply(host.state, {-1, -1, NavMouse, 0});
  SettingsDialog dialog(host, &owner_);
  ShowAndActivate(dialog);
  auto* extraCheese = Control<QLabel>(dialog, "extraCheesePreview");
  auto* cheese = Control<QLabel>(dialog, "cheesePicture");
  // The first cheese covers x 48 to 79 and the second starts at 72, which leaves the columns 72 to
  // 79 in common.
  const QRect cheeses = cheese->geometry().intersected(extraCheese->geometry());
  QCOMPARE(cheeses.width(), 8);  // 120 twips
  QCOMPARE(dialog.childAt(cheeses.center()), extraCheese);
  // The mouse starts at (80, 80) and the stone ends at (95, 103), so they share 16 by 24 pixels.
  // The centre of that area must belong to the mouse.
  const QRect mouseOnStone = Control<QLabel>(dialog, "mousePicture")
                                 ->geometry()
                                 .intersected(Control<QLabel>(dialog, "fakeStonePreview")->geometry());
  QVERIFY(!mouseOnStone.isEmpty());
  QCOMPARE(dialog.childAt(mouseOnStone.center()), Control<QLabel>(dialog, "mousePicture"));
}

// Cancel, Escape and the close box: no setting, no stored text, no new game;
// the next opening shows the old state again.
void SettingsDialogTest::leavingWithoutOkChangesNothing_data() {
  QTest::addColumn<QString>("way");
  QTest::newRow("Cancel") << "cancel";
  QTest::newRow("Escape") << "escape";
  QTest::newRow("close box") << "close";
}

void SettingsDialogTest::leavingWithoutOkChangesNothing() {
  QFETCH(QString, way);
  FakeHost host;
  Apply(host.state, {0, -1, NavJoystick, 0});
  host.memory.values = {{"FakeStones", "True"}};
  {
    // The dialog lives in its own block so that it is already destroyed when the state is checked;
    // a write from its destructor would be caught too.
    SettingsDialog dialog(host, &owner_);
    ShowAndActivate(dialog);
    // Each of the four controls is set to the opposite of what the state says, so that a leak of
    // any single one would change a value checked below.
    Control<QCheckBox>(dialog, "extraCheeseCheck")->setChecked(true);
    Control<QCheckBox>(dialog, "fakeStonesCheck")->setChecked(false);
    Control<QCheckBox>(dialog, "statusBarCheck")->setChecked(false);
    Option(dialog, 0)->setChecked(true);
    if (way == "cancel") QTest::mouseClick(Control<QPushButton>(dialog, "cancelButton"), Qt::LeftButton);
    if (way == "escape") QTest::keyClick(&dialog, Qt::Key_Escape);
    if (way == "close") QVERIFY(dialog.close());
    // This is the check that proves the dialog closed: result() is Rejected from the start, so the
    // next line alone would also pass for a dialog that ignored the key or click.
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
  }
  QCOMPARE(host.state.MultiCheese, Integer(0));
  QCOMPARE(host.state.FakeStones, Integer(-1));
  QCOMPARE(host.state.Navigation, NavJoystick);
  QCOMPARE(host.state.NoStatusBar, Integer(0));
  QVERIFY(host.memory.Saves().empty());
  QVERIFY(host.calls.empty());

  // A second dialog on the same host must build its controls from the untouched state: extra
  // cheese off, fake stones on, status bar on, joystick selected.
  SettingsDialog again(host, &owner_);
  QVERIFY(!Control<QCheckBox>(again, "extraCheeseCheck")->isChecked());
  QVERIFY(Control<QCheckBox>(again, "fakeStonesCheck")->isChecked());
  QVERIFY(Control<QCheckBox>(again, "statusBarCheck")->isChecked());
  QCOMPARE(SelectedOption(again), 1);
}

// OK with nothing changed still saves all four keys in order, rebuilds the
// size list with the settings already applied, and starts a game of the
// size being played.
void SettingsDialogTest::okWithoutChangeSavesAllAndStartsTheSameSize_data() {
  QTest::addColumn<int>("multiCheese");
  QTest::addColumn<int>("fakeStones");
  QTest::addColumn<int>("navigation");
  QTest::addColumn<int>("noStatusBar");
  // The mode expected in the state after OK. It differs from the mode before in one row: 3 selects
  // the mouse option, so OK turns it into 2.
  QTest::addColumn<int>("navigationAfter");
  QTest::addColumn<std::vector<std::string>>("writes");

  QTest::newRow("first run") << 0 << 0 << 2 << 0 << 2 << SettingsTexts("False", "False", "2", "True");
  QTest::newRow("all on, keyboard, no bar") << -1 << -1 << 0 << -1 << 0 << SettingsTexts("True", "True", "0", "False");
  QTest::newRow("joystick") << 0 << -1 << 1 << 0 << 1 << SettingsTexts("False", "True", "1", "True");
  QTest::newRow("paused mouse steering stays mouse")
      << 0 << 0 << 3 << 0 << 2 << SettingsTexts("False", "False", "2", "True");
  // With no option selected there is nothing to store: 7 stays in the state, and the null leaves
  // the Navigation key out of the expected log, which then has three entries.
  QTest::newRow("no option: mode kept, not saved")
      << 0 << 0 << 7 << 0 << 7 << SettingsTexts("False", "False", nullptr, "True");
}

void SettingsDialogTest::okWithoutChangeSavesAllAndStartsTheSameSize() {
  QFETCH(int, multiCheese);
  QFETCH(int, fakeStones);
  QFETCH(int, navigation);
  QFETCH(int, noStatusBar);
  QFETCH(int, navigationAfter);
  QFETCH(std::vector<std::string>, writes);

  FakeHost host;
  Apply(host.state, {Integer(multiCheese), Integer(fakeStones), Integer(navigation), Integer(noStatusBar)});
  SettingsDialog dialog(host, &owner_);
  ShowAndActivate(dialog);
  QTest::mouseClick(Control<QPushButton>(dialog, "okButton"), Qt::LeftButton);

  // Compares the complete log, so a missing, extra or repeated save fails, as does a different
  // order of the keys.
  QCOMPARE(host.memory.Saves(), writes);
  QCOMPARE(host.state.MultiCheese, Integer(multiCheese));
  QCOMPARE(host.state.FakeStones, Integer(fakeStones));
  QCOMPARE(host.state.Navigation, Integer(navigationAfter));
  QCOMPARE(host.state.NoStatusBar, Integer(noStatusBar));
  // The 2 is the host's default checkedSize. It still lies within the rebuilt list of five, so the
  // same size has to be chosen again, once and after the rebuild.
  const std::vector<std::string> calls = {"AdoptToEnvironment NoStatusBar=" + std::to_string(noStatusBar),
                                          "ChooseSize(2)"};
  QCOMPARE(host.calls, calls);
  QVERIFY(!dialog.isVisible());
  QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

// The previews hold the choices; OK reads them, not the boxes.
void SettingsDialogTest::okReadsThePreviews() {
  FakeHost host;
  Apply(host.state, {0, 0, NavMouse, 0});
  SettingsDialog dialog(host, &owner_);
  // Changes the two labels behind the boxes' backs, so box and preview disagree: the extra-cheese
  // box is still off and the status bar box still on. The saved texts must be "True" and "False",
  // as the previews have it.
  Control<QLabel>(dialog, "extraCheesePreview")->show();
  Control<QLabel>(dialog, "statusBarPreview")->hide();
  // The dialog was never shown, so isVisible() is false for the preview that was just switched on.
  // Reading that in place of the hidden flag would save "False" for the extra cheese.
  QTest::mouseClick(Control<QPushButton>(dialog, "okButton"), Qt::LeftButton);
  QCOMPARE(host.memory.Saves(), SettingsTexts("True", "False", "2", "False"));
}

// The size played before OK comes back when the rebuilt list still has it;
// otherwise the first size.
void SettingsDialogTest::okReplaysTheSizeOrFallsBackToTheFirst_data() {
  QTest::addColumn<int>("sizesBefore");
  QTest::addColumn<int>("played");
  QTest::addColumn<int>("sizesAfter");
  QTest::addColumn<int>("chosen");
  QTest::newRow("same list") << 7 << 4 << 7 << 4;
  // The played index is the last one before OK (5 of 6) and must be kept, not moved along to the
  // new last index, 6.
  QTest::newRow("longer list") << 6 << 5 << 7 << 5;
  // Index 6 needs a list of at least seven. With six left, the last index is 5, so the choice
  // falls back to 0 and not to the nearest size.
  QTest::newRow("played size gone") << 7 << 6 << 6 << 0;
  QTest::newRow("list down to one") << 3 << 2 << 1 << 0;
  QTest::newRow("first size") << 7 << 0 << 7 << 0;
}

void SettingsDialogTest::okReplaysTheSizeOrFallsBackToTheFirst() {
  QFETCH(int, sizesBefore);
  QFETCH(int, played);
  QFETCH(int, sizesAfter);
  QFETCH(int, chosen);

  FakeHost host;
  Apply(host.state, {0, 0, NavMouse, -1});
  // The sizes are set before the dialog is built, so the test does not depend on whether the
  // dialog looks up the played size on opening or on OK.
  host.sizeCount = sizesBefore;
  host.checkedSize = played;
  host.sizeCountAfterAdopt = sizesAfter;
  SettingsDialog dialog(host, &owner_);
  ShowAndActivate(dialog);
  // Turning the status bar on is what shortens the list in the game.
  QTest::mouseClick(Control<QCheckBox>(dialog, "statusBarCheck"), Qt::LeftButton, {}, QPoint(8, 8));
  QTest::mouseClick(Control<QPushButton>(dialog, "okButton"), Qt::LeftButton);

  // The state started with NoStatusBar = -1 and the click turned the bar on. Finding 0 in the log
  // proves that OK wrote the new setting before it had the list rebuilt; with the steps swapped it
  // would read -1, and the list would be made for the old window.
  const std::vector<std::string> calls = {"AdoptToEnvironment NoStatusBar=0",
                                          "ChooseSize(" + std::to_string(chosen) + ")"};
  QCOMPARE(host.calls, calls);
  QCOMPARE(host.memory.values.at("StatusBar"), std::string("True"));
}

void SettingsDialogTest::enterPressesOk() {
  FakeHost host;
  Apply(host.state, {0, 0, NavMouse, 0});
  SettingsDialog dialog(host, &owner_);
  ShowAndActivate(dialog);
  // The default button is the one a dialog clicks when Return is pressed in a control that does
  // not use the key itself, such as a check box.
  QVERIFY(Control<QPushButton>(dialog, "okButton")->isDefault());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);  // on the extra-cheese box, where the focus starts
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  QCOMPARE(dialog.result(), int(QDialog::Accepted));
  QCOMPARE(host.memory.values.at("MultiCheese"), std::string("True"));
  // One rebuild and one new game: Return must not press OK twice.
  QCOMPARE(host.calls.size(), std::size_t(2));
}

// The focus chain is the design's tab order; the focus starts on the
// extra-cheese box, and Tab stops once in the steering group, on the selected
// option, which the arrow keys then change.
void SettingsDialogTest::tabOrderAndStartingFocus() {
  FakeHost host;
  Apply(host.state, {0, 0, NavJoystick, 0});
  SettingsDialog dialog(host, &owner_);
  QWidget* firstBox = Control<QWidget>(dialog, "extraCheeseCheck");
  QStringList chain;
  QWidget* widget = firstBox;
  // The focus chain is a ring, so the walk ends when it is back at the first box; testing at the
  // end lets that box be listed before the comparison. Labels and other widgets without a focus
  // policy are in the ring too and are skipped.
  do {
    if (widget->focusPolicy() != Qt::NoFocus) chain << widget->objectName();
    widget = widget->nextInFocusChain();
  } while (widget != firstBox);
  const QStringList design = {"extraCheeseCheck",
                              "fakeStonesCheck",
                              "keyboardSteeringOption",
                              "joystickSteeringOption",
                              "mouseSteeringOption",
                              "statusBarCheck",
                              "okButton",
                              "cancelButton"};
  QCOMPARE(chain, design);

  ShowAndActivate(dialog);
  QCOMPARE(QApplication::focusWidget(), firstBox);
  QStringList visited;
  // Sends the key to whichever widget has the focus at that moment, then notes where the focus
  // went, so each press starts from the result of the one before.
  auto press = [&](Qt::Key key) {
    QTest::keyClick(QApplication::focusWidget(), key);
    visited << QApplication::focusWidget()->objectName();
  };
  // There are six stops, as the three options count as one. The sixth Tab therefore returns to the
  // extra-cheese box, and the seventh and eighth go on to the joystick option, where the Down key
  // is tried.
  for (int i = 0; i < 8; ++i) press(Qt::Key_Tab);
  press(Qt::Key_Down);
  press(Qt::Key_Tab);
  const QStringList expected = {"fakeStonesCheck", "joystickSteeringOption", "statusBarCheck",
                                "okButton",        "cancelButton",           "extraCheeseCheck",
                                "fakeStonesCheck", "joystickSteeringOption", "mouseSteeringOption",
                                "statusBarCheck"};
  QCOMPARE(visited, expected);
  // The arrow key has to select the mouse option and not just move the focus to it.
  QCOMPARE(SelectedOption(dialog), 2);
}

void SettingsDialogTest::windowIsAFixedOwnedDialog() {
  FakeHost host;
  SettingsDialog dialog(host, &owner_);
  QCOMPARE(dialog.windowTitle(), QString("Settings"));
  QCOMPARE(dialog.parentWidget(), &owner_);
  // A widget with a parent is normally embedded in it; this makes sure that the dialog is a window
  // of its own although the owner is its parent.
  QVERIFY(dialog.isWindow());
  QCOMPARE(dialog.windowType(), Qt::Dialog);
  // Equal minimum and maximum sizes are what keep the player from resizing the window.
  QCOMPARE(dialog.minimumSize(), QSize(410, 257));
  QCOMPARE(dialog.maximumSize(), QSize(410, 257));
  const Qt::WindowFlags flags = dialog.windowFlags();
  QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
  QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
  QVERIFY(flags & Qt::WindowCloseButtonHint);
  QVERIFY(!dialog.isSizeGripEnabled());
  // The "&" marks the letter that works as the Alt shortcut and is not drawn as such.
  QCOMPARE(Control<QPushButton>(dialog, "okButton")->text(), QString("&OK"));
  QCOMPARE(Control<QPushButton>(dialog, "cancelButton")->text(), QString("&Cancel"));
}

// Design places in pixels (twips / 15). A captioned control may have grown to
// the right or down to fit its caption, never moved.
void SettingsDialogTest::controlsSitWhereDesigned_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QRect>("design");
  QTest::addColumn<bool>("captioned");
  // The name serves both as the row's label in the test output and as the object name looked up in
  // the dialog, so renaming a control means changing it here.
  const struct {
    const char* name;
    QRect rect;
    bool captioned;
  } table[] = {
      {"okButton", {312, 8, 81, 25}, true},
      {"cancelButton", {312, 40, 81, 25}, true},
      {"extraCheeseCheck", {136, 32, 145, 17}, true},
      {"fakeStonesCheck", {136, 80, 137, 17}, true},
      {"keyboardSteeringOption", {136, 136, 161, 13}, true},
      {"joystickSteeringOption", {136, 152, 193, 13}, true},
      {"mouseSteeringOption", {136, 168, 193, 13}, true},
      {"statusBarCheck", {136, 208, 137, 17}, true},
      {"cheesePicture", {48, 24, 32, 32}, false},
      {"extraCheesePreview", {72, 24, 32, 32}, false},
      {"stonePicture", {32, 72, 32, 32}, false},
      {"fakeStonePreview", {64, 72, 32, 32}, false},
      {"mousePicture", {80, 80, 32, 32}, false},
      {"keyboardPicture", {32, 136, 32, 32}, false},
      {"steeringPlus", {72, 152, 9, 17}, true},
      {"steeringDevicePreview", {88, 136, 32, 32}, false},
      {"keyboardOnlySource", {336, 80, 32, 32}, false},
      {"joystickSource", {336, 120, 32, 32}, false},
      {"computerMouseSource", {336, 160, 32, 32}, false},
      {"statusBarPreview", {16, 200, 104, 26}, false},
      {"middleStoneTile", {304, 88, 16, 16}, false},
      {"cornerStoneTile", {360, 200, 16, 16}, false},
  };
  for (const auto& row : table) QTest::newRow(row.name) << QString(row.name) << row.rect << row.captioned;
}

void SettingsDialogTest::controlsSitWhereDesigned() {
  QFETCH(QString, name);
  QFETCH(QRect, design);
  QFETCH(bool, captioned);
  FakeHost host;
  SettingsDialog dialog(host, &owner_);
  const QRect actual = PlaceInDialog(dialog, name.toUtf8().constData());
  // Pictures have no text to make room for, so both their place and their size must match exactly.
  if (!captioned) {
    QCOMPARE(actual, design);
    return;
  }
  QCOMPARE(actual.topLeft(), design.topLeft());
  QVERIFY2(actual.width() >= design.width() && actual.height() >= design.height(),
           qPrintable(QString("%1 shrank to %2x%3").arg(name).arg(actual.width()).arg(actual.height())));
  // Growing must not push a control over the dialog's edge: the OK button, for example, ends at
  // 393 in a dialog 410 wide, which leaves it 17 pixels.
  QVERIFY(QRect(QPoint(0, 0), dialog.size()).contains(actual));
}

// Every caption is whole in the default font: the style's text area of each
// box holds the caption's full advance and one line's height.
void SettingsDialogTest::captionsFit() {
  FakeHost host;
  SettingsDialog dialog(host, &owner_);
  // The search covers nested children, so the steering options inside their group are measured
  // along with the boxes and the push buttons.
  for (QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) {
    QStyleOptionButton option;
    option.initFrom(button);
    // initFrom() fills in what all widgets have, such as rectangle, state and font metrics. The
    // caption is not part of that and has to be set by hand.
    option.text = button->text();
    // Each kind of button keeps its text in a different part of its rectangle, beside an indicator
    // or inside a frame. Asking the style for that part leaves out the space the caption cannot
    // use.
    const QStyle::SubElement area = qobject_cast<QRadioButton*>(button) != nullptr ? QStyle::SE_RadioButtonContents
                                    : qobject_cast<QCheckBox*>(button) != nullptr  ? QStyle::SE_CheckBoxContents
                                                                                   : QStyle::SE_PushButtonContents;
    const QRect text = button->style()->subElementRect(area, &option, button);
    const QFontMetrics metrics = button->fontMetrics();
    // With this flag the "&" is treated as a shortcut mark and not counted, so "&OK" is measured
    // as wide as "OK".
    const int needed = metrics.size(Qt::TextShowMnemonic, button->text()).width();
    QVERIFY2(text.width() >= needed && text.height() >= metrics.height(), qPrintable(QString("%1: %2x%3 for %4x%5")
                                                                                         .arg(button->objectName())
                                                                                         .arg(text.width())
                                                                                         .arg(text.height())
                                                                                         .arg(needed)
                                                                                         .arg(metrics.height())));
  }
  auto* plus = Control<QLabel>(dialog, "steeringPlus");
  // A label has no indicator, so its own size is compared with the text directly.
  QVERIFY(plus->width() >= plus->fontMetrics().horizontalAdvance(plus->text()));
  QVERIFY(plus->height() >= plus->fontMetrics().height());
  // Grown option buttons must not run into the next row.
  for (int index = 0; index < 2; ++index) {
    // The options share one parent, so their geometries can be compared as they are. In the design
    // the rows are 16 pixels apart and 13 high, so an option can grow by three pixels before it
    // meets the next.
    QVERIFY(!Option(dialog, index)->geometry().intersects(Option(dialog, index + 1)->geometry()));
  }
}

// A larger desktop font needs more room than the design gave the captions:
// each grows to its text, the rows below and the buttons beside move out of
// its way, and the dialog grows around them; at the default font nothing
// moves. Every option is shown so that the "+" and the device preview count.
void SettingsDialogTest::growsAroundItsTextsAtEveryFont_data() {
  QTest::addColumn<int>("points");
  for (const int points : {9, 10, 11, 12, 14}) QTest::addRow("%dpt", points) << points;
}

void SettingsDialogTest::growsAroundItsTextsAtEveryFont() {
  QFETCH(int, points);
  // Declared before the dialog, so it is in place when the dialog is built and outlives it.
  const test::AppFontAt font(points);
  FakeHost host;
  Apply(host.state, {True, True, NavJoystick, False});
  SettingsDialog dialog(host, &owner_);
  // The pairs listed are pictures that lie against or over each other by design: the cheeses share
  // 8 columns, the second stone starts at 64 right where the first ends, and the mouse covers a
  // corner of the second stone. An empty result means that no fault was found.
  const QString fault = test::LayoutFault(dialog, {{"cheesePicture", "extraCheesePreview"},
                                                   {"stonePicture", "fakeStonePreview"},
                                                   {"fakeStonePreview", "mousePicture"}});
  QVERIFY2(fault.isEmpty(), qPrintable(fault));
  // The previews stay beside their captions.
  for (const auto& [preview, caption] : {std::pair{"extraCheesePreview", "extraCheeseCheck"},
                                         {"mousePicture", "fakeStonesCheck"},
                                         {"keyboardPicture", "keyboardSteeringOption"},
                                         {"statusBarPreview", "statusBarCheck"}}) {
    const QRect picture = PlaceInDialog(dialog, preview);
    const QRect text = PlaceInDialog(dialog, caption);
    // Beside means that the two share at least one row of pixels. In the design the extra cheese
    // spans rows 24 to 55 and its caption 32 to 48, so 24 <= 48 and 32 <= 55 both hold; a caption
    // pushed down to row 56 would fail.
    QVERIFY2(picture.top() <= text.bottom() && text.top() <= picture.bottom(),
             qPrintable(QString("%1 is no longer beside %2").arg(preview, caption)));
  }
}

// The texts that reach the settings file: "True"/"False", and "0".."2".
void SettingsDialogTest::okWritesTheTextsIntoTheSettingsFile_data() {
  QTest::addColumn<int>("multiCheese");
  QTest::addColumn<int>("fakeStones");
  QTest::addColumn<int>("navigation");
  QTest::addColumn<int>("noStatusBar");
  QTest::addColumn<QStringList>("lines");
  QTest::newRow("keyboard") << -1 << 0 << 0 << 0
                            << QStringList{"MultiCheese=True", "FakeStones=False", "Navigation=0", "StatusBar=True"};
  QTest::newRow("joystick") << 0 << -1 << 1 << -1
                            << QStringList{"MultiCheese=False", "FakeStones=True", "Navigation=1", "StatusBar=False"};
  // Navigation 3 is never written as such: the mouse option is selected, so the file gets 2.
  QTest::newRow("paused mouse") << 0 << 0 << 3 << 0
                                << QStringList{"MultiCheese=False", "FakeStones=False", "Navigation=2",
                                               "StatusBar=True"};
}

void SettingsDialogTest::okWritesTheTextsIntoTheSettingsFile() {
  QFETCH(int, multiCheese);
  QFETCH(int, fakeStones);
  QFETCH(int, navigation);
  QFETCH(int, noStatusBar);
  QFETCH(QStringList, lines);

  // Created after initTestCase() redirected the settings folder, so it writes below the temporary
  // one. It is declared before the host and the dialog that use it and so outlives both.
  QtSettingsStore store;
  FakeHost host;
  host.store = &store;
  Apply(host.state, {Integer(multiCheese), Integer(fakeStones), Integer(navigation), Integer(noStatusBar)});
  SettingsDialog dialog(host, &owner_);
  QTest::mouseClick(Control<QPushButton>(dialog, "okButton"), Qt::LeftButton);

  // The store still exists at this point, so the texts must have reached the disk by the end of OK
  // and not when the store is destroyed.
  QFile file(configHome_.filePath("Mazewend/Mazewend.conf"));
  QVERIFY2(file.open(QIODevice::ReadOnly | QIODevice::Text), qPrintable(file.fileName()));
  const QStringList stored = QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
  QCOMPARE(stored.first(), QString("[Settings]"));
  QStringList keys = stored.mid(1);
  // Both lists are sorted because the order of the keys within the file does not matter here,
  // unlike the order of the saves checked above.
  keys.sort();
  lines.sort();
  QCOMPARE(keys, lines);
  // And read back as the game reads it at start-up.
  GameState restarted;
  ReadSettings(restarted, store);
  QCOMPARE(restarted.MultiCheese, Integer(multiCheese));
  QCOMPARE(restarted.FakeStones, Integer(fakeStones));
  // Compared with the state after OK and not with the column, because 3 has become 2 by then.
  QCOMPARE(restarted.Navigation, host.state.Navigation);
  QCOMPARE(restarted.NoStatusBar, Integer(noStatusBar));
}

// A screen reader reads the steering options inside a group named for what
// they choose, and the previews (which show what the captions say) are not
// listed.
void SettingsDialogTest::readersHearTheSteeringGroupAndNoPreviews() {
  FakeHost host;
  SettingsDialog dialog(host, &owner_);
  for (int index = 0; index < 3; ++index) {
    QAccessibleInterface* option = QAccessible::queryAccessibleInterface(Option(dialog, index));
    QCOMPARE(option->role(), QAccessible::RadioButton);
    // The name must come from the group, which is the accessible parent of each option; with the
    // options placed directly in the dialog this would give the window's name instead.
    QCOMPARE(option->parent()->text(QAccessible::Name), QString("steering"));
  }
  QAccessibleInterface* box = QAccessible::queryAccessibleInterface(&dialog);
  QStringList listed;
  // Walks the direct children only. The options therefore appear as the one entry "steeringGroup",
  // and a preview that became visible to screen readers would turn up as an extra name.
  for (int i = 0; i < box->childCount(); ++i) listed << box->child(i)->object()->objectName();
  QCOMPARE(listed, QStringList({"extraCheeseCheck", "fakeStonesCheck", "steeringGroup", "statusBarCheck", "okButton",
                                "cancelButton"}));
}

// Supplies main() with a QApplication, which the widgets need. The moc output is included below
// because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(SettingsDialogTest)
#include "settings_dialog_test.moc"
