// SPDX-License-Identifier: GPL-3.0-or-later
// The arrow keys, the steering tick and the modes they move between, and the
// counts a pointer or stick position turns into.

#include <gtest/gtest.h>

#include <ostream>

#include "support/laid_out_game.h"

namespace mazewend {
namespace {

using test::FakeJoystick;
using test::FakeMessageBox;
using test::FakeWindowServices;
using test::LaidOutGame;

// Open floor: every move that is asked for is made.
std::vector<std::string> OpenFloor() { return std::vector<std::string>(9, std::string(9, '.')); }
constexpr Single Middle = 4 * 480;  // the mouse starts on cell (4, 4)
// The picture's top-left corner on the screen of a frameless window at (0, 0).
constexpr Long MiddlePixel = 4 * 32;

struct Rig {
  Rig() : laid(OpenFloor()), steering(laid.game, window, joystick, box) { laid.PutMouse(Middle, Middle); }
  bool Moved() const { return laid.Left() != Middle || laid.Top() != Middle; }

  LaidOutGame laid;
  FakeWindowServices window;
  FakeJoystick joystick;
  FakeMessageBox box;
  Steering steering;
};

// ---- Steering modes ----

struct KeyCase {
  const char* name;
  Integer modeBefore;
  Integer keyCode;
  Integer modeAfter;
  bool moves;
};

void PrintTo(const KeyCase& c, std::ostream* out) { *out << c.name; }

class KeyPress : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeyPress, MovesAndPausesOnlyPointerSteering) {
  const KeyCase& c = GetParam();
  Rig rig;
  rig.laid.state.Navigation = c.modeBefore;
  rig.steering.OnKeyDown(c.keyCode, 0);
  EXPECT_EQ(rig.laid.state.Navigation, c.modeAfter);
  EXPECT_EQ(rig.Moved(), c.moves);
}

INSTANTIATE_TEST_SUITE_P(Modes, KeyPress,
                         ::testing::Values(KeyCase{"mouse_to_paused", NavMouse, KeyRight, NavMousePaused, true},
                                           KeyCase{"paused_stays", NavMousePaused, KeyLeft, NavMousePaused, true},
                                           KeyCase{"keyboard_stays", NavKeyboard, KeyUp, NavKeyboard, true},
                                           KeyCase{"joystick_stays", NavJoystick, KeyDown, NavJoystick, true},
                                           KeyCase{"other_key_ignored", NavMouse, 65, NavMouse, false},
                                           KeyCase{"shift_key_ignored", NavMouse, 16, NavMouse, false}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(KeyPress, EachArrowMovesThreeSubstepsItsWay) {
  const struct {
    Integer key;
    Single left;
    Single top;
  } arrows[] = {{KeyLeft, Middle - 144, Middle},
                {KeyUp, Middle, Middle - 144},
                {KeyRight, Middle + 144, Middle},
                {KeyDown, Middle, Middle + 144}};
  for (const auto& arrow : arrows) {
    Rig rig;
    rig.steering.OnKeyDown(arrow.key, 1);  // Shift held: same move
    EXPECT_EQ(rig.laid.Left(), arrow.left) << arrow.key;
    EXPECT_EQ(rig.laid.Top(), arrow.top) << arrow.key;
  }
}

TEST(PausedPointer, ResumesAtTheFirstTickThatFindsTheCursorMovedWithoutMoving) {
  Rig rig;
  rig.laid.state.Navigation = NavMouse;
  rig.window.cursor = {MiddlePixel + 16, MiddlePixel + 16};  // over the picture: no move
  rig.steering.Tick();
  EXPECT_EQ(rig.laid.state.LastCursor, rig.window.cursor);
  rig.steering.OnKeyDown(KeyRight, 0);
  ASSERT_EQ(rig.laid.state.Navigation, NavMousePaused);
  const Single afterKey = rig.laid.Left();

  // The cursor has not moved: still paused.
  rig.steering.Tick();
  EXPECT_EQ(rig.laid.state.Navigation, NavMousePaused);

  // Far to the right: this tick only resumes; LastCursor keeps the old place.
  const CursorPoint seen = rig.laid.state.LastCursor;
  rig.window.cursor = {MiddlePixel + 200, MiddlePixel + 16};
  rig.steering.Tick();
  EXPECT_EQ(rig.laid.state.Navigation, NavMouse);
  EXPECT_EQ(rig.laid.Left(), afterKey);
  EXPECT_EQ(rig.laid.state.LastCursor, seen);

  // The next tick steers again.
  rig.steering.Tick();
  EXPECT_GT(rig.laid.Left(), afterKey);
  EXPECT_EQ(rig.laid.state.LastCursor, rig.window.cursor);
}

TEST(PausedPointer, AMoveOfYAloneResumesToo) {
  Rig rig;
  rig.laid.state.Navigation = NavMousePaused;
  rig.laid.state.LastCursor = {10, 20};
  rig.window.cursor = {10, 21};
  rig.steering.Tick();
  EXPECT_EQ(rig.laid.state.Navigation, NavMouse);
  EXPECT_FALSE(rig.Moved());
}

struct JoystickFailureCase {
  const char* name;
  Integer idBefore;
  bool answerYes;
  Integer idAfter;
  Integer modeAfter;
};

void PrintTo(const JoystickFailureCase& c, std::ostream* out) { *out << c.name; }

class JoystickFailure : public ::testing::TestWithParam<JoystickFailureCase> {};

TEST_P(JoystickFailure, AsksAndSwitchesJoystickOrFallsBackToKeys) {
  const JoystickFailureCase& c = GetParam();
  Rig rig;
  rig.laid.state.Navigation = NavJoystick;
  rig.laid.state.JoystickId = c.idBefore;
  rig.joystick.failingIds = {0, 1};
  rig.joystick.position = {0, 0, 0, 0};
  rig.box.answerYes = c.answerYes;

  rig.steering.Tick();

  ASSERT_EQ(rig.box.questions.size(), 1u);
  EXPECT_EQ(rig.box.questions[0].text, "Error reading joystick position. Try reading another one?");
  EXPECT_EQ(rig.box.questions[0].caption, "Mazewend");
  EXPECT_EQ(rig.laid.state.JoystickId, c.idAfter);
  EXPECT_EQ(rig.laid.state.Navigation, c.modeAfter);
  EXPECT_FALSE(rig.Moved());
}

INSTANTIATE_TEST_SUITE_P(Answers, JoystickFailure,
                         ::testing::Values(JoystickFailureCase{"yes_0_to_1", 0, true, 1, NavJoystick},
                                           JoystickFailureCase{"yes_1_to_0", 1, true, 0, NavJoystick},
                                           JoystickFailureCase{"no_keeps_id_and_goes_to_keys", 1, false, 1,
                                                               NavKeyboard},
                                           // An id out of range is read as 0 first.
                                           JoystickFailureCase{"yes_from_out_of_range", 7, true, 1, NavJoystick}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(JoystickFailure, AfterYesTheOtherJoystickSteers) {
  Rig rig;
  rig.laid.state.Navigation = NavJoystick;
  rig.joystick.failingIds = {0};
  rig.joystick.position = {0, 32768, 0, 0};
  rig.steering.Tick();
  rig.steering.Tick();
  EXPECT_EQ(rig.joystick.reads, (std::vector<Integer>{0, 1}));
  EXPECT_EQ(rig.laid.Left(), Middle - 9 * 48);
  EXPECT_EQ(rig.box.questions.size(), 1u);
}

// ---- Ticks that do nothing ----

struct IdleCase {
  const char* name;
  Integer mode;
  bool foreground;
  bool minimized;
  bool pointerInSight = true;
};

void PrintTo(const IdleCase& c, std::ostream* out) { *out << c.name; }

class IdleTick : public ::testing::TestWithParam<IdleCase> {};

TEST_P(IdleTick, ReadsNothingAndMovesNothing) {
  const IdleCase& c = GetParam();
  Rig rig;
  rig.laid.state.Navigation = c.mode;
  rig.laid.state.LastCursor = {1, 1};
  rig.window.foreground = c.foreground;
  rig.window.minimized = c.minimized;
  rig.window.pointerInSight = c.pointerInSight;
  rig.window.cursor = {0, 0};            // far up-left of the mouse
  rig.joystick.position = {0, 0, 0, 0};  // stick in the corner

  rig.steering.Tick();

  EXPECT_FALSE(rig.Moved());
  EXPECT_EQ(rig.window.cursorReads, 0);
  EXPECT_TRUE(rig.joystick.reads.empty());
  EXPECT_EQ(rig.laid.state.Navigation, c.mode);
}

INSTANTIATE_TEST_SUITE_P(Cases, IdleTick,
                         ::testing::Values(IdleCase{"pointer_behind_another_window", NavMouse, false, false},
                                           IdleCase{"pointer_minimized", NavMouse, true, true},
                                           IdleCase{"joystick_behind_another_window", NavJoystick, false, false},
                                           IdleCase{"joystick_minimized", NavJoystick, true, true},
                                           IdleCase{"paused_behind_another_window", NavMousePaused, false, false},
                                           IdleCase{"keyboard_in_front", NavKeyboard, true, false},
                                           // Wayland with the pointer off the window: its last place is stale.
                                           IdleCase{"pointer_out_of_sight", NavMouse, true, false, false},
                                           IdleCase{"paused_pointer_out_of_sight", NavMousePaused, true, false, false}),
                         [](const auto& p) { return std::string(p.param.name); });

// The stick does not care where the pointer is.
TEST(IdleTick, JoystickSteersWithThePointerOutOfSight) {
  Rig rig;
  rig.laid.state.Navigation = NavJoystick;
  rig.window.pointerInSight = false;
  rig.joystick.position = {0, 32767, 0, 0};  // full left
  rig.steering.Tick();
  EXPECT_LT(rig.laid.Left(), Middle);
}

// ---- Pointer tick ----

TEST(PointerTick, ReturnsTheCursorReadBeforeTheMoves) {
  Rig rig;
  rig.laid.state.Navigation = NavMouse;
  rig.window.cursor = {MiddlePixel - 40, MiddlePixel};
  const CursorPoint read = rig.window.cursor;
  EXPECT_EQ(rig.steering.SteerByMouse(), read);
  EXPECT_EQ(rig.window.cursorReads, 1);
  EXPECT_EQ(rig.laid.Left(), Middle - 9 * 48);
}

// Where the client area starts for two windows at (100, 50) on the screen.
// An even frame: 4-pixel borders all round, and 30 pixels of title and menu
// above. With the mouse on cell (3, 2) the picture's corner is at
// (100 + 4 + 96, 50 + 30 + 64) = (200, 144), and it is 32 pixels square.
constexpr CursorPoint EvenFrame{100 + 4, 50 + 30};
// A window manager's frame whose bottom edge is thicker than its sides: 1 pixel
// left and right, 5 below, and 20 of title plus 20 of menu above. The corner is
// at (197, 154). Taking the bottom edge to be as thick as the sides would put
// it 4 pixels too low, and the dead zone above and below would be 0 and 8.
constexpr CursorPoint ThickBottomFrame{100 + 1, 50 + 20 + 20};

struct PointerCase {
  const char* name;
  CursorPoint clientOrigin;
  CursorPoint cursor;
  Single mouseLeft;
  StepCounts expected;
};

void PrintTo(const PointerCase& c, std::ostream* out) { *out << c.name; }

class PointerCountsTable : public ::testing::TestWithParam<PointerCase> {};

TEST_P(PointerCountsTable, OneSubstepPerFourPixelsBeyondAnEdgeUpToNine) {
  const PointerCase& c = GetParam();
  PointerView view;
  view.cursor = c.cursor;
  view.clientOrigin = c.clientOrigin;
  view.mouseLeft = c.mouseLeft;
  view.mouseTop = 960;
  view.cellW = 480;
  view.cellH = 480;
  view.maxSteps = 9;
  const StepCounts counts = PointerCounts(view);
  EXPECT_EQ(counts.L, c.expected.L);
  EXPECT_EQ(counts.R, c.expected.R);
  EXPECT_EQ(counts.U, c.expected.U);
  EXPECT_EQ(counts.D, c.expected.D);
}

INSTANTIATE_TEST_SUITE_P(
    Distances, PointerCountsTable,
    ::testing::Values(PointerCase{"over_the_picture", EvenFrame, {216, 160}, 1440, {-4, -4, -4, -4}},
                      PointerCase{"left_3", EvenFrame, {197, 160}, 1440, {0, -8, -4, -4}},
                      PointerCase{"left_4", EvenFrame, {196, 160}, 1440, {1, -9, -4, -4}},
                      PointerCase{"left_7", EvenFrame, {193, 160}, 1440, {1, -9, -4, -4}},
                      PointerCase{"left_8", EvenFrame, {192, 160}, 1440, {2, -10, -4, -4}},
                      PointerCase{"left_36", EvenFrame, {164, 160}, 1440, {9, -17, -4, -4}},
                      PointerCase{"left_80_capped", EvenFrame, {120, 160}, 1440, {9, -28, -4, -4}},
                      PointerCase{"right_3", EvenFrame, {235, 160}, 1440, {-8, 0, -4, -4}},
                      PointerCase{"right_4", EvenFrame, {236, 160}, 1440, {-9, 1, -4, -4}},
                      PointerCase{"right_7", EvenFrame, {239, 160}, 1440, {-9, 1, -4, -4}},
                      PointerCase{"right_36", EvenFrame, {268, 160}, 1440, {-17, 9, -4, -4}},
                      PointerCase{"above_3", EvenFrame, {216, 141}, 1440, {-4, -4, 0, -8}},
                      PointerCase{"above_4", EvenFrame, {216, 140}, 1440, {-4, -4, 1, -9}},
                      PointerCase{"above_36", EvenFrame, {216, 108}, 1440, {-4, -4, 9, -17}},
                      PointerCase{"below_3", EvenFrame, {216, 179}, 1440, {-4, -4, -8, 0}},
                      PointerCase{"below_4", EvenFrame, {216, 180}, 1440, {-4, -4, -9, 1}},
                      PointerCase{"below_7", EvenFrame, {216, 183}, 1440, {-4, -4, -9, 1}},
                      PointerCase{"below_36", EvenFrame, {216, 212}, 1440, {-4, -4, -17, 9}},
                      // Left 1488 twips is 99.2 pixels: the corner rounds to x = 203.
                      PointerCase{"fractional_corner_left_4", EvenFrame, {199, 160}, 1488, {1, -9, -4, -4}},
                      PointerCase{"fractional_corner_right_4", EvenFrame, {239, 160}, 1488, {-9, 1, -4, -4}},
                      // The same 3 and 4 pixels on every side under the thicker bottom edge.
                      PointerCase{"thick_bottom_left_3", ThickBottomFrame, {194, 170}, 1440, {0, -8, -4, -4}},
                      PointerCase{"thick_bottom_left_4", ThickBottomFrame, {193, 170}, 1440, {1, -9, -4, -4}},
                      PointerCase{"thick_bottom_right_3", ThickBottomFrame, {232, 170}, 1440, {-8, 0, -4, -4}},
                      PointerCase{"thick_bottom_right_4", ThickBottomFrame, {233, 170}, 1440, {-9, 1, -4, -4}},
                      PointerCase{"thick_bottom_above_3", ThickBottomFrame, {213, 151}, 1440, {-4, -4, 0, -8}},
                      PointerCase{"thick_bottom_above_4", ThickBottomFrame, {213, 150}, 1440, {-4, -4, 1, -9}},
                      PointerCase{"thick_bottom_below_3", ThickBottomFrame, {213, 189}, 1440, {-4, -4, -8, 0}},
                      PointerCase{"thick_bottom_below_4", ThickBottomFrame, {213, 190}, 1440, {-4, -4, -9, 1}}),
    [](const auto& p) { return std::string(p.param.name); });

// ---- Joystick counts ----

TEST(JoystickCountsTable, LopsidedDeadZone) {
  const struct {
    Long x;
    Integer L;
    Integer R;
  } cases[] = {{0, 9, -10},    {32575, 1, -2}, {32576, 0, -2}, {32767, 0, -2},
               {32768, 0, -2}, {42960, -2, 0}, {42961, -2, 1}, {65535, -8, 6}};
  for (const auto& c : cases) {
    const StepCounts counts = JoystickCounts(c.x, c.x, 9);
    EXPECT_EQ(counts.L, c.L) << c.x;
    EXPECT_EQ(counts.U, c.L) << c.x;
    EXPECT_EQ(counts.R, c.R) << c.x;
    EXPECT_EQ(counts.D, c.R) << c.x;
  }
}

// ---- Dominant direction ----

TEST(Dominant, LargestCountWinsAndTiesKeepTheEarlierDirection) {
  const struct {
    StepCounts counts;
    Integer dominant;
  } cases[] = {
      {{0, 0, 0, 0}, DirLeft},  {{-2, -2, -2, -2}, DirLeft}, {{0, 0, 0, 1}, DirDown},
      {{0, 3, 3, 0}, DirRight}, {{2, 0, 2, 0}, DirLeft},     {{0, 0, 4, 4}, DirUp},
      {{1, 2, 3, 4}, DirDown},  {{9, -8, 0, 6}, DirLeft},    {{-9, 1, -9, 2}, DirDown},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DominantDirection(c.counts), c.dominant)
        << c.counts.L << " " << c.counts.R << " " << c.counts.U << " " << c.counts.D;
  }
}

// A diagonal tick makes a horizontal call, then a vertical one, both facing
// the dominant direction. While they move, the picture faces the way it last
// moved; once both are blocked, the second blocked call turns it.
TEST(Dominant, DiagonalTickAgainstWallsTurnsOnTheSecondBlockedCall) {
  LaidOutGame laid({"##########", "#........#", "#........#", "##########"});
  laid.PutMouse(480, 480, "0");
  FakeWindowServices window;
  FakeJoystick joystick;
  FakeMessageBox box;
  Steering steering(laid.game, window, joystick, box);
  laid.state.Navigation = NavMouse;
  // Up and to the right, farther up than right: Up dominates.
  const Long px = 32;
  const Long py = 32;
  window.cursor = {px + 32 + 8, py - 20};  // R = 2, U = 5

  // Right by 2: it faces the way it moved. Up is blocked: the first blocked
  // call only clears JustMoved.
  steering.Tick();
  EXPECT_EQ(laid.Left(), 480 + 96);
  EXPECT_EQ(laid.Tag(), "1");
  EXPECT_EQ(laid.state.JustMoved, False);

  // The cursor now level with the picture's right edge: only the blocked up
  // call is made, and as the second blocked call it turns the picture up.
  window.cursor = {static_cast<Long>((480 + 96) / 15) + 32 + 1, py - 20};  // R = 0, U = 5
  steering.Tick();
  EXPECT_EQ(laid.Tag(), "2");
  EXPECT_EQ(laid.Left(), 480 + 96);
}

}  // namespace
}  // namespace mazewend
