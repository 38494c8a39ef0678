#pragma once
// Runs one of the program's commands from a window: the one place where a
// failure becomes an error box or a window's message line, so that no
// failure ends the program.

#include <QString>

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

class QWidget;

namespace esintar {

/// One run of a command from the controls of a window.
struct CommandRun {
  /// Gathers the controls' texts and calls the command with them. Throws
  /// Error (or any other std::exception) at the first failure; what it
  /// changed before that point stays changed.
  std::function<void()> Command = {};
  /// Copies what the command left in its state onto the controls; runs after
  /// the command whether it finished or failed, before the error box. May be empty.
  std::function<void()> Show = {};
  /// The controls that show the surfaces the command draws on; repainted
  /// after the command whether it finished or failed, before the error box.
  std::vector<QWidget *> Surfaces = {};
  /// The window's message line: when given, a failure's text is written
  /// there and no box is shown (a dialog that says what went wrong beside its
  /// fields, or a window that follows another and must not interrupt it).
  std::function<void(const QString &)> MessageLine = {};
};

/// Not a failure but something the user should know before the command can
/// go on ("make a sweep first"): thrown by a command, it is shown in an
/// information box (or on the message line) and the command stops.
class Notice : public std::runtime_error {
public:
  explicit Notice(std::string_view text) : std::runtime_error(std::string(text)), m_text(text) {}
  const std::string &Text() const noexcept { return m_text; }

private:
  std::string m_text;
};

/// Runs `run` and returns true when its command finished. When it failed,
/// reports the text of the Error (or of a Notice, or the what() text of any
/// other std::exception) as ReportFailure does, and returns false once the box
/// is closed.
bool RunCommand(QWidget *window, const CommandRun &run);

/// Reports a failure that comes from outside a command (a process that
/// ended badly) the way RunCommand reports a command's: on `messageLine`
/// when it is given; otherwise lets go of any slider of `window` held down (so
/// that a held scroll bar does not repeat the failing step: one press, one
/// box) and shows the error box (the information box for a notice) over
/// `window`, waiting until it is closed.
void ReportFailure(QWidget *window, const std::function<void(const QString &)> &messageLine,
                   std::string_view text, bool notice = false);

} // namespace esintar
