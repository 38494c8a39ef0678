#include "cli/design_run.h"

#include "design/redraw.h"
#include "numbers/error.h"
#include "numbers/numbers.h"

#include <QGuiApplication>
#include <QString>

#include <cstdio>

#include <algorithm>
#include <cctype>

namespace esintar::cli {

namespace {

/// The captions of the program's model list, by model index.
constexpr std::array<std::string_view, 5> kModelCaptions = {"Düz Plaka", "E387", "FX63-137",
                                                            "SD 2030", "Kendi kanat tasarımım"};

/// A name folded for comparing: lower case, without blanks, dashes and
/// underscores, so that "SD 2030", "sd2030" and "fx63_137" match.
std::string Folded(std::string_view name) {
  std::string folded;
  for (const char c : name)
    if (c != ' ' && c != '-' && c != '_')
      folded += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return folded;
}

} // namespace

DesignFields ChosenDesignFieldsOf(const DesignDocument &document) {
  return DesignFieldsOf(document, document.Model);
}

AirfoilModel ModelOfName(std::string_view name) {
  const std::string folded = Folded(name);
  for (std::size_t i = 0; i < kAirfoilNames.size(); ++i)
    if (folded == Folded(kAirfoilNames[i]) || folded == Folded(kModelCaptions[i]) ||
        folded == std::to_string(i))
      return static_cast<AirfoilModel>(i);
  if (folded == "duzplaka" || folded == "düzplaka")
    return kFlatPlate;
  throw Error("unknown airfoil '" + std::string(name) +
              "' (flat-plate, e387, fx63-137, sd2030 or own)");
}

std::string ModelCaption(AirfoilModel model) {
  if (model < 0 || model >= static_cast<AirfoilModel>(kModelCaptions.size()))
    return std::string();
  return std::string(kModelCaptions[static_cast<std::size_t>(model)]);
}

void EnsureGuiApplication(const char *program) {
  if (QCoreApplication::instance() != nullptr)
    return;
  static std::string name;
  name = program;
  // Qt's notes on its own set-up (a runtime folder it made up, fonts it
  // looked for) are no concern of the user: only Qt's critical and fatal
  // messages reach standard error.
  qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &message) {
    if (type == QtCriticalMsg || type == QtFatalMsg)
      std::fprintf(stderr, "%s: %s\n", name.c_str(), message.toLocal8Bit().constData());
  });
  // Nothing is ever shown: the offscreen platform draws text and writes PDF
  // without a display, whatever DISPLAY says.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char *argv[] = {name.data(), nullptr};
  // Kept to the end of the process: the surfaces' font outlives main().
  static QGuiApplication *application = new QGuiApplication(argc, argv);
  (void)application;
}

DesignDocument OpenDesign(const std::string &path) {
  DesignDocument document = OpenDesignDocument(QString::fromStdString(path));
  RewriteSeparator(document, DecimalSeparator());
  // The record's polar, chosen from the saved fields as the design command
  // chose it, as the window does on opening.
  document.Design.Polar = DesignPolar(DesignFieldsOf(document, RedrawnModel(document)));
  return document;
}

DesignDocument DefaultDesign() { return DefaultDesignDocument(DecimalSeparator()); }

void Redesign(DesignDocument &document, DesignView &view) {
  DesignDocument designed = document;
  view.Table = designed.Table;
  Button1Click(DesignFieldsOf(designed, designed.Model), designed.Design, view);
  designed.Table = view.Table;
  designed.DesignRotorSpeed = view.DesignSpeedCaption;
  designed.DesignedModel = designed.Model;
  document = std::move(designed);
}

void Redesign(DesignDocument &document) {
  DesignView view;
  Redesign(document, view);
}

void RedrawCharts(const DesignDocument &document, DesignView &view) {
  const OwnAirfoil *own = document.Airfoil ? &*document.Airfoil : nullptr;
  for (Surface *surface : {&view.Image1, &view.Image2, &view.Image3}) {
    *surface = Surface(surface->Width(), surface->Height());
    surface->Rectangle(0, 0, surface->Width(), surface->Height());
  }
  RedrawDesign(document.Design, document.Design.Polar, view, own ? &own->Coordinates : nullptr);
}

SweepFields SweepFieldsOf(const DesignDocument &document) {
  SweepFields fields;
  fields.Model = document.Model;
  // Model 4 reads the polar the record was shaped with, else that of the
  // file's own airfoil nearest the design its fields describe.
  fields.Own = document.Design.Polar.Own;
  if (!fields.Own && document.Airfoil && !document.Airfoil->Polars.empty())
    fields.Own = DesignPolar(DesignFieldsOf(document, kOwnDesign)).Own;
  fields.MaxSpeed = document.Fields.HighestRotorSpeed;
  fields.WindSpeed = document.Fields.WindSpeed;
  fields.Gamma = document.Fields.Gamma;
  fields.Yaw = document.Fields.Yaw;
  fields.BladeCount = document.Fields.BladeCount;
  fields.ClearChart = document.Switches.ClearAndRedraw;
  fields.ManualScale = document.Switches.FixedChartMaximum;
  fields.ManualScaleText = document.Fields.ChartMaximum;
  fields.StationChart = static_cast<int>(document.StationChart);
  return fields;
}

SweepResult SweepOf(const DesignDocument &document) {
  return RunSweep(SweepFieldsOf(document), document.Design);
}

double MaxSpeedOf(const DesignDocument &document) {
  return Store(ParseNumber(document.Fields.HighestRotorSpeed));
}

} // namespace esintar::cli
