#include "ui/command_line.h"

#include <cstdio>

#include <QCommandLineOption>
#include <QCommandLineParser>

namespace mazewend {

namespace {

const QString ProgramName = QStringLiteral("mazewend");

// QApplication reads these itself and removes them from argv. They are
// accepted here so they keep working, and left out of --help, which points to
// Qt's documentation instead.
void AddQtOptions(QCommandLineParser& parser) {
  const char* const withValue[] = {"platform", "platformpluginpath", "platformtheme", "plugin",  "qwindowgeometry",
                                   "geometry", "qwindowtitle",       "title",         "qwindowicon", "icon",
                                   "display",  "style",              "stylesheet",    "session", "name",
                                   "qmljsdebugger"};
  const char* const flags[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};
  for (const char* name : withValue) {
    QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
  }
  for (const char* name : flags) {
    QCommandLineOption option(QString::fromLatin1(name));
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
  }
}

QString Version() {
  return QStringLiteral("Mazewend %1.%2").arg(MAZEWEND_VERSION_MAJOR).arg(MAZEWEND_VERSION_MINOR);
}

// QCommandLineParser names the program from the running application, which
// does not exist yet, so the usage line is written here.
QString Usage(const QCommandLineParser& parser) {
  QString help = parser.helpText();
  const qsizetype firstLineEnd = help.indexOf(QLatin1Char('\n'));
  help.replace(0, firstLineEnd, QStringLiteral("Usage: %1 [options]").arg(ProgramName));
  help += QStringLiteral(
      "\nQt's own options, such as -platform wayland or -style Fusion, work as well.\n"
      "See mazewend(6) for how to play, the settings file and the environment.\n");
  return help;
}

}  // namespace

CommandLineOutcome ParseCommandLine(const QStringList& arguments) {
  QCommandLineParser parser;
  // "-platform xcb" as Qt writes it: a single dash may start a long name.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  parser.setApplicationDescription(QStringLiteral("Steer a mouse through a random maze to the cheese."));
  // Not addHelpOption(): its --help-all would need the running application.
  const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                QStringLiteral("Displays help on commandline options."));
  parser.addOption(help);
  const QCommandLineOption version = parser.addVersionOption();
  AddQtOptions(parser);

  CommandLineOutcome outcome;
  QString error;
  if (!parser.parse(arguments)) {
    error = parser.errorText();
  } else if (!parser.positionalArguments().isEmpty()) {
    error = QStringLiteral("Unexpected argument '%1'.").arg(parser.positionalArguments().constFirst());
  }
  if (!error.isEmpty()) {
    outcome.exitCode = 2;
    outcome.err = QStringLiteral("%1: %2\n").arg(ProgramName, error) + Usage(parser);
  } else if (parser.isSet(help)) {
    outcome.exitCode = 0;
    outcome.out = Usage(parser);
  } else if (parser.isSet(version)) {
    outcome.exitCode = 0;
    outcome.out = Version() + QLatin1Char('\n');
  }
  return outcome;
}

std::optional<int> HandleCommandLine(int argc, char* argv[]) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  const CommandLineOutcome outcome = ParseCommandLine(arguments);
  std::fputs(outcome.out.toLocal8Bit().constData(), stdout);
  std::fputs(outcome.err.toLocal8Bit().constData(), stderr);
  return outcome.exitCode;
}

}  // namespace mazewend
