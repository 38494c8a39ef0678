#pragma once
// The files a user names: every one is written whole or not at all, onto a
// regular file or a new name only, and read only when it is a regular file
// of bounded size, without ever waiting for a writer. The design file, the
// exports, the airfoil files, the sound and XFoil's polars all go through here.

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

class QIODevice;

namespace esintar {

/// The reason given when a file is not a regular file (a folder, a FIFO, a
/// device, a socket, or a link to one).
inline constexpr std::string_view kNotRegularFileText = "düzenli bir dosya değil";

/// Fills the file's contents; returns a reason when it could not make them
/// (the device's own errors are looked up afterwards). May throw.
using FileContents = std::function<std::optional<QString>(QIODevice &file)>;

/// Writes `path` through a QSaveFile: the contents go to a temporary file
/// beside it, which replaces `path` only once everything is written, so an
/// earlier file stays intact when anything fails. A `path` that exists and,
/// links followed, is not a regular file is refused with kNotRegularFileText
/// before anything is written: renaming over it would replace a device or a
/// FIFO by a file. The file is written unbuffered, so that a full disk is
/// reported by the write that meets it: Qt 6.4 reports no failure of the
/// final flush of a buffered QSaveFile and then renames an empty file into
/// place. On a failure, throws Error with the text `errorText` makes of the
/// reason; what `contents` throws passes on.
void WriteFileAtomically(const QString &path, const FileContents &contents,
                         const std::function<std::string(const QString &reason)> &errorText);

/// WriteFileAtomically with `text` as the whole contents.
void WriteTextAtomically(const QString &path, std::string_view text,
                         const std::function<std::string(const QString &reason)> &errorText);

/// The exports' text of a file that could not be written:
/// Dosya "<path>" yazılamadı: <reason>
std::string FileNotWrittenText(const QString &path, const QString &reason);

/// Why a file was not read.
enum class ReadFault {
  None,
  NotFound,       ///< no such file, or a path through something that is no folder
  Unreadable,     ///< the system refused to open or read it
  Directory,      ///< a folder
  NotRegularFile, ///< a FIFO, a device, a socket
  TooLarge,       ///< more bytes than the reader's limit
};

/// What ReadRegularFile read, or why it read nothing.
struct FileBytes {
  QByteArray Bytes; ///< the whole file, when Fault is None
  ReadFault Fault = ReadFault::None;
  QString Reason; ///< the system's text for NotFound and Unreadable
  explicit operator bool() const { return Fault == ReadFault::None; }
};

/// Reads the whole of `path`, at most `limit` bytes. A link is followed. Only
/// a regular file is read: the file is opened without waiting (a FIFO opens at
/// once instead of blocking until a writer comes) and the opened file itself
/// is checked, so nothing put under the name meanwhile slips through. A file
/// larger than `limit` is refused before any of it is read, and one that grows
/// past it while being read is refused as soon as it does.
FileBytes ReadRegularFile(const QString &path, qint64 limit);

/// The reason of a fault in the words the design file's and the airfoil
/// files' errors use: the system's text, kNotRegularFileText for a folder,
/// a FIFO or a device. Empty for None and TooLarge, whose texts are the
/// readers' own.
QString ReadFaultText(const FileBytes &read);

} // namespace esintar
