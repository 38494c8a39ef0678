#pragma once
// The names the file actions ask the user for: the standard file dialogs,
// or the answers a test gives in their place.

#include <QString>

#include <functional>

class QWidget;

namespace esintar {

/// What a file action asks for.
enum class FileQuestion {
  OpenDesign,       ///< an existing ".esintar" file to open
  SaveDesign,       ///< a ".esintar" file to write
  BladeTableCsv,    ///< a ".csv" file for the blade table
  PowerCurveCsv,    ///< a ".csv" file for the power curve
  ChartsFolder,     ///< an existing folder for the chart PNGs
  TemplatesPdf,     ///< a ".pdf" file for the templates
  TemplateStations, ///< the stations of the templates, as a text such as "1, 10, 20-30"
  RotorCurvesCsv,   ///< a ".csv" file for the rotor analysis window's curves
  RotorChartImage,  ///< a ".png" or ".svg" file for the rotor analysis window's chart
  BladeStl,         ///< a ".stl" file for one blade
  RotorStl,         ///< a ".stl" file for the whole rotor
  BladeStep,        ///< a ".step" file for one blade
  CarvingCsv,       ///< a ".csv" file for the carving table
};

/// Answers a question, given the suggested answer; an empty text cancels.
using FileNameSource = std::function<QString(FileQuestion question, const QString &suggested)>;

/// Puts `source` in place of the dialogs, for tests; an empty function brings
/// the dialogs back.
void SetFileNameSource(FileNameSource source);

/// Asks the question with the standard dialog over `parent` (or the source
/// set in its place). A file name without a suffix gets the question's
/// (".esintar", ".csv", ".pdf", ".png" for a chart, ".stl",
/// ".step"). Empty when the user cancelled.
QString AskFileName(QWidget *parent, FileQuestion question, const QString &suggested);

} // namespace esintar
