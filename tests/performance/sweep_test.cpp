// The power and torque sweep: its numbers against a step-by-step
// recomputation, the 100 % power, the blade count, and the errors that stop
// the command before anything is drawn.

#include "airfoil/own_polar.h"
#include "performance_test_support.h"
#include "support/error_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

namespace esintar {
namespace {

using testing::Bits;
using testing::FramedImage4;
using testing::UniformDesign;
using testing::WorkedExampleDesign;

// Runs the sweep on a worked example blade and compares most results by bit pattern, so even a
// changed rounding step fails a test. One part feeds text fields through RunSweep and checks the
// arrays and scales that come back, with ReferenceSpeed as an independent calculation. Another
// calls Button2Click on a framed chart and checks the error text together with the picture and pen
// left behind. The last part goes below the text fields to SingleBladeSums, whose two checking
// modes must agree, and to the sine and cosine calls. Result arrays are read from index 1, the
// first speed.
constexpr long double kPiL = 3.1415926535897932385L;

/// The sweep's inputs as the parsed (64-bit mantissa) values.
struct ParsedInputs {
  long double MaxSpeed = 1500; // rpm
  long double WindSpeed = 8;   // m/s
  long double Gamma = 0.25L;
  long double Yaw = 0; // degrees
  long double Blades = 6;
  AirfoilModel Model = 1;
};

// One blade's share at one speed. The caller multiplies Sum by the blade count for power and
// divides it by Omega for torque, so Sum is a power in watts and not yet a torque.
struct SpeedSum {
  double Omega = 0; // rad/s
  double Sum = 0;   // the single-blade sum S_i
};

/// Speed i of the sweep recomputed in plain long double, with a rounding to
/// double at each value the program stores.
SpeedSum ReferenceSpeed(const ParsedInputs &in, const BladeDesign &d, int i) {
  // Converts rpm to rad/s: 1500 / 60 * 2 * pi is about 157.08. The result is rounded to double
  // here, and each speed is then derived from that rounded value.
  const double maxOmega = static_cast<double>(in.MaxSpeed / 60 * 2 * kPiL);
  const double va = static_cast<double>(in.WindSpeed * in.Gamma);
  const double psi = static_cast<double>(in.Yaw * kPiL / 180);
  // Multiplies before dividing, with one rounding at the end. For 1500 rpm, speed 50 is 50 *
  // 157.08 / 100, about 78.54 rad/s.
  const double omega = static_cast<double>(i * static_cast<long double>(maxOmega) / 100);
  // The spacing between the first two stations serves as the strip width for all of them, so the
  // stations are taken to be evenly spaced. Index 0 of the station arrays is not used.
  const double dr = static_cast<double>(static_cast<long double>(d.StationRadius[2]) -
                                        static_cast<long double>(d.StationRadius[1]));
  double s = 0;
  for (std::size_t k = 1; k <= kStations; ++k) {
    const double r = d.StationRadius[k];
    // Inflow angle from the ratio of rotational to axial speed. With va = 2 m/s, omega = 78.54
    // rad/s and r = 0.5 m the ratio is about 19.6 and the angle about 87 degrees. An axial speed
    // of zero would make this a division by zero, which the error cases below rely on.
    const double phi = static_cast<double>(atanl(static_cast<long double>(omega) * r / va));
    // Angle of attack in radians: the twist, less the inflow angle, plus the yaw. The yaw shifts
    // the angle at each station by the same amount.
    const double alpha =
        static_cast<double>(static_cast<long double>(d.Twist[k]) * kPiL / 180 - phi + psi);
    // The angle goes back to degrees from its already rounded radian value. Working in degrees
    // throughout would skip that rounding and could change the coefficients that are looked up.
    const double degrees = static_cast<double>(static_cast<long double>(alpha) * 180 / kPiL);
    const double cl = LiftCoefficient(in.Model, degrees);
    const double cd = DragCoefficient(in.Model, degrees);
    const double cosPhi = static_cast<double>(cosl(phi));
    const double sinPhi = static_cast<double>(sinl(phi));
    // Lift drives the rotor through the cosine of the inflow angle and drag brakes it through the
    // sine, so a term can be negative. The final factor omega turns the strip's contribution to
    // torque into power. The product stays in long double and is rounded once.
    const double term = static_cast<double>(
        0.6125L * d.Chord[k] * dr *
        (static_cast<long double>(va) * va + static_cast<long double>(omega) * omega * r * r) *
        (static_cast<long double>(cl) * cosPhi - static_cast<long double>(cd) * sinPhi) * omega);
    // The running sum is rounded to double after each station. Keeping it in long double until the
    // end would give different last bits.
    s = static_cast<double>(static_cast<long double>(s) + term);
  }
  return {omega, s};
}

using SweepTest = testing::WorkedExampleSweep;

TEST_F(SweepTest, PowerAndTorqueMatchAStepByStepRecomputation) {
  // The text typed into the fields and the numbers it stands for are kept side by side by hand; a
  // change to one needs the same change in the other. Empty braces for the parsed values mean the
  // defaults of ParsedInputs.
  struct Case {
    const char *name;
    std::string maxSpeed, wind, gamma, yaw;
    ParsedInputs parsed;
  };
  const Case cases[] = {
      {"defaults", "1500", "8", "0,25", "0", {}},
      {"yaw 10", "1500", "8", "0,25", "10", {1500, 8, 0.25L, 10, 6, 1}},
      // 6 × 0.1 differs when formed from the two doubles.
      {"axial speed from parsed values", "1500", "6", "0,1", "0", {1500, 6, 0.1L, 0, 6, 1}},
      {"negative speed", "-1500", "8", "0,25", "-45", {-1500, 8, 0.25L, -45, 6, 1}},
      // With 1053 rpm, i × ω_max / 100 and ω_max / 100 × i differ at two speeds.
      {"SD 2030", "1053", "6,5", "0,25", "5", {1053, 6.5L, 0.25L, 5, 6, 3}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    // The fields carry over from one case to the next, so each case sets all the inputs that vary.
    // The blade count is left alone, and the factor 6.0L below depends on it being six.
    fields.MaxSpeed = c.maxSpeed;
    fields.WindSpeed = c.wind;
    fields.Gamma = c.gamma;
    fields.Yaw = c.yaw;
    fields.Model = c.parsed.Model;
    const SweepResult result = RunSweep(fields, design);

    // The maximum starts from the floor of 0.1, so a sweep with smaller torques still reports 0.1.
    double torqueMax = 0.1;
    for (int i = 1; i <= kSpeeds; ++i) {
      const SpeedSum ref = ReferenceSpeed(c.parsed, design, i);
      const auto n = static_cast<std::size_t>(i);
      ASSERT_EQ(Bits(result.Power[n]), Bits(static_cast<double>(ref.Sum * 6.0L))) << "speed " << i;
      const long double torque = static_cast<long double>(ref.Sum) / ref.Omega;
      ASSERT_EQ(Bits(result.Torque[n]), Bits(static_cast<double>(torque))) << "speed " << i;
      // The unrounded torque is compared with the rounded maximum, and only the value kept is
      // rounded.
      if (torque > torqueMax)
        torqueMax = static_cast<double>(torque);
    }
    EXPECT_EQ(Bits(result.TorqueMax), Bits(torqueMax));
  }
}

TEST_F(SweepTest, WorkedExampleHasPowerAndATorqueMaximum) {
  const SweepResult result = RunSweep(fields, design);
  // The wind power for a radius of 1 m and 8 m/s is 0.6125 * pi * 1 * 512, about 985.2, which
  // rounds to 985.
  EXPECT_EQ(result.PowerScale, 985.0);
  const double largest = *std::max_element(result.Torque.begin() + 1, result.Torque.end());
  EXPECT_GT(largest, 0.1);
  EXPECT_EQ(result.TorqueMax, largest);
  EXPECT_GT(*std::max_element(result.Power.begin() + 1, result.Power.end()), 0.0);
}

TEST_F(SweepTest, TorqueMaxIsAtLeastOneTenth) {
  // Tiny chords: no speed's torque comes near 0.1.
  const BladeDesign tiny = UniformDesign(1e-9, 30);
  // With every torque below the floor, the maximum must be exactly the double 0.1 and not the
  // largest torque found.
  const SweepResult result = RunSweep(fields, tiny);
  for (std::size_t i = 1; i <= kSpeeds; ++i)
    ASSERT_LT(result.Torque[i], 0.1);
  EXPECT_EQ(Bits(result.TorqueMax), Bits(0.1));
}

TEST_F(SweepTest, PowerScaleIsTheRoundedWindPowerOrTheManualValue) {
  struct Case {
    const char *name;
    double radius;
    std::string wind;
    bool manual;
    std::string manualText;
    // Expected scale in watts. It grows with the square of the radius and the cube of the wind
    // speed: radius 2 gives 4 * 985.2 = 3940.8, so 3941, while 0.5 m/s gives about 0.24, so 0. A
    // manual value is taken as typed, without rounding.
    double scale;
  };
  const Case cases[] = {
      {"defaults", 1, "8", false, "10000", 985},
      {"radius 2", 2, "8", false, "10000", 3941},
      {"manual", 1, "8", true, "10000", 10000},
      {"manual whatever the wind", 3, "20", true, "10000", 10000},
      {"manual not rounded", 1, "8", true, "12,5", 12.5},
      {"below half a watt", 1, "0,5", false, "10000", 0},
      // 1000.49999999999989 with the wind speed as stored; the parsed 8.1
      // would give 1000.50000000000002 and so 1001.
      {"wind speed as stored", 0x1.fa6f256f3169dp-1, "8,1", false, "10000", 1000},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    design.Radius = c.radius;
    fields.WindSpeed = c.wind;
    fields.ManualScale = c.manual;
    fields.ManualScaleText = c.manualText;
    EXPECT_EQ(Bits(RunSweep(fields, design).PowerScale), Bits(c.scale));
  }
}

TEST_F(SweepTest, BladeCountScalesPowerOnly) {
  fields.BladeCount = "1";
  // With one blade the power is the single-blade sum itself, which makes this run the baseline for
  // the other two.
  const SweepResult single = RunSweep(fields, design);
  fields.BladeCount = "0";
  const SweepResult none = RunSweep(fields, design);
  fields.BladeCount = "2,5";
  const SweepResult fractional = RunSweep(fields, design);
  for (std::size_t i = 1; i <= kSpeeds; ++i) {
    SCOPED_TRACE(i);
    // Compared by value and not by bits, because a negative sum times zero gives -0.0.
    EXPECT_EQ(none.Power[i], 0.0);
    // Since the baseline is the unscaled sum, one long double product and one rounding repeat what
    // the sweep does for 2.5 blades.
    EXPECT_EQ(Bits(fractional.Power[i]),
              Bits(static_cast<double>(static_cast<long double>(single.Power[i]) * 2.5L)));
    EXPECT_EQ(Bits(none.Torque[i]), Bits(single.Torque[i]));
    EXPECT_EQ(Bits(fractional.Torque[i]), Bits(single.Torque[i]));
  }
  EXPECT_EQ(Bits(none.TorqueMax), Bits(single.TorqueMax));
}

TEST_F(SweepTest, AllZeroDesignGivesZeroPowerAndTorque) {
  // Zero chords and zero spacing make each term zero, and the torque is zero over a non-zero
  // speed. A scale of zero is no error in RunSweep itself; it fails later, when a power point is
  // drawn.
  const SweepResult result = RunSweep(fields, BladeDesign{});
  for (std::size_t i = 1; i <= kSpeeds; ++i) {
    EXPECT_EQ(result.Power[i], 0.0);
    EXPECT_EQ(result.Torque[i], 0.0);
  }
  EXPECT_EQ(Bits(result.TorqueMax), Bits(0.1));
  EXPECT_EQ(result.PowerScale, 0.0);
}

// The defaults describe a run that succeeds, so each case names only the inputs it spoils. Where a
// case spoils two, the expected error shows which one is met first.
struct ErrorCase {
  const char *name;
  std::string maxSpeed = "1500", wind = "8", gamma = "0,25", yaw = "0", blades = "6";
  bool manual = false;
  std::string manualText = "10000";
  bool zeroDesign = false;
  std::string error;
};

// The text is quoted exactly as typed, including blanks and the empty string.
std::string NotANumber(const std::string &text) {
  return "'" + text + "' is not a valid floating point value";
}

// The order of reading is maximum speed, wind speed, Gamma, yaw, blade count, then the sweep, then
// the manual scale. Zero axial speed divides a positive number by zero, but on an all-zero design
// the radius is zero too, giving 0 / 0. 1E400 reads as a number yet does not fit a double. A wind
// of 1E10 gives a power near 1.9E30, too large to round to a 64-bit integer, and this fails even
// with the manual scale ticked.
const ErrorCase kSweepErrors[] = {
    {.name = "maximum speed read first", .maxSpeed = "a", .wind = "b", .error = NotANumber("a")},
    {.name = "wind speed before Gamma", .wind = "b", .gamma = "0.25", .error = NotANumber("b")},
    {.name = "Gamma with the wrong separator",
     .gamma = "0.25",
     .yaw = "x",
     .error = NotANumber("0.25")},
    {.name = "empty yaw", .yaw = "", .blades = "x", .error = NotANumber("")},
    {.name = "blade count with a unit", .blades = " 6 m", .error = NotANumber(" 6 m")},
    {.name = "no wind", .wind = "0", .error = kDivisionByZeroText},
    {.name = "Gamma zero", .gamma = "0", .error = kDivisionByZeroText},
    {.name = "no wind on an all-zero design: 0 / 0",
     .wind = "0",
     .zeroDesign = true,
     .error = kInvalidOperationText},
    {.name = "maximum speed zero: torque 0 / 0", .maxSpeed = "0", .error = kInvalidOperationText},
    {.name = "wind speed beyond double", .wind = "1E400", .error = kOverflowText},
    {.name = "manual scale read after the sweep",
     .wind = "0",
     .manual = true,
     .manualText = "x",
     .error = kDivisionByZeroText},
    {.name = "manual scale not a number",
     .manual = true,
     .manualText = "x",
     .error = NotANumber("x")},
    {.name = "manual scale beyond double",
     .manual = true,
     .manualText = "1E400",
     .error = kOverflowText},
    {.name = "wind power beyond 64 bits, manual scale ticked",
     .wind = "1E10",
     .manual = true,
     .error = kInvalidOperationText},
};

TEST_F(SweepTest, ErrorsStopTheCommandBeforeAnythingIsDrawn) {
  for (const ErrorCase &c : kSweepErrors) {
    SCOPED_TRACE(c.name);
    fields.MaxSpeed = c.maxSpeed;
    fields.WindSpeed = c.wind;
    fields.Gamma = c.gamma;
    fields.Yaw = c.yaw;
    fields.BladeCount = c.blades;
    fields.ManualScale = c.manual;
    fields.ManualScaleText = c.manualText;
    const BladeDesign used = c.zeroDesign ? BladeDesign{} : design;

    // Without clearing, the chart keeps its picture; with it, it is left blank.
    for (bool clear : {false, true}) {
      fields.ClearChart = clear;
      Surface image4 = FramedImage4();
      // A blue line and a blue pen mark the state before the command, so a stray drawing step
      // would show in the picture or in the pen colour.
      image4.SetPenColor(colors::Blue);
      image4.MoveTo(100, 100);
      image4.LineTo(200, 150);
      Surface expected = image4;
      if (clear)
        ClearPowerChart(expected);
      // The command must fail with the same text whether or not the chart is cleared first.
      EXPECT_EQ(test::ErrorText([&] { Button2Click(fields, used, image4); }), c.error);
      EXPECT_TRUE(image4.Image() == expected.Image()) << "clear " << clear;
      EXPECT_EQ(image4.PenColor(), colors::Blue);
    }
  }
}

TEST_F(SweepTest, ManualScaleTextIsReadOnlyWhenTicked) {
  // Text that is not a number would raise an error if it were read at all.
  fields.ManualScaleText = "x";
  fields.ManualScale = false;
  EXPECT_EQ(RunSweep(fields, design).PowerScale, 985.0);
}

TEST_F(SweepTest, AZeroPowerScaleStopsAtTheFirstPowerPoint) {
  struct Case {
    const char *name;
    bool zeroDesign;
    double radius; // m
    bool manual;
    std::string manualText;
    std::string error;
  };
  const Case cases[] = {
      {"all-zero design: 0 / 0", true, 0, false, "10000", kInvalidOperationText},
      {"manual scale 0", false, 1, true, "0", kDivisionByZeroText},
      {"tiny rotor: power over 0", false, 0.01, false, "10000", kDivisionByZeroText},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    BladeDesign used = c.zeroDesign ? BladeDesign{} : design;
    // Only the overall radius changes; the stations and chords keep their values. With 0.01 m the
    // wind power is about 0.0985 W and the scale rounds to 0, while the power to be divided by it
    // is not zero.
    used.Radius = c.radius;
    fields.ManualScale = c.manual;
    fields.ManualScaleText = c.manualText;
    Surface image4 = FramedImage4();
    const Surface before = image4;
    EXPECT_EQ(test::ErrorText([&] { Button2Click(fields, used, image4); }), c.error);
    // Nothing drawn; the first drawing step's red pen of width 2 stays.
    EXPECT_TRUE(image4.Image() == before.Image());
    EXPECT_EQ(image4.PenColor(), colors::Red);
    EXPECT_EQ(image4.PenWidth(), 2);
  }
}

TEST_F(SweepTest, AllZeroDesignDrawsWithAManualScale) {
  fields.ManualScale = true;
  Surface image4 = FramedImage4();
  EXPECT_EQ(test::ErrorText([&] { Button2Click(fields, BladeDesign{}, image4); }), "no error");
  // Green in place of the first step's red shows that drawing went on past the power points.
  EXPECT_EQ(image4.PenColor(), colors::Green);
}

/// What SingleBladeSums is given, as the sweep gives it for the worked
/// example; each case of the table below changes some of it.
struct SumsInputs {
  SimpleModelNumbers Numbers;
  BladeDesign Design = WorkedExampleDesign();
  std::vector<double> Omegas; // rad/s
  SumsInputs() {
    Numbers.Model = kE387;
    Numbers.AxialSpeed = 2;
    // The same 1500 rpm and rounding as in ReferenceSpeed. Omegas counts from 0, so its element 0
    // is speed 1, about 1.57 rad/s.
    const double maxOmega = static_cast<double>(1500.0L / 60 * 2 * kPiL);
    for (int i = 1; i <= kSpeeds; ++i)
      Omegas.push_back(static_cast<double>(i * static_cast<long double>(maxOmega) / 100));
  }
};

/// An own airfoil whose rows run through the whole 16-bit range.
std::shared_ptr<const OwnPolarTables> ExtremeOwnTables() {
  auto tables = std::make_shared<OwnPolarTables>();
  for (std::size_t n = 0; n < kPolarRows; ++n) {
    // Neighbouring rows jump between the ends of the range: rows 0, 1 and 2 hold a lift of -32768,
    // 32750 and 32733, and a drag of 32767, -32757 and 32767.
    tables->Lift[n] = static_cast<std::int16_t>(n % 3 == 0 ? -32768 : 32767 - 17 * n);
    tables->Drag[n] = static_cast<std::int16_t>(n % 2 == 0 ? 32767 : -32768 + 11 * n);
  }
  return tables;
}

struct SumsCase {
  const char *name;
  // Alters a fresh set of inputs, so no case sees the changes of another.
  std::function<void(SumsInputs &)> change;
  std::string error = "no error"; // from both ways
};

const SumsCase kSumsCases[] = {
    {"worked example", [](SumsInputs &) {}},
    {"no model chosen", [](SumsInputs &in) { in.Numbers.Model = kNoModel; }},
    {"flat plate", [](SumsInputs &in) { in.Numbers.Model = kFlatPlate; }},
    {"FX63-137", [](SumsInputs &in) { in.Numbers.Model = kFX63137; }},
    {"SD 2030 with yaw",
     [](SumsInputs &in) {
       in.Numbers.Model = kSD2030;
       in.Numbers.YawAngle = 0.1;
     }},
    {"own design entry without an airfoil", [](SumsInputs &in) { in.Numbers.Model = kOwnDesign; }},
    {"own airfoil with rows at the 16-bit ends",
     [](SumsInputs &in) {
       in.Numbers.Model = kOwnDesign;
       in.Numbers.Own = ExtremeOwnTables();
     }},
    // Each term within double, their sum beyond it.
    {"own airfoil at the 16-bit ends, its sum beyond double",
     [](SumsInputs &in) {
       auto tables = std::make_shared<OwnPolarTables>();
       tables->Lift.fill(-32768);
       tables->Drag.fill(32767);
       in.Numbers.Model = kOwnDesign;
       in.Numbers.Own = tables;
       in.Design.Chord.fill(3e301);
     },
     kOverflowText},
    {"another air density", [](SumsInputs &in) { in.Numbers.HalfAirDensity = 0.6L; }},
    {"negative speeds, speed zero and negative yaw",
     [](SumsInputs &in) {
       for (double &omega : in.Omegas)
         omega = -omega;
       // Set after the signs are turned. A speed of zero is valid here because the division that
       // gives the torque is not part of these sums.
       in.Omegas[0] = 0;
       in.Numbers.YawAngle = -0.75;
     }},
    // Tenths of a degree beyond 2^31: the row follows from their low 32 bits.
    {"blade angles whose tenths pass 32 bits", [](SumsInputs &in) { in.Design.Twist.fill(3e8); }},
    {"blade angles far beyond any row", [](SumsInputs &in) { in.Design.Twist.fill(1e17); }},
    {"angles whose tenths pass 64 bits", [](SumsInputs &in) { in.Design.Twist.fill(1e18); },
     kInvalidOperationText},
    {"yaw whose degrees pass double", [](SumsInputs &in) { in.Numbers.YawAngle = 1e307; },
     kOverflowText},
    {"large chords inside double", [](SumsInputs &in) { in.Design.Chord.fill(1e290); }},
    {"chords whose terms pass double", [](SumsInputs &in) { in.Design.Chord.fill(1e306); },
     kOverflowText},
    {"no axial speed", [](SumsInputs &in) { in.Numbers.AxialSpeed = 0; }, kDivisionByZeroText},
    {"no axial speed, speed zero first",
     [](SumsInputs &in) {
       in.Numbers.AxialSpeed = 0;
       // With the first speed at zero the inflow ratio is 0 / 0, so the error differs from the
       // case above, where a non-zero speed is divided by zero.
       in.Omegas[0] = 0;
     },
     kInvalidOperationText},
    {"a station radius that is not a number",
     [](SumsInputs &in) { in.Design.StationRadius[50] = std::nan(""); }, kInvalidOperationText},
    {"an infinite speed",
     [](SumsInputs &in) { in.Omegas[70] = std::numeric_limits<double>::infinity(); },
     kOverflowText},
};

TEST(SingleBladeSums, CheckingOnceGivesEveryBitAndErrorOfCheckingEachStep) {
  for (const SumsCase &c : kSumsCases) {
    SCOPED_TRACE(c.name);
    SumsInputs in;
    c.change(in);
    // A call that fails never assigns its vector, so both stay empty and the size check below
    // still holds.
    std::vector<double> eachStep, once;
    EXPECT_EQ(test::ErrorText([&] {
                eachStep =
                    SingleBladeSums(in.Numbers, in.Design, in.Omegas, StationChecks::EachStep);
              }),
              c.error);
    EXPECT_EQ(test::ErrorText([&] {
                once = SingleBladeSums(in.Numbers, in.Design, in.Omegas,
                                       StationChecks::OnceWherePossible);
              }),
              c.error);
    // Stops the test on a mismatch, since the loop below indexes both vectors by the size of one.
    ASSERT_EQ(once.size(), eachStep.size());
    for (std::size_t i = 0; i < once.size(); ++i)
      ASSERT_EQ(Bits(once[i]), Bits(eachStep[i])) << "speed " << i + 1;
    if (c.error == "no error") {
      EXPECT_EQ(once.size(), in.Omegas.size());
    }
  }
}

TEST(SweepTrigonometry, OneSinCosCallGivesWhatSinAndCosGive) {
  // The sweep takes the sine and cosine of each inflow angle from one
  // sincosl call; its values must be bit for bit those of sinl and cosl over
  // the angles it meets, (-pi/2, pi/2). Calls through pointers keep the
  // compiler from merging the two reference calls into one.
  long double (*volatile sinFunction)(long double) = sinl;
  long double (*volatile cosFunction)(long double) = cosl;
  int checked = 0;
  for (int n = -50000; n <= 50000; ++n) {
    // Even steps that stop short of the ends: n = 50000 gives pi/2 * 50000/50001, just under pi/2.
    const double angle = static_cast<double>(n * (kPiL / 2) / 50001);
    // The next double up is tested as well, which adds values off the regular grid.
    for (double a : {angle, std::nextafter(angle, 2.0)}) {
      long double s = 0, c = 0;
      sincosl(a, &s, &c);
      const long double sinValue = sinFunction(a), cosValue = cosFunction(a);
      // Comparing with == treats 0.0 and -0.0 as equal, so the sign is checked apart. The cosine
      // needs no such check, being above zero over this range.
      ASSERT_TRUE(s == sinValue && std::signbit(s) == std::signbit(sinValue)) << a;
      ASSERT_TRUE(c == cosValue) << a;
      ++checked;
    }
  }
  // 100001 steps with two angles each; the count proves that the loop covered them all.
  EXPECT_EQ(checked, 200002);
}

} // namespace
} // namespace esintar
