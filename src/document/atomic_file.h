#pragma once
// Writing a file whole or not at all, for the design file and every export.

#include <QString>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

class QIODevice;

namespace esintar {

/// Fills the file's contents; returns a reason when it could not make them
/// (the device's own errors are looked up afterwards). May throw.
using FileContents = std::function<std::optional<QString>(QIODevice &file)>;

/// Writes `path` through a QSaveFile: the contents go to a temporary file
/// beside it, which replaces `path` only once everything is written, so an
/// earlier file stays intact when anything fails. The file is written
/// unbuffered, so that a full disk is reported by the write that meets it:
/// Qt 6.4 reports no failure of the final flush of a buffered QSaveFile and
/// then renames an empty file into place. On a failure, throws Error with
/// the text `errorText` makes of the reason; what `contents` throws passes on.
void WriteFileAtomically(const QString &path, const FileContents &contents,
                         const std::function<std::string(const QString &reason)> &errorText);

/// WriteFileAtomically with `text` as the whole contents.
void WriteTextAtomically(const QString &path, std::string_view text,
                         const std::function<std::string(const QString &reason)> &errorText);

/// The exports' text of a file that could not be written:
/// Dosya "<path>" yazılamadı: <reason>
std::string FileNotWrittenText(const QString &path, const QString &reason);

} // namespace esintar
