#pragma once
// The main window on a screen smaller than itself: its fixed client area
// scrolls inside a window that fits the screen, instead of running off it
// where no one can move it into view.

class QMainWindow;

namespace esintar {

/// Watches `window` (whose central widget has a fixed size and whose layout
/// fixes the window's size) from its first show on: while the screen it is
/// on has room for it the window stays exactly as it is built; where the
/// screen's free area is smaller, the central widget moves into a scroll area
/// and the window is sized and placed to fit the screen. It moves back when
/// the window reaches a screen with room enough.
void ScrollWhenTheScreenIsSmaller(QMainWindow *window);

} // namespace esintar
