// Where the design command stops for each kind of bad input, and what it has
// and has not changed by then.

#include "design/charts.h"
#include "design_test_support.h"
#include "support/error_text.h"
#include "support/surfaces.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

namespace esintar {
namespace {

using test::ErrorText;
using test::FramedSurface;
using test::PixelsOf;
using test::SamePixels;
using testing_support::CommaSeparator;
using testing_support::FrameSurfaces;

/// The step at which the command stops, in the order the command runs.
enum class Stop {
  DesignAlpha,   // reading Edit5
  PolarChart,    // rounding or looking up α in the polar chart
  BladeCount,    // reading and rounding Edit4
  Radius,        // reading Edit2
  TipSpeedRatio, // reading Edit1
  DesignLift,    // looking up the lift at α
  Chord,         // station 1, chord formula
  Twist,         // station 1, reading Edit13 or the blade-angle formula
  Speed,         // station 1, design rotor speed
};

const std::string kNotANumber = "' is not a valid floating point value";
const std::string kDivisionByZero = "Floating point division by zero";
const std::string kInvalid = "Invalid floating point operation";
const std::string kOverflow = "Floating point overflow";

struct Case {
  const char *name;
  std::function<void(DesignFields &)> edit;
  std::string message;
  Stop stop;
  // The values that the steps store, where the command gets to them.
  double alpha = 10.0;
  int blades = 6;
  double radius = 1.0;
  double tipSpeedRatio = 5.0;
};

void PrintTo(const Case &c, std::ostream *os) { *os << c.name; }

const Case kCases[] = {
    {"alpha not a number", [](DesignFields &f) { f.DesignAlpha = "on"; }, "'on" + kNotANumber,
     Stop::DesignAlpha},
    {"alpha empty", [](DesignFields &f) { f.DesignAlpha = ""; }, "'" + kNotANumber,
     Stop::DesignAlpha},
    {"alpha with a point on a comma separator", [](DesignFields &f) { f.DesignAlpha = "10.5"; },
     "'10.5" + kNotANumber, Stop::DesignAlpha},
    {"alpha beyond the double range", [](DesignFields &f) { f.DesignAlpha = "1E400"; }, kOverflow,
     Stop::DesignAlpha},
    {"alpha whose lookup cannot round", [](DesignFields &f) { f.DesignAlpha = "1E18"; }, kInvalid,
     Stop::PolarChart, 1e18},
    {"alpha whose double cannot round", [](DesignFields &f) { f.DesignAlpha = "-5E18"; }, kInvalid,
     Stop::PolarChart, -5e18},
    {"flat plate, alpha whose lookup cannot round",
     [](DesignFields &f) {
       f.Model = 0;
       f.DesignAlpha = "1E18";
     },
     kInvalid, Stop::PolarChart, 1e18},
    {"own design, alpha whose lookup cannot round",
     [](DesignFields &f) {
       f.Model = 4;
       f.DesignAlpha = "1E18";
     },
     kInvalid, Stop::DesignLift, 1e18},
    {"blade count not a number", [](DesignFields &f) { f.BladeCount = "altı"; },
     "'altı" + kNotANumber, Stop::BladeCount},
    {"blade count beyond 64 bits", [](DesignFields &f) { f.BladeCount = "1E19"; }, kInvalid,
     Stop::BladeCount},
    {"radius not a number", [](DesignFields &f) { f.Radius = " 1 m"; }, "' 1 m" + kNotANumber,
     Stop::Radius},
    {"radius beyond the double range", [](DesignFields &f) { f.Radius = "1E400"; }, kOverflow,
     Stop::Radius},
    {"tip speed ratio not a number", [](DesignFields &f) { f.TipSpeedRatio = "-"; },
     "'-" + kNotANumber, Stop::TipSpeedRatio},
    {"zero radius", [](DesignFields &f) { f.Radius = "0"; }, kDivisionByZero, Stop::Chord, 10.0, 6,
     0.0},
    {"zero radius and tip speed ratio",
     [](DesignFields &f) {
       f.Radius = "0";
       f.TipSpeedRatio = "0";
     },
     kInvalid, Stop::Chord, 10.0, 6, 0.0, 0.0},
    {"zero radius, blade angles only",
     [](DesignFields &f) {
       f.Radius = "0";
       f.ComputeChords = false;
     },
     kInvalid, Stop::Twist, 10.0, 6, 0.0},
    {"zero radius, blade angles only, Gamma read first",
     [](DesignFields &f) {
       f.Radius = "0";
       f.ComputeChords = false;
       f.Gamma = "0.25";
     },
     "'0.25" + kNotANumber, Stop::Twist, 10.0, 6, 0.0},
    {"zero radius, nothing computed",
     [](DesignFields &f) {
       f.Radius = "0";
       f.ComputeChords = false;
       f.ComputeAngles = false;
     },
     kDivisionByZero, Stop::Speed, 10.0, 6, 0.0},
    {"zero radius and tip speed ratio, nothing computed",
     [](DesignFields &f) {
       f.Radius = "0";
       f.TipSpeedRatio = "0";
       f.ComputeChords = false;
       f.ComputeAngles = false;
     },
     kInvalid, Stop::Speed, 10.0, 6, 0.0, 0.0},
    {"no blades", [](DesignFields &f) { f.BladeCount = "0"; }, kDivisionByZero, Stop::Chord, 10.0,
     0},
    {"blade count rounding to zero", [](DesignFields &f) { f.BladeCount = "0,5"; }, kDivisionByZero,
     Stop::Chord, 10.0, 0},
    {"flat plate at zero angle, no lift",
     [](DesignFields &f) {
       f.Model = 0;
       f.DesignAlpha = "0";
     },
     kDivisionByZero, Stop::Chord, 0.0},
    {"Gamma not a number", [](DesignFields &f) { f.Gamma = "0.25"; }, "'0.25" + kNotANumber,
     Stop::Twist},
    {"Gamma not a number, blade angles only",
     [](DesignFields &f) {
       f.Gamma = "";
       f.ComputeChords = false;
     },
     "'" + kNotANumber, Stop::Twist},
    {"zero Gamma", [](DesignFields &f) { f.Gamma = "0"; }, kDivisionByZero, Stop::Twist},
    {"zero Gamma and tip speed ratio",
     [](DesignFields &f) {
       f.Gamma = "0";
       f.TipSpeedRatio = "0";
     },
     kInvalid, Stop::Twist, 10.0, 6, 1.0, 0.0},
    {"wind speed not a number", [](DesignFields &f) { f.WindSpeed = "sekiz"; },
     "'sekiz" + kNotANumber, Stop::Speed},
    {"wind speed not a number, nothing computed",
     [](DesignFields &f) {
       f.WindSpeed = "8 m/s";
       f.ComputeChords = false;
       f.ComputeAngles = false;
     },
     "'8 m/s" + kNotANumber, Stop::Speed},
};

/// A record and a view holding values that no step writes, so that every
/// change shows.
struct Before {
  Before() {
    design.Radius = 3.0;
    design.StationRadius.fill(7.0);
    design.Chord.fill(8.0);
    design.Twist.fill(9.0);
    design.TipSpeedRatio = 4.0;
    design.BladeCount = 99;
    design.DesignAlpha = 11.0;
    design.DesignLift = 0.5;
    view.DesignSpeedCaption = "önce";
    for (int row = 0; row < ResultsTable::kRows; ++row)
      for (int column = 0; column < ResultsTable::kColumns; ++column)
        view.Table.SetCell(column, row, "önce");
    FrameSurfaces(view);
    // Image2's pen turns black only at the step before the station loop.
    view.Image2.SetPenColor(colors::Green);
  }
  BladeDesign design;
  DesignView view;
};

class DesignFailureTest : public CommaSeparator, public ::testing::WithParamInterface<Case> {};

TEST_P(DesignFailureTest, StopsWhereTheInputFailsAndKeepsWhatWasDone) {
  const Case &c = GetParam();
  DesignFields fields;
  fields.Model = 1;
  c.edit(fields);
  Before before;
  const BladeDesign old = before.design;
  BladeDesign &design = before.design;
  DesignView &view = before.view;

  EXPECT_EQ(ErrorText([&] { Button1Click(fields, design, view); }), c.message);

  const auto reached = [&](Stop step) { return c.stop > step; };
  EXPECT_EQ(view.AnalysisSheetsEnabled, fields.Model > 0);

  // The record: each field new once its step has passed, old otherwise.
  EXPECT_EQ(design.DesignAlpha, reached(Stop::DesignAlpha) ? c.alpha : old.DesignAlpha);
  EXPECT_EQ(design.BladeCount, reached(Stop::BladeCount) ? c.blades : old.BladeCount);
  EXPECT_EQ(design.Radius, reached(Stop::Radius) ? c.radius : old.Radius);
  EXPECT_EQ(design.TipSpeedRatio,
            reached(Stop::TipSpeedRatio) ? c.tipSpeedRatio : old.TipSpeedRatio);
  EXPECT_EQ(design.DesignLift,
            reached(Stop::DesignLift) ? LiftCoefficient(fields.Model, c.alpha) : old.DesignLift);
  EXPECT_EQ(design.StationRadius[1], reached(Stop::DesignLift) ? c.radius / 100 : 7.0);
  const bool chordNew = reached(Stop::Chord) && fields.ComputeChords;
  const bool twistNew = reached(Stop::Twist) && fields.ComputeAngles;
  EXPECT_EQ(design.Chord[1] != old.Chord[1], chordNew);
  EXPECT_EQ(design.Twist[1] != old.Twist[1], twistNew);
  for (int k = 2; k <= kStations; ++k) {
    EXPECT_EQ(design.StationRadius[k], old.StationRadius[k]) << k;
    EXPECT_EQ(design.Chord[k], old.Chord[k]) << k;
    EXPECT_EQ(design.Twist[k], old.Twist[k]) << k;
  }

  // No text has been written: the station loop stops at station 1 before its row.
  EXPECT_EQ(view.DesignSpeedCaption, "önce");
  for (int row = 0; row < ResultsTable::kRows; ++row)
    for (int column = 0; column < ResultsTable::kColumns; ++column)
      EXPECT_EQ(view.Table.Cell(column, row), "önce") << row << "," << column;

  // The section image: always the axes, the outline once the alpha is read.
  Surface section = FramedSurface(249, 169);
  DrawSectionAxes(section);
  if (reached(Stop::DesignAlpha))
    DrawSection(section, fields.Model);
  EXPECT_TRUE(SamePixels(view.Image1, section));

  // The polar chart: blank before the alpha, the lift curve alone when the
  // marker fails, complete after it.
  const Surface blankPolar = FramedSurface(457, 225);
  if (!reached(Stop::DesignAlpha)) {
    EXPECT_TRUE(SamePixels(view.Image3, blankPolar));
    EXPECT_EQ(view.Image3.PenColor(), colors::Black);
  } else if (c.stop == Stop::PolarChart) {
    EXPECT_EQ(view.Image3.PenColor(), colors::Red);
    EXPECT_GT(PixelsOf(view.Image3, colors::Red).size(), 300u);
    EXPECT_TRUE(PixelsOf(view.Image3, colors::Blue).empty());
  } else {
    Surface polar = blankPolar;
    DrawPolarChart(polar, fields.Model, c.alpha);
    EXPECT_TRUE(SamePixels(view.Image3, polar));
  }

  // The planform: cleared in the first pen colour, never drawn.
  EXPECT_TRUE(SamePixels(view.Image2, FramedSurface(505, 201, colors::Green)));
  EXPECT_EQ(view.Image2.PenColor(), reached(Stop::DesignLift) ? colors::Black : colors::Green);
}

INSTANTIATE_TEST_SUITE_P(FailureTable, DesignFailureTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case> &param) {
                           std::string name;
                           for (const char *p = param.param.name; *p; ++p)
                             if ((*p >= 'a' && *p <= 'z') || (*p >= 'A' && *p <= 'Z') ||
                                 (*p >= '0' && *p <= '9'))
                               name += *p;
                             else if (*p == ' ')
                               name += '_';
                           return name;
                         });

using DesignFailureFrameTest = CommaSeparator;

TEST_F(DesignFailureFrameTest, ARunStoppedInRedFramesThePolarChartInRed) {
  // A marker that failed leaves Image3's pen red, so the next clearing's
  // frame is red, and a complete run leaves it black again.
  DesignFields fields;
  fields.Model = 1;
  fields.DesignAlpha = "1E18";
  BladeDesign design;
  DesignView view;
  FrameSurfaces(view);
  EXPECT_THROW(Button1Click(fields, design, view), Error);
  fields.DesignAlpha = "nan";
  EXPECT_THROW(Button1Click(fields, design, view), Error);
  EXPECT_TRUE(SamePixels(view.Image3, FramedSurface(457, 225, colors::Red)));
  fields.DesignAlpha = "10";
  Button1Click(fields, design, view);
  EXPECT_EQ(view.Image3.Pixel(0, 0), colors::Red);
  EXPECT_EQ(view.Image3.PenColor(), colors::Black);
  EXPECT_EQ(view.Image3.BrushColor(), colors::Blue);
}

} // namespace
} // namespace esintar
