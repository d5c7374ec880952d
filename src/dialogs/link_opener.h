#pragma once

#include <QString>

namespace mazewend {

// Opens a link (mailto: or a web address) with the desktop's default handler.
class LinkOpener {
 public:
  virtual ~LinkOpener() = default;
  virtual void Open(const QString& target) = 0;
};

}  // namespace mazewend
