#pragma once
// What a screen reader reads in the main window, and the order in which the
// tab key goes through its controls.

class QMainWindow;

namespace esintar {

/// Names and describes the main window's controls and menu items, names the
/// parts Qt builds inside them, and sets the keyboard's order and focus.
/// Call once, after the window is built.
void NameMainWindow(QMainWindow *window);

} // namespace esintar
