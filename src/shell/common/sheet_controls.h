#pragma once
// Building blocks of the window's sheets: each control made at its place
// (left, top, width, height in pixels) under the program's own object name.

#include <QRect>
#include <QString>

#include <initializer_list>
#include <string_view>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QScrollBar;
class QSpinBox;
class QWidget;

namespace esintar {

class ImageControl;
class Surface;

/// A text of the layers below (UTF-8) for a control.
inline QString ViewText(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

/// A label's object name, its top left corner and its caption (UTF-8).
struct LabelPlace {
  const char *name;
  int left, top;
  const char *caption;
};

/// Lets a line edit hold a text of any length as typed or pasted: Qt cuts
/// it at 32,767 characters otherwise, and the command would read a
/// different number from the one the user put there.
void HoldWholeText(QLineEdit *edit);

/// Labels as large as their captions.
void AddLabels(QWidget *sheet, std::initializer_list<LabelPlace> labels);
/// A field with its default text, in the large font (19 pixels) or the
/// sheet's own, that holds any length of text.
QLineEdit *AddEdit(QWidget *sheet, const char *name, QRect place, const QString &text,
                   bool largeFont);
QCheckBox *AddCheckBox(QWidget *sheet, const char *name, QRect place, const char *caption,
                       bool ticked);
QPushButton *AddButton(QWidget *sheet, const char *name, QRect place, const char *caption);
/// A horizontal bar that moves one step per arrow click and per click beside the thumb.
QScrollBar *AddScrollBar(QWidget *sheet, const char *name, QRect place, int minimum, int maximum,
                         int position);
/// An image control showing `surface` (which must outlive it) at (left, top).
ImageControl *AddImage(QWidget *sheet, const char *name, const Surface &surface, int left, int top);
/// An up-down control from 0 to 100 at 0.
QSpinBox *AddUpDown(QWidget *sheet, const char *name, QRect place);

} // namespace esintar
