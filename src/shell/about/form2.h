#pragma once
// The About dialog: the program's name and purpose, with a short sound while
// it is shown.

#include "shell/about/media_player.h"

#include <QWidget>

class QPushButton;

namespace esintar {

inline constexpr const char *kSoundFileName = "pencereden.wav";

/// Where the About sound is: "pencereden.wav" in the working directory when
/// it is there, else beside the program, else in ../share/esintar from the
/// program's folder (where it is installed), else the working directory's
/// file (whose open then fails with a clear message).
QString SoundFilePath(const QString &workingDirectory, const QString &programDirectory);
/// The same for the current working directory and the running program.
QString SoundFilePath();

class TForm2 : public QWidget {
  Q_OBJECT

public:
  explicit TForm2(QWidget *parent = nullptr);

  QPushButton *Button1;     ///< "tamamdır!"
  MediaPlayer MediaPlayer1; ///< plays "pencereden.wav"

  /// "tamamdır!": hides the dialog, stops and closes the sound.
  void Button1Click();

protected:
  /// Escape does what "tamamdır!" does, as in every dialog.
  void keyPressEvent(QKeyEvent *event) override;
};

} // namespace esintar
