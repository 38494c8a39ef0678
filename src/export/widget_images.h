#pragma once
// A window's chart (a QChartView or any other widget) as a PNG or SVG file,
// for windows that draw with Qt's own widgets rather than on a Surface.

class QString;
class QWidget;

namespace esintar {

/// The widget as shown, pixel for pixel, as a PNG file written atomically.
/// Throws Error naming the file and the reason.
void SaveWidgetPng(QWidget &widget, const QString &path);
/// The widget rendered as an SVG drawing of its size, written atomically.
/// Throws Error naming the file and the reason.
void SaveWidgetSvg(QWidget &widget, const QString &path);

} // namespace esintar
