#pragma once
// The velocity triangle of one blade station, drawn to scale: the axial and
// tangential speeds at the blade, the relative speed, the inflow angle, the
// blade angle, the angle of attack, and the directions of lift and drag.

#include <QWidget>

namespace esintar {

/// The speeds and angles that one station's triangle shows.
struct TriangleValues {
  bool Valid = false;
  int Station = 0;              ///< the design record's station number
  double Radius = 0.0;          ///< m
  double AxialSpeed = 0.0;      ///< V(1 − a), m/s
  double TangentialSpeed = 0.0; ///< Ωr(1 + a′), m/s
  double RelativeSpeed = 0.0;   ///< W, m/s
  double InflowAngle = 0.0;     ///< φ from the rotor plane, radians
  double BladeAngle = 0.0;      ///< θ from the rotor plane, pitch included, radians
  double AttackAngle = 0.0;     ///< α = φ − θ, radians
  double Lift = 0.0;            ///< CL
  double Drag = 0.0;            ///< CD
};

class VelocityTriangle : public QWidget {
  Q_OBJECT

public:
  explicit VelocityTriangle(QWidget *parent = nullptr);

  void SetValues(const TriangleValues &values);
  const TriangleValues &Values() const { return m_values; }
  /// Pixels per m/s of the last drawing (the same for every speed).
  double Scale() const { return m_scale; }

  QSize sizeHint() const override { return {520, 360}; }

protected:
  void paintEvent(QPaintEvent *event) override;

private:
  TriangleValues m_values;
  double m_scale = 0.0;
};

} // namespace esintar
