// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/board_accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

#include "core/board_reading.h"
#include "ui/board_widget.h"
#include "ui/spoken_texts.h"

namespace mazewend {

namespace {

// The object that says the board's news: it shows for each message.
class SpokenNotice final : public QWidget {
 public:
  explicit SpokenNotice(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("boardNews"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    // It paints nothing; a pixel is enough for it to count as showing.
    setGeometry(0, 0, 1, 1);
    hide();
  }
};

class NoticeAccessible final : public QAccessibleWidget {
 public:
  explicit NoticeAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Notification) {}
};

class BoardAccessible final : public QAccessibleWidget {
 public:
  explicit BoardAccessible(QWidget* board) : QAccessibleWidget(board, QAccessible::Canvas) {}

  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Name) return SpokenTexts::Board();
    if (kind == QAccessible::Description) {
      if (auto* reading = widget()->findChild<BoardAccessibility*>(QString(), Qt::FindDirectChildrenOnly)) {
        return reading->Description();
      }
    }
    return QAccessibleWidget::text(kind);
  }
};

QAccessibleInterface* MakeBoardAccessible(const QString&, QObject* object) {
  if (auto* board = qobject_cast<BoardWidget*>(object)) return new BoardAccessible(board);
  if (auto* notice = dynamic_cast<SpokenNotice*>(object)) return new NoticeAccessible(notice);
  return nullptr;
}

}  // namespace

BoardAccessibility::BoardAccessibility(QWidget& view, const Board& board, const GameState& state)
    : QObject(&view), view_(view), board_(board), state_(state), notice_(new SpokenNotice(&view)) {
  QAccessible::installFactory(MakeBoardAccessible);  // Qt keeps one of each
  flush_.setSingleShot(true);
  flush_.setInterval(0);
  connect(&flush_, &QTimer::timeout, this, &BoardAccessibility::Flush);
}

QString BoardAccessibility::Description() const {
  return SpokenTexts::Description(ReadBoard(board_, state_.MazeWidth, state_.MazeHeight));
}

void BoardAccessibility::BoardChanged() {
  if (!flush_.isActive()) flush_.start();
}

void BoardAccessibility::BoardReplaced() {
  lastBump_.reset();
  // The maze laid out before the window first shows is read as the focus
  // reaches the board; telling it as news would say it twice.
  if (view_.isVisible()) {
    events_ << SpokenTexts::NewMaze(state_.MazeWidth, state_.MazeHeight, state_.CheeseCount);
    sayDescription_ = true;
  }
  BoardChanged();
}

void BoardAccessibility::MoveBlocked(Integer direction) {
  if (lastBump_ == direction) return;  // a held key says it once
  lastBump_ = direction;
  Tell(SpokenTexts::Bump());
}

void BoardAccessibility::PieceBitten(Integer) { Tell(SpokenTexts::Bite()); }

void BoardAccessibility::Tell(const QString& event) {
  events_ << event;
  BoardChanged();
}

void BoardAccessibility::Flush() {
  const BoardReading reading = ReadBoard(board_, state_.MazeWidth, state_.MazeHeight);
  if (reading.Column != column_ || reading.Row != row_) {
    column_ = reading.Column;
    row_ = reading.Row;
    lastBump_.reset();
  }
  const QString description = SpokenTexts::Description(reading);
  if (description != description_) {
    // The first reading is no news: the reader reads the board as the focus
    // reaches it.
    if (!description_.isEmpty()) sayDescription_ = true;
    description_ = description;
    // Telling makes Qt build the board's interface: only for a reader.
    if (QAccessible::isActive()) {
      QAccessibleEvent event(&view_, QAccessible::DescriptionChanged);
      QAccessible::updateAccessibility(&event);
    }
  }
  QStringList message = events_;
  if (sayDescription_) message << description_;
  events_.clear();
  sayDescription_ = false;
  if (!message.isEmpty() && view_.isVisible()) Say(message.join(QLatin1String(". ")));
}

void BoardAccessibility::Say(const QString& message) {
  lastSaid_ = message;
  ++saidCount_;
  if (!QAccessible::isActive()) return;  // nobody listens
  notice_->hide();
  notice_->setAccessibleName(message);
  notice_->show();
}

}  // namespace mazewend
