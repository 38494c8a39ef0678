#pragma once
// What a screen reader reads in the rotor analysis window.

class QWidget;

namespace esintar {

/// Names and describes the rotor window's controls now and each time it is
/// shown (see NameGrowingWindow). Call once, after the window is built.
void NameRotorWindow(QWidget *window);

} // namespace esintar
