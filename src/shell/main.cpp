// Esintar: a windmill rotor design program for teaching.

#include "shell/about/form2.h"
#include "shell/common/application_style.h"
#include "shell/common/command_line.h"
#include "shell/common/qt_translations.h"
#include "shell/common/termination.h"
#include "shell/main/form1.h"

#include <QApplication>
#include <QLocale>

#include <fontconfig/fontconfig.h>
#include <malloc.h>

#include <thread>

int main(int argc, char **argv) {
  // Help, version, wrong arguments and a missing display are answered before
  // Qt starts, which would abort without a display.
  const esintar::CommandLine commandLine = esintar::ReadCommandLine(
      esintar::ArgumentsOf(argc, argv), esintar::CurrentDisplayEnvironment());
  if (const std::optional<int> status = esintar::AnswerBeforeStart(commandLine))
    return *status;

  // One malloc arena for all threads: fontconfig's set-up below keeps what it
  // allocates for the program's life, which in a thread of its own would sit
  // in an arena of its own (0.15 MB more at start); the other threads (Qt's
  // display and painting threads, the optimiser) allocate little.
  mallopt(M_ARENA_MAX, 1);
  // The window's first text sets up fontconfig, which reads its whole
  // configuration (some 70 files) first: it is read on another core while
  // Qt connects to the display, and is the same one Qt would read.
  std::thread fontSetUp([] { FcInit(); });
  // Qt reads its options only from the arguments before "--".
  int qtArgc = 1 + commandLine.QtArguments;
  QApplication application(qtArgc, argv);
  fontSetUp.join();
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
