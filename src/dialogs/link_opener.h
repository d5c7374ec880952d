// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How the About box opens its links, so tests can stand in for the desktop.

#include <QString>

namespace mazewend {

// Opens a link (mailto: or a web address) with the desktop's default handler.
class LinkOpener {
 public:
  virtual ~LinkOpener() = default;
  virtual void Open(const QString& target) = 0;
};

}  // namespace mazewend
