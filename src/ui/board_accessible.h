// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a screen reader gets of the board: an object named for what it is,
// whose description reads the board, and spoken news of each change.

#include <QObject>
#include <QStringList>
#include <QTimer>
#include <optional>

#include "core/board.h"
#include "core/game_listener.h"
#include "core/game_state.h"

class QWidget;

namespace mazewend {

// Keeps the board's accessible description and tells a screen reader what
// changed: after each move that changes what the description says (not at
// every sub-step), after a bump into stone, a bite and a new maze.
//
// The news is said by a notification object that appears with each message:
// Orca 43 speaks a notification as it shows, while it cannot speak a changed
// description from Qt 6.4, whose change events carry the object instead of
// the text. The description still changes with its change event, for readers
// that do speak it.
//
// What happens within one turn of the event loop is said as one message (a
// message cuts the one before it short): first what happened, then where the
// mouse is now.
class BoardAccessibility final : public QObject, public GameListener {
 public:
  // Lives as a child of `view`, the board's widget.
  BoardAccessibility(QWidget& view, const Board& board, const GameState& state);

  // The board's description as it reads now.
  QString Description() const;
  // The mouse moved or turned, a piece went, or a count changed.
  void BoardChanged();
  // A new maze was laid out.
  void BoardReplaced();
  // What was said last, and how many messages so far.
  QString LastSaid() const { return lastSaid_; }
  int SaidCount() const { return saidCount_; }

  // GameListener
  void MoveBlocked(Integer direction) override;
  void PieceBitten(Integer piece) override;

 private:
  void Tell(const QString& event);
  void Flush();
  void Say(const QString& message);

  QWidget& view_;
  const Board& board_;
  const GameState& state_;
  QWidget* notice_;
  QTimer flush_;
  QStringList events_;
  bool sayDescription_ = false;
  QString description_;
  int column_ = -1;
  int row_ = -1;
  std::optional<Integer> lastBump_;  // the stone already told of, until the mouse changes cell
  QString lastSaid_;
  int saidCount_ = 0;
};

}  // namespace mazewend
