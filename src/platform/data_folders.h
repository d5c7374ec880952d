// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Where the program finds the files it ships with.

#include <QStringList>

namespace mazewend {

// In order: the program's own folder (the build tree keeps everything beside
// the program), the data folder relative to the program (an installed tree
// that was moved), and the data folder the program was installed for.
QStringList DataFolders();

}  // namespace mazewend
