#include "shell/command_runner.h"

#include "numbers/error.h"
#include "shell/error_box.h"

#include <QWidget>

#include <exception>
#include <optional>
#include <string>

namespace esintar {

bool RunCommand(QWidget *window, const CommandRun &run) {
  std::optional<std::string> error;
  try {
    run.Command();
  } catch (const Error &e) {
    error = e.Text();
  } catch (const std::exception &e) {
    // Not one of the program's own failures, but no reason to end the program.
    error = e.what();
  }
  if (run.Show)
    run.Show();
  for (QWidget *surface : run.Surfaces)
    surface->update();
  if (!error)
    return true;
  ShowErrorBox(window, *error);
  return false;
}

} // namespace esintar
