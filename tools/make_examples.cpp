// Writes the classroom example designs into a folder with the program's own
// design command and design file writer:
//   make_examples <folder>
// Each is what the main window holds after "Hesapla ve Göster" with the
// fields below, on a "," separator.

#include "design/charts.h"
#include "document/design_document.h"
#include "numbers/error.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>

namespace {

struct Example {
  const char *file;
  esintar::AirfoilModel model;
  const char *tipSpeedRatio, *radius, *windSpeed, *blades, *alpha;
};

// A fast three-bladed electricity rotor, the default six-bladed one, a slow
// many-bladed rotor for pumping water, and a rotor of flat sheet blades.
constexpr Example kExamples[] = {
    {"e387-alti-kanat.esintar", esintar::kE387, "5", "1", "8", "6", "10"},
    {"sd2030-uc-kanat.esintar", esintar::kSD2030, "7", "1,5", "7", "3", "6"},
    {"fx63-137-su-pompasi.esintar", esintar::kFX63137, "2", "1,2", "5", "12", "8"},
    {"duz-plaka-sac-kanat.esintar", esintar::kFlatPlate, "2,5", "0,8", "6", "8", "10"},
};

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
      esintar::DesignDocument document = esintar::DefaultDesignDocument(',');
      document.Model = example.model;
      document.DesignedModel = example.model;
      document.Fields["Edit1"] = example.tipSpeedRatio;
      document.Fields["Edit2"] = example.radius;
      document.Fields["Edit3"] = example.windSpeed;
      document.Fields["Edit4"] = example.blades;
      document.Fields["Edit5"] = example.alpha;
      document.Fields["Edit6"] = example.windSpeed;
      esintar::DesignFields fields;
      fields.Model = example.model;
      fields.TipSpeedRatio = example.tipSpeedRatio;
      fields.Radius = example.radius;
      fields.WindSpeed = example.windSpeed;
      fields.BladeCount = example.blades;
      fields.DesignAlpha = example.alpha;
      fields.Gamma = document.Fields["Edit13"];
      esintar::DesignView view;
      esintar::Button1Click(fields, document.Design, view);
      document.Table = view.Table;
      document.Label36 = view.DesignSpeedCaption;
      esintar::SaveDesignDocument(document, folder.filePath(QString::fromUtf8(example.file)));
    }
  } catch (const esintar::Error &e) {
    std::fprintf(stderr, "make_examples: %s\n", e.Text().c_str());
    return 1;
  }
  return 0;
}
