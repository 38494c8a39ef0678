#include "shell/rotor/velocity_triangle.h"

#include "numbers/numbers.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace esintar {

namespace {

constexpr double kDegrees = 180.0 / std::numbers::pi;

QString Number(double value, int digits) {
  return QString::fromStdString(FormatGeneral(value, 1, digits));
}

/// An arrow from `from` to `to` with a head of `head` pixels.
void Arrow(QPainter &p, QPointF from, QPointF to, double head = 9.0) {
  p.drawLine(from, to);
  const QPointF d = to - from;
  const double length = std::hypot(d.x(), d.y());
  if (length < 1.0)
    return;
  const QPointF u = d / length;
  const QPointF n(-u.y(), u.x());
  QPainterPath tip;
  tip.moveTo(to);
  tip.lineTo(to - u * head + n * head * 0.45);
  tip.lineTo(to - u * head - n * head * 0.45);
  tip.closeSubpath();
  p.fillPath(tip, p.pen().color());
}

/// An arc of radius `radius` at `centre` from angle `from` to `to`
/// (radians, y downwards as on the screen).
void Arc(QPainter &p, QPointF centre, double radius, double from, double to) {
  const QRectF box(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
  // QPainter counts angles anticlockwise with y upwards, in 1/16 degree.
  const int start = static_cast<int>(std::lround(-from * kDegrees * 16));
  const int span = static_cast<int>(std::lround(-(to - from) * kDegrees * 16));
  p.drawArc(box, start, span);
}

} // namespace

VelocityTriangle::VelocityTriangle(QWidget *parent) : QWidget(parent) {
  setObjectName(QStringLiteral("VelocityTriangle"));
  setMinimumSize(360, 260);
  setAutoFillBackground(true);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, Qt::white);
  setPalette(palette);
}

void VelocityTriangle::SetValues(const TriangleValues &values) {
  m_values = values;
  update();
}

void VelocityTriangle::paintEvent(QPaintEvent *) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const TriangleValues &v = m_values;
  if (!v.Valid) {
    p.drawText(rect(), Qt::AlignCenter, tr("Seçilen istasyon çözülmedi (no solution here)"));
    return;
  }
  // The rotor plane runs across, the wind comes from above; the blade moves
  // to the left, so the air meets it from the left at Ωr(1 + a′) and from
  // above at V(1 − a). Speeds share one scale; room is left right of the
  // blade for the chord, the forces and their angles.
  const double margin = 40.0;
  const double room = 230.0;
  const double width = std::max(this->width() - 2 * margin - room, 50.0);
  const double height = std::max(this->height() - 2 * margin - 90, 50.0);
  m_scale = std::min(width / std::max(std::fabs(v.TangentialSpeed), 1e-9),
                     height / std::max(std::fabs(v.AxialSpeed), 1e-9));
  const QPointF start(margin, margin + 30);
  const QPointF corner = start + QPointF(v.TangentialSpeed * m_scale, 0);
  const QPointF blade = corner + QPointF(0, v.AxialSpeed * m_scale);

  QFont font = p.font();
  font.setPointSizeF(9);
  p.setFont(font);
  const QFontMetricsF metrics(font);

  // The station, the directions and the speed scale.
  p.setPen(QPen(Qt::black, 1));
  p.drawText(QPointF(margin, 18),
             tr("istasyon %1, r = %2 m — rüzgâr (wind) yukarıdan, kanat sola hareket eder "
                "(blade moves left)")
                 .arg(v.Station)
                 .arg(Number(v.Radius, 3)));
  const double bar = 5.0 * m_scale;
  const QPointF barStart(margin, this->height() - 14.0);
  p.drawLine(barStart, barStart + QPointF(bar, 0));
  p.drawLine(barStart + QPointF(0, -4), barStart + QPointF(0, 4));
  p.drawLine(barStart + QPointF(bar, -4), barStart + QPointF(bar, 4));
  p.drawText(barStart + QPointF(bar + 6, 4), tr("5 m/s (ölçek, scale)"));

  // The rotor plane through the blade.
  p.setPen(QPen(QColor(160, 160, 160), 1, Qt::DashLine));
  p.drawLine(QPointF(0, blade.y()), QPointF(this->width(), blade.y()));
  p.drawText(QPointF(4, blade.y() - 4), tr("rotor düzlemi (rotor plane)"));

  // Tangential, axial and relative speeds.
  const QString tangentialText =
      QStringLiteral("Ωr(1+a′) = %1 m/s").arg(Number(v.TangentialSpeed, 3));
  p.setPen(QPen(QColor(0, 0, 255), 2));
  Arrow(p, start, corner);
  p.drawText(QPointF((start.x() + corner.x() - metrics.horizontalAdvance(tangentialText)) / 2,
                     start.y() - 8),
             tangentialText);
  p.setPen(QPen(QColor(0, 128, 0), 2));
  Arrow(p, corner, blade);
  p.drawText(QPointF(corner.x() + 8, (corner.y() + blade.y()) / 2),
             QStringLiteral("V(1−a) = %1 m/s").arg(Number(v.AxialSpeed, 3)));
  p.setPen(QPen(Qt::black, 2));
  Arrow(p, start, blade);
  const QPointF middle = (start + blade) / 2;
  const QString relativeText = QStringLiteral("W = %1 m/s").arg(Number(v.RelativeSpeed, 3));
  p.drawText(middle + QPointF(-metrics.horizontalAdvance(relativeText) - 6, 18), relativeText);

  // The inflow angle at the start of W, measured from the rotor plane.
  p.setPen(QPen(Qt::black, 1));
  Arc(p, start, 60, 0.0, v.InflowAngle);
  p.drawText(start + QPointF(66, 4 + 30 * std::sin(v.InflowAngle)),
             QStringLiteral("φ = %1°").arg(Number(v.InflowAngle * kDegrees, 3)));

  // The chord line through the blade point, at θ from the rotor plane.
  const QPointF chord(std::cos(v.BladeAngle), std::sin(v.BladeAngle));
  const QColor brown(120, 60, 0);
  p.setPen(QPen(brown, 5, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(blade - chord * 45, blade + chord * 75);
  p.setPen(QPen(brown, 1));
  Arc(p, blade, 95, 0.0, v.BladeAngle);
  p.drawText(blade + QPointF(100, v.BladeAngle < 0 ? -12.0 : 24.0),
             QStringLiteral("θ = %1°").arg(Number(v.BladeAngle * kDegrees, 3)));
  // α between the chord and W, extended beyond the blade point.
  p.setPen(QPen(QColor(255, 0, 0), 1, Qt::DotLine));
  const QPointF along(std::cos(v.InflowAngle), std::sin(v.InflowAngle));
  p.drawLine(blade, blade + along * 150);
  p.setPen(QPen(QColor(255, 0, 0), 1));
  Arc(p, blade, 140, v.BladeAngle, v.InflowAngle);
  const double mid = (v.BladeAngle + v.InflowAngle) / 2;
  p.drawText(blade + QPointF(std::cos(mid), std::sin(mid)) * 146 + QPointF(4, 4),
             QStringLiteral("α = %1°").arg(Number(v.AttackAngle * kDegrees, 3)));

  // Lift across W, drag along it, scaled by their coefficients.
  const QPointF across(-along.y(), along.x());
  const double force = 110.0;
  const QColor lift(200, 0, 200), drag(255, 128, 0);
  const QPointF liftTip = blade + across * (force * v.Lift);
  const QPointF dragTip = blade + along * (force * std::max(v.Drag, 0.0));
  p.setPen(QPen(lift, 2));
  Arrow(p, blade, liftTip);
  p.drawText(liftTip + QPointF(-14, 16), QStringLiteral("L"));
  p.setPen(QPen(drag, 2));
  Arrow(p, blade, dragTip);
  p.drawText(dragTip + QPointF(4, 16), QStringLiteral("D"));
  const QPointF key(margin, this->height() - 52.0);
  p.setPen(QPen(lift, 2));
  p.drawLine(key, key + QPointF(24, 0));
  p.drawText(key + QPointF(30, 4),
             tr("L: kaldırma (lift), W'ya dik, CL = %1").arg(Number(v.Lift, 3)));
  p.setPen(QPen(drag, 2));
  p.drawLine(key + QPointF(0, 18), key + QPointF(24, 18));
  p.drawText(key + QPointF(30, 22),
             tr("D: sürükleme (drag), W boyunca, CD = %1").arg(Number(v.Drag, 3)));
}

} // namespace esintar
