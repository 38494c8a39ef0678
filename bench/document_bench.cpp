// The design file and the templates: saving and opening a full design (the
// E387 worked example with an own airfoil of 200 points and 3 polars), and
// writing the default templates PDF (11 sections and the 1 m planform), and
// the templates of an 8 m rotor over 265 pages.

#include "design/charts.h"
#include "document/design_document.h"
#include "export/templates.h"
#include "numbers/error.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

namespace esintar {
namespace {

DesignDocument WorkedExample() {
  SetDecimalSeparator(',');
  DesignDocument document = DefaultDesignDocument(',');
  document.Model = kE387;
  DesignFields fields;
  fields.Model = kE387;
  DesignView view;
  Button1Click(fields, document.Design, view);
  document.Table = view.Table;
  document.DesignRotorSpeed = view.DesignSpeedCaption;
  OwnAirfoil airfoil;
  airfoil.Name = "NACA 4412";
  for (int i = 0; i < 200; ++i) {
    const double x = std::abs(std::cos(i * 3.14159265358979 / 100));
    airfoil.Coordinates.push_back({x, (i < 100 ? 0.06 : -0.02) * std::sin(3.14159 * x)});
  }
  for (const double reynolds : {5e4, 1e5, 2e5}) {
    ReynoldsPolar polar{reynolds, {}};
    for (int a = -10; a <= 20; ++a)
      polar.Points.push_back({a * 1.0, 0.1 * a + 0.3, 0.01 + 0.0005 * a * a});
    airfoil.Polars.push_back(polar);
  }
  document.Airfoil = airfoil;
  return document;
}

void BM_SaveDesign(benchmark::State &state) {
  const DesignDocument document = WorkedExample();
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("tasarım.esintar"));
  for (auto _ : state)
    SaveDesignDocument(document, path);
}
BENCHMARK(BM_SaveDesign)->Unit(benchmark::kMillisecond)->Repetitions(15)->ReportAggregatesOnly();

void BM_OpenDesign(benchmark::State &state) {
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("tasarım.esintar"));
  SaveDesignDocument(WorkedExample(), path);
  for (auto _ : state)
    benchmark::DoNotOptimize(OpenDesignDocument(path));
}
BENCHMARK(BM_OpenDesign)->Unit(benchmark::kMillisecond)->Repetitions(15)->ReportAggregatesOnly();

// A file of nothing but members, as many as fit in the 1 MiB limit: the
// duplicate-member check must stay linear in their number.
void BM_OpenManyMembers(benchmark::State &state) {
  std::string text = "{";
  for (int i = 0; i < state.range(0); ++i)
    text += (i > 0 ? ",\"" : "\"") + std::to_string(i) + "\":1";
  text += '}';
  for (auto _ : state) {
    try {
      benchmark::DoNotOptimize(ParseDesignDocument(text, "x"));
    } catch (const Error &) {
    }
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_OpenManyMembers)
    ->RangeMultiplier(4)
    ->Range(1 << 10, 1 << 16)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

void BM_DefaultTemplatesPdf(benchmark::State &state) {
  TemplateRequest request;
  request.Design = WorkedExample().Design;
  request.Model = kE387;
  request.DecimalSeparator = ',';
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("kalıplar.pdf"));
  for (auto _ : state)
    benchmark::DoNotOptimize(WriteTemplatesPdf(request, path));
}
BENCHMARK(BM_DefaultTemplatesPdf)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(15)
    ->ReportAggregatesOnly();

/// An 8 m rotor of E387: 265 pages, near the most the templates are written on.
void BM_LargeTemplatesPdf(benchmark::State &state) {
  SetDecimalSeparator(',');
  TemplateRequest request;
  DesignFields fields;
  fields.Model = kE387;
  fields.Radius = "8";
  DesignView view;
  Button1Click(fields, request.Design, view);
  request.Model = kE387;
  request.DecimalSeparator = ',';
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("kalıplar.pdf"));
  for (auto _ : state)
    benchmark::DoNotOptimize(WriteTemplatesPdf(request, path));
}
BENCHMARK(BM_LargeTemplatesPdf)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

} // namespace
} // namespace esintar

int main(int argc, char **argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  // The design command and the PDF draw texts.
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
