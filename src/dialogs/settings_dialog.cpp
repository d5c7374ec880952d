#include "dialogs/settings_dialog.h"

namespace mazewend {

frmSettings::frmSettings(SettingsHost& host, QWidget* owner) : QDialog(owner), host_(host) {
  setWindowTitle("Settings");
}

}  // namespace mazewend
