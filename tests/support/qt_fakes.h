#pragma once

// The fakes of the interfaces that speak Qt, for the widget tests.

#include <QString>
#include <QStringList>

#include "dialogs/link_opener.h"

namespace mazewend::test {

// Keeps the links it was asked to open instead of opening them.
class FakeLinkOpener final : public LinkOpener {
 public:
  void Open(const QString& target) override { opened << target; }
  QStringList opened;
};

}  // namespace mazewend::test
