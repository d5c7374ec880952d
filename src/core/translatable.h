// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Marks the few texts of the rules that a player reads, so that lupdate puts
// them in the catalogues, without pulling Qt into the core. The marker is
// spelled exactly as Qt spells it, so either definition may come first. The Qt
// layer translates a marked text where it shows it, under CoreTextContext.

#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

namespace mazewend {

// Every marked text of the core and of steering is catalogued under this
// context; a marker with any other context would never be looked up.
inline constexpr const char* CoreTextContext = "mazewend::core";

}  // namespace mazewend
