/*
 * Computes a blade's chord and twist at each station, the rotor speed and, for an own airfoil,
 * which of its polars to design with. DesignPolar comes first, because the lift it supplies enters
 * DesignChord; the station radius must also be stored before either station formula runs. The
 * results table carries the values out as text, and Button4Click reads chords and angles back from
 * it.
 */
#include "design/design.h"

#include "airfoil/own_polar.h"

#include <cmath>
#include <memory>
#include <optional>

namespace esintar {

namespace {

/// 4π and 180/π as the design formulas write them.
constexpr long double kFourPi = 12.566370614359172954L;
constexpr long double kDegreesPerRadian = 57.295779513082320877L;

/// The value of a field's text, or nothing when it is not a number.
std::optional<double> FieldValue(const std::string &text) {
  // Does not throw on bad text, so choosing a polar can fall back where ParseNumber would stop the
  // command.
  if (const auto value = NumberOrNothing(text))
    return static_cast<double>(value->Value());
  return std::nullopt;
}

} // namespace

double DesignReynolds(const DesignFields &fields, double designLift) {
  const auto lambda = FieldValue(fields.TipSpeedRatio);
  const auto radius = FieldValue(fields.Radius);
  const auto windSpeed = FieldValue(fields.WindSpeed);
  const auto bladeCount = FieldValue(fields.BladeCount);
  const auto gamma = FieldValue(fields.Gamma);
  if (!lambda || !radius || !windSpeed || !bladeCount || !gamma)
    return 0.0;
  const double r = 0.75 * *radius;
  const double speedRatio = 0.75 * *lambda;
  // The chord formula of DesignChord taken at three quarters of the radius. With radius 1, λ 4,
  // three blades and lift 1, speedRatio is 3, the bracket 21.25 and the chord about 0.148.
  const double chord =
      static_cast<double>(kFourPi) * r /
      (std::nearbyint(*bladeCount) * designLift * (9.0 / 4.0 * speedRatio * speedRatio + 1.0));
  const double speed = *windSpeed * std::sqrt(*gamma * *gamma + speedRatio * speedRatio);
  const double reynolds = kReynoldsPerChordSpeed * chord * speed;
  // Zero means "unknown": a zero lift or blade count makes the quotient infinite or NaN, and a
  // negative result is refused too.
  return std::isfinite(reynolds) && reynolds > 0.0 ? reynolds : 0.0;
}

std::size_t DesignPolarIndex(const OwnAirfoil &own, const DesignFields &fields) {
  const auto alpha = FieldValue(fields.DesignAlpha);
  std::optional<std::size_t> best;
  double bestDistance = HUGE_VAL;
  for (std::size_t i = 0; alpha && i < own.Polars.size(); ++i) {
    const OwnPolarTables tables = BuildOwnPolarTables(own.Polars[i]);
    int row = 0;
    try {
      row = PolarRow(*alpha);
    } catch (const Error &) {
      // The angle is the same for every polar, so a failure here ends the search and leaves the
      // middle polar.
      break;
    }
    const double lift = tables.Lift[static_cast<std::size_t>(row)] / 1000.0;
    const double reynolds = DesignReynolds(fields, lift);
    if (reynolds == 0.0 || !(own.Polars[i].Reynolds > 0.0))
      continue;
    // Compares ratios, not differences: for a design at 200000, a polar at 300000 (0.41) beats one
    // at 100000 (0.69). On a tie the earlier polar stays.
    const double distance = std::fabs(std::log(own.Polars[i].Reynolds / reynolds));
    if (distance < bestDistance) {
      best = i;
      bestDistance = distance;
    }
  }
  // With no polars this gives 0, which is no valid index; DesignPolar rules that case out first.
  return best ? *best : own.Polars.size() / 2;
}

AirfoilPolar DesignPolar(const DesignFields &fields) {
  const OwnAirfoil *own = fields.Own;
  if (fields.Model != kOwnDesign || own == nullptr || own->Polars.empty())
    return AirfoilPolar(fields.Model);
  const ReynoldsPolar &polar = own->Polars[DesignPolarIndex(*own, fields)];
  return {kOwnDesign, std::make_shared<const OwnPolarTables>(BuildOwnPolarTables(polar))};
}

double DesignChord(const BladeDesign &design, int k) {
  // The formulas read the record's doubles back, as they were stored.
  const double r = design.StationRadius[k];
  const double radius = design.Radius;
  const double lambda = design.TipSpeedRatio;
  const Extended bracket = Extended(9) * lambda * lambda / 4 / radius / radius * r * r + 1;
  // At half of radius 2, with λ 4, three blades and lift 1, the bracket is 10 and the chord about
  // 0.419. Reordering the operations can change the last digits.
  return Store(Extended(kFourPi) * r / (Extended(design.BladeCount) * design.DesignLift * bracket));
}

double DesignTwist(const BladeDesign &design, int k, Extended gamma) {
  const double r = design.StationRadius[k];
  const double radius = design.Radius;
  const double lambda = design.TipSpeedRatio;
  // With r/radius 0.5, λ 2 and gamma 1 the arctangent is 45 degrees; a design angle of 5 makes 50.
  return Store(ArcTan(Extended(r) / radius * lambda / gamma) * kDegreesPerRadian +
               design.DesignAlpha);
}

Extended DesignSpeed(const DesignFields &fields) {
  const Extended windSpeed = ParseNumber(fields.WindSpeed);
  const Extended tipSpeedRatio = ParseNumber(fields.TipSpeedRatio);
  const Extended rotorRadius = ParseNumber(fields.Radius);
  // Radians per second turned into revolutions per minute: λ 5, wind 10 and radius 1 give 50
  // rad/s, about 477.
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

// Takes over the table's formatted texts, so chords and angles keep only the digits shown there.
// Radii are not read back, and row 0 holds the headings.
void Button4Click(const ResultsTable &table, BladeDesign &design) {
  for (int k = 1; k <= kStations; ++k) {
    const std::string &chordText = table.Cell(2, k);
    const std::string &angleText = table.Cell(1, k);
    design.Chord[k] = Store(ParseNumber(chordText));
    design.Twist[k] = Store(ParseNumber(angleText));
  }
}

} // namespace esintar
