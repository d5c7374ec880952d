// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The link opener the program uses: the desktop's own handlers through Qt.

#include "dialogs/link_opener.h"

namespace mazewend {

// Opens links with the desktop's default mail program or web browser.
class QtLinkOpener final : public LinkOpener {
 public:
  void Open(const QString& target) override;
};

}  // namespace mazewend
