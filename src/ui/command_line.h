#pragma once

#include <optional>

#include <QString>
#include <QStringList>

namespace mazewend {

// What the command line asks for, worked out before any window or sound
// device exists, so that --help works without a display and a typing mistake
// never opens a window.
struct CommandLineOutcome {
  std::optional<int> exitCode;  // set: end at once with this status; unset: start the game
  QString out;                  // for standard output
  QString err;                  // for standard error
};

// arguments: the whole command line, program name first. Qt's own options
// (-platform, -style, ...) are let through for QApplication to take.
CommandLineOutcome ParseCommandLine(const QStringList& arguments);

// Parses argv and prints what the outcome says; returns the status to end the
// program with, or nothing when the game should start.
std::optional<int> HandleCommandLine(int argc, char* argv[]);

}  // namespace mazewend
