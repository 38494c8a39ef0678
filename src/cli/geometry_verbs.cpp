// The verbs that make a blade's files from a design: stl, step and carving.
// They loft the blade exactly as the window's "Dışa aktar" items do, with
// the shape options of the 3D view given as options here.

#include "cli/design_run.h"
#include "cli/output.h"
#include "cli/verbs.h"
#include "export/csv.h"
#include "files/files.h"
#include "geometry/carving.h"
#include "geometry/step.h"
#include "geometry/stl.h"
#include "numbers/error.h"
#include "numbers/numbers.h"

#include <QString>

#include <charconv>
#include <optional>
#include <string>

namespace esintar::cli {

namespace {

/// The options of the blade's shape, as the 3D view sets them.
std::vector<OptionRule> ShapeOptions() {
  // The rules only name the options and count their values. ShapeOf checks the values, and LoftOf
  // decides between them and the shape in the file.
  std::vector<OptionRule> options = DesignOptions();
  options.push_back({"axis", 0, 1, "AXIS",
                     "where the sections are stacked: quarter-chord or thickest (default the "
                     "file's, else quarter-chord)"});
  options.push_back({"root-diameter", 0, 1, "PERCENT",
                     "diameter of the round root in % of the first section's chord, 5 to 100 "
                     "(default the file's, else 40)"});
  return options;
}

// Turns the texts of --axis and --root-diameter into a shape and throws UsageError for a value it
// does not take. A field whose option is absent keeps its default, which says nothing about the
// design, so LoftOf copies only the fields whose options were given.
BladeShapeOptions ShapeOf(const Arguments &arguments) {
  BladeShapeOptions shape;
  if (arguments.Has("axis")) {
    const std::string axis = OptionValue(arguments, "axis");
    if (axis == "quarter-chord")
      shape.Axis = StackingAxis::QuarterChord;
    else if (axis == "thickest")
      shape.Axis = StackingAxis::GreatestThickness;
    else
      throw UsageError("unknown axis '" + axis + "' (quarter-chord or thickest)");
  }
  if (arguments.Has("root-diameter")) {
    const std::string text = OptionValue(arguments, "root-diameter");
    int percent = 0;
    // std::from_chars stops at the first character it cannot use, so the end pointer is compared
    // too: "40%" and "40.5" both parse as 40 but leave characters over and are refused. An empty
    // text, or a number too large for int, comes back as an error code.
    const auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), percent);
    if (problem != std::errc() || end != text.data() + text.size() || percent < 5 || percent > 100)
      throw UsageError("--root-diameter takes a whole percentage from 5 to 100, not '" + text +
                       "'");
    // The divisor has to be a double: as integers, 40 / 100 would give 0, while 40 / 100.0 gives
    // 0.4.
    shape.RootDiameterFraction = percent / 100.0;
  }
  return shape;
}

/// The loft of the one design the arguments name, or nothing when it could
/// not be read (already told).
std::optional<BladeLoft> LoftOf(const Arguments &arguments, const BladeShapeOptions &shape,
                                int *bladeCount = nullptr) {
  const std::optional<Input> input = OneInput(arguments);
  if (!input)
    return std::nullopt;
  // `document` and `own` below both refer into `input`, so `input` has to live until LoftBlade has
  // returned.
  const DesignDocument &document = input->Document;
  // DesignedModel goes before Model, which stands in only when the former is kNoModel.
  const AirfoilModel model =
      document.DesignedModel != kNoModel ? document.DesignedModel : document.Model;
  // Null when the document carries no airfoil of its own.
  const OwnAirfoil *own = document.Airfoil ? &*document.Airfoil : nullptr;
  // Only the rotor mesh needs the count, so the other verbs pass no pointer. When the design could
  // not be read the target keeps its old value.
  if (bladeCount)
    *bladeCount = document.Design.BladeCount;
  // The file's shape, as the window takes it, with the options given over it.
  BladeShapeOptions used = BladeShapeOfTexts(document.BladeShape);
  // Each option is tested by itself: --axis alone changes the axis and leaves the root diameter of
  // the file. Copying `shape` whole would put its defaults over what the file says.
  if (arguments.Has("axis"))
    used.Axis = shape.Axis;
  if (arguments.Has("root-diameter"))
    used.RootDiameterFraction = shape.RootDiameterFraction;
  return LoftBlade(document.Design, model, own, used);
}

// Refuses an empty path and "-", which WriteOutput would take as standard output, so that these
// verbs write to a named file only. `what` completes the message, as in "missing -o FILE.stl".
std::string RequiredOutput(const Arguments &arguments, const char *what) {
  const std::string path = OptionValue(arguments, "output");
  if (path.empty() || path == "-")
    throw UsageError(std::string("missing -o ") + what);
  return path;
}

// Takes the finished content of the file. The lambda turns the reason of a failure into the
// message for this path.
void WriteBytes(const std::string &path, const std::string &bytes) {
  const QString file = QString::fromStdString(path);
  WriteTextAtomically(file, bytes,
                      [&](const QString &reason) { return FileNotWrittenText(file, reason); });
}

} // namespace

Verb StlVerb() {
  Verb verb;
  verb.Name = "stl";
  verb.Operands = "[FILE]";
  verb.Summary = "the blade or the whole rotor as binary STL in millimetres";
  verb.Description = "Writes the designed blade as \"Kanat (STL)…\" does, or with --rotor every\n"
                     "blade and the hub as \"Rotor (STL)…\": a closed mesh with outward normals\n"
                     "in millimetres, for a 3D printer's slicer.\n";
  verb.Options = ShapeOptions();
  verb.Options.push_back({"rotor", 0, 0, "", "the whole rotor: every blade and the hub"});
  verb.Options.push_back({"output", 'o', 1, "FILE.stl", "the STL file to write (required)"});
  verb.Run = [](const Arguments &arguments) {
    // The path and the shape options are checked before the design is read, so a misused command
    // line is told before any file is opened or blade lofted.
    const std::string path = RequiredOutput(arguments, "FILE.stl");
    const BladeShapeOptions shape = ShapeOf(arguments);
    // The 0 is never used for a mesh: LoftOf sets the count before it returns a loft, and without
    // a loft the verb ends.
    int blades = 0;
    const std::optional<BladeLoft> loft = LoftOf(arguments, shape, &blades);
    if (!loft)
      return kExitFailure;
    const bool rotor = arguments.Has("rotor");
    WriteBytes(path, BinaryStl(rotor ? RotorMesh(*loft, blades) : BladeMesh(*loft),
                               rotor ? "Esintar rotor, mm" : "Esintar blade, mm"));
    return kExitSuccess;
  };
  return verb;
}

Verb StepVerb() {
  Verb verb;
  verb.Name = "step";
  verb.Operands = "[FILE]";
  verb.Summary = "the blade as a STEP AP214 solid for CAD";
  verb.Description = "Writes the designed blade as \"Kanat (STEP)…\" does: a solid of B-spline\n"
                     "faces through the sections, in millimetres, made and checked by\n"
                     "OpenCASCADE.\n";
  verb.Options = ShapeOptions();
  verb.Options.push_back({"output", 'o', 1, "FILE.step", "the STEP file to write (required)"});
  verb.Run = [](const Arguments &arguments) {
    // Same order as in the stl verb: the command line is checked first, then the design is read.
    const std::string path = RequiredOutput(arguments, "FILE.step");
    const BladeShapeOptions shape = ShapeOf(arguments);
    const std::optional<BladeLoft> loft = LoftOf(arguments, shape);
    if (!loft)
      return kExitFailure;
    // The solid is made in full before WriteBytes is entered, so an exception from BladeStep
    // leaves a file already at that path as it was.
    WriteBytes(path, BladeStep(*loft).Text);
    return kExitSuccess;
  };
  return verb;
}

Verb CarvingVerb() {
  Verb verb;
  verb.Name = "carving";
  verb.Operands = "[FILE]";
  verb.Summary = "the carving table of a blade cut from a plank, as CSV";
  verb.Description = "Writes the table of \"Oyma tablosu (CSV)…\": at each station the chord, the\n"
                     "blade angle from the rotor plane, the thickness and the depths of the\n"
                     "leading and the trailing edge below the plank's upwind face with the back\n"
                     "of the blade on the bench, and the smallest plank, in millimetres.\n";
  verb.Options = ShapeOptions();
  verb.Options.push_back({"output", 'o', 1, "FILE", "write to FILE instead of standard output"});
  verb.Run = [](const Arguments &arguments) {
    const BladeShapeOptions shape = ShapeOf(arguments);
    const std::optional<BladeLoft> loft = LoftOf(arguments, shape);
    if (!loft)
      return kExitFailure;
    // A table is text, so this verb goes through WriteOutput and not RequiredOutput: an empty path
    // or "-" sends it to standard output.
    WriteOutput(OptionValue(arguments, "output"), CarvingCsv(CarvingOf(*loft), DecimalSeparator()));
    return kExitSuccess;
  };
  return verb;
}

} // namespace esintar::cli
