// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/spoken_texts.h"

#include <QStringList>

namespace mazewend {

namespace {

// A text with "%n ...(s)" takes its plural form from the catalogue of the
// player's language; without a catalogue (English) the "(s)" is still there
// and is settled here.
QString Counted(QString text, int n) {
  // Only 1 drops the marker: 0 gives "0 pieces", 1 "1 piece", 3 "3 pieces".
  if (text.contains(QLatin1String("(s)"))) text.replace(QLatin1String("(s)"), n == 1 ? QString() : QStringLiteral("s"));
  return text;
}

}  // namespace

// Each arg call fills the lowest-numbered marker left, so columns go to %1 and rows to %2 even
// where a translation swaps them.
QString SpokenTexts::Size(int columns, int rows) { return tr("%1 by %2").arg(columns).arg(rows); }

QString SpokenTexts::SizePanel(int columns, int rows) { return tr("size %1 by %2").arg(columns).arg(rows); }

QString SpokenTexts::PiecesLeft(int pieces) {
  return Counted(tr("%n piece(s) of cheese left", nullptr, pieces), pieces);
}

QString SpokenTexts::Steering(Integer navigation) {
  switch (navigation) {
    case NavKeyboard: return tr("steering: keyboard");
    case NavJoystick: return tr("steering: joystick and keyboard");
    default: return tr("steering: mouse and keyboard");
  }
}

QString SpokenTexts::Board() { return tr("maze"); }

QString SpokenTexts::Description(const BoardReading& reading) {
  QString place;
  if (reading.Facing) {
    QString facing;
    switch (*reading.Facing) {
      case DirLeft: facing = tr("facing left"); break;
      case DirRight: facing = tr("facing right"); break;
      case DirUp: facing = tr("facing up"); break;
      default: facing = tr("facing down"); break;
    }
    // The reading counts cells from 0 and speech from 1: column 0, row 4 is read as "Column 1, row
    // 5".
    place = tr("Column %1, row %2, %3.").arg(reading.Column + 1).arg(reading.Row + 1).arg(facing);
  } else {
    place = tr("Column %1, row %2.").arg(reading.Column + 1).arg(reading.Row + 1);
  }

  // Indexed by direction value, as reading.Open is, so the order of the words must follow the
  // constants from DirLeft to DirDown.
  const QString ways[] = {tr("left"), tr("right"), tr("up"), tr("down")};
  QStringList open;
  for (int direction = DirLeft; direction <= DirDown; ++direction) {
    if (reading.Open[direction]) open << ways[direction];
  }
  const QString openText = open.isEmpty() ? tr("No way open.") : tr("Open: %1.").arg(open.join(QLatin1String(", ")));

  QString cheese;
  if (!reading.Nearest) {
    cheese = tr("No cheese left.");
  } else {
    const CellOffset& offset = *reading.Nearest;
    QStringList steps;
    // Positive columns lie to the right and positive rows below; a zero part is left out. Columns
    // -2 and rows 3 give "2 left, 3 down", and 0 with 0 leaves the list empty, read as "here".
    if (offset.Columns > 0) steps << tr("%1 right").arg(offset.Columns);
    if (offset.Columns < 0) steps << tr("%1 left").arg(-offset.Columns);
    if (offset.Rows < 0) steps << tr("%1 up").arg(-offset.Rows);
    if (offset.Rows > 0) steps << tr("%1 down").arg(offset.Rows);
    const QString where = steps.isEmpty() ? tr("here") : steps.join(QLatin1String(", "));
    cheese = tr("%1, nearest %2.").arg(PiecesLeft(reading.PiecesLeft), where);
  }
  return place + QLatin1Char(' ') + openText + QLatin1Char(' ') + cheese;
}

QString SpokenTexts::NewMaze(int columns, int rows, int pieces) {
  // The order matters: tr puts the count in for %n, Counted settles the plural, and only then are
  // columns and rows filled in. With 8, 5 and 1 the English text is "new maze, 8 by 5, 1 piece of
  // cheese".
  return Counted(tr("new maze, %1 by %2, %n piece(s) of cheese", nullptr, pieces), pieces).arg(columns).arg(rows);
}

QString SpokenTexts::Bump() { return tr("stone"); }

QString SpokenTexts::Bite() { return tr("bite"); }

}  // namespace mazewend
