#include "dialogs/about_dialog.h"

namespace mazewend {

frmAbout::frmAbout(LinkOpener& links, QWidget* owner) : QDialog(owner), links_(links) { setWindowTitle("About"); }

}  // namespace mazewend
