#include "study/turbine.h"

#include "numbers/error.h"
#include "numbers/extended.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <iterator>
#include <map>
#include <numbers>
#include <optional>
#include <string>

namespace esintar {
namespace {

constexpr double kPi = std::numbers::pi;
/// Revolutions per minute to radians per second.
constexpr double kRadiansPerSecondPerRpm = 2.0 * kPi / 60.0;
/// The scan's sample nearest rest, as a share of one scan cell: the rotor's
/// starting torque as the scan sees it.
constexpr double kRestShare = 1.0 / 16.0;
/// The refinement stops when the bracket is this share of the rotor speed.
constexpr double kRelativeSpeedTolerance = 1e-12;
constexpr int kMostRefinements = 100;

[[noreturn]] void Fail(const std::string &text) { throw Error(text); }

bool Positive(double value) { return std::isfinite(value) && value > 0.0; }
bool NotNegative(double value) { return std::isfinite(value) && value >= 0.0; }

/// The resistance of the DC circuit: two phases of the star in series.
double CircuitResistanceOhms(const Generator &g) { return 2.0 * g.PhaseResistanceOhms; }

/// The rotor's torque at a rotor speed in rad/s.
RotorResult RotorAt(const RotorBlade &blade, const Polar &polar, OperatingPoint point,
                    const RotorOptions &options, double rotorSpeedRadiansPerSecond) {
  point.RotorSpeed = rotorSpeedRadiansPerSecond;
  return AnalyseRotor(blade, polar, point, options);
}

/// The wind's power through the swept disc, ½ρπR²V³.
double WindPowerWatts(const RotorBlade &blade, const OperatingPoint &point) {
  const double v = point.WindSpeed;
  return 0.5 * point.AirDensity * kPi * blade.TipRadius * blade.TipRadius * v * v * v;
}

/// Fills the rotor's and the generator's values of a point at a rotor speed.
void Describe(TurbinePoint &out, const RotorBlade &blade, const OperatingPoint &point,
              const RotorResult &rotor, double rotorSpeedRadiansPerSecond, double current,
              double electricalPower, double ratedPower) {
  out.RotorSpeedRpm = rotorSpeedRadiansPerSecond / kRadiansPerSecondPerRpm;
  out.TipSpeedRatio = rotorSpeedRadiansPerSecond * blade.TipRadius / point.WindSpeed;
  out.PowerCoefficient = rotor.PowerCoefficient;
  out.RotorTorqueNewtonMetres = rotor.Torque;
  out.RotorPowerWatts = rotor.Power;
  out.CurrentAmperes = current;
  if (ratedPower > 0.0 && electricalPower > ratedPower) {
    electricalPower = ratedPower;
    out.PowerLimited = true;
  }
  out.ElectricalPowerWatts = electricalPower;
  out.GeneratorEfficiency = rotor.Power > 0.0 ? electricalPower / rotor.Power : 0.0;
  out.OverallEfficiency = electricalPower / WindPowerWatts(blade, point);
}

TurbinePoint IdealDrivePoint(const RotorBlade &blade, const Polar &polar,
                             const OperatingPoint &point, const Generator &g,
                             const RotorOptions &options) {
  TurbinePoint out;
  out.WindSpeedMetresPerSecond = point.WindSpeed;
  const double omega = g.DriveTipSpeedRatio * point.WindSpeed / blade.TipRadius;
  const RotorResult rotor = RotorAt(blade, polar, point, options, omega);
  if (!(rotor.Power > 0.0)) {
    // The rotor would have to be driven to hold the ratio: the drive lets it stand.
    out.Status = TurbineStatus::BelowCutIn;
    return out;
  }
  out.Status = TurbineStatus::Running;
  out.Crossings = 1;
  Describe(out, blade, point, rotor, omega, 0.0, g.OtherEfficiency * rotor.Power,
           g.RatedPowerWatts);
  return out;
}

void CheckSearch(const TurbineSearch &search) {
  if (!(search.ScanCells >= 4 && Positive(search.HighestTipSpeedRatio)))
    Fail("Tarama ayarları geçersiz (the scan settings are not valid)");
}

/// Checks the blade and the rotor's conditions as the rotor layer does,
/// whatever rotor speed `point` holds.
void CheckRotor(const RotorBlade &blade, const OperatingPoint &point) {
  OperatingPoint checked = point;
  checked.RotorSpeed = 1.0;
  CheckRotorInputs(blade, checked);
}

/// The golden ratio's share of an interval, (3 − √5) / 2.
constexpr double kGoldenShare = 0.3819660112501051;
/// The best λ is narrowed to this width.
constexpr double kBestTipSpeedRatioTolerance = 1e-7;

/// The rotor's best λ and Cp from its Cp over λ, or none where it gives no
/// power at any λ of the scan.
std::optional<BestRotorPoint> BestOf(const std::function<double(double)> &cp,
                                     const TurbineSearch &search) {
  const double cell = search.HighestTipSpeedRatio / search.ScanCells;
  int best = 0;
  double bestCp = 0.0;
  for (int i = 1; i <= search.ScanCells; ++i) {
    const double value = cp(i * cell);
    if (value > bestCp) {
      best = i;
      bestCp = value;
    } else if (best > 0 && !(value > 0.0)) {
      // Beyond here the rotor would have to be driven.
      break;
    }
  }
  if (best == 0)
    return std::nullopt;
  // Golden sections of the best sample's neighbourhood: Cp is largest inside it.
  double a = std::max(best - 1, 0) * cell, b = (best + 1) * cell;
  if (a == 0.0)
    a = kRestShare * cell;
  double x1 = a + kGoldenShare * (b - a), x2 = b - kGoldenShare * (b - a);
  double f1 = cp(x1), f2 = cp(x2);
  while (b - a > kBestTipSpeedRatioTolerance) {
    if (f1 >= f2) {
      b = x2, x2 = x1, f2 = f1;
      x1 = a + kGoldenShare * (b - a);
      f1 = cp(x1);
    } else {
      a = x1, x1 = x2, f1 = f2;
      x2 = b - kGoldenShare * (b - a);
      f2 = cp(x2);
    }
  }
  BestRotorPoint out{best * cell, bestCp};
  if (f1 > out.PowerCoefficient)
    out = {x1, f1};
  if (f2 > out.PowerCoefficient)
    out = {x2, f2};
  return out;
}

/// The Weibull distribution's share of wind speeds below `v`.
double CumulativeShare(const WindDistribution &d, double v) {
  return v > 0.0 ? 1.0 - std::exp(-std::pow(v / d.Scale, d.Shape)) : 0.0;
}

/// The year's mean of a binned power curve (IEC 61400-12-1), W.
double MeanPowerOf(const WindDistribution &d, const std::vector<double> &centres,
                   const std::vector<double> &powers, double cutOut) {
  double mean = 0.0, lastV = 0.0, lastP = 0.0, lastF = 0.0;
  for (std::size_t i = 0; i < centres.size(); ++i) {
    const double f = CumulativeShare(d, centres[i]);
    mean += (f - lastF) * 0.5 * (lastP + powers[i]);
    lastV = centres[i], lastP = powers[i], lastF = f;
  }
  if (cutOut > lastV)
    mean += (CumulativeShare(d, cutOut) - lastF) * lastP;
  return mean;
}

constexpr double kHoursPerYear = 8760.0;

/// The rotor's torque and power coefficients over λ, each from one solve of
/// the rotor. With a polar that does not depend on the Reynolds number the
/// rotor's state depends on λ = ΩR/V alone (every annulus sees its local
/// speed ratio and nothing else of the two speeds), so what one wind speed
/// solved serves every other: the scans of a power curve share the samples,
/// and the solves of one wind speed's refinement sharpen the first guess of
/// the next. Every value the search compares comes from a solve; the table
/// only spares solving the same λ twice and guides where to solve.
class RotorTable {
public:
  struct Entry {
    double TorqueCoefficient = 0.0;
    double PowerCoefficient = 0.0;
  };

  RotorTable(const RotorBlade &blade, const Polar &polar, const OperatingPoint &point,
             const RotorOptions &options)
      : blade_(blade), polar_(polar), point_(point), options_(options) {}

  /// The rotor solved at λ and a wind speed; its coefficients are kept.
  RotorResult Solve(double lambda, double windSpeed) {
    OperatingPoint at = point_;
    at.WindSpeed = windSpeed;
    RotorResult r = RotorAt(blade_, polar_, at, options_, lambda * (windSpeed / blade_.TipRadius));
    known_.emplace(lambda, Entry{r.TorqueCoefficient, r.PowerCoefficient});
    return r;
  }

  /// The coefficients at λ, solved at `windSpeed` the first time they are asked for.
  Entry At(double lambda, double windSpeed) {
    const auto it = known_.find(lambda);
    if (it != known_.end())
      return it->second;
    Solve(lambda, windSpeed);
    return known_.at(lambda);
  }

  const std::map<double, Entry> &Known() const { return known_; }

  /// Cq at λ interpolated by the cubic through four known values near
  /// `near`: the nearest first, each further one only where it is not
  /// bunched against one already taken (closer to it than a tenth of its
  /// own distance from `near`), since a bunch adds nothing to the curve but
  /// its rounding.
  double InterpolatedTorqueCoefficient(double lambda, double near) const {
    constexpr int kLook = 12;
    std::array<std::pair<double, double>, 2 * kLook> candidates{};
    int found = 0;
    const auto right = known_.lower_bound(near);
    auto it = right;
    for (int i = 0; i < kLook && it != known_.end(); ++i, ++it)
      candidates[found++] = {it->first, it->second.TorqueCoefficient};
    it = right;
    for (int i = 0; i < kLook && it != known_.begin(); ++i) {
      --it;
      candidates[found++] = {it->first, it->second.TorqueCoefficient};
    }
    std::sort(candidates.begin(), candidates.begin() + found, [&](const auto &l, const auto &r) {
      return std::abs(l.first - near) < std::abs(r.first - near);
    });
    std::array<double, 4> xs{}, ys{};
    int count = 0;
    for (int i = 0; i < found && count < 4; ++i) {
      const double x = candidates[i].first;
      const double distance = std::abs(x - near);
      bool bunched = false;
      for (int j = 0; j < count; ++j)
        bunched = bunched || std::abs(x - xs[j]) < 0.1 * distance || x == xs[j];
      if (bunched)
        continue;
      xs[count] = x;
      ys[count] = candidates[i].second;
      ++count;
    }
    // Neville's scheme.
    for (int level = 1; level < count; ++level)
      for (int i = 0; i + level < count; ++i)
        ys[i] = ((lambda - xs[i + level]) * ys[i] + (xs[i] - lambda) * ys[i + 1]) /
                (xs[i] - xs[i + level]);
    return ys[0];
  }

private:
  const RotorBlade &blade_;
  const Polar &polar_;
  OperatingPoint point_;
  RotorOptions options_;
  std::map<double, Entry> known_;
};

/// Where the next solve of the refinement goes: the root in (a, b) of the
/// excess with the rotor's Cq interpolated (no solve), found by Illinois
/// false position; the secant of the bracket where the interpolation does
/// not change sign in it.
double NextGuess(double a, double fa, double b, double fb,
                 const std::function<double(double)> &cheapExcess) {
  double x0 = a, x1 = b, f0 = cheapExcess(a), f1 = cheapExcess(b);
  if (!(f0 > 0.0 && f1 <= 0.0))
    return b - fb * (b - a) / (fb - fa);
  int side = 0;
  for (int k = 0; k < 200 && f1 != 0.0 && x1 - x0 > 1e-15 * x1; ++k) {
    double c = x1 - f1 * (x1 - x0) / (f1 - f0);
    if (!(c > x0 && c < x1))
      c = 0.5 * (x0 + x1);
    const double fc = cheapExcess(c);
    if (fc > 0.0) {
      x0 = c, f0 = fc;
      if (side == -1)
        f1 *= 0.5;
      side = -1;
    } else {
      x1 = c, f1 = fc;
      if (side == 1)
        f0 *= 0.5;
      side = 1;
    }
  }
  return f1 == 0.0 ? x1 : x1 - f1 * (x1 - x0) / (f1 - f0);
}

/// The operating point of an alternator at `point`'s wind speed, the rotor's
/// values taken from and added to `table`.
TurbinePoint AlternatorPoint(RotorTable &table, const RotorBlade &blade,
                             const OperatingPoint &point, const Generator &g,
                             const TurbineSearch &search) {
  TurbinePoint out;
  out.WindSpeedMetresPerSecond = point.WindSpeed;
  const double v = point.WindSpeed;
  const double omegaPerLambda = v / blade.TipRadius;
  // The torque of a Cq at this wind speed, as the rotor layer relates them.
  const double torquePerCoefficient =
      0.5 * point.AirDensity * kPi * blade.TipRadius * blade.TipRadius * v * v * blade.TipRadius;
  const auto generatorTorque = [&](double lambda) {
    return AlternatorAt(g, lambda * omegaPerLambda / kRadiansPerSecondPerRpm)
        .ShaftTorqueNewtonMetres;
  };
  // The rotor's torque less the generator's at λ.
  double rotorTorque = 0.0;
  const auto excess = [&](double lambda) {
    rotorTorque = table.At(lambda, v).TorqueCoefficient * torquePerCoefficient;
    return rotorTorque - generatorTorque(lambda);
  };
  const double cell = search.HighestTipSpeedRatio / search.ScanCells;
  double low = kRestShare * cell;
  double lowExcess = excess(low);
  if (!(lowExcess > 0.0)) {
    out.Status = TurbineStatus::Stalled;
    return out;
  }
  // Scan from rest upwards; the first fall of the excess through zero is the
  // speed the rotor reaches when it starts from rest.
  double a = 0.0, b = 0.0, fa = 0.0, fb = 0.0;
  int crossings = 0;
  for (int i = 1; i <= search.ScanCells; ++i) {
    const double lambda = i * cell;
    const double f = excess(lambda);
    if (lowExcess > 0.0 && !(f > 0.0)) {
      if (crossings == 0) {
        a = low, fa = lowExcess, b = lambda, fb = f;
      }
      ++crossings;
    }
    low = lambda;
    lowExcess = f;
    // Beyond the speed where the rotor stops giving torque it would have to
    // be driven: no speed there is reached from rest, so the scan ends.
    if (!(rotorTorque > 0.0))
      break;
  }
  out.Crossings = crossings;
  if (crossings == 0) {
    out.Status = TurbineStatus::Runaway;
    return out;
  }
  // What other wind speeds solved inside the bracket narrows it: the first
  // known λ at which the generator has caught up closes it.
  {
    const auto &known = table.Known();
    for (auto it = known.upper_bound(a); it != known.end() && it->first < b; ++it) {
      const double f = excess(it->first);
      if (f > 0.0) {
        a = it->first, fa = f;
      } else {
        b = it->first, fb = f;
        break;
      }
    }
  }
  // The interpolation is centred on the newest solve, else on the secant
  // root of the bracket.
  double centre = b - fb * (b - a) / (fb - fa);
  const auto cheapExcess = [&](double lambda) {
    return table.InterpolatedTorqueCoefficient(lambda, centre) * torquePerCoefficient -
           generatorTorque(lambda);
  };
  // Each solve lands where the interpolated excess crosses zero; the
  // bracket, fa > 0 ≥ fb from solves throughout, guards every step, and
  // a bisection follows whenever the bracket has not halved in four.
  RotorResult rotor;
  double lambda = NextGuess(a, fa, b, fb, cheapExcess);
  double width = b - a;
  int slow = 0;
  for (int k = 0; k < kMostRefinements; ++k) {
    if (!(lambda > a && lambda < b))
      lambda = 0.5 * (a + b);
    rotor = table.Solve(lambda, v);
    centre = lambda;
    const double f = rotor.Torque - generatorTorque(lambda);
    if (f > 0.0)
      a = lambda, fa = f;
    else
      b = lambda, fb = f;
    if (f == 0.0 || b - a <= kRelativeSpeedTolerance * b)
      break;
    double next = NextGuess(a, fa, b, fb, cheapExcess);
    if (std::abs(next - lambda) <= kRelativeSpeedTolerance * lambda)
      break;
    slow = (b - a > 0.5 * width) ? slow + 1 : 0;
    if (slow == 0)
      width = b - a;
    if (slow >= 4) {
      next = 0.5 * (a + b);
      slow = 0;
      width = b - a;
    }
    lambda = next;
  }
  const double omega = lambda * omegaPerLambda;
  const GeneratorState state = AlternatorAt(g, omega / kRadiansPerSecondPerRpm);
  out.Status = state.CurrentAmperes > 0.0 ? TurbineStatus::Running : TurbineStatus::BelowCutIn;
  Describe(out, blade, point, rotor, omega, state.CurrentAmperes, state.ElectricalPowerWatts,
           g.RatedPowerWatts);
  return out;
}

TurbinePoint PointWith(RotorTable &table, const RotorBlade &blade, const Polar &polar,
                       const OperatingPoint &point, const Generator &g, const RotorOptions &options,
                       const TurbineSearch &search) {
  CheckGenerator(g);
  CheckSearch(search);
  CheckRotor(blade, point);
  if (point.WindSpeed > g.CutOutWindSpeedMetresPerSecond) {
    TurbinePoint out;
    out.WindSpeedMetresPerSecond = point.WindSpeed;
    out.Status = TurbineStatus::CutOut;
    return out;
  }
  if (g.Load == GeneratorLoad::IdealDrive)
    return IdealDrivePoint(blade, polar, point, g, options);
  return AlternatorPoint(table, blade, point, g, search);
}

std::vector<TurbinePoint> CurveWith(RotorTable &table, const RotorBlade &blade, const Polar &polar,
                                    const OperatingPoint &point, const Generator &generator,
                                    const std::vector<double> &windSpeeds,
                                    const RotorOptions &options, const TurbineSearch &search) {
  std::vector<TurbinePoint> curve;
  curve.reserve(windSpeeds.size());
  OperatingPoint at = point;
  for (double v : windSpeeds) {
    at.WindSpeed = v;
    curve.push_back(PointWith(table, blade, polar, at, generator, options, search));
  }
  return curve;
}

} // namespace

void CheckGenerator(const Generator &g) {
  const bool alternator = g.Load != GeneratorLoad::IdealDrive;
  if (alternator) {
    if (!Positive(g.VoltageConstantVoltsPerRpm))
      Fail("Gerilim sabiti sıfırdan büyük olmalı (voltage constant must be above 0)");
    if (!Positive(g.PhaseResistanceOhms))
      Fail("Faz direnci sıfırdan büyük olmalı (phase resistance must be above 0)");
    if (!NotNegative(g.RectifierDropVolts))
      Fail("Doğrultucu gerilim düşümü negatif olamaz (rectifier drop must not be negative)");
  }
  if (!(std::isfinite(g.OtherEfficiency) && g.OtherEfficiency > 0.0 && g.OtherEfficiency <= 1.0))
    Fail("Verim sıfırdan büyük ve en çok 1 olmalı (efficiency must be above 0 and at most 1)");
  if (g.Load == GeneratorLoad::Battery && !Positive(g.BatteryVoltageVolts))
    Fail("Akü gerilimi sıfırdan büyük olmalı (battery voltage must be above 0)");
  if (g.Load == GeneratorLoad::Resistance && !Positive(g.LoadResistanceOhms))
    Fail("Yük direnci sıfırdan büyük olmalı (load resistance must be above 0)");
  if (g.Load == GeneratorLoad::IdealDrive && !Positive(g.DriveTipSpeedRatio))
    Fail("Sürücünün uç hız oranı sıfırdan büyük olmalı (the drive's tip speed ratio must be "
         "above 0)");
  if (!NotNegative(g.RatedPowerWatts))
    Fail("Anma gücü negatif olamaz (rated power must not be negative)");
  if (!Positive(g.CutOutWindSpeedMetresPerSecond))
    Fail("Durdurma hızı sıfırdan büyük olmalı (cut-out speed must be above 0)");
  if (g.CutOutWindSpeedMetresPerSecond > kHighestCutOutWindSpeedMetresPerSecond)
    Fail("Durdurma hızı en çok 100 m/s olabilir (cut-out speed must be at most 100 m/s)");
}

double CutInRotorSpeedRpm(const Generator &g) {
  CheckGenerator(g);
  switch (g.Load) {
  case GeneratorLoad::Battery:
    return (g.BatteryVoltageVolts + g.RectifierDropVolts) / g.VoltageConstantVoltsPerRpm;
  case GeneratorLoad::Resistance:
    return g.RectifierDropVolts / g.VoltageConstantVoltsPerRpm;
  case GeneratorLoad::IdealDrive:
    break;
  }
  return 0.0;
}

GeneratorState AlternatorAt(const Generator &g, double rotorSpeedRpm) {
  CheckGenerator(g);
  if (g.Load == GeneratorLoad::IdealDrive)
    Fail("Bu hesap bir alternatör ister (this needs an alternator, not the ideal drive)");
  if (!NotNegative(rotorSpeedRpm))
    Fail("Rotor devri negatif olamaz (rotor speed must not be negative)");
  const double openCircuit = g.VoltageConstantVoltsPerRpm * rotorSpeedRpm;
  GeneratorState s;
  if (g.Load == GeneratorLoad::Battery) {
    const double drive = openCircuit - g.RectifierDropVolts - g.BatteryVoltageVolts;
    if (drive > 0.0) {
      s.CurrentAmperes = drive / CircuitResistanceOhms(g);
      s.ElectricalPowerWatts = g.BatteryVoltageVolts * s.CurrentAmperes;
    }
  } else {
    const double drive = openCircuit - g.RectifierDropVolts;
    if (drive > 0.0) {
      s.CurrentAmperes = drive / (CircuitResistanceOhms(g) + g.LoadResistanceOhms);
      s.ElectricalPowerWatts = s.CurrentAmperes * s.CurrentAmperes * g.LoadResistanceOhms;
    }
  }
  // Shaft power E·I/η over Ω = k·n·2π/60: the torque constant k·60/(2π)
  // times the current, also at rest.
  s.ShaftTorqueNewtonMetres =
      g.VoltageConstantVoltsPerRpm / kRadiansPerSecondPerRpm * s.CurrentAmperes / g.OtherEfficiency;
  return s;
}

TurbinePoint OperatingPointOf(const RotorBlade &blade, const Polar &polar,
                              const OperatingPoint &point, const Generator &g,
                              const RotorOptions &options, const TurbineSearch &search) {
  RotorTable table(blade, polar, point, options);
  return PointWith(table, blade, polar, point, g, options, search);
}

std::vector<TurbinePoint> TurbinePowerCurve(const RotorBlade &blade, const Polar &polar,
                                            const OperatingPoint &point, const Generator &generator,
                                            const std::vector<double> &windSpeeds,
                                            const RotorOptions &options,
                                            const TurbineSearch &search) {
  RotorTable table(blade, polar, point, options);
  return CurveWith(table, blade, polar, point, generator, windSpeeds, options, search);
}

BestRotorPoint BestRotorPointOf(const RotorBlade &blade, const Polar &polar,
                                const OperatingPoint &point, const RotorOptions &options,
                                const TurbineSearch &search) {
  CheckSearch(search);
  CheckRotor(blade, point);
  RotorTable table(blade, polar, point, options);
  const std::optional<BestRotorPoint> best = BestOf(
      [&](double lambda) { return table.At(lambda, point.WindSpeed).PowerCoefficient; }, search);
  if (!best)
    Fail(kRotorGivesNoPowerText);
  return *best;
}

void CheckSite(const TurbineSite &site) {
  if (!Positive(site.MeanWindSpeedMetresPerSecond))
    Fail("Ortalama rüzgâr hızı sıfırdan büyük olmalı (mean wind speed must be above 0)");
  if (site.Wind == SiteWind::Weibull) {
    if (!Positive(site.WeibullShape))
      Fail("Weibull k sıfırdan büyük olmalı (Weibull k must be above 0)");
    // A very small k puts Γ(1 + 1/k) beyond the doubles.
    if (!Positive(site.MeanWindSpeedMetresPerSecond / std::tgamma(1.0 + 1.0 / site.WeibullShape)))
      Fail("Weibull k çok küçük (Weibull k is too small)");
  }
}

WindDistribution SiteDistribution(const TurbineSite &site) {
  CheckSite(site);
  if (site.Wind == SiteWind::Rayleigh)
    return RayleighOf(site.MeanWindSpeedMetresPerSecond);
  return {site.WeibullShape,
          site.MeanWindSpeedMetresPerSecond / std::tgamma(1.0 + 1.0 / site.WeibullShape)};
}

double MostEnergeticWindSpeed(const WindDistribution &d) {
  return d.Scale * std::pow((d.Shape + 2.0) / d.Shape, 1.0 / d.Shape);
}

const char *TurbineStatusText(TurbineStatus status) {
  switch (status) {
  case TurbineStatus::Running:
    return "çalışıyor (running)";
  case TurbineStatus::BelowCutIn:
    return "devreye girmedi (below cut-in)";
  case TurbineStatus::Stalled:
    return "duruyor (stalled)";
  case TurbineStatus::CutOut:
    return "durduruldu (cut out)";
  case TurbineStatus::Runaway:
    return "kaçıyor (runaway)";
  }
  return "";
}

TurbineCurveBins TurbinePowerCurveBins(const RotorBlade &blade, const Polar &polar,
                                       const OperatingPoint &point, const Generator &generator,
                                       const RotorOptions &options, const TurbineSearch &search) {
  CheckGenerator(generator);
  CheckSearch(search);
  CheckRotor(blade, point);
  TurbineCurveBins out;
  out.CutOutWindSpeedMetresPerSecond = generator.CutOutWindSpeedMetresPerSecond;
  out.RatedPowerWatts = generator.RatedPowerWatts;
  // The best λ's scan solves the same λ as the operating points' scans.
  RotorTable table(blade, polar, point, options);
  if (const std::optional<BestRotorPoint> best =
          BestOf([&](double lambda) { return table.At(lambda, point.WindSpeed).PowerCoefficient; },
                 search))
    out.Best = *best;
  std::vector<double> centres;
  for (int i = 1; i * kPowerCurveBinWidthMetresPerSecond <= out.CutOutWindSpeedMetresPerSecond; ++i)
    centres.push_back(i * kPowerCurveBinWidthMetresPerSecond);
  const std::vector<TurbinePoint> points =
      CurveWith(table, blade, polar, point, generator, centres, options, search);
  out.NeverTurns = true;
  for (std::size_t i = 0; i < centres.size(); ++i) {
    PowerCurveBin bin;
    bin.WindSpeedMetresPerSecond = centres[i];
    bin.Point = points[i];
    OperatingPoint at = point;
    at.WindSpeed = centres[i];
    bin.BestPossiblePowerWatts = out.Best.PowerCoefficient * WindPowerWatts(blade, at);
    if (!std::isfinite(bin.BestPossiblePowerWatts))
      throw Error(kOverflowText);
    if (bin.Point.ElectricalPowerWatts > 0.0)
      out.NeverTurns = false;
    out.Bins.push_back(bin);
  }
  if (out.NeverTurns)
    out.Notice = kNeverTurnsText;
  return out;
}

TurbineYear TurbineYearOf(const TurbineCurveBins &curve, const TurbineSite &site) {
  TurbineYear year;
  year.Distribution = SiteDistribution(site);
  if (curve.NeverTurns || curve.Bins.empty())
    Fail(kNeverTurnsText);
  std::vector<double> centres, powers, best;
  double highest = 0.0;
  for (const PowerCurveBin &bin : curve.Bins) {
    centres.push_back(bin.WindSpeedMetresPerSecond);
    powers.push_back(bin.Point.ElectricalPowerWatts);
    best.push_back(bin.BestPossiblePowerWatts);
    highest = std::max(highest, bin.Point.ElectricalPowerWatts);
  }
  const double cutOut = curve.CutOutWindSpeedMetresPerSecond;
  year.MeanPowerWatts = MeanPowerOf(year.Distribution, centres, powers, cutOut);
  year.EnergyKilowattHours = year.MeanPowerWatts * kHoursPerYear / 1000.0;
  year.BestPossibleEnergyKilowattHours =
      MeanPowerOf(year.Distribution, centres, best, cutOut) * kHoursPerYear / 1000.0;
  year.AgainstRatedPower = curve.RatedPowerWatts > 0.0;
  year.CapacityReferenceWatts = year.AgainstRatedPower ? curve.RatedPowerWatts : highest;
  year.CapacityFactor = year.MeanPowerWatts / year.CapacityReferenceWatts;
  if (!std::isfinite(year.EnergyKilowattHours) || !std::isfinite(year.CapacityFactor) ||
      !std::isfinite(year.BestPossibleEnergyKilowattHours))
    throw Error(kOverflowText);
  return year;
}

VoltageConstantMatch MatchingVoltageConstant(const RotorBlade &blade, const Polar &polar,
                                             const OperatingPoint &point, const Generator &g,
                                             double windSpeed, const RotorOptions &options,
                                             const TurbineSearch &search) {
  if (g.Load != GeneratorLoad::Battery)
    Fail("Eşleştirme yalnız akü dolduran bir alternatör için yapılır (matching is for a "
         "battery-charging alternator only)");
  // The constant sought replaces the generator's own, which need not be valid.
  Generator matched = g;
  matched.VoltageConstantVoltsPerRpm = 1.0;
  CheckGenerator(matched);
  if (!Positive(windSpeed))
    Fail("Eşleştirme rüzgâr hızı sıfırdan büyük olmalı (the matching wind speed must be above 0)");
  if (windSpeed > g.CutOutWindSpeedMetresPerSecond)
    Fail("Eşleştirme rüzgâr hızı durdurma hızını aşıyor (the matching wind speed is above the "
         "cut-out speed)");
  OperatingPoint at = point;
  at.WindSpeed = windSpeed;
  VoltageConstantMatch out;
  out.WindSpeedMetresPerSecond = windSpeed;
  out.Best = BestRotorPointOf(blade, polar, at, options, search);
  const double omega = out.Best.TipSpeedRatio * windSpeed / blade.TipRadius;
  out.RotorSpeedRpm = omega / kRadiansPerSecondPerRpm;
  out.RotorTorqueNewtonMetres = RotorAt(blade, polar, at, options, omega).Torque;
  const double n = out.RotorSpeedRpm;
  const double s = g.RectifierDropVolts + g.BatteryVoltageVolts;
  const double c = CircuitResistanceOhms(g) * g.OtherEfficiency * out.RotorTorqueNewtonMetres *
                   kRadiansPerSecondPerRpm;
  const double k = (s + std::sqrt(s * s + 4.0 * n * c)) / (2.0 * n);
  out.VoltageConstantVoltsPerRpm = k;
  matched.VoltageConstantVoltsPerRpm = k;
  const GeneratorState state = AlternatorAt(matched, n);
  out.CurrentAmperes = state.CurrentAmperes;
  out.ElectricalPowerWatts = state.ElectricalPowerWatts;
  return out;
}

} // namespace esintar
