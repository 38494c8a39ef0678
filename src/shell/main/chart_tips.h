#pragma once
// The values under the pointer on the charts: the power chart, the chart
// along the blade, the polar chart and the planform, read back from the
// results of the last command that drew each, through the charts' own
// pixel formulas. Shown as tooltips over the charts, never drawn into them.

#include "performance/charts.h"

#include <QString>

#include <optional>

class QPoint;

namespace esintar {

class ImageControl;

class ChartTips {
public:
  /// A design command ran through: it drew the polar chart of `model` and
  /// the planform of `design`.
  void DesignDrawn(AirfoilModel model, const BladeDesign &design);
  /// A design command stopped: its charts are cleared and partly drawn.
  void DesignFailed();
  /// A sweep was drawn on the power chart from these fields.
  void SweepDrawn(const SweepFields &fields, const SweepResult &result);
  /// A sweep stopped: the power chart is cleared or was not drawn over.
  void SweepFailed();
  /// A press on the power chart ran through: its sweep and the values along
  /// the blade of `design` that it drew.
  void PressDrawn(const SweepFields &fields, const BladeDesign &design, const ChartPress &press);

  /// The tooltips at a pixel of each chart; empty where there is nothing to read.
  QString PowerTip(QPoint pixel) const;
  QString StationTip(QPoint pixel) const;
  QString PolarTip(QPoint pixel) const;
  QString PlanformTip(QPoint pixel) const;

  /// The row of the power curve at the speed nearest x, kept inside the
  /// chart; the chart's middle row before a sweep has been drawn.
  int PowerCurveRowAt(int x) const;

  /// Shows the tips on the four charts and lets the keyboard press the power
  /// chart at its speeds, on the curve. The controls must not outlive this.
  void ShowOn(ImageControl *image2, ImageControl *image3, ImageControl *image4,
              ImageControl *image5) const;

private:
  struct Design {
    AirfoilModel Model = kNoModel;
    BladeDesign Record;
  };
  struct Sweep {
    SweepFields Fields;
    SweepResult Result;
  };
  struct Stations {
    int Chart = 0; ///< 0 angle of attack, else Reynolds number
    std::array<double, kStations + 1> Radius{};
    StationAnalysis Values;
  };
  std::optional<Design> m_design;
  std::optional<Sweep> m_sweep;
  std::optional<Stations> m_stations;
};

/// A value as the tooltips write it, through the numbers layer's formats:
/// `significant` digits (but every whole digit) without trailing zeros, with
/// the user's decimal separator; in the exponent form ("1,23E15") only from
/// 10^15 up.
QString ReadingText(double value, int significant = 3);

} // namespace esintar
