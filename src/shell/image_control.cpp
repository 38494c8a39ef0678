/*
 * Paints a surface at one widget pixel per surface pixel and reports mouse presses in the
 * surface's coordinates.
 */
#include "shell/image_control.h"

#include "canvas/surface.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace esintar {

ImageControl::ImageControl(const Surface &surface, QWidget *parent)
    : QWidget(parent), m_surface(&surface) {
  setFixedSize(surface.Width(), surface.Height());
  // The surface covers the whole control, so nothing behind it need be drawn.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void ImageControl::paintEvent(QPaintEvent *event) {
  QPainter painter(this);
  const QRect area = event->rect();
  // Only the area to be repainted is drawn, from the same coordinates in the image.
  painter.drawImage(area.topLeft(), m_surface->Image(), area);
}

void ImageControl::mousePressEvent(QMouseEvent *event) {
  const QPointF at = event->position();
  // Positions can be fractional on scaled screens: 12.7 lies in pixel 12.
  emit MouseDown(event->button(), event->modifiers(), static_cast<int>(std::floor(at.x())),
                 static_cast<int>(std::floor(at.y())));
  event->accept();
}

} // namespace esintar
