#include "export/widget_images.h"

#include "files/files.h"

#include "export/images.h"
#include "numbers/error.h"

#include <QPainter>
#include <QPixmap>
#include <QString>
#include <QSvgGenerator>
#include <QWidget>

namespace esintar {

void SaveWidgetPng(QWidget &widget, const QString &path) {
  SavePngFile(widget.grab().toImage(), path);
}

void SaveWidgetSvg(QWidget &widget, const QString &path) {
  WriteFileAtomically(
      path,
      [&](QIODevice &file) -> std::optional<QString> {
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
        return std::nullopt;
      },
      [&](const QString &reason) { return FileNotWrittenText(path, reason); });
}

} // namespace esintar
