// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Keeps ALSA's own error messages off the terminal.

namespace mazewend {

// ALSA prints its own errors straight to the terminal (eight lines when the
// machine has no sound card). SDL loads ALSA at run time, so its error
// handler is replaced the same way, before SDL touches it. Harmless when
// ALSA is not installed.
void SilenceAlsaErrors();

}  // namespace mazewend
