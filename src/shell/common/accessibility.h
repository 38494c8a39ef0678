#pragma once
// Keyboard and screen-reader access to the windows: an accessible name (the
// Turkish caption) and description (the English gloss) on every control and
// menu item, so that AT-SPI readers read them; a tab order that follows the
// layout; the focus for the scroll bars, which Qt leaves to the mouse. The
// captions themselves stay as they are (no "&" mnemonics); the menu bar is
// reached with the Alt key.

class QWidget;

namespace esintar {

/// Applies the names, descriptions, tab order and focus rules of the window
/// `window` ("Form1", "Form2", "RotorWindow" or "AirfoilDialog", by object
/// name) to its controls. Call once, after the window is built. The rotor
/// window and the airfoil dialog are named again each time they are shown,
/// so that controls added to them later are read too: a control that no
/// table names gets its caption (its own, its label's, its chart's title or
/// its tab's) as name and the gloss in the caption's parentheses as
/// description.
void ApplyAccessibility(QWidget *window);

} // namespace esintar
