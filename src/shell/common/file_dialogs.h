#pragma once
// The names the file actions ask the user for: the standard file dialogs,
// or the answers a test gives in their place.

#include <QString>
#include <QStringList>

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
  AirfoilOutline,   ///< an existing coordinate file of an own airfoil's outline
  AirfoilPolarFile, ///< an existing polar file of an own airfoil (XFoil's or CSV)
  TurbineCurveCsv,  ///< a ".csv" file for the turbine's binned power curve
};

/// Answers a question, given the suggested answer; an empty text cancels.
using FileNameSource = std::function<QString(FileQuestion question, const QString &suggested)>;

/// Puts `source` in place of the dialogs, for tests; an empty function brings
/// the dialogs back.
void SetFileNameSource(FileNameSource source);

/// What to do with a design whose changes are not saved, before something
/// replaces or closes it.
enum class UnsavedAnswer {
  Save,    ///< save it first (asking for a name when it has none)
  Discard, ///< go on without saving
  Cancel,  ///< keep the design and do nothing
};

/// Answers the question about unsaved changes, given the design's file name
/// (empty for a design never saved).
using UnsavedAnswerSource = std::function<UnsavedAnswer(const QString &fileName)>;

/// Puts `source` in place of the question's box, for tests; an empty function
/// brings the box back.
void SetUnsavedAnswerSource(UnsavedAnswerSource source);

/// Asks over `parent` whether to save the changes of the design in
/// `fileName` (or the source set in its place). Closing the box is Cancel.
UnsavedAnswer AskAboutUnsavedChanges(QWidget *parent, const QString &fileName);

/// The folder a file question starts in when the design names none: the one
/// last used for a file, else the user's documents folder, else the home
/// folder. A folder that cannot be written is passed over for questions that
/// write (`forWriting`).
QString StartFolder(bool forWriting);
/// Remembers the folder of a file the user chose, for the next question.
void RememberFolderOf(const QString &path);

/// The design files last opened or saved, the newest first (at most
/// kRecentFileCount), as the user's settings keep them.
inline constexpr int kRecentFileCount = 8;
QStringList RecentDesignFiles();
/// Puts `path` first in the recent design files.
void RememberRecentDesignFile(const QString &path);

/// Asks the question with the standard dialog over `parent` (or the source
/// set in its place). A file name without a suffix gets the question's
/// (".esintar", ".csv", ".pdf", ".png" for a chart, ".stl",
/// ".step"). Empty when the user cancelled.
QString AskFileName(QWidget *parent, FileQuestion question, const QString &suggested);

} // namespace esintar
