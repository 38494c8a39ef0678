#pragma once
// The program's error box: the text of a failed command in a modal message
// box with the error icon, one OK button and the application title.

#include <QString>

#include <string_view>

class QMessageBox;
class QWidget;

namespace esintar {

/// The application title of a program file: its name after the last '/' up to
/// its first '.', the first character as it stands and the rest in lower case.
QString ApplicationTitle(const QString &programPath);
/// The application title of the running program.
QString ApplicationTitle();

/// The text with a full stop appended unless it is empty or its last
/// character's code is not greater than that of '.'.
QString WithFullStop(const QString &text);

/// Builds the error box for an error text (UTF-8), not yet shown.
QMessageBox *MakeErrorBox(QWidget *parent, std::string_view text);
/// Shows the error box for an error text (UTF-8) and waits until it is closed.
void ShowErrorBox(QWidget *parent, std::string_view text);
/// Shows a notice (UTF-8) as the error box does, with the information icon,
/// and waits until it is closed.
void ShowNoticeBox(QWidget *parent, std::string_view text);

} // namespace esintar
