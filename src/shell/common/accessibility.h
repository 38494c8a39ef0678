#pragma once
// Keyboard and screen-reader access to the windows: an accessible name (the
// Turkish caption) and description (the English gloss) on every control and
// menu item, so that AT-SPI readers read them; a tab order that follows the
// layout; the focus for the scroll bars, which Qt leaves to the mouse. The
// captions themselves stay as they are (no "&" mnemonics); the menu bar is
// reached with the Alt key.
//
// Each window holds its own texts beside the code that builds its controls
// and hands them to the functions here, which know no window by name.

#include <cstddef>
#include <initializer_list>
#include <span>

class QMainWindow;
class QTabWidget;
class QWidget;

namespace esintar {

/// A control or menu item, by object name, with its accessible name (the
/// Turkish caption; null keeps the name the control has or is read by) and
/// description (the English gloss).
struct AccessibleText {
  const char *object;
  const char *name;
  const char *description;
};

/// A field named by the labels beside it: the captions of `labels`, joined
/// by blanks, are its accessible name, character by character as shown.
struct LabelledField {
  const char *object;
  std::initializer_list<const char *> labels;
  const char *description;
};

/// A control named by the caption of a label beside it that Qt does not
/// yet know as its label: the label becomes its buddy.
struct CaptionedControl {
  const char *object;
  const char *caption;
};

/// A control's tooltip, by object name: what it does, in Turkish with the
/// English gloss.
struct ControlTip {
  const char *object;
  const char *tip;
};

/// Sets the name (where given) and description of each control of `window`
/// (or the window itself) that `texts` names by object name.
void NameControls(QWidget *window, std::span<const AccessibleText> texts);

/// Names each field of `window` in `fields` by the captions of its labels,
/// which become its buddies where they have none.
void NameLabelledFields(QWidget *window, std::span<const LabelledField> fields);

/// Gives the menu items of `window` (actions or menus, by object name) the
/// names and descriptions that a reader reads, and names the menu bar.
void NameMenuItems(QMainWindow *window, std::span<const AccessibleText> items);

/// Names the tab row of `pages`, the buttons that scroll a row too long for
/// its width, and the stack of the pages under it.
void NameTabRow(QTabWidget *pages);

/// Lets the tab key reach the scroll bars of `window` named in `scrollBars`,
/// draws their focus and makes the left and right arrows move a horizontal
/// bar's thumb with the arrow; then orders the tab chain of `window` from
/// `first` through the controls in `tabOrder` (those missing are skipped).
void SetKeyboardOrder(QWidget *window, QWidget *first, std::span<const char *const> scrollBars,
                      std::span<const char *const> tabOrder);

/// The texts of a window whose controls may grow after it is built: read
/// again each time the window is shown.
struct GrowingWindowTexts {
  /// Names and descriptions by object name.
  std::span<const AccessibleText> Texts;
  /// Labels whose text is empty until the window has something to say: the
  /// name (the `name` field) a reader reads meanwhile.
  std::span<const AccessibleText> ChangingLabels;
  /// Labels that become the buddies of the controls beside them.
  std::span<const CaptionedControl> Captions;
  /// Descriptions of the pages of tabs that are no controls of their own, by
  /// their tab's caption (the `object` field).
  std::span<const AccessibleText> Pages;
  /// Tooltips by object name, for the controls that have none of their own.
  std::span<const ControlTip> Tips;
};

/// Names the controls of `window` from `texts` now and each time the window
/// is shown, so that controls added to it later are read too: a control that
/// no table names gets its caption (its own, its label's, its chart's title
/// or its tab's) as name and the gloss in the caption's parentheses as
/// description. Every control (button, field, slider, list, chart) that has
/// no tooltip gets the one of `Tips`, or else its name and description as
/// plain text. Call once, after the window is built.
void NameGrowingWindow(QWidget *window, const GrowingWindowTexts &texts);

} // namespace esintar
