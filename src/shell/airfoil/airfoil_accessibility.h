#pragma once
// What a screen reader reads in the airfoil dialog.

class QWidget;

namespace esintar {

/// Names and describes the airfoil dialog's controls now and each time it
/// is shown (see NameGrowingWindow). Call once, after the dialog is built.
void NameAirfoilDialog(QWidget *dialog);

} // namespace esintar
