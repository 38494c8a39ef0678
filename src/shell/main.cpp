// Esintar: a windmill rotor design program for teaching.

#include "shell/about/form2.h"
#include "shell/common/application_style.h"
#include "shell/common/command_line.h"
#include "shell/common/qt_translations.h"
#include "shell/common/termination.h"
#include "shell/main/form1.h"

#include <QApplication>
#include <QLocale>

int main(int argc, char **argv) {
  // Help, version, wrong arguments and a missing display are answered before
  // Qt starts, which would abort without a display.
  const esintar::CommandLine commandLine = esintar::ReadCommandLine(
      esintar::ArgumentsOf(argc, argv), esintar::CurrentDisplayEnvironment());
  if (const std::optional<int> status = esintar::AnswerBeforeStart(commandLine))
    return *status;

  // Qt reads its options only from the arguments before "--".
  int qtArgc = 1 + commandLine.QtArguments;
  QApplication application(qtArgc, argv);
  // A termination signal ends the program as closing does, so that a running
  // XFoil is killed and its temporary folder removed.
  esintar::EndOnTerminationSignals(application);
  // The hidden extension button of the menu bar reads its icon when first
  // shown, not at start (it would load every image-format plugin).
  esintar::UseDeferredExtensionIcons();
  // Qt's own dialogs (files, the buttons of the boxes) speak the user's language.
  esintar::InstallQtTranslations(QLocale::system());
  esintar::TForm1 form1;
  esintar::TForm2 form2;
  form1.SetAboutDialog(&form2);
  form1.show();
  // A design named on the command line (or by a double click in a file
  // manager) opens in the shown window; a bad one gives its error box there.
  if (commandLine.DesignFile)
    form1.OpenDesignFile(*commandLine.DesignFile);
  return application.exec();
}
