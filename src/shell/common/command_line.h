#pragma once
// The program's command line, read before Qt starts. Qt ends a program that
// finds no display with an abort and a misleading text, so help, version,
// wrong arguments and a missing display are answered first, each with a clear
// text and the exit status that Debian's conventions expect.

#include <QString>
#include <QStringList>

#include <optional>

namespace esintar {

/// The one line printed when there is no display to show the window on.
inline constexpr const char *kNoDisplayLine =
    "Esintar needs a graphical desktop (grafik masaüstü gerekli), but neither DISPLAY nor "
    "WAYLAND_DISPLAY is set; esintar -platform vnc serves the window to a VNC viewer on port "
    "5900.";

/// The environment variables that decide whether a window can be shown.
struct DisplayEnvironment {
  QString Display;        ///< DISPLAY, the X server
  QString WaylandDisplay; ///< WAYLAND_DISPLAY, the Wayland compositor
  QString QtPlatform;     ///< QT_QPA_PLATFORM, Qt's platform plugin
};

/// The variables of the running process.
DisplayEnvironment CurrentDisplayEnvironment();

/// What the command line asks for.
struct CommandLine {
  enum class Action {
    Start,     ///< show the window
    Help,      ///< print the help text, exit 0
    Version,   ///< print the version, exit 0
    NoDisplay, ///< print kNoDisplayLine, exit 1
    Misused,   ///< print Problem and a hint to --help, exit 2
  };
  Action What = Action::Start;
  /// The design file named on the command line, to open at start.
  std::optional<QString> DesignFile;
  /// The value of -platform, empty when none is given.
  QString Platform;
  /// What is wrong with the arguments, for Action::Misused.
  QString Problem;
  /// How many of the arguments (after the program's name) are Qt's to read:
  /// those before "--". After it even "-reverse" is a file's name, which Qt
  /// must not take as its option.
  int QtArguments = 0;
};

/// Reads the arguments after the program's name. Qt's own options (-platform,
/// -display, -style, ...) are stepped over with their values, as QApplication
/// takes them out itself; help and version need no display.
CommandLine ReadCommandLine(const QStringList &arguments, const DisplayEnvironment &environment);

/// argv[1..argc-1] as texts (the file names as the system encodes them).
QStringList ArgumentsOf(int argc, const char *const *argv);

/// What the program prints before it ends without starting.
struct Reply {
  int Status = 0;
  QString Text; ///< whole lines, each ending with '\n'
  bool ToStandardError = false;
};

/// The reply to a command line that ends the program before it starts, or
/// nothing when the window is to be shown.
std::optional<Reply> ReplyBeforeStart(const CommandLine &commandLine);

/// Prints the reply, if any, and returns its exit status.
std::optional<int> AnswerBeforeStart(const CommandLine &commandLine);

/// "esintar --help".
QString HelpText();
/// "esintar --version".
QString VersionText();

} // namespace esintar
