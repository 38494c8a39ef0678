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
    file.cancelWriting();
    throw;
  }
  if (file.error() != QFileDevice::NoError)
    problem = file.errorString();
  if (problem) {
    file.cancelWriting();
    throw Error(errorText(*problem));
  }
  if (!file.commit())
    throw Error(errorText(file.errorString()));
}

std::string FileNotWrittenText(const QString &path, const QString &reason) {
  return "Dosya \"" + path.toStdString() + "\" yazılamadı: " + reason.toStdString();
}

} // namespace esintar
