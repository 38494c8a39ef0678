/*
 * Turns the program's arguments and three display variables into a decision taken without any
 * QApplication: start the window, or print a text and exit. ArgumentsOf and
 * CurrentDisplayEnvironment gather the input, and ReadCommandLine sorts it into a CommandLine.
 * ReplyBeforeStart maps that to a status, text and stream without printing, and AnswerBeforeStart
 * does the writing. An empty result from the last two means that the start goes on.
 */
#include "shell/common/command_line.h"

#include <QByteArray>
#include <QFile>

#include <array>
#include <cstdio>
#include <string_view>

#ifndef ESINTAR_VERSION
#error "ESINTAR_VERSION must name the program's version"
#endif

namespace esintar {

namespace {

// Qt's own options (QGuiApplication, QApplication and the X11 platform) that
// take the next argument as their value. Qt accepts them with one dash or two.
constexpr std::array<std::string_view, 15> kQtOptionsWithValue = {
    "platform",        "platformpluginpath",
    "platformtheme",   "plugin",
    "qwindowgeometry", "qwindowicon",
    "qwindowtitle",    "session",
    "display",         "geometry",
    "title",           "name",
    "visual",          "style",
    "stylesheet"};
// Qt's own options that stand alone, and those written with "=value".
constexpr std::array<std::string_view, 6> kQtFlags = {"reverse", "widgetcount", "nograb",
                                                      "dograb",  "sync",        "testability"};
constexpr std::array<std::string_view, 3> kQtOptionsWithEquals = {
    "style=", "stylesheet=", "qmljsdebugger="};

// Compares whole names, case-sensitively, so "platform=xcb" does not match "platform".
template <std::size_t N>
bool Contains(const std::array<std::string_view, N> &names, const QString &name) {
  for (std::string_view known : names)
    if (name == QLatin1String(known.data(), qsizetype(known.size())))
      return true;
  return false;
}

// The "=" belongs to each prefix, so "stylesheet=a.qss" does not match "style=", and a bare
// "style" matches none.
template <std::size_t N>
bool StartsWithOneOf(const std::array<std::string_view, N> &prefixes, const QString &name) {
  for (std::string_view prefix : prefixes)
    if (name.startsWith(QLatin1String(prefix.data(), qsizetype(prefix.size()))))
      return true;
  return false;
}

// Starts from a fresh CommandLine, so nothing read before the mistake survives: QtArguments is 0,
// and DesignFile and Platform are empty.
CommandLine Misuse(QString problem) {
  CommandLine result;
  result.What = CommandLine::Action::Misused;
  result.Problem = std::move(problem);
  return result;
}

} // namespace

DisplayEnvironment CurrentDisplayEnvironment() {
  // Filled by position, in the order of the struct's fields; all are strings, so a swap would
  // still compile. An unset variable reads as an empty string, the same as one set to nothing.
  return {qEnvironmentVariable("DISPLAY"), qEnvironmentVariable("WAYLAND_DISPLAY"),
          qEnvironmentVariable("QT_QPA_PLATFORM")};
}

QStringList ArgumentsOf(int argc, const char *const *argv) {
  QStringList arguments;
  for (int i = 1; i < argc; ++i)
    arguments.append(QFile::decodeName(argv[i]));
  return arguments;
}

CommandLine ReadCommandLine(const QStringList &arguments, const DisplayEnvironment &environment) {
  CommandLine result;
  // Holds unless a "--" is met below: without one, all arguments are Qt's to read.
  result.QtArguments = static_cast<int>(arguments.size());
  bool help = false;
  bool version = false;
  bool displayArgument = false;
  bool optionsEnded = false;
  for (qsizetype i = 0; i < arguments.size(); ++i) {
    const QString &argument = arguments[i];
    // A lone "-" and an empty argument count as file names, as does everything after "--".
    const bool option = !optionsEnded && argument.size() > 1 && argument.startsWith(u'-');
    if (!option) {
      if (result.DesignFile)
        return Misuse(QStringLiteral("only one design file can be opened: %1").arg(argument));
      result.DesignFile = argument;
      continue;
    }
    if (argument == QLatin1String("--")) {
      optionsEnded = true;
      // The index of "--" equals the number of arguments before it: for "-style fusion --
      // -reverse" it is 2, and "-reverse" becomes the design file. A second "--" would be taken as
      // a file name.
      result.QtArguments = static_cast<int>(i);
      continue;
    }
    if (argument == QLatin1String("-h") || argument == QLatin1String("--help")) {
      // Only noted here, so that a mistake in a later argument still ends in Misused.
      help = true;
      continue;
    }
    if (argument == QLatin1String("-v") || argument == QLatin1String("--version")) {
      version = true;
      continue;
    }
    // Qt reads "--platform" as "-platform".
    const QString name = argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
    if (Contains(kQtOptionsWithValue, name)) {
      if (i + 1 == arguments.size())
        return Misuse(QStringLiteral("option %1 needs a value").arg(argument));
      // The value is taken whatever it looks like: in "-title --help" the second word is the title
      // and asks for no help, and a "--" here does not end the options.
      const QString &value = arguments[++i];
      if (name == QLatin1String("platform"))
        result.Platform = value;
      else if (name == QLatin1String("display"))
        displayArgument = true;
      continue;
    }
    if (Contains(kQtFlags, name) || StartsWithOneOf(kQtOptionsWithEquals, name))
      continue;
    return Misuse(QStringLiteral("unknown option %1").arg(argument));
  }

  // Help wins over version, and both over a missing display. Any one of the three variables, a
  // non-empty -platform value or a -display option is enough to start; whether that display
  // answers is not tested here.
  if (help)
    result.What = CommandLine::Action::Help;
  else if (version)
    result.What = CommandLine::Action::Version;
  else if (result.Platform.isEmpty() && environment.QtPlatform.isEmpty() &&
           environment.Display.isEmpty() && environment.WaylandDisplay.isEmpty() &&
           !displayArgument)
    result.What = CommandLine::Action::NoDisplay;
  return result;
}

QString HelpText() {
  return QStringLiteral(
      "Usage: esintar [OPTION]... [FILE]\n"
      "Esintar — yeldeğirmeni tasarım programı (windmill design program): design the\n"
      "rotor of a small wind turbine and see its power and torque. For teaching only.\n"
      "\n"
      "FILE is a design file to open at start.\n"
      "\n"
      "Options:\n"
      "  -h, --help         show this help and exit\n"
      "  -v, --version      show the version and exit\n"
      "  -platform NAME     show the window through Qt's platform NAME: xcb (X11),\n"
      "                     wayland, or vnc, which serves the window to a VNC viewer\n"
      "                     on port 5900 (vnc:port=N for another port)\n"
      "  -display HOST:N    the X server to show the window on (default: $DISPLAY)\n"
      "Qt's other options, such as -style NAME and -reverse, are taken as well.\n"
      "\n"
      "Esintar needs a graphical desktop: DISPLAY or WAYLAND_DISPLAY, or -platform.\n"
      "Numbers are read and shown with the decimal separator of the regional\n"
      "settings, from the first of LC_ALL, LC_NUMERIC and LANG that is set; with\n"
      "LC_NUMERIC=tr_TR.UTF-8 it is a comma: \"0,25\".\n"
      "The About sound is pencereden.wav in the working directory, else beside\n"
      "the program, else in /usr/share/esintar.\n"
      "See esintar(1).\n");
}

QString VersionText() {
  return QStringLiteral("esintar " ESINTAR_VERSION "\n"
                        "Esintar — yeldeğirmeni tasarım programı (windmill design program).\n"
                        "Bu program yalnızca eğitim amaçlıdır.\n");
}

std::optional<Reply> ReplyBeforeStart(const CommandLine &commandLine) {
  switch (commandLine.What) {
  case CommandLine::Action::Start:
    return std::nullopt;
  case CommandLine::Action::Help:
    return Reply{0, HelpText(), false};
  case CommandLine::Action::Version:
    return Reply{0, VersionText(), false};
  case CommandLine::Action::NoDisplay:
    return Reply{1, QString::fromUtf8(kNoDisplayLine) + u'\n', true};
  case CommandLine::Action::Misused:
    return Reply{2,
                 QStringLiteral("esintar: %1\nTry 'esintar --help' for more information.\n")
                     .arg(commandLine.Problem),
                 true};
  }
  // Reached only by a value outside the enumeration. The switch has no default, so a compiler can
  // warn when a new Action is left out.
  return std::nullopt;
}

std::optional<int> AnswerBeforeStart(const CommandLine &commandLine) {
  const std::optional<Reply> reply = ReplyBeforeStart(commandLine);
  if (!reply)
    return std::nullopt;
  // The length written is that of the UTF-8 bytes, not of the QString: a letter such as "ğ" is one
  // QChar but two bytes.
  const QByteArray text = reply->Text.toUtf8();
  std::FILE *stream = reply->ToStandardError ? stderr : stdout;
  std::fwrite(text.constData(), 1, std::size_t(text.size()), stream);
  std::fflush(stream);
  return reply->Status;
}

} // namespace esintar
