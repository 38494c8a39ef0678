/*
 * Draws small numbers in a strip beside a chart, as a sibling widget placed against one edge of
 * it. The constructor fixes the place and the font, SetFigures replaces the texts and asks for a
 * repaint, and painting puts each text where TextRect says. FigureText turns a value into such a
 * text.
 */
#include "shell/main/axis_figures.h"

#include "numbers/numbers.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace esintar {

AxisFigures::AxisFigures(QWidget *surface, Edge edge, int thickness, int overhang)
    : QWidget(surface->parentWidget()), m_edge(edge), m_overhang(overhang) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  // Read once, in the parent's coordinates, so the surface must already have its place. QRect's
  // bottom is its last row: top 20 and height 100 give 119, and the strip starts at 120.
  const QRect place = surface->geometry();
  switch (edge) {
  case Edge::Below:
    setGeometry(place.left() - overhang, place.bottom() + 1, place.width() + 2 * overhang,
                thickness);
    break;
  case Edge::Left:
    setGeometry(place.left() - thickness, place.top() - overhang, thickness,
                place.height() + 2 * overhang);
    break;
  case Edge::Right:
    setGeometry(place.right() + 1, place.top() - overhang, thickness,
                place.height() + 2 * overhang);
    break;
  }
  // As deep as the strip allows: small, but whole.
  QFont small = font();
  // A thickness of 9 gives 8 pixels, and 11 or more gives 10.
  small.setPixelSize(std::clamp(thickness - 1, 7, 10));
  if (edge == Edge::Below && thickness < 9)
    small.setPixelSize(thickness + 1);
  setFont(small);
  raise();
}

void AxisFigures::SetFigures(std::vector<Figure> figures) {
  if (figures == m_figures)
    return;
  m_figures = std::move(figures);
  update();
}

QRect AxisFigures::TextRect(const Figure &figure) const {
  const QFontMetrics metrics(font());
  const int width = metrics.horizontalAdvance(figure.Text);
  // Figures have no descenders: a strip shallower than the font's line
  // still shows them whole.
  const int height = std::min(metrics.height(), m_edge == Edge::Below ? this->height() : 1 << 20);
  // With an overhang of 10, a figure at surface pixel 0 sits at strip pixel 10.
  const int at = figure.At + m_overhang;
  switch (m_edge) {
  case Edge::Below: {
    // Centred under its pixel, kept inside the strip.
    const int left = std::clamp(at - width / 2, 0, std::max(0, this->width() - width));
    return QRect(left, (this->height() - height) / 2, width, height);
  }
  case Edge::Left:
  case Edge::Right: {
    // The inner max keeps the upper bound from going below 0, which std::clamp does not allow.
    const int top = std::clamp(at - height / 2, 0, std::max(0, this->height() - height));
    const int left = m_edge == Edge::Left ? this->width() - width - 1 : 1;
    return QRect(left, top, width, height);
  }
  }
  return {};
}

void AxisFigures::paintEvent(QPaintEvent *) {
  QPainter painter(this);
  painter.setPen(palette().color(QPalette::WindowText));
  for (const Figure &figure : m_figures)
    painter.drawText(TextRect(figure), Qt::AlignCenter | Qt::TextDontClip, figure.Text);
}

QString FigureText(double value) {
  if (!std::isfinite(value))
    return QString();
  QString text = QString::number(value, 'g', 4);
  // Large values come out in exponent form: 1500000 gives 1.5e+06 and is written again as 1500000.
  if (text.contains(u'e'))
    text = QString::number(value, 'f', 0);
  return text.replace(u'.', QChar::fromLatin1(DecimalSeparator())).replace(u'-', QChar(0x2212));
}

} // namespace esintar
