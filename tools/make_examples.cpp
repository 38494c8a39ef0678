// Writes the classroom example designs into a folder with the program's own
// design command and design file writer:
//   make_examples <folder>
// Each is what the main window holds after "Hesapla ve Göster" with the
// fields below, on a "," separator, and with the Gamma that the rotor
// analysis window's "Gamma alanına yaz" gives for the design (the blade's
// mean 1 − a at its design λ, by blade-element momentum theory), designed
// again until the button gives the Gamma the blade was designed with. So each
// example is a rotor that works (its Cp at the design λ is positive). One
// more keeps the default Gamma 0,25: the stalled lesson. The Cp of each at
// its design λ is printed.

#include "design/charts.h"
#include "document/design_document.h"
#include "numbers/error.h"
#include "numbers/numbers.h"
#include "study/rotor_study.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>
#include <string>

namespace {

struct Example {
  const char *file;
  esintar::AirfoilModel model;
  const char *tipSpeedRatio, *radius, *windSpeed, *blades, *alpha;
  /// Keep the default Gamma instead of the rotor window's.
  bool defaultGamma = false;
};

// A fast three-bladed electricity rotor, the default six-bladed one, a slow
// many-bladed rotor for pumping water, a rotor of flat sheet blades, and the
// default six-bladed one with the default Gamma, which stalls.
constexpr Example kExamples[] = {
    {"e387-alti-kanat.esintar", esintar::kE387, "5", "1", "8", "6", "10"},
    {"sd2030-uc-kanat.esintar", esintar::kSD2030, "7", "1,5", "7", "3", "6"},
    {"fx63-137-su-pompasi.esintar", esintar::kFX63137, "2", "1,2", "5", "12", "8"},
    {"duz-plaka-sac-kanat.esintar", esintar::kFlatPlate, "2,5", "0,8", "6", "8", "10"},
    {"e387-alti-kanat-stall-dersi.esintar", esintar::kE387, "5", "1", "8", "6", "10", true},
};

/// The design of `example` with `gamma` (its text) into `document`.
void Design(const Example &example, const std::string &gamma, esintar::DesignDocument &document) {
  document = esintar::DefaultDesignDocument(',');
  document.Model = example.model;
  document.DesignedModel = example.model;
  document.Fields.TipSpeedRatio = example.tipSpeedRatio;
  document.Fields.Radius = example.radius;
  document.Fields.DesignWindSpeed = example.windSpeed;
  document.Fields.BladeCount = example.blades;
  document.Fields.AngleOfAttack = example.alpha;
  document.Fields.WindSpeed = example.windSpeed;
  document.Fields.Gamma = gamma;
  esintar::DesignFields fields;
  fields.Model = example.model;
  fields.TipSpeedRatio = example.tipSpeedRatio;
  fields.Radius = example.radius;
  fields.WindSpeed = example.windSpeed;
  fields.BladeCount = example.blades;
  fields.DesignAlpha = example.alpha;
  fields.Gamma = gamma;
  esintar::DesignView view;
  esintar::Button1Click(fields, document.Design, view);
  document.Table = view.Table;
  document.DesignRotorSpeed = view.DesignSpeedCaption;
}

/// The rotor study of a design as the rotor window starts it: its defaults,
/// the λ range up to twice the design λ and the hub at a tenth of R.
esintar::RotorStudyResult Study(const esintar::DesignDocument &document) {
  esintar::RotorStudyInputs inputs;
  inputs.Design = document.Design;
  inputs.DesignedModel = document.DesignedModel;
  inputs.ChosenModel = document.Model;
  inputs.Gamma = static_cast<double>(esintar::ParseNumber(document.Fields.Gamma).Value());
  inputs.TipSpeedRatioTo = 2 * document.Design.TipSpeedRatio;
  inputs.HubRadiusM = 0.1 * document.Design.Radius;
  return esintar::StudyRotor(inputs, document.Design.TipSpeedRatio);
}

/// Cp at the design λ: the study's rotor is picked there.
double DesignPowerCoefficient(const esintar::RotorStudyResult &study) {
  return study.Picked.PowerCoefficient;
}

} // namespace

int main(int argc, char **argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  // The design command draws its charts, texts included.
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_examples <folder>\n");
    return 2;
  }
  const QDir folder(QString::fromLocal8Bit(argv[1]));
  esintar::SetDecimalSeparator(',');
  try {
    for (const Example &example : kExamples) {
      esintar::DesignDocument document;
      std::string gamma = "0,25";
      Design(example, gamma, document);
      // "Gamma alanına yaz" and "Hesapla ve Göster" again, until the button
      // writes the Gamma that is there (three digits, as the window writes it).
      for (int round = 0; round < 20 && !example.defaultGamma; ++round) {
        const esintar::RotorStudyResult study = Study(document);
        if (!study.MeanAxialFactorAtDesign)
          break;
        const std::string next = esintar::FormatGeneral(*study.MeanAxialFactorAtDesign, 1, 3);
        if (next == gamma)
          break;
        gamma = next;
        Design(example, gamma, document);
      }
      const esintar::RotorStudyResult study = Study(document);
      std::printf("%s: Gamma %s, Cp at the design λ %.3f\n", example.file, gamma.c_str(),
                  DesignPowerCoefficient(study));
      esintar::SaveDesignDocument(document, folder.filePath(QString::fromUtf8(example.file)));
    }
  } catch (const esintar::Error &e) {
    std::fprintf(stderr, "make_examples: %s\n", e.Text().c_str());
    return 1;
  }
  return 0;
}
