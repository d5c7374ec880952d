#pragma once

#include <QDialog>
#include <array>
#include <optional>

#include "core/basic_types.h"
#include "dialogs/settings_host.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace mazewend {

// The steering option the dialog shows selected for a steering mode, or none.
// Mouse steering that an arrow key has paused is still mouse steering: showing
// it as such means OK without a change keeps the player on the mouse.
std::optional<Integer> SteeringOptionFor(Integer navigation);

// The modal Settings dialog. Created anew at every showing. It keeps no state
// of its own: the previews' visibility and the selected steering option hold
// the player's choices until OK.
class SettingsDialog : public QDialog {
  Q_OBJECT
 public:
  SettingsDialog(SettingsHost& host, QWidget* owner);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void CreateControls();
  void Form_Load();
  void Check1_Click();
  void Check2_Click();
  void Check3_Click();
  void optNavigation_Click(Integer Index);
  void OKButton_Click();
  void CancelButton_Click();

  SettingsHost& host_;

  QPushButton* OKButton = nullptr;
  QPushButton* CancelButton = nullptr;
  QCheckBox* Check1 = nullptr;
  QCheckBox* Check2 = nullptr;
  QCheckBox* Check3 = nullptr;
  std::array<QRadioButton*, 3> optNavigation{};
  QLabel* Image1 = nullptr;
  QLabel* Image2 = nullptr;
  QLabel* Image3 = nullptr;
  QLabel* Image4 = nullptr;
  QLabel* Image5 = nullptr;
  QLabel* Image6 = nullptr;
  QLabel* Image7 = nullptr;
  QLabel* Image8 = nullptr;
  QLabel* Image9 = nullptr;
  QLabel* Image10 = nullptr;
  QLabel* Label1 = nullptr;
  std::array<QLabel*, 3> imgNavigation{};
};

}  // namespace mazewend
