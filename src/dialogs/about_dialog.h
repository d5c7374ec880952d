#pragma once

#include <QDialog>

#include "dialogs/link_opener.h"

namespace mazewend {

// The modal About box. Created anew at every showing.
class frmAbout : public QDialog {
  Q_OBJECT
 public:
  frmAbout(LinkOpener& links, QWidget* owner);

 private:
  LinkOpener& links_;
};

}  // namespace mazewend
