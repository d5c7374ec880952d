#include "dialogs/settings_dialog.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>

#include "art.h"
#include "core/settings.h"
#include "dialogs/dialog_layout.h"

namespace mazewend {

namespace {

constexpr Qt::WindowFlags DialogFlags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                        Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;

// A preview picture: drawn unscaled, from the top-left corner of its control.
QLabel* MakePicture(QWidget* parent, const QString& name, const QRect& place, std::optional<art::Art> picture) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setGeometry(place);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  if (picture) label->setPixmap(art::CrispPixmap(*picture, parent->devicePixelRatioF()));
  return label;
}

template <typename Control>
Control* MakeCaptioned(QWidget* parent, const QString& name, const QString& caption, const QRect& design) {
  auto* control = new Control(caption, parent);
  control->setObjectName(name);
  PlaceCaptioned(control, design);
  return control;
}

}  // namespace

std::optional<Integer> SteeringOptionFor(Integer navigation) {
  if (navigation == NavMousePaused) return NavMouse;
  if (navigation >= NavKeyboard && navigation <= NavMouse) return navigation;
  return std::nullopt;
}

SettingsDialog::SettingsDialog(SettingsHost& host, QWidget* owner) : QDialog(owner, DialogFlags), host_(host) {
  setWindowTitle("Settings");
  setFixedSize(TwipsRect(0, 0, 6150, 3855).size());
  CreateControls();
  Form_Load();
}

void SettingsDialog::CreateControls() {
  // Creation order is stacking order: the second cheese lies over the first,
  // and the mouse over the second stone, which it partly hides.
  Image1 = MakePicture(this, "Image1", TwipsRect(720, 360, 480, 480), art::Art::Cheese);
  Image2 = MakePicture(this, "Image2", TwipsRect(1080, 360, 480, 480), art::Art::Cheese);
  Image3 = MakePicture(this, "Image3", TwipsRect(480, 1080, 480, 480), art::Art::Stone);
  Image5 = MakePicture(this, "Image5", TwipsRect(960, 1080, 480, 480), art::Art::Stone);
  Image4 = MakePicture(this, "Image4", TwipsRect(1200, 1200, 480, 480), art::Art::MouseRight);
  Image6 = MakePicture(this, "Image6", TwipsRect(480, 2040, 480, 480), art::Art::Keyboard);
  Label1 = MakeCaptioned<QLabel>(this, "Label1", "+", TwipsRect(1080, 2280, 135, 255));
  Image7 = MakePicture(this, "Image7", TwipsRect(1320, 2040, 480, 480), std::nullopt);
  imgNavigation[0] = MakePicture(this, "imgNavigation(0)", TwipsRect(5040, 1200, 480, 480), std::nullopt);
  imgNavigation[1] = MakePicture(this, "imgNavigation(1)", TwipsRect(5040, 1800, 480, 480), art::Art::Joystick);
  imgNavigation[2] = MakePicture(this, "imgNavigation(2)", TwipsRect(5040, 2400, 480, 480), art::Art::ComputerMouse);
  for (QLabel* source : imgNavigation) source->hide();
  Image8 = MakePicture(this, "Image8", TwipsRect(240, 3000, 1560, 390), art::Art::StatusStrip);
  Image9 = MakePicture(this, "Image9", TwipsRect(4560, 1320, 240, 240), art::Art::SmallStone);
  Image10 = MakePicture(this, "Image10", TwipsRect(5400, 3000, 240, 240), art::Art::SmallStone);

  Check1 = MakeCaptioned<QCheckBox>(this, "Check1", "multiple pieces of cheese", TwipsRect(2040, 480, 2175, 255));
  Check2 = MakeCaptioned<QCheckBox>(this, "Check2", "fake stones", TwipsRect(2040, 1200, 2055, 255));
  // One parent makes the three option buttons one group: selecting one
  // deselects the others.
  optNavigation[0] =
      MakeCaptioned<QRadioButton>(this, "optNavigation(0)", "navigate with keyboard", TwipsRect(2040, 2040, 2415, 195));
  optNavigation[1] = MakeCaptioned<QRadioButton>(this, "optNavigation(1)", "navigate with joystick and keyboard",
                                                 TwipsRect(2040, 2280, 2895, 195));
  optNavigation[2] = MakeCaptioned<QRadioButton>(this, "optNavigation(2)", "navigate with mouse and keyboard",
                                                 TwipsRect(2040, 2520, 2895, 195));
  Check3 = MakeCaptioned<QCheckBox>(this, "Check3", "show status bar", TwipsRect(2040, 3120, 2055, 255));

  // The buttons come last so that they stay on top of a caption box that the
  // font made wider.
  OKButton = MakeCaptioned<QPushButton>(this, "OKButton", "&OK", TwipsRect(4680, 120, 1215, 375));
  CancelButton = MakeCaptioned<QPushButton>(this, "CancelButton", "&Cancel", TwipsRect(4680, 600, 1215, 375));
  OKButton->setDefault(true);

  QWidget* tabOrder[] = {Check1, Check2, optNavigation[0], optNavigation[1], optNavigation[2],
                         Check3, OKButton, CancelButton};
  for (std::size_t i = 1; i < std::size(tabOrder); ++i) setTabOrder(tabOrder[i - 1], tabOrder[i]);

  // A check box's click is raised whenever its value changes, in code too; an
  // option button's when it becomes selected.
  connect(Check1, &QCheckBox::toggled, this, [this] { Check1_Click(); });
  connect(Check2, &QCheckBox::toggled, this, [this] { Check2_Click(); });
  connect(Check3, &QCheckBox::toggled, this, [this] { Check3_Click(); });
  for (Integer index = 0; index < static_cast<Integer>(optNavigation.size()); ++index) {
    connect(optNavigation[index], &QRadioButton::toggled, this, [this, index](bool selected) {
      if (selected) optNavigation_Click(index);
    });
  }
  connect(OKButton, &QPushButton::clicked, this, [this] { OKButton_Click(); });
  connect(CancelButton, &QPushButton::clicked, this, [this] { CancelButton_Click(); });
}

void SettingsDialog::showEvent(QShowEvent* event) {
  // Skips QDialog's centring over the owner: the window system places the
  // dialog as it places any new window.
  QWidget::showEvent(event);
}

void SettingsDialog::Form_Load() {
  const GameState& state = host_.State();
  // Each handler is called even when setting the value raised it already, so
  // every preview is right either way.
  Check1->setChecked(state.MultiCheese != False);
  Check1_Click();
  Check2->setChecked(state.FakeStones != False);
  Check2_Click();
  if (const auto option = SteeringOptionFor(state.Navigation)) {
    optNavigation[*option]->setChecked(true);
    // The group is one tab stop, on the selected option; the arrow keys move
    // within it. Qt keeps the stop wherever the focus last was in the group.
    for (QRadioButton* other : optNavigation) {
      if (other != optNavigation[*option]) other->setFocusPolicy(Qt::ClickFocus);
    }
  }
  Check3->setChecked(state.NoStatusBar == False);
  Check3_Click();
  Check1->setFocus();
}

void SettingsDialog::Check1_Click() { Image2->setVisible(Check1->isChecked()); }

void SettingsDialog::Check2_Click() { Image5->setVisible(Check2->isChecked()); }

void SettingsDialog::Check3_Click() { Image8->setVisible(Check3->isChecked()); }

void SettingsDialog::optNavigation_Click(Integer Index) {
  // A copy of the source picture; the keyboard-only source is empty.
  Image7->setPixmap(imgNavigation[Index]->pixmap());
  Label1->setVisible(Index > 0);
}

void SettingsDialog::OKButton_Click() {
  // The previews, not the check boxes, hold the choices.
  SettingsChoice choice;
  choice.MultiCheese = !Image2->isHidden();
  choice.FakeStones = !Image5->isHidden();
  for (Integer index = 0; index < static_cast<Integer>(optNavigation.size()); ++index) {
    if (optNavigation[index]->isChecked()) choice.Navigation = index;
  }
  choice.ShowStatusBar = !Image8->isHidden();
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

void SettingsDialog::CancelButton_Click() { reject(); }

}  // namespace mazewend
