/*
 * Builds a fixed-size dialog from hard-coded pixel positions and finds the sound file that goes
 * with it. The button and a plain Escape both end in Button1Click(), which hides the window rather
 * than destroying it and then shuts the player down. The file search returns a path and opens
 * nothing, so a missing file shows up only when the player opens it.
 */
#include "shell/about/form2.h"

#include "numbers/extended.h"
#include "shell/common/accessibility.h"
#include "shell/common/command_runner.h"
#include "shell/common/window_font.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace esintar {

namespace {

/// What a screen reader reads: the Turkish caption and the English gloss.
const AccessibleText kForm2Texts[] = {
    {"Form2", "Esintar hakkında", "about Esintar"},
    {"Label1", nullptr, "Esintar"},
    {"Label2", nullptr, "windmill design program"},
    {"Label3", nullptr, "the year"},
    {"Label4", nullptr, "This program is for educational use only."},
    {"Button1", "tamamdır!", "all right: closes this window"},
};

} // namespace

// With /home/a as working directory and /opt/e/bin as program directory, it tries
// /home/a/pencereden.wav, /opt/e/bin/pencereden.wav and /opt/e/share/esintar/pencereden.wav.
// isFile() passes over a directory of that name.
QString SoundFilePath(const QString &workingDirectory, const QString &programDirectory) {
  const QString name = QString::fromLatin1(kSoundFileName);
  const QString here = QDir(workingDirectory).filePath(name);
  if (QFileInfo(here).isFile())
    return here;
  const QString besideProgram = QDir(programDirectory).filePath(name);
  if (QFileInfo(besideProgram).isFile())
    return besideProgram;
  // Installed: bin/esintar finds share/esintar/pencereden.wav.
  const QString installed =
      QDir(programDirectory).filePath(QStringLiteral("../share/esintar/") + name);
  if (QFileInfo(installed).isFile())
    return QDir::cleanPath(installed);
  return here;
}

QString SoundFilePath() {
  return SoundFilePath(QDir::currentPath(), QCoreApplication::applicationDirPath());
}

// MediaPlayer1 is both a member and a Qt child. Members are destroyed before the QWidget base
// deletes its children, and the player leaves the child list then, so it is not deleted twice.
TForm2::TForm2(QWidget *parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      MediaPlayer1(this) {
  setObjectName(QStringLiteral("Form2"));
  setWindowTitle(QStringLiteral(" Esintar hakkında"));
  // Set before the labels exist: they inherit this font, and adjustSize() below measures their
  // captions with it.
  setFont(WindowFont());
  setFixedSize(338, 193);
  move(192, 107);
  // Closing the main window ends the program even while this dialog is shown.
  setAttribute(Qt::WA_QuitOnClose, false);

  struct LabelPlace {
    const char *name;
    int left, top;
    const char *caption;
  };
  const LabelPlace labels[] = {
      {"Label1", 136, 32, "Esintar "},
      {"Label2", 96, 56, "Yeldeğirmeni tasarım programı"},
      {"Label3", 152, 80, "2006"},
      {"Label4", 80, 104, "Bu program yalnızca eğitim amaçlıdır."},
  };
  for (const LabelPlace &place : labels) {
    auto *label = new QLabel(QString::fromUtf8(place.caption), this);
    label->setObjectName(QString::fromLatin1(place.name));
    label->move(place.left, place.top);
    label->adjustSize();
  }

  Button1 = new QPushButton(QStringLiteral("tamamdır!"), this);
  Button1->setObjectName(QStringLiteral("Button1"));
  Button1->setGeometry(128, 144, 75, 25);
  connect(Button1, &QPushButton::clicked, this, &TForm2::Button1Click);
  NameControls(this, kForm2Texts);
}

void TForm2::Button1Click() {
  hide();
  // Stop() throws when no sound is open. The window is hidden by then, and the skipped Close()
  // would have had nothing to close.
  RunCommand(nullptr, {.Command = [this] {
               MediaPlayer1.Stop();
               MediaPlayer1.Close();
             }});
}

void TForm2::keyPressEvent(QKeyEvent *event) {
  // Escape with a modifier, such as Shift, goes to the base class.
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    Button1Click();
    return;
  }
  QWidget::keyPressEvent(event);
}

} // namespace esintar
