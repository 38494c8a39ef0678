/*
 * Asks the user for file names, a folder, template stations and what to do with unsaved changes,
 * and keeps the last folder and the recent designs in the user's settings. AskFileName and
 * AskAboutUnsavedChanges first look at a replaceable function held in a static and open a dialog
 * only while it is empty. StartFolder and RecentDesignFiles read back what RememberFolderOf and
 * RememberRecentDesignFile stored. Asking stores nothing by itself; remembering an answer is left
 * to the caller.
 */
#include "shell/common/file_dialogs.h"

#include "shell/common/error_box.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>

namespace esintar {

namespace {

// Returned by reference so that SetFileNameSource can replace it. It starts empty, which
// AskFileName takes to mean the dialogs.
FileNameSource &Source() {
  static FileNameSource source;
  return source;
}

UnsavedAnswerSource &UnsavedSource() {
  static UnsavedAnswerSource source;
  return source;
}

/// The user's settings of the program (~/.config/esintar/esintar.conf).
QSettings &Settings() {
  // One object serves the reads and the writes, so a value just set is read back at once, even
  // before it reaches the disk.
  static QSettings settings(QStringLiteral("esintar"), QStringLiteral("esintar"));
  return settings;
}

bool IsWritableFolder(const QString &folder) {
  const QFileInfo info(folder);
  // isWritable alone would also accept a writable file.
  return info.isDir() && info.isWritable();
}

// The suffix AskFileName appends, without its dot. The charts folder, the template stations and
// the two airfoil files fall to the default, whose empty suffix leaves the answer as given.
QString Suffix(FileQuestion question) {
  switch (question) {
  case FileQuestion::OpenDesign:
  case FileQuestion::SaveDesign:
    return QStringLiteral("esintar");
  case FileQuestion::BladeTableCsv:
  case FileQuestion::PowerCurveCsv:
  case FileQuestion::RotorCurvesCsv:
  case FileQuestion::CarvingCsv:
  case FileQuestion::TurbineCurveCsv:
    return QStringLiteral("csv");
  case FileQuestion::BladeStl:
  case FileQuestion::RotorStl:
    return QStringLiteral("stl");
  case FileQuestion::BladeStep:
    return QStringLiteral("step");
  case FileQuestion::RotorChartImage:
    return QStringLiteral("png");
  case FileQuestion::TemplatesPdf:
    return QStringLiteral("pdf");
  default:
    return QString();
  }
}

// For the file and folder questions `suggested` is the path the dialog starts at; for
// TemplateStations it is the text already in the field. Each dialog blocks until closed and gives
// an empty text when cancelled.
QString AskWithDialog(QWidget *parent, FileQuestion question, const QString &suggested) {
  const QString design = QStringLiteral("Esintar tasarımı (*.esintar)");
  const QString csv = QStringLiteral("CSV tablosu (*.csv)");
  // With no default here, a compiler that checks switches over enums can point out a new question
  // that has no case.
  switch (question) {
  case FileQuestion::OpenDesign:
    return QFileDialog::getOpenFileName(parent, QStringLiteral("Tasarım oku"), suggested, design);
  case FileQuestion::SaveDesign:
    return QFileDialog::getSaveFileName(parent, QStringLiteral("Tasarım kaydet"), suggested,
                                        design);
  case FileQuestion::BladeTableCsv:
    return QFileDialog::getSaveFileName(parent, QStringLiteral("Kanat tablosu (CSV)"), suggested,
                                        csv);
  case FileQuestion::PowerCurveCsv:
    return QFileDialog::getSaveFileName(parent, QStringLiteral("Güç eğrisi (CSV)"), suggested, csv);
  case FileQuestion::ChartsFolder:
    return QFileDialog::getExistingDirectory(parent, QStringLiteral("Grafikler (PNG): klasör"),
                                             suggested);
  case FileQuestion::TemplatesPdf:
    return QFileDialog::getSaveFileName(parent, QStringLiteral("Kalıpları yazdır (PDF)"), suggested,
                                        QStringLiteral("PDF belgesi (*.pdf)"));
  case FileQuestion::RotorCurvesCsv:
    return QFileDialog::getSaveFileName(parent, QStringLiteral("Eğrileri kaydet (CSV)"), suggested,
                                        csv);
  case FileQuestion::RotorChartImage:
    return QFileDialog::getSaveFileName(parent, QStringLiteral("Grafiği kaydet (PNG/SVG)"),
                                        suggested,
                                        QStringLiteral("PNG resmi (*.png);;SVG çizimi (*.svg)"));
  case FileQuestion::BladeStl:
    return QFileDialog::getSaveFileName(parent, QStringLiteral("Kanat (STL)"), suggested,
                                        QStringLiteral("STL ağı, mm (*.stl)"));
  case FileQuestion::RotorStl:
    return QFileDialog::getSaveFileName(parent, QStringLiteral("Rotor (STL)"), suggested,
                                        QStringLiteral("STL ağı, mm (*.stl)"));
  case FileQuestion::BladeStep:
    return QFileDialog::getSaveFileName(parent, QStringLiteral("Kanat (STEP)"), suggested,
                                        QStringLiteral("STEP katısı (*.step *.stp)"));
  case FileQuestion::CarvingCsv:
    return QFileDialog::getSaveFileName(parent, QStringLiteral("Oyma tablosu (CSV)"), suggested,
                                        csv);
  case FileQuestion::TurbineCurveCsv:
    return QFileDialog::getSaveFileName(parent, QStringLiteral("Türbin güç eğrisi (CSV)"),
                                        suggested, csv);
  case FileQuestion::AirfoilOutline:
    return QFileDialog::getOpenFileName(
        parent, QStringLiteral("Koordinat dosyası (coordinate file)"), suggested,
        QStringLiteral("Koordinat dosyaları (*.dat *.txt);;Tüm dosyalar (*)"));
  case FileQuestion::AirfoilPolarFile:
    return QFileDialog::getOpenFileName(
        parent, QStringLiteral("Polar dosyası (polar file)"), suggested,
        QStringLiteral("Polar dosyaları (*.pol *.txt *.dat *.csv);;Tüm dosyalar (*)"));
  case FileQuestion::TemplateStations: {
    bool ok = false;
    const QString text = QInputDialog::getText(
        parent, QStringLiteral("Kalıpları yazdır (PDF)"),
        QStringLiteral("Kesiti çizilecek istasyonlar (1–100; örneğin 1, 10, 20-30):"),
        QLineEdit::Normal, suggested, &ok);
    // OK on an empty field gives the same empty text as Cancel, so callers treat both as
    // cancelled.
    return ok ? text : QString();
  }
  }
  return QString();
}

} // namespace

void SetFileNameSource(FileNameSource source) { Source() = std::move(source); }

void SetUnsavedAnswerSource(UnsavedAnswerSource source) { UnsavedSource() = std::move(source); }

UnsavedAnswer AskAboutUnsavedChanges(QWidget *parent, const QString &fileName) {
  // A source that is set answers without any box, so a test does not wait in exec().
  if (UnsavedSource())
    return UnsavedSource()(fileName);
  const QString design = fileName.isEmpty() ? QStringLiteral("Bu tasarımda (this design)")
                                            : QStringLiteral("\"%1\" tasarımında").arg(fileName);
  QMessageBox box(QMessageBox::Warning, ApplicationTitle(),
                  design + QStringLiteral(" kaydedilmemiş değişiklikler var. Kaydedilsin mi? "
                                          "(The design has unsaved changes. Save them?)"),
                  QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
  box.setObjectName(QStringLiteral("UnsavedChangesBox"));
  // The file's name is shown as written.
  box.setTextFormat(Qt::PlainText);
  // Only the captions change; the buttons keep their codes, which the switch below relies on. The
  // '&' marks the shortcut letters K, m and V, which must stay different from one another.
  box.button(QMessageBox::Save)->setText(QStringLiteral("&Kaydet (save)"));
  box.button(QMessageBox::Discard)->setText(QStringLiteral("Kaydet&me (don't save)"));
  box.button(QMessageBox::Cancel)->setText(QStringLiteral("&Vazgeç (cancel)"));
  box.setDefaultButton(QMessageBox::Save);
  // Escape and the window's close button then count as Cancel.
  box.setEscapeButton(QMessageBox::Cancel);
  switch (box.exec()) {
  case QMessageBox::Save:
    return UnsavedAnswer::Save;
  case QMessageBox::Discard:
    return UnsavedAnswer::Discard;
  // Whatever is not a clear Save or Discard keeps the design.
  default:
    return UnsavedAnswer::Cancel;
  }
}

QString StartFolder(bool forWriting) {
  const QString last = Settings().value(QStringLiteral("files/lastFolder")).toString();
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  // Tried in this order. The stored folder may have been removed since, so it is checked again
  // each time. A last folder that exists but is read-only is still used for opening, while for
  // writing the search moves on to the documents folder.
  for (const QString &folder : {last, documents}) {
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
      continue;
    if (!forWriting || IsWritableFolder(folder))
      return folder;
  }
  // The last resort, so the caller gets a folder even when both candidates fail.
  return QDir::homePath();
}

void RememberFolderOf(const QString &path) {
  // A cancelled question gives an empty path, which must not replace the folder stored before. The
  // last part of the path is dropped: "/wind/a.csv" stores "/wind", and a folder passed without a
  // closing '/' would store its parent.
  if (!path.isEmpty())
    Settings().setValue(QStringLiteral("files/lastFolder"), QFileInfo(path).absolutePath());
}

QStringList RecentDesignFiles() {
  QStringList files = Settings().value(QStringLiteral("files/recent")).toStringList();
  // Done before the cut, so that blank entries do not use up any of the places.
  files.removeAll(QString());
  return files.mid(0, kRecentFileCount);
}

void RememberRecentDesignFile(const QString &path) {
  // Entries are compared as exact text, so the path is made absolute first; otherwise one file
  // opened by a relative and by a full name would be listed twice.
  const QString file = QFileInfo(path).absoluteFilePath();
  QStringList files = RecentDesignFiles();
  // Removing before prepending moves a known file instead of repeating it: A, B, C with B opened
  // again becomes B, A, C.
  files.removeAll(file);
  files.prepend(file);
  // A new file on a full list makes nine entries for a moment; the cut drops the oldest.
  Settings().setValue(QStringLiteral("files/recent"), files.mid(0, kRecentFileCount));
}

QString AskFileName(QWidget *parent, FileQuestion question, const QString &suggested) {
  QString answer =
      Source() ? Source()(question, suggested) : AskWithDialog(parent, question, suggested);
  const QString suffix = Suffix(question);
  // An empty answer must stay empty, or a cancel would turn into a file called ".csv". OpenDesign
  // is left out because it names an existing file, whose name must not change. For a CSV question
  // "kanat" becomes "kanat.csv", while "kanat.txt" stays, as any text after the last dot counts as
  // a suffix. Answers from a test's source go through the same step.
  if (!answer.isEmpty() && !suffix.isEmpty() && question != FileQuestion::OpenDesign &&
      QFileInfo(answer).suffix().isEmpty())
    answer += QLatin1Char('.') + suffix;
  return answer;
}

} // namespace esintar
