#pragma once
// Runs one of the program's commands from a window: the one place where a
// failure becomes an error box, so that no failure ends the program.

#include <functional>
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
};

/// Runs `run` and returns true when its command finished. When it failed,
/// lets go of any slider of `window` held down (so that a held scroll bar
/// does not repeat the failing step: one press, one box), shows the error box
/// over `window` with the text of the Error, or the what() text of any other
/// std::exception, and returns false once the box is closed.
bool RunCommand(QWidget *window, const CommandRun &run);

} // namespace esintar
