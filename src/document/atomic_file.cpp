/*
 * Writes a file through QSaveFile, so that the target path is replaced at the commit and not
 * before. WriteTextAtomically hands its text to WriteFileAtomically as a callback with a single
 * write.
 */
#include "document/atomic_file.h"

#include "numbers/error.h"

#include <QSaveFile>

namespace esintar {

void WriteFileAtomically(const QString &path, const FileContents &contents,
                         const std::function<std::string(const QString &reason)> &errorText) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
    throw Error(errorText(file.errorString()));
  std::optional<QString> problem;
  try {
    problem = contents(file);
  } catch (...) {
    // An exception leaves like a reported problem: the temporary file is dropped and `path` stays
    // as it was.
    file.cancelWriting();
    throw;
  }
  // The device's own error replaces whatever reason the callback returned.
  if (file.error() != QFileDevice::NoError)
    problem = file.errorString();
  if (problem) {
    file.cancelWriting();
    throw Error(errorText(*problem));
  }
  if (!file.commit())
    throw Error(errorText(file.errorString()));
}

void WriteTextAtomically(const QString &path, std::string_view text,
                         const std::function<std::string(const QString &reason)> &errorText) {
  WriteFileAtomically(
      path,
      [&](QIODevice &file) -> std::optional<QString> {
        // A short write counts as a failure too.
        if (file.write(text.data(), static_cast<qint64>(text.size())) !=
            static_cast<qint64>(text.size()))
          return file.errorString();
        return std::nullopt;
      },
      errorText);
}

std::string FileNotWrittenText(const QString &path, const QString &reason) {
  return "Dosya \"" + path.toStdString() + "\" yazılamadı: " + reason.toStdString();
}

} // namespace esintar
