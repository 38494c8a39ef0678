/*
 * Writes whole files through a temporary one that is renamed into place, and reads whole files
 * through a raw POSIX descriptor. On the writing side one function does the work, with the
 * contents and the error wording passed in as callbacks, and failures leave as exceptions. The
 * reading side throws no Error of its own but returns a result carrying either the bytes or a
 * fault, which can be turned into text afterwards.
 */
#include "files/files.h"

#include "numbers/error.h"

#include <QFile>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace esintar {

namespace {

/// Closes a descriptor when it goes out of scope.
class Descriptor {
public:
  explicit Descriptor(int descriptor) : m_descriptor(descriptor) {}
  // A copy would close the same descriptor twice, and by then its number could belong to another
  // file.
  Descriptor(const Descriptor &) = delete;
  Descriptor &operator=(const Descriptor &) = delete;
  ~Descriptor() { ::close(m_descriptor); }

private:
  int m_descriptor;
};

// With error left at 0 the reason stays empty, as for a folder or an oversized file, where no
// system call failed.
FileBytes Fault(ReadFault fault, int error = 0) {
  FileBytes read;
  read.Fault = fault;
  if (error != 0)
    read.Reason = qt_error_string(error);
  return read;
}

} // namespace

void WriteFileAtomically(const QString &path, const FileContents &contents,
                         const std::function<std::string(const QString &reason)> &errorText) {
  // stat follows a link, so a link to a device is refused as the device is;
  // a dangling link or a new name is written as before.
  struct stat status {};
  // When stat itself fails, the code goes on, so that opening the save file reports the actual
  // reason, such as a missing folder.
  if (::stat(QFile::encodeName(path).constData(), &status) == 0 && !S_ISREG(status.st_mode))
    throw Error(errorText(QString::fromUtf8(kNotRegularFileText.data(),
                                            static_cast<qsizetype>(kNotRegularFileText.size()))));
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
  // The device's error replaces any reason the callback gave, and also catches a failed write that
  // the callback ignored.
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

FileBytes ReadRegularFile(const QString &path, qint64 limit) {
  const int descriptor =
      ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (descriptor < 0)
    return Fault(errno == ENOENT || errno == ENOTDIR ? ReadFault::NotFound : ReadFault::Unreadable,
                 errno);
  // Made only once the open has succeeded, so every return below closes a valid descriptor.
  const Descriptor opened(descriptor);

  struct stat status {};
  if (::fstat(descriptor, &status) != 0)
    return Fault(ReadFault::Unreadable, errno);
  if (S_ISDIR(status.st_mode))
    return Fault(ReadFault::Directory);
  if (!S_ISREG(status.st_mode))
    return Fault(ReadFault::NotRegularFile);
  if (status.st_size > limit)
    return Fault(ReadFault::TooLarge);

  // Room for one byte more than the file holds, grown no further than one
  // byte beyond the limit: a file that grew since it was looked at is read
  // to its end or refused as soon as it passes the limit.
  QByteArray bytes(static_cast<qsizetype>(status.st_size) + 1, Qt::Uninitialized);
  qsizetype filled = 0;
  for (;;) {
    // With limit 10 and a file of 4 bytes that keeps growing, the buffer goes 5, 10, 11, and the
    // eleventh byte gives TooLarge. An unchanged file ends with one byte free, so the last read
    // asks for at least one byte and its 0 really means the end.
    if (filled == bytes.size()) {
      if (filled > limit)
        return Fault(ReadFault::TooLarge);
      bytes.resize(static_cast<qsizetype>(std::min<qint64>(2 * qint64{filled}, limit + 1)));
    }
    const ssize_t got =
        ::read(descriptor, bytes.data() + filled, static_cast<std::size_t>(bytes.size() - filled));
    // A signal interrupted the read before it delivered anything, so it is simply repeated.
    if (got < 0 && errno == EINTR)
      continue;
    if (got < 0)
      return Fault(ReadFault::Unreadable, errno);
    if (got == 0)
      break;
    filled += static_cast<qsizetype>(got);
  }
  // Cuts off the uninitialised tail that was never filled.
  bytes.truncate(filled);
  FileBytes read;
  read.Bytes = std::move(bytes);
  return read;
}

QString ReadFaultText(const FileBytes &read) {
  switch (read.Fault) {
  case ReadFault::NotFound:
  case ReadFault::Unreadable:
    return read.Reason;
  case ReadFault::Directory:
  case ReadFault::NotRegularFile:
    return QString::fromUtf8(kNotRegularFileText.data(),
                             static_cast<qsizetype>(kNotRegularFileText.size()));
  case ReadFault::None:
  case ReadFault::TooLarge:
    break;
  }
  return QString();
}

} // namespace esintar
