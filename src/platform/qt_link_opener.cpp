// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt_link_opener.h"

#include <QDesktopServices>
#include <QUrl>

namespace mazewend {

void QtLinkOpener::Open(const QString& target) {
  // Strict parsing: a malformed target is not "repaired" into some other link.
  const QUrl url(target, QUrl::StrictMode);
  // A link the system cannot open has no effect; nothing is reported.
  if (!url.isValid()) return;
  QDesktopServices::openUrl(url);
}

}  // namespace mazewend
