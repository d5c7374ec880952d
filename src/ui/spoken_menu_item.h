// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Menu items that a screen reader reads by a name of their own.

#include <QString>

class QAction;

namespace mazewend {

// Gives a menu item the name a screen reader reads, where its caption reads
// badly aloud (" 8 x  5" is "8 by 5"). The caption shown stays as it is.
// The item must already be in its menu.
void SetSpokenName(QAction* item, const QString& name);

}  // namespace mazewend
