#pragma once

#include <QDialog>

#include "dialogs/settings_host.h"

namespace mazewend {

// The modal Settings dialog. Created anew at every showing.
class frmSettings : public QDialog {
  Q_OBJECT
 public:
  frmSettings(SettingsHost& host, QWidget* owner);

 private:
  SettingsHost& host_;
};

}  // namespace mazewend
