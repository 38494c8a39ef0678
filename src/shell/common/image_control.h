#pragma once
// An image control of the window: shows a drawing surface, enlarged with
// whole-pixel sampling on a screen that scales, and reports the mouse buttons
// pressed on it. It can show a tooltip with the values under the pointer and
// let the keyboard press it at chosen columns; both are drawn over the
// control, never into the surface.

#include <QWidget>

#include <functional>
#include <optional>

namespace esintar {

class Surface;

class ImageControl : public QWidget {
  Q_OBJECT

public:
  /// Shows `surface`, which must outlive the control; the control takes the
  /// surface's size.
  ImageControl(const Surface &surface, QWidget *parent);

  const Surface &Picture() const { return *m_surface; }

  /// Gives the tooltip's text for a pixel of the surface; an empty text shows none.
  using ToolTipProvider = std::function<QString(QPoint pixel)>;
  void SetToolTipProvider(ToolTipProvider provider);

  /// The row, surface pixels, at which a key press at column x lands.
  using CursorRow = std::function<int(int x)>;
  /// Lets the keyboard press the control: once it has the focus (by the tab
  /// key), the arrow keys move a cursor over the columns x = step × i for
  /// i = first..last, one column at a time (Page Up and Page Down ten,
  /// Home and End to the ends), and Enter, Return or Space emit MouseDown
  /// with the left button at (x, row(x)). The cursor starts at column `start`.
  void SetKeyboardCursor(int first, int last, int step, int start, CursorRow row);
  /// The cursor's column i (x = step × i); -1 without a keyboard cursor.
  int CursorColumn() const { return m_cursor; }
  /// The cursor's x, surface pixels.
  int CursorX() const { return m_cursorStep * m_cursor; }

signals:
  /// A mouse button pressed at (x, y), pixels of the surface; also a key
  /// press at the keyboard cursor, as the left button.
  void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);

protected:
  bool event(QEvent *event) override;
  void paintEvent(QPaintEvent *event) override;
  void mousePressEvent(QMouseEvent *event) override;
  void mouseMoveEvent(QMouseEvent *event) override;
  void keyPressEvent(QKeyEvent *event) override;
  void focusInEvent(QFocusEvent *event) override;
  void focusOutEvent(QFocusEvent *event) override;

private:
  /// Shows the tooltip for `pixel` at `globalPos`, or hides it when there is
  /// nothing to show.
  void ShowToolTip(QPoint pixel, QPoint globalPos);
  void MoveCursorTo(int column);
  /// The cursor's column after a key; none for a key that does not move it.
  std::optional<int> ColumnAfterKey(int key) const;
  /// The row at which a key press at column x lands.
  int CursorRowAt(int x) const;

  const Surface *m_surface;
  ToolTipProvider m_toolTip;
  CursorRow m_cursorRow;
  int m_cursorFirst = 0;
  int m_cursorLast = -1;
  int m_cursorStep = 0;
  int m_cursor = -1;
};

} // namespace esintar
