// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The window icon, a light grey square spiral on black, drawn for each size
// the desktop asks for rather than enlarged from one picture: its lines and
// gaps are whole pixels at every size, so none of them blurs.

#include <QByteArray>
#include <QIcon>
#include <QImage>

namespace mazewend::art {

// The sizes of the desktop's icon themes, in pixels.
inline constexpr int WindowIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

// The spiral drawn for a square of `size` pixels.
QImage WindowIconImage(int size);

// Every size, for the window and its task bar entry.
QIcon WindowIconSet();

// The spiral as scalable vector graphics, for docks that scale icons freely.
QByteArray WindowIconSvg();

}  // namespace mazewend::art
