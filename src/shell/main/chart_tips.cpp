#include "shell/main/chart_tips.h"

#include "airfoil/airfoil.h"
#include "numbers/error.h"
#include "numbers/numbers.h"
#include "shell/common/image_control.h"

#include <QPoint>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace esintar {

namespace {

constexpr int kPowerChartRows = kPowerChartSize.Height;

/// The sweep's speed i (1..100) nearest x on the power chart, where speed i
/// is drawn at x = 5 × i.
int SpeedAt(int x) { return std::clamp(static_cast<int>(std::lround(x / 5.0)), 1, kSpeeds); }

/// The station k (1..100) nearest x on the planform and the chart along the
/// blade, where station k is drawn at x = 5 × (k − 1).
int StationAt(int x) {
  return std::clamp(static_cast<int>(std::lround(x / 5.0)) + 1, 1, kStations);
}

/// The polar chart's angle axis: x = 228 + 2 × angle, from −90° at x = 48 to
/// +90° at x = 408.
constexpr int kPolarZeroColumn = 228;
constexpr int kPolarFirstColumn = 48;
constexpr int kPolarLastColumn = 408;

QString Line(const char *caption, const QString &value, const char *unit = "") {
  return QString::fromUtf8(caption) + QStringLiteral(": ") + value + QString::fromUtf8(unit);
}

} // namespace

QString ReadingText(double value, int significant) {
  if (value == 0.0 || !std::isfinite(value))
    return QStringLiteral("0");
  // A value of a wild input: the exponent form, as the program writes large
  // numbers.
  if (std::fabs(value) >= 1e15)
    return QString::fromStdString(FormatGeneral(value, 0, significant));
  // Whole digits are all shown; far below the shown digits a value reads as
  // 0, and twelve decimals are enough for every value the charts show.
  const int magnitude = static_cast<int>(std::floor(std::log10(std::fabs(value))));
  return QString::fromStdString(FormatFixed(value, std::clamp(significant - 1 - magnitude, 0, 12)));
}

void ChartTips::DesignDrawn(AirfoilModel model, const BladeDesign &design) {
  m_design = Design{model, design};
}

void ChartTips::DesignFailed() { m_design.reset(); }

void ChartTips::SweepDrawn(const SweepFields &fields, const SweepResult &result) {
  m_sweep = Sweep{fields, result};
}

void ChartTips::SweepFailed() { m_sweep.reset(); }

void ChartTips::PressDrawn(const SweepFields &fields, const BladeDesign &design,
                           const ChartPress &press) {
  SweepDrawn(fields, press.Sweep);
  m_stations = Stations{fields.StationChart, design.StationRadius, press.Stations};
}

QString ChartTips::PowerTip(QPoint pixel) const {
  if (!m_sweep)
    return {};
  const SweepResult &result = m_sweep->Result;
  const int i = SpeedAt(pixel.x());
  QStringList lines;
  try {
    // The speed as a press at this speed's x labels it on the chart.
    const std::string speed = SpeedLabelText(m_sweep->Fields, 5 * i);
    lines << Line("Devir (rotor speed)", QString::fromStdString(speed.substr(0, speed.find(' '))),
                  " /dakika");
  } catch (const Error &) {
    // The field no longer reads as it did when the sweep ran: no speed.
  }
  lines << Line("Rotor gücü (rotor power)", ReadingText(result.Power[i]), " W");
  lines << Line("Bir kanadın torku (one blade's torque)", ReadingText(result.Torque[i]), " Nm");
  if (result.WindPower != 0.0)
    lines << Line("Güç katsayısı (share of wind power)",
                  QStringLiteral("%") + ReadingText(result.Power[i] / result.WindPower * 100));
  return lines.join(QLatin1Char('\n'));
}

QString ChartTips::StationTip(QPoint pixel) const {
  if (!m_stations)
    return {};
  const int k = StationAt(pixel.x());
  QStringList lines;
  lines << Line("İstasyon (station)", QString::number(k));
  lines << Line("Yarıçap (radius)", ReadingText(m_stations->Radius[k]), " m");
  if (m_stations->Chart == 0)
    lines << Line("Saldırı açısı (AOA)",
                  ReadingText(static_cast<double>(
                      static_cast<long double>(m_stations->Values.AttackAngle[k]) * 180 / kPi)),
                  " derece");
  else
    lines << Line("Reynolds sayısı (Re #)", ReadingText(m_stations->Values.ReynoldsNumber[k]));
  return lines.join(QLatin1Char('\n'));
}

QString ChartTips::PolarTip(QPoint pixel) const {
  if (!m_design || m_design->Model < 0 || m_design->Model > 3)
    return {};
  const int x = pixel.x();
  if (x < kPolarFirstColumn || x > kPolarLastColumn)
    return {};
  // Each column is a half degree, at which the curves were looked up.
  const double angle = (x - kPolarZeroColumn) / 2.0;
  double lift = 0.0;
  double drag = 0.0;
  try {
    lift = LiftCoefficient(m_design->Model, angle);
    drag = DragCoefficient(m_design->Model, angle);
  } catch (const Error &) {
    return {};
  }
  QStringList lines;
  lines << Line("α (alfa)", ReadingText(angle), " derece");
  lines << Line("CL", ReadingText(lift, 4));
  lines << Line("CD", ReadingText(drag, 4));
  if (drag != 0.0)
    lines << Line("CL/CD", ReadingText(lift / drag));
  return lines.join(QLatin1Char('\n'));
}

QString ChartTips::PlanformTip(QPoint pixel) const {
  if (!m_design)
    return {};
  const int k = StationAt(pixel.x());
  QStringList lines;
  lines << Line("İstasyon (station)", QString::number(k));
  lines << Line("Genişlik (chord)", ReadingText(m_design->Record.Chord[k]), " m");
  lines << Line("Burulma (blade angle)", ReadingText(m_design->Record.Twist[k]), " derece");
  return lines.join(QLatin1Char('\n'));
}

int ChartTips::PowerCurveRowAt(int x) const {
  const int middle = kPowerChartRows / 2;
  if (!m_sweep)
    return middle;
  try {
    return std::clamp<int>(PowerCurveRow(m_sweep->Result, SpeedAt(x)), 0, kPowerChartRows - 1);
  } catch (const Error &) {
    return middle;
  }
}

void ChartTips::ShowOn(ImageControl *image2, ImageControl *image3, ImageControl *image4,
                       ImageControl *image5) const {
  image2->SetToolTipProvider([this](QPoint pixel) { return PlanformTip(pixel); });
  image3->SetToolTipProvider([this](QPoint pixel) { return PolarTip(pixel); });
  image4->SetToolTipProvider([this](QPoint pixel) { return PowerTip(pixel); });
  image5->SetToolTipProvider([this](QPoint pixel) { return StationTip(pixel); });
  // The cursor starts at the middle speed and presses on the power curve.
  image4->SetKeyboardCursor(1, kSpeeds, 5, kSpeeds / 2,
                            [this](int x) { return PowerCurveRowAt(x); });
}

} // namespace esintar
