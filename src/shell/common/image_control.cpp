#include "shell/common/image_control.h"

#include "canvas/surface.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace esintar {

namespace {

/// The surface pixel under a position on the control (logical pixels, which
/// are the surface's whatever the screen's scale).
QPoint PixelAt(QPointF position) {
  return {static_cast<int>(std::floor(position.x())), static_cast<int>(std::floor(position.y()))};
}

} // namespace

ImageControl::ImageControl(const Surface &surface, QWidget *parent)
    : QWidget(parent), m_surface(&surface) {
  setFixedSize(surface.Width(), surface.Height());
  // The surface covers the whole control, so nothing behind it need be drawn.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void ImageControl::SetToolTipProvider(ToolTipProvider provider) {
  m_toolTip = std::move(provider);
  // A shown tooltip follows the pointer.
  setMouseTracking(static_cast<bool>(m_toolTip));
}

void ImageControl::SetKeyboardCursor(int first, int last, int step, int start, CursorRow row) {
  m_cursorFirst = first;
  m_cursorLast = last;
  m_cursorStep = step;
  m_cursorRow = std::move(row);
  m_cursor = std::clamp(start, first, last);
  // The tab key brings the focus here; a mouse click leaves it where it is,
  // so a click never adds the cursor to what the control shows.
  setFocusPolicy(Qt::TabFocus);
  update();
}

bool ImageControl::event(QEvent *event) {
  if (event->type() == QEvent::ToolTip && m_toolTip) {
    const auto *help = static_cast<QHelpEvent *>(event);
    ShowToolTip(help->pos(), help->globalPos());
    return true;
  }
  return QWidget::event(event);
}

void ImageControl::ShowToolTip(QPoint pixel, QPoint globalPos) {
  const QString text = rect().contains(pixel) ? m_toolTip(pixel) : QString();
  if (text.isEmpty())
    QToolTip::hideText();
  else
    QToolTip::showText(globalPos, text, this);
}

void ImageControl::paintEvent(QPaintEvent *) {
  QPainter painter(this);
  // Whole-pixel sampling: on a screen that scales, each surface pixel
  // becomes a block of screen pixels, sharp and in its own colour.
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  // A surface not yet drawn on (a blank framed chart) is painted as the boxes
  // its pixels will be: filled straight into the window, where a pixel of
  // the surface is a pixel of the screen; from an image made for this paint
  // alone on a screen that scales, so that its pixels scale as a drawn one's.
  const std::vector<Surface::Box> blank = m_surface->BlankBoxes();
  if (!blank.empty() && painter.deviceTransform().type() <= QTransform::TxTranslate) {
    for (const Surface::Box &box : blank)
      painter.fillRect(box.Place, QColor(box.Color));
  } else {
    painter.drawImage(rect(), m_surface->ShownImage());
  }

  if (m_cursor < 0 || !hasFocus())
    return;
  // The cursor: a dashed column, black and white so that it shows on the
  // white face and on the lines, and a square around the point a press hits.
  const int x = CursorX();
  for (int y = 0; y < height(); y += 3)
    painter.fillRect(x, y, 1, 3, (y / 3) % 2 ? Qt::white : Qt::black);
  const int row = CursorRowAt(x);
  painter.setPen(QPen(Qt::black, 1));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(QRectF(x - 3.5, row - 3.5, 8, 8));
  painter.setPen(QPen(Qt::white, 1));
  painter.drawRect(QRectF(x - 2.5, row - 2.5, 6, 6));
}

void ImageControl::mousePressEvent(QMouseEvent *event) {
  const QPoint at = PixelAt(event->position());
  // The keyboard goes on from the column nearest the click.
  if (m_cursor >= 0 && m_cursorStep > 0)
    MoveCursorTo(static_cast<int>(std::lround(static_cast<double>(at.x()) / m_cursorStep)));
  emit MouseDown(event->button(), event->modifiers(), at.x(), at.y());
  event->accept();
}

void ImageControl::mouseMoveEvent(QMouseEvent *event) {
  if (m_toolTip && QToolTip::isVisible())
    ShowToolTip(PixelAt(event->position()), event->globalPosition().toPoint());
  QWidget::mouseMoveEvent(event);
}

void ImageControl::keyPressEvent(QKeyEvent *event) {
  if (m_cursor < 0) {
    QWidget::keyPressEvent(event);
    return;
  }
  const int key = event->key();
  if (key == Qt::Key_Enter || key == Qt::Key_Return || key == Qt::Key_Space) {
    const int x = CursorX();
    emit MouseDown(Qt::LeftButton, event->modifiers() & ~Qt::KeypadModifier, x, CursorRowAt(x));
    update();
    event->accept();
    return;
  }
  const std::optional<int> column = ColumnAfterKey(key);
  if (!column) {
    QWidget::keyPressEvent(event);
    return;
  }
  MoveCursorTo(*column);
  event->accept();
  if (m_toolTip) {
    // The values under the cursor, as the pointer would show them.
    const QPoint at(CursorX(), CursorRowAt(CursorX()));
    ShowToolTip(at, mapToGlobal(at));
  }
}

std::optional<int> ImageControl::ColumnAfterKey(int key) const {
  switch (key) {
  case Qt::Key_Left:
  case Qt::Key_Down:
    return m_cursor - 1;
  case Qt::Key_Right:
  case Qt::Key_Up:
    return m_cursor + 1;
  case Qt::Key_PageDown:
    return m_cursor - 10;
  case Qt::Key_PageUp:
    return m_cursor + 10;
  case Qt::Key_Home:
    return m_cursorFirst;
  case Qt::Key_End:
    return m_cursorLast;
  default:
    return std::nullopt;
  }
}

int ImageControl::CursorRowAt(int x) const { return m_cursorRow ? m_cursorRow(x) : height() / 2; }

void ImageControl::MoveCursorTo(int column) {
  const int moved = std::clamp(column, m_cursorFirst, m_cursorLast);
  if (moved == m_cursor)
    return;
  m_cursor = moved;
  update();
}

void ImageControl::focusInEvent(QFocusEvent *event) {
  update();
  QWidget::focusInEvent(event);
}

void ImageControl::focusOutEvent(QFocusEvent *event) {
  update();
  QWidget::focusOutEvent(event);
}

} // namespace esintar
