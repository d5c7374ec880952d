// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The About box: the program's name and version, its notice and its links.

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
  void BuildControls();
  void AppendVersion();
  void LayOut();
  void OnMailLinkClicked();
  void OnWebLinkClicked();
  void OnMailIconClicked();
  void OnWebBrowserIconClicked();
  void OnOkClicked();

  LinkOpener& links_;

  QPushButton* okButton_ = nullptr;
  QLabel* versionLabel_ = nullptr;
  QLabel* noticeLabel_ = nullptr;
  QLabel* stoneTileByVersion_ = nullptr;
  QLabel* stoneTileBelowEmblem_ = nullptr;
  QLabel* freeSoftwareEmblem_ = nullptr;
  ClickableLabel* mailIcon_ = nullptr;
  ClickableLabel* webBrowserIcon_ = nullptr;
  ClickableLabel* mailLink_ = nullptr;
  ClickableLabel* webLink_ = nullptr;
};

}  // namespace mazewend
