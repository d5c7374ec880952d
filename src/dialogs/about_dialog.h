#pragma once

#include <QDialog>

#include "dialogs/link_opener.h"

class QLabel;
class QPushButton;

namespace mazewend {

class ClickableLabel;

// The modal About box: name and version, a free-software notice, and the mail
// and web links. Created anew at every showing.
class AboutDialog : public QDialog {
  Q_OBJECT
 public:
  AboutDialog(LinkOpener& links, QWidget* owner);

 private:
  void CreateControls();
  void Form_Load();
  void emaillink_Click();
  void weblink_Click();
  void Image1_Click();
  void Image2_Click();
  void OKButton_Click();

  LinkOpener& links_;

  QPushButton* OKButton = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* Image3 = nullptr;
  QLabel* Image4 = nullptr;
  QLabel* Image5 = nullptr;
  ClickableLabel* Image1 = nullptr;
  ClickableLabel* Image2 = nullptr;
  ClickableLabel* emaillink = nullptr;
  ClickableLabel* weblink = nullptr;
};

}  // namespace mazewend
