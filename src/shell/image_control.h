#pragma once
// An image control of the window: shows a drawing surface pixel for pixel and
// reports the mouse buttons pressed on it.

#include <QWidget>

namespace esintar {

class Surface;

class ImageControl : public QWidget {
  Q_OBJECT

public:
  /// Shows `surface`, which must outlive the control; the control takes the
  /// surface's size.
  ImageControl(const Surface &surface, QWidget *parent);

  const Surface &Picture() const { return *m_surface; }

signals:
  /// A mouse button pressed at (x, y), pixels of the surface.
  void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);

protected:
  void paintEvent(QPaintEvent *event) override;
  void mousePressEvent(QMouseEvent *event) override;

private:
  const Surface *m_surface;
};

} // namespace esintar
