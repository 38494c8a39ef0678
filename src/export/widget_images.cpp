#include "export/widget_images.h"

#include "export/images.h"
#include "numbers/error.h"

#include <QPainter>
#include <QPixmap>
#include <QSaveFile>
#include <QString>
#include <QSvgGenerator>
#include <QWidget>

namespace esintar {

void SaveWidgetPng(QWidget &widget, const QString &path) {
  SavePngFile(widget.grab().toImage(), path);
}

void SaveWidgetSvg(QWidget &widget, const QString &path) {
  const auto fail = [&](const QString &reason) {
    throw Error("Dosya \"" + path.toStdString() + "\" yazılamadı: " + reason.toStdString());
  };
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
    fail(file.errorString());
  {
    QSvgGenerator svg;
    svg.setOutputDevice(&file);
    // At 96 per inch, the CSS pixel, a browser shows the drawing at the
    // widget's size in pixels.
    svg.setResolution(96);
    svg.setSize(widget.size());
    svg.setViewBox(QRect(QPoint(0, 0), widget.size()));
    svg.setTitle(widget.windowTitle());
    QPainter painter(&svg);
    widget.render(&painter);
  }
  if (file.error() != QFileDevice::NoError) {
    const QString reason = file.errorString();
    file.cancelWriting();
    fail(reason);
  }
  if (!file.commit())
    fail(file.errorString());
}

} // namespace esintar
