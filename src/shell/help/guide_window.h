#pragma once
// The short guide of each window, opened with F1 or the "Yardım" item: what
// each field and chart means and the formulas behind the commands, in
// Turkish with the English gloss. The guides are the program's own fixed
// texts; nothing from a file or a field is shown in them.

#include <QString>

class QWidget;

namespace esintar {

/// The windows that have a guide.
enum class GuideTopic { MainWindow, RotorWindow, AirfoilDialog };

/// The guide's text: fixed HTML of the program's own.
QString GuideHtml(GuideTopic topic);

/// Shows the guide of `topic` in a window of its own over `window` (one per
/// window: shown again, it is raised) and returns it.
QWidget *ShowGuide(QWidget *window, GuideTopic topic);

/// Makes F1 in `window` show its guide.
void AddGuideKey(QWidget *window, GuideTopic topic);

} // namespace esintar
