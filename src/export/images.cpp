#include "export/images.h"

#include "canvas/surface.h"
#include "numbers/error.h"

#include <QDir>
#include <QImage>
#include <QSaveFile>
#include <QString>

namespace esintar {

void SavePngFile(const QImage &image, const QString &path) {
  const auto fail = [&](const QString &reason) {
    throw Error("Dosya \"" + path.toStdString() + "\" yazılamadı: " + reason.toStdString());
  };
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
    fail(file.errorString());
  if (!image.save(&file, "PNG") || file.error() != QFileDevice::NoError) {
    const QString reason = file.error() != QFileDevice::NoError ? file.errorString()
                                                                : QStringLiteral("PNG yazılamadı");
    file.cancelWriting();
    fail(reason);
  }
  if (!file.commit())
    fail(file.errorString());
}

void SaveChartsPng(const std::array<const Surface *, 5> &charts, const QString &folder) {
  const QDir dir(folder);
  for (std::size_t i = 0; i < charts.size(); ++i)
    SavePngFile(charts[i]->Image(),
                dir.filePath(QString::fromUtf8(kChartFileNames[i].data(),
                                               static_cast<qsizetype>(kChartFileNames[i].size()))));
}

} // namespace esintar
