#include "design/design.h"

namespace esintar {

namespace {

/// 4π and 180/π as the design formulas write them.
constexpr long double kFourPi = 12.566370614359172954L;
constexpr long double kDegreesPerRadian = 57.295779513082320877L;

} // namespace

double DesignChord(const BladeDesign &design, int k) {
  // The formulas read the record's doubles back, as they were stored.
  const double r = design.StationRadius[k];
  const double radius = design.Radius;
  const double lambda = design.TipSpeedRatio;
  const Extended bracket = Extended(9) * lambda * lambda / 4 / radius / radius * r * r + 1;
  return Store(Extended(kFourPi) * r / (Extended(design.BladeCount) * design.DesignLift * bracket));
}

double DesignTwist(const BladeDesign &design, int k, Extended gamma) {
  const double r = design.StationRadius[k];
  const double radius = design.Radius;
  const double lambda = design.TipSpeedRatio;
  return Store(ArcTan(Extended(r) / radius * lambda / gamma) * kDegreesPerRadian +
               design.DesignAlpha);
}

Extended DesignSpeed(const DesignFields &fields) {
  const Extended windSpeed = ParseNumber(fields.WindSpeed);
  const Extended tipSpeedRatio = ParseNumber(fields.TipSpeedRatio);
  const Extended rotorRadius = ParseNumber(fields.Radius);
  return tipSpeedRatio * windSpeed / rotorRadius / 2 / kPi * 60;
}

void WriteTableRow(ResultsTable &table, const BladeDesign &design, int k) {
  table.SetCell(1, k, FormatGeneral(design.Twist[k], 3, 3));
  table.SetCell(2, k, FormatGeneral(design.Chord[k], 3, 3));
  table.SetCell(0, k, FormatGeneral(design.StationRadius[k], 1, 3));
}

void WriteTableHeadings(ResultsTable &table) {
  table.SetCell(0, 0, "yarıçap");
  table.SetCell(1, 0, "burulma");
  table.SetCell(2, 0, "genişlik");
}

void Button4Click(const ResultsTable &table, BladeDesign &design) {
  for (int k = 1; k <= kStations; ++k) {
    const std::string &chordText = table.Cell(2, k);
    const std::string &angleText = table.Cell(1, k);
    design.Chord[k] = Store(ParseNumber(chordText));
    design.Twist[k] = Store(ParseNumber(angleText));
  }
}

} // namespace esintar
