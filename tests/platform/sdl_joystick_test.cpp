// SPDX-License-Identifier: GPL-3.0-or-later
// The SDL joystick adapter feeding the steering tick: a virtual SDL joystick
// stands in for the stick, so the whole path from axis value to mouse move is
// exercised, including the lopsided dead zone and the failed-read question.

#include <QtTest>

#include <memory>

#include <SDL.h>

#include "platform/sdl_joystick.h"
#include "support/laid_out_game.h"

using namespace mazewend;
using mazewend::test::FakeMessageBox;
using mazewend::test::FakeWindowServices;
using mazewend::test::LaidOutGame;

namespace {

// Open floor, so every count up to MaxSteps turns into that many sub-steps.
std::vector<std::string> OpenFloor() { return std::vector<std::string>(41, std::string(41, '.')); }

constexpr Single Centre = 20 * 480;

}  // namespace

class SdlJoystickTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void initTestCase();
  void cleanupTestCase();
  void axesSteerTheMouse_data();
  void axesSteerTheMouse();
  void missingJoystickAsks_data();
  void missingJoystickAsks();
  void unpluggedAndPluggedBack();

 private:
  void SetAxes(int x, int y);

  std::unique_ptr<SdlJoystick> joystick_;
  SDL_Joystick* virtual_ = nullptr;
};

void SdlJoystickTest::initTestCase() {
  joystick_ = std::make_unique<SdlJoystick>();
  // SDL's joystick scan waits for the first read: players who never steer by
  // joystick don't pay for it at start.
  QCOMPARE(SDL_WasInit(SDL_INIT_JOYSTICK), Uint32{0});
  JoystickPosition none;
  QVERIFY(joystick_->GetPosition(0, none) != 0);  // nothing attached yet
  QCOMPARE(SDL_WasInit(SDL_INIT_JOYSTICK), Uint32{SDL_INIT_JOYSTICK});
  const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 2, 4, 1);
  QCOMPARE(index, 0);
  virtual_ = SDL_JoystickOpen(index);
  QVERIFY(virtual_ != nullptr);
}

void SdlJoystickTest::cleanupTestCase() {
  SDL_JoystickClose(virtual_);
  SDL_JoystickDetachVirtual(0);
  joystick_.reset();
}

void SdlJoystickTest::SetAxes(int x, int y) {
  // Positions run 0..65535 here; SDL's axes run -32768..32767.
  QCOMPARE(SDL_JoystickSetVirtualAxis(virtual_, 0, static_cast<Sint16>(x - 32768)), 0);
  QCOMPARE(SDL_JoystickSetVirtualAxis(virtual_, 1, static_cast<Sint16>(y - 32768)), 0);
}

void SdlJoystickTest::axesSteerTheMouse_data() {
  QTest::addColumn<int>("x");
  QTest::addColumn<int>("y");
  QTest::addColumn<float>("left");  // where the mouse ends, in twips
  QTest::addColumn<float>("top");

  const float step = 48;
  QTest::newRow("centred low") << 32767 << 32767 << Centre << Centre;
  QTest::newRow("centred high") << 32768 << 32768 << Centre << Centre;
  QTest::newRow("x 32575 one left") << 32575 << 32768 << Centre - step << Centre;
  QTest::newRow("x 32576 still") << 32576 << 32768 << Centre << Centre;
  QTest::newRow("x 42960 still") << 42960 << 32768 << Centre << Centre;
  QTest::newRow("x 42961 one right") << 42961 << 32768 << Centre + step << Centre;
  QTest::newRow("y 32575 one up") << 32768 << 32575 << Centre << Centre - step;
  QTest::newRow("y 32576 still") << 32768 << 32576 << Centre << Centre;
  QTest::newRow("y 42960 still") << 32768 << 42960 << Centre << Centre;
  QTest::newRow("y 42961 one down") << 32768 << 42961 << Centre << Centre + step;
  QTest::newRow("x 0 nine left") << 0 << 32768 << Centre - 9 * step << Centre;
  QTest::newRow("x 65535 only six right") << 65535 << 32768 << Centre + 6 * step << Centre;
  QTest::newRow("y 0 nine up") << 32768 << 0 << Centre << Centre - 9 * step;
  QTest::newRow("y 65535 only six down") << 32768 << 65535 << Centre << Centre + 6 * step;
  // Nine to the left (to Left 9168, column 19.1), then six down, which snaps
  // Left to column 19.
  QTest::newRow("corner") << 0 << 65535 << 19 * 480.0f << Centre + 6 * step;
}

void SdlJoystickTest::axesSteerTheMouse() {
  QFETCH(int, x);
  QFETCH(int, y);
  QFETCH(float, left);
  QFETCH(float, top);

  LaidOutGame laid(OpenFloor());
  laid.state.Navigation = NavJoystick;
  laid.PutMouse(Centre, Centre);
  FakeWindowServices window;
  FakeMessageBox box;
  Steering steering(laid.game, window, *joystick_, box);

  SetAxes(x, y);
  steering.Tick();

  QCOMPARE(laid.Left(), left);
  QCOMPARE(laid.Top(), top);
  QVERIFY(box.questions.empty());
  QCOMPARE(laid.state.Navigation, NavJoystick);
}

void SdlJoystickTest::missingJoystickAsks_data() {
  QTest::addColumn<bool>("answerYes");
  QTest::addColumn<int>("joystickAfter");
  QTest::addColumn<int>("navigationAfter");
  QTest::newRow("yes reads the other joystick") << true << 0 << int(NavJoystick);
  QTest::newRow("no falls back to the keys") << false << 1 << int(NavKeyboard);
}

void SdlJoystickTest::missingJoystickAsks() {
  QFETCH(bool, answerYes);
  QFETCH(int, joystickAfter);
  QFETCH(int, navigationAfter);

  JoystickPosition position;
  QVERIFY(joystick_->GetPosition(1, position) != 0);

  LaidOutGame laid(OpenFloor());
  laid.state.Navigation = NavJoystick;
  laid.state.JoystickId = 1;
  laid.PutMouse(Centre, Centre);
  FakeWindowServices window;
  FakeMessageBox box;
  box.answerYes = answerYes;
  Steering steering(laid.game, window, *joystick_, box);

  SetAxes(0, 32768);  // far left: moves if anything is read
  steering.Tick();

  QCOMPARE(box.questions.size(), size_t{1});
  QCOMPARE(QString::fromStdString(box.questions[0].text),
           QStringLiteral("Error reading joystick position. Try reading another one?"));
  QCOMPARE(QString::fromStdString(box.questions[0].caption), QStringLiteral("Mazewend"));
  QCOMPARE(int(laid.state.JoystickId), joystickAfter);
  QCOMPARE(int(laid.state.Navigation), navigationAfter);
  QCOMPARE(laid.Left(), Centre);
  QCOMPARE(laid.Top(), Centre);

  // The next tick: after Yes joystick 0 steers; after No nothing is read.
  steering.Tick();
  QCOMPARE(box.questions.size(), size_t{1});
  QCOMPARE(laid.Left(), answerYes ? Centre - 9 * 48.0f : Centre);
}

void SdlJoystickTest::unpluggedAndPluggedBack() {
  JoystickPosition position;
  SetAxes(0, 65535);
  QCOMPARE(joystick_->GetPosition(0, position), 0);
  QCOMPARE(position.X, 0u);
  QCOMPARE(position.Y, 65535u);

  SDL_JoystickClose(virtual_);
  virtual_ = nullptr;
  QCOMPARE(SDL_JoystickDetachVirtual(0), 0);
  QVERIFY(joystick_->GetPosition(0, position) != 0);

  QCOMPARE(SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 2, 4, 1), 0);
  virtual_ = SDL_JoystickOpen(0);
  QVERIFY(virtual_ != nullptr);
  SetAxes(42961, 1);
  QCOMPARE(joystick_->GetPosition(0, position), 0);
  QCOMPARE(position.X, 42961u);
  QCOMPARE(position.Y, 1u);
}

QTEST_MAIN(SdlJoystickTest)
#include "sdl_joystick_test.moc"
