// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/data_folders.h"

#include <QCoreApplication>
#include <QDir>

namespace mazewend {

// Collects candidate folders without checking that they exist; which entries appear depends on the
// macros the build defines.
QStringList DataFolders() {
  QStringList folders;
  // Qt can tell the program's folder only once an application object exists.
  if (QCoreApplication::instance()) {
    const QDir programFolder(QCoreApplication::applicationDirPath());
    folders << programFolder.path();
#ifdef MAZEWEND_RELATIVE_DATA_DIR
    folders << QDir::cleanPath(programFolder.filePath(QStringLiteral(MAZEWEND_RELATIVE_DATA_DIR)));
#endif
  }
#ifdef MAZEWEND_DATA_DIR
  folders << QStringLiteral(MAZEWEND_DATA_DIR);
#endif
  return folders;
}

}  // namespace mazewend
