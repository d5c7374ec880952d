// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a test needs to run the main window offscreen: a settings store in
// memory, a seeded random source, silence that records what it plays, no
// joystick, every question answered No, no links opened, and waits that end at
// once.

#include <QSize>
#include <Qt>

#include "core/board.h"
#include "core/random_source.h"
#include "core/size_list.h"
#include "support/fakes.h"
#include "support/qt_fakes.h"
#include "ui/main_window.h"

namespace mazewend::test {

struct MainWindowFixture {
  FakeSettingsStore settings;
  StandardRandomSource random = StandardRandomSource::Seeded(3);
  FakeSound sound;
  FakeWaiter waiter;
  FakeJoystick joystick = FakeJoystick::Unplugged();
  FakeMessageBox questions = NoToEverything();
  FakeLinkOpener links;
  FakePointerWatch pointerWatch;
  FakeWorkArea workArea;
  FakeHeldSize heldSize;

  MainWindowServices Services() { return Services(random); }
  // The same with other draws, for a test that needs a board of some kind.
  MainWindowServices Services(RandomSource& draws) {
    return MainWindowServices{settings,  draws, sound,        waiter,   joystick,
                              questions, links, pointerWatch, workArea, heldSize};
  }

  static FakeMessageBox NoToEverything() {
    FakeMessageBox box;
    box.answerYes = false;
    return box;
  }
};

// Member `index` of the Size menu as any test screen lists it: the small end
// of the list, which no screen cuts short.
inline SizeEntry ListedSize(int index) {
  constexpr Single Unlimited = 1e9f;
  return BuildSizeList(FirstSize, CellTwips, CellTwips, ClientLimits{Unlimited, Unlimited}).at(index);
}

// A board of `size` in pixels.
inline QSize BoardPixels(SizeEntry size) {
  constexpr int CellPixels = static_cast<int>(CellTwips) / TwipsPerPixel;
  return QSize(size.W * CellPixels, size.H * CellPixels);
}

// Puts the mouse on a passage next to the first piece and returns the key that
// steps into the piece's cell.
inline Qt::Key StandBesidePiece(MainWindow& window) {
  GameState& state = window.State();
  const CheeseRecord cheese = state.Cheeses[1];
  const struct {
    int dx, dy;
    Qt::Key key;
  } sides[] = {{-1, 0, Qt::Key_Right}, {1, 0, Qt::Key_Left}, {0, -1, Qt::Key_Down}, {0, 1, Qt::Key_Up}};
  for (const auto& side : sides) {
    const int x = cheese.X + side.dx;
    const int y = cheese.Y + side.dy;
    if (x >= 0 && y >= 0 && x < state.MazeWidth && y < state.MazeHeight && state.Grid[x][y] != 0) {
      window.GameBoard().SetMousePosition(x * window.GameBoard().CellW(), y * window.GameBoard().CellH());
      return side.key;
    }
  }
  return Qt::Key_unknown;
}

}  // namespace mazewend::test
