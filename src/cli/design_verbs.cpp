// esintar-cli design, sweep, charts and templates: what the main window's
// design and analysis sheets compute, and the files its "Dosya" menu saves.

#include "cli/design_run.h"
#include "cli/output.h"
#include "cli/verbs.h"
#include "export/csv.h"
#include "export/images.h"
#include "export/templates.h"
#include "files/files.h"
#include "numbers/error.h"
#include "numbers/numbers.h"
#include "performance/charts.h"

#include <QDir>
#include <QString>

#include <algorithm>
#include <optional>

namespace esintar::cli {

// Turns designs into tables, curves, chart images and PDF templates. The design and sweep verbs
// pass their arguments to ForEachInput, which reads the inputs, makes one text per input and joins
// the texts as JSON or CSV; the charts and templates verbs take a single design through OneInput
// and write files from it. Mistakes in the options are thrown as UsageError, while a design that
// cannot be read ends in a failure status. Both file-writing verbs check their own options first,
// then set up Qt, then read the design.
void FileMember(JsonWriter &json, const Input &input) {
  json.Key("file");
  if (input.File.empty())
    json.Null();
  else
    json.String(input.File);
}

namespace {

// The rules keep the order of the lists. They are copied, because the elements of an
// initializer_list are const and cannot be moved from.
std::vector<OptionRule> Joined(std::initializer_list<std::vector<OptionRule>> lists) {
  std::vector<OptionRule> joined;
  for (const auto &list : lists)
    joined.insert(joined.end(), list.begin(), list.end());
  return joined;
}

/// Runs `each` over the inputs, collecting its texts; an input that fails is
/// told and left out. Writes what came out and returns the exit status.
template <typename Each> int ForEachInput(const Arguments &arguments, Each &&each) {
  // One flag gathers failures from reading and from `each`, so an input lost at either stage shows
  // in the exit status.
  bool failed = false;
  std::vector<Input> inputs = ReadInputs(arguments, failed);
  std::vector<std::string> files;
  std::vector<std::string> texts;
  for (Input &input : inputs) {
    try {
      // The text is made before either list grows. If `each` throws, neither gets an entry, and
      // files[i] still belongs to texts[i] when the CSV is joined.
      texts.push_back(each(input));
      files.push_back(input.File);
    } catch (const Error &e) {
      ComplainAbout(input, e.Text());
      failed = true;
    }
  }
  // With no text at all, WriteOutput is not called. The CSV delimiter is derived from the decimal
  // separator, the same one the verbs hand to the functions that write the rows.
  if (!texts.empty())
    WriteOutput(OptionValue(arguments, "output"),
                arguments.Has("json") ? JoinedJson(texts)
                                      : JoinedCsv(files, texts, CsvDelimiter(DecimalSeparator())));
  // Part of the output may have been written even on failure: with three inputs and one bad, two
  // are written and the status is kExitFailure.
  return failed ? kExitFailure : kExitSuccess;
}

std::string DesignJson(const Input &input) {
  const DesignDocument &document = input.Document;
  const BladeDesign &design = document.Design;
  JsonWriter json;
  json.BeginObject();
  FileMember(json, input);
  json.Key("airfoil");
  // The airfoil the record was designed with, not the one now chosen in the list, since the two
  // can differ. A model outside 0 to 4 gives an empty string.
  json.String(ModelCaption(document.DesignedModel));
  json.Key("tipSpeedRatio");
  json.Number(design.TipSpeedRatio);
  json.Key("radius");
  json.Number(design.Radius);
  json.Key("blades");
  json.Integer(design.BladeCount);
  json.Key("designAlpha");
  json.Number(design.DesignAlpha);
  json.Key("designLift");
  json.Number(design.DesignLift);
  json.Key("designSpeedText");
  // Kept as the caption text that the design command produced, so it is written as a string and
  // not as a number.
  json.String(document.DesignRotorSpeed);
  std::vector<double> station, radius, twist, chord;
  // Stations count from 1 and index 0 of the record's arrays is passed over, so the first element
  // of each JSON array is station 1.
  for (std::size_t k = 1; k <= kStations; ++k) {
    station.push_back(static_cast<double>(k));
    radius.push_back(design.StationRadius[k]);
    twist.push_back(design.Twist[k]);
    chord.push_back(design.Chord[k]);
  }
  json.Key("station");
  json.Numbers(station);
  json.Key("stationRadius");
  json.Numbers(radius);
  json.Key("twist");
  json.Numbers(twist);
  json.Key("chord");
  json.Numbers(chord);
  json.EndObject();
  return json.Text();
}

std::string SweepJson(const Input &input, const SweepResult &sweep) {
  const double maxSpeed = MaxSpeedOf(input.Document);
  JsonWriter json;
  json.BeginObject();
  FileMember(json, input);
  std::vector<double> speed, power, torque;
  // Speeds also count from 1, so standstill is not in the lists. With a maximum of 1500, i = 1
  // gives 1500 * 1 / 100 = 15 and i = 50 gives 750. The divisor is a literal 100, so the last
  // speed equals the maximum only while kSpeeds is 100.
  for (std::size_t i = 1; i <= kSpeeds; ++i) {
    // The rotor speeds as the power curve export writes them.
    speed.push_back(maxSpeed * static_cast<double>(i) / 100.0);
    power.push_back(sweep.Power[i]);
    torque.push_back(sweep.Torque[i]);
  }
  json.Key("rotorSpeed");
  json.Numbers(speed);
  json.Key("power");
  json.Numbers(power);
  json.Key("torque");
  json.Numbers(torque);
  json.Key("windPower");
  json.Number(sweep.WindPower);
  json.Key("powerScale");
  json.Number(sweep.PowerScale);
  json.Key("torqueMax");
  json.Number(sweep.TorqueMax);
  json.Key("powerLabel");
  json.String(PowerLabelText(sweep));
  json.Key("torqueLabel");
  json.String(TorqueLabelText(sweep));
  json.EndObject();
  return json.Text();
}

} // namespace

// Too many operands is a usage mistake and throws, while a design that could not be read gives
// nullopt, which the callers turn into kExitFailure. No operand at all is let through to
// ReadInputs.
std::optional<Input> OneInput(const Arguments &arguments) {
  if (arguments.Operands.size() > 1)
    throw UsageError("only one design file can be given");
  bool failed = false;
  std::vector<Input> inputs = ReadInputs(arguments, failed);
  if (failed || inputs.empty())
    return std::nullopt;
  // The vector is local, so its only needed element is moved out and the document is not copied.
  return std::move(inputs.front());
}

Verb DesignVerb() {
  Verb verb;
  verb.Name = "design";
  verb.Operands = "[FILE]...";
  verb.Summary = "the blade table: station, radius, blade angle, chord";
  verb.Description =
      "Without a FILE, the design of the window's start-up fields, changed by the\n"
      "options; with one, the design the file holds, or, when a design option is\n"
      "given, the design command run again on its fields so changed. The CSV is that\n"
      "of \"Dışa aktar\" > blade table; with several files, one heading and a first\n"
      "column \"dosya\" (file). A file or design that fails is told on standard\n"
      "error and left out.\n";
  verb.Options = Joined({DesignOptions(), OutputOptions(true)});
  verb.Run = [](const Arguments &arguments) {
    // With --summary the whole run goes to the rotor verb with the same arguments, before any
    // input is read here, so neither the blade table nor its JSON is made.
    if (arguments.Has("summary"))
      return RotorVerb().Run(arguments);
    // The reference capture of the arguments holds because ForEachInput calls the lambda only
    // before it returns.
    return ForEachInput(arguments, [&](const Input &input) {
      return arguments.Has("json") ? DesignJson(input)
                                   : BladeTableCsv(input.Document.Design, DecimalSeparator());
    });
  };
  return verb;
}

Verb SweepVerb() {
  Verb verb;
  verb.Name = "sweep";
  verb.Operands = "[FILE]...";
  verb.Summary = "the power and torque curve of \"Devir-Güç eğrileri\" (the simple model)";
  verb.Description =
      "The sweep that \"Hesapla!\" makes: 100 rotor speeds up to --max-speed, the\n"
      "rotor's power (W) and torque. The CSV is that of \"Dışa aktar\" > power curve.\n"
      "Designs are read as by the verb design.\n";
  verb.Options = Joined({DesignOptions(), SweepOptions(), OutputOptions(true)});
  verb.Run = [](const Arguments &arguments) {
    if (arguments.Has("summary"))
      return RotorVerb().Run(arguments);
    return ForEachInput(arguments, [&](const Input &input) {
      // Computed inside the callback, so an Error from one design's sweep drops that design alone
      // and the others are still written.
      const SweepResult sweep = SweepOf(input.Document);
      return arguments.Has("json")
                 ? SweepJson(input, sweep)
                 : PowerCurveCsv(sweep, MaxSpeedOf(input.Document), DecimalSeparator());
    });
  };
  return verb;
}

Verb ChartsVerb() {
  Verb verb;
  verb.Name = "charts";
  verb.Operands = "[FILE]";
  verb.Summary = "the window's five charts as PNG files into a folder";
  verb.Description =
      "Writes the section, planform, lift and drag, power and station charts into\n"
      "the folder of -o, under the names \"Dışa aktar\" > charts gives them, pixel for\n"
      "pixel as the window shows them after the design (or the file's opening), a\n"
      "\"Hesapla!\" and, with --click, a click on the power chart at X pixels.\n";
  verb.Options = Joined({DesignOptions(), SweepOptions()});
  verb.Options.push_back({"output", 'o', 1, "FOLDER", "the folder to write into (required)"});
  verb.Options.push_back(
      {"click", 0, 1, "X", "click the power chart at X pixels (0 to 504; 500 is --max-speed)"});
  verb.Options.push_back({"no-sweep", 0, 0, "", "leave the power and station charts empty"});
  verb.Run = [](const Arguments &arguments) {
    const std::string folder = OptionValue(arguments, "output");
    if (folder.empty())
      throw UsageError("missing -o FOLDER");
    // Empty means no click was asked for, which must stay distinct from a click at pixel 0.
    std::optional<int> click;
    if (arguments.Has("click")) {
      const std::string text = OptionValue(arguments, "click");
      std::size_t used = 0;
      // The starting -1 makes a text that stoi refuses, such as an empty one or a number too large
      // for int, fail the range check below.
      int x = -1;
      try {
        x = std::stoi(text, &used);
      } catch (const std::exception &) {
      }
      // Comparing `used` with the length refuses trailing characters: "12px" parses as 12 but uses
      // 2 of 4 characters. The limit 504 is the last column of the power chart, which is 505
      // pixels wide.
      if (used != text.size() || x < 0 || x > 504)
        throw UsageError("--click takes a whole number of pixels from 0 to 504, not '" + text +
                         "'");
      click = x;
    }
    // Must come before the charts are drawn, since drawing text needs the application. The option
    // checks above run without it.
    EnsureGuiApplication("esintar-cli");
    const std::optional<Input> input = OneInput(arguments);
    if (!input)
      return kExitFailure;
    DesignView view;
    RedrawCharts(input->Document, view);
    Surface image4(505, 225);
    Surface image5(505, 201);
    // These two surfaces are not part of the view that RedrawCharts fills, so they get their
    // white, black-edged box here. With --no-sweep that box is what is saved.
    for (Surface *surface : {&image4, &image5})
      surface->Rectangle(0, 0, surface->Width(), surface->Height());
    if (!arguments.Has("no-sweep")) {
      const SweepFields fields = SweepFieldsOf(input->Document);
      // The click draws on both charts, while the plain sweep is given only the power chart and
      // leaves the station chart an empty box. Under --no-sweep a click has been checked but draws
      // nothing.
      if (click)
        (void)Image4MouseDown(fields, input->Document.Design, image4, image5, *click, 0);
      else
        (void)Button2Click(fields, input->Document.Design, image4);
    }
    // mkpath also makes missing parent folders and succeeds when the folder exists. It runs after
    // the drawing, so a design that fails leaves no new folder behind.
    if (!QDir().mkpath(QString::fromStdString(folder)))
      throw Error(FileNotWrittenText(QString::fromStdString(folder),
                                     QStringLiteral("klasör yapılamadı (no such folder)")));
    SaveChartsPng({&view.Image1, &view.Image2, &view.Image3, &image4, &image5},
                  QString::fromStdString(folder));
    return kExitSuccess;
  };
  return verb;
}

Verb TemplatesVerb() {
  Verb verb;
  verb.Name = "templates";
  verb.Operands = "[FILE]";
  verb.Summary = "full-size blade templates as an A4 PDF";
  verb.Description =
      "Writes the templates of \"Kalıpları yazdır (PDF)…\" for the design: each chosen\n"
      "station's section at true size and the planform over as many pages as it\n"
      "needs. Print at 100 % and check the 100 mm bar.\n";
  verb.Options = DesignOptions();
  verb.Options.push_back({"output", 'o', 1, "FILE.pdf", "the PDF to write (required)"});
  verb.Options.push_back({"stations", 0, 1, "LIST",
                          "stations whose sections are drawn, \"1, 10, 20-30\" (default every "
                          "tenth, the first and the last)"});
  verb.Run = [](const Arguments &arguments) {
    const std::string path = OptionValue(arguments, "output");
    // A lone "-" is refused like a missing path, because this verb writes its PDF to a named file.
    if (path.empty() || path == "-")
      throw UsageError("missing -o FILE.pdf");
    TemplateRequest request;
    if (arguments.Has("stations")) {
      // An unreadable station list is a mistake in the command line, so the Error is passed on as
      // a UsageError with the same text. Without the option the request keeps its own default
      // stations.
      try {
        request.Stations = ParseStationList(OptionValue(arguments, "stations"));
      } catch (const Error &e) {
        throw UsageError(e.Text());
      }
    }
    EnsureGuiApplication("esintar-cli");
    const std::optional<Input> input = OneInput(arguments);
    if (!input)
      return kExitFailure;
    const DesignDocument &document = input->Document;
    request.Design = document.Design;
    // The sections must match the airfoil the blade was shaped with: a record designed with E387
    // keeps E387 even if the list now stands at SD 2030. The list's choice serves only when no
    // designed model is recorded.
    request.Model = document.DesignedModel != kNoModel ? document.DesignedModel : document.Model;
    // Handed over whenever the document carries an airfoil, whichever model was picked above.
    if (document.Airfoil)
      request.OwnOutline = document.Airfoil->Coordinates;
    request.DecimalSeparator = DecimalSeparator();
    (void)WriteTemplatesPdf(request, QString::fromStdString(path));
    return kExitSuccess;
  };
  return verb;
}

} // namespace esintar::cli
