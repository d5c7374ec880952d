// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/settings_dialog.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>

#include "art.h"
#include "core/settings.h"
#include "dialogs/dialog_accessible.h"
#include "dialogs/dialog_layout.h"
#include "dialogs/dialog_parts.h"

namespace mazewend {

namespace {

template <typename Control>
Control* MakeCaptioned(QWidget* parent, const QString& name, const QString& caption) {
  auto* control = new Control(caption, parent);
  control->setObjectName(name);
  return control;
}

// The previews read as rows beside the controls they belong to; a row moves
// down as a whole when a caption above it grows.
enum Row { CheeseRow, StoneRow, SteeringRow, StatusBarRow };

// The layout places a group's controls as if they lay in the dialog; the
// group is set around them and they keep their places inside it.
void FitGroupAround(QWidget* group) {
  QRect around;
  const QList<QWidget*> members = group->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
  for (const QWidget* member : members) around |= member->geometry();
  group->setGeometry(around);
  for (QWidget* member : members) member->move(member->pos() - around.topLeft());
}

}  // namespace

std::optional<Integer> SteeringOptionFor(Integer navigation) {
  if (navigation == NavMousePaused) return NavMouse;
  if (navigation >= NavKeyboard && navigation <= NavMouse) return navigation;
  return std::nullopt;
}

SettingsDialog::SettingsDialog(SettingsHost& host, QWidget* owner) : QDialog(owner, DialogFlags), host_(host) {
  setWindowTitle(tr("Settings"));
  BuildControls();
  LoadSettings();
}

void SettingsDialog::BuildControls() {
  DialogLayout layout(TwipsRect(0, 0, 6150, 3855).size());
  // Creation order is stacking order: the second cheese lies over the first,
  // and the mouse over the second stone, which it partly hides.
  cheesePicture_ = MakePicture(this, "cheesePicture", art::Art::Cheese);
  layout.AddPicture(cheesePicture_, TwipsRect(720, 360, 480, 480), CheeseRow);
  extraCheesePreview_ = MakePicture(this, "extraCheesePreview", art::Art::Cheese);
  layout.AddPicture(extraCheesePreview_, TwipsRect(1080, 360, 480, 480), CheeseRow);
  stonePicture_ = MakePicture(this, "stonePicture", art::Art::Stone);
  layout.AddPicture(stonePicture_, TwipsRect(480, 1080, 480, 480), StoneRow);
  fakeStonePreview_ = MakePicture(this, "fakeStonePreview", art::Art::Stone);
  layout.AddPicture(fakeStonePreview_, TwipsRect(960, 1080, 480, 480), StoneRow);
  mousePicture_ = MakePicture(this, "mousePicture", art::Art::MouseRight);
  layout.AddPicture(mousePicture_, TwipsRect(1200, 1200, 480, 480), StoneRow);
  keyboardPicture_ = MakePicture(this, "keyboardPicture", art::Art::Keyboard);
  layout.AddPicture(keyboardPicture_, TwipsRect(480, 2040, 480, 480), SteeringRow);
  steeringPlus_ = MakeCaptioned<QLabel>(this, "steeringPlus", "+");
  layout.AddText(steeringPlus_, TwipsRect(1080, 2280, 135, 255), SteeringRow);
  steeringDevicePreview_ = MakePicture(this, "steeringDevicePreview", std::nullopt);
  layout.AddPicture(steeringDevicePreview_, TwipsRect(1320, 2040, 480, 480), SteeringRow);
  // Never shown, so they keep their design places out of the layout's way.
  steeringDeviceSources_[0] = MakePicture(this, "keyboardOnlySource", std::nullopt);
  steeringDeviceSources_[0]->setGeometry(TwipsRect(5040, 1200, 480, 480));
  steeringDeviceSources_[1] = MakePicture(this, "joystickSource", art::Art::Joystick);
  steeringDeviceSources_[1]->setGeometry(TwipsRect(5040, 1800, 480, 480));
  steeringDeviceSources_[2] = MakePicture(this, "computerMouseSource", art::Art::ComputerMouse);
  steeringDeviceSources_[2]->setGeometry(TwipsRect(5040, 2400, 480, 480));
  for (QLabel* source : steeringDeviceSources_) source->hide();
  statusBarPreview_ = MakePicture(this, "statusBarPreview", art::Art::StatusStrip);
  layout.AddPicture(statusBarPreview_, TwipsRect(240, 3000, 1560, 390), StatusBarRow);
  middleStoneTile_ = MakePicture(this, "middleStoneTile", art::Art::SmallStone);
  layout.AddPicture(middleStoneTile_, TwipsRect(4560, 1320, 240, 240), StoneRow);
  cornerStoneTile_ = MakePicture(this, "cornerStoneTile", art::Art::SmallStone);
  layout.AddPicture(cornerStoneTile_, TwipsRect(5400, 3000, 240, 240), StatusBarRow);

  extraCheeseCheck_ = MakeCaptioned<QCheckBox>(this, "extraCheeseCheck", tr("multiple pieces of cheese"));
  layout.AddText(extraCheeseCheck_, TwipsRect(2040, 480, 2175, 255), CheeseRow);
  fakeStonesCheck_ = MakeCaptioned<QCheckBox>(this, "fakeStonesCheck", tr("fake stones"));
  layout.AddText(fakeStonesCheck_, TwipsRect(2040, 1200, 2055, 255), StoneRow);
  // One parent makes the three option buttons one group: selecting one
  // deselects the others. It is a widget of its own, named, so that a screen
  // reader reads its name with each option; it is fitted around them once
  // the layout has placed them.
  steeringGroup_ = new QWidget(this);
  steeringGroup_->setObjectName("steeringGroup");
  steeringGroup_->setAccessibleName(tr("steering"));
  steeringOptions_[0] =
      MakeCaptioned<QRadioButton>(steeringGroup_, "keyboardSteeringOption", tr("navigate with keyboard"));
  layout.AddText(steeringOptions_[0], TwipsRect(2040, 2040, 2415, 195), SteeringRow);
  steeringOptions_[1] =
      MakeCaptioned<QRadioButton>(steeringGroup_, "joystickSteeringOption", tr("navigate with joystick and keyboard"));
  layout.AddText(steeringOptions_[1], TwipsRect(2040, 2280, 2895, 195), SteeringRow);
  steeringOptions_[2] =
      MakeCaptioned<QRadioButton>(steeringGroup_, "mouseSteeringOption", tr("navigate with mouse and keyboard"));
  layout.AddText(steeringOptions_[2], TwipsRect(2040, 2520, 2895, 195), SteeringRow);
  statusBarCheck_ = MakeCaptioned<QCheckBox>(this, "statusBarCheck", tr("show status bar"));
  layout.AddText(statusBarCheck_, TwipsRect(2040, 3120, 2055, 255), StatusBarRow);

  // The buttons come last, on top of everything else.
  okButton_ = MakeCaptioned<QPushButton>(this, "okButton", tr("&OK"));
  layout.AddButton(okButton_, TwipsRect(4680, 120, 1215, 375));
  cancelButton_ = MakeCaptioned<QPushButton>(this, "cancelButton", tr("&Cancel"));
  layout.AddButton(cancelButton_, TwipsRect(4680, 600, 1215, 375));
  okButton_->setDefault(true);
  layout.Apply(this);
  FitGroupAround(steeringGroup_);
  // The pictures and the "+" show what the captions of the controls say.
  for (QLabel* picture :
       {cheesePicture_, extraCheesePreview_, stonePicture_, fakeStonePreview_, mousePicture_, keyboardPicture_,
        steeringPlus_, steeringDevicePreview_, steeringDeviceSources_[0], steeringDeviceSources_[1],
        steeringDeviceSources_[2], statusBarPreview_, middleStoneTile_, cornerStoneTile_}) {
    MarkDecorative(picture);
  }

  QWidget* tabOrder[] = {extraCheeseCheck_,   fakeStonesCheck_, steeringOptions_[0], steeringOptions_[1],
                         steeringOptions_[2], statusBarCheck_,  okButton_,           cancelButton_};
  for (std::size_t i = 1; i < std::size(tabOrder); ++i) setTabOrder(tabOrder[i - 1], tabOrder[i]);

  // A check box's handler runs whenever its value changes, in code too; an
  // option button's when it becomes selected.
  connect(extraCheeseCheck_, &QCheckBox::toggled, this, [this] { OnExtraCheeseToggled(); });
  connect(fakeStonesCheck_, &QCheckBox::toggled, this, [this] { OnFakeStonesToggled(); });
  connect(statusBarCheck_, &QCheckBox::toggled, this, [this] { OnStatusBarToggled(); });
  for (Integer option = 0; option < static_cast<Integer>(steeringOptions_.size()); ++option) {
    connect(steeringOptions_[option], &QRadioButton::toggled, this, [this, option](bool selected) {
      if (selected) OnSteeringSelected(option);
    });
  }
  connect(okButton_, &QPushButton::clicked, this, [this] { OnOkClicked(); });
  connect(cancelButton_, &QPushButton::clicked, this, [this] { OnCancelClicked(); });
}

void SettingsDialog::showEvent(QShowEvent* event) {
  // Skips QDialog's centring over the owner: the window system places the
  // dialog as it places any new window.
  QWidget::showEvent(event);
}

void SettingsDialog::LoadSettings() {
  const GameState& state = host_.State();
  // Each handler is called even when setting the value ran it already, so
  // every preview is right either way.
  extraCheeseCheck_->setChecked(state.MultiCheese != False);
  OnExtraCheeseToggled();
  fakeStonesCheck_->setChecked(state.FakeStones != False);
  OnFakeStonesToggled();
  if (const auto option = SteeringOptionFor(state.Navigation)) {
    steeringOptions_[*option]->setChecked(true);
    // The group is one tab stop, on the selected option; the arrow keys move
    // within it. Qt keeps the stop wherever the focus last was in the group.
    for (QRadioButton* other : steeringOptions_) {
      if (other != steeringOptions_[*option]) other->setFocusPolicy(Qt::ClickFocus);
    }
  }
  statusBarCheck_->setChecked(state.NoStatusBar == False);
  OnStatusBarToggled();
  extraCheeseCheck_->setFocus();
}

void SettingsDialog::OnExtraCheeseToggled() { extraCheesePreview_->setVisible(extraCheeseCheck_->isChecked()); }

void SettingsDialog::OnFakeStonesToggled() { fakeStonePreview_->setVisible(fakeStonesCheck_->isChecked()); }

void SettingsDialog::OnStatusBarToggled() { statusBarPreview_->setVisible(statusBarCheck_->isChecked()); }

void SettingsDialog::OnSteeringSelected(Integer option) {
  // A copy of the source picture; the keyboard-only source is empty.
  steeringDevicePreview_->setPixmap(steeringDeviceSources_[option]->pixmap());
  steeringPlus_->setVisible(option > 0);
}

void SettingsDialog::OnOkClicked() {
  // The previews, not the check boxes, hold the choices.
  SettingsChoice choice;
  choice.MultiCheese = !extraCheesePreview_->isHidden();
  choice.FakeStones = !fakeStonePreview_->isHidden();
  for (Integer option = 0; option < static_cast<Integer>(steeringOptions_.size()); ++option) {
    if (steeringOptions_[option]->isChecked()) choice.Navigation = option;
  }
  choice.ShowStatusBar = !statusBarPreview_->isHidden();
  ApplyAndSaveSettings(host_.State(), host_.Store(), choice);

  int played = -1;
  for (int index = 0; index < host_.SizeItemCount(); ++index) {
    if (host_.SizeItemChecked(index)) {
      played = index;
      break;
    }
  }
  host_.AdoptToEnvironment();
  // The new settings may leave room for fewer sizes; then the first one.
  host_.ChooseSize(played >= 0 && played < host_.SizeItemCount() ? played : 0);
  accept();
}

void SettingsDialog::OnCancelClicked() { reject(); }

}  // namespace mazewend
