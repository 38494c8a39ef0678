/*
 * Encodes images as PNG through the shared atomic file writer, and saves the five charts one after
 * another under their fixed names.
 */
#include "export/images.h"

#include "files/files.h"

#include "canvas/surface.h"
#include "numbers/error.h"

#include <QDir>
#include <QIODevice>
#include <QImage>
#include <QString>

namespace esintar {

void SavePngFile(const QImage &image, const QString &path) {
  WriteFileAtomically(
      path,
      [&](QIODevice &file) -> std::optional<QString> {
        // A device carries no file name to infer a format from, so PNG is named explicitly.
        if (!image.save(&file, "PNG"))
          return QStringLiteral("PNG yazılamadı");
        return std::nullopt;
      },
      [&](const QString &reason) { return FileNotWrittenText(path, reason); });
}

void SaveChartsPng(const std::array<const Surface *, 5> &charts, const QString &folder) {
  const QDir dir(folder);
  // No pointer may be null, and files written before a failure remain.
  for (std::size_t i = 0; i < charts.size(); ++i)
    SavePngFile(charts[i]->Image(),
                dir.filePath(QString::fromUtf8(kChartFileNames[i].data(),
                                               static_cast<qsizetype>(kChartFileNames[i].size()))));
}

} // namespace esintar
