// The blade templates, rendered by pdftoppm at 300 pixels per inch and
// measured on the pixels: A4 pages, a 100 mm scale bar on each, and each
// section's chord at its length.

#include "design/charts.h"
#include "export/templates.h"
#include "support/error_text.h"
#include "support/separator_scope.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace esintar {
namespace {

constexpr double kDpi = 300.0;
constexpr double kPixelsPerMm = kDpi / 25.4;

bool Dark(QRgb pixel) { return qRed(pixel) < 128 && qGreen(pixel) < 128 && qBlue(pixel) < 128; }

/// Length in millimetres of the run of dark pixels through (x, y), page mm.
double DarkRunMm(const QImage &page, QPointF mm) {
  const int y = static_cast<int>(std::lround(mm.y() * kPixelsPerMm));
  const int x = static_cast<int>(std::lround(mm.x() * kPixelsPerMm));
  if (!Dark(page.pixel(x, y)))
    return 0.0;
  int left = x;
  while (left > 0 && Dark(page.pixel(left - 1, y)))
    --left;
  int right = x;
  while (right + 1 < page.width() && Dark(page.pixel(right + 1, y)))
    ++right;
  return (right - left + 1) / kPixelsPerMm;
}

/// Pages 1 to `last` of a PDF as images at kDpi.
std::vector<QImage> Render(const QString &pdf, int last, const QTemporaryDir &folder) {
  QProcess pdftoppm;
  pdftoppm.start(QStringLiteral("pdftoppm"),
                 {QStringLiteral("-r"), QString::number(kDpi), QStringLiteral("-l"),
                  QString::number(last), QStringLiteral("-png"), pdf,
                  folder.filePath(QStringLiteral("page"))});
  EXPECT_TRUE(pdftoppm.waitForFinished(120000));
  EXPECT_EQ(pdftoppm.exitCode(), 0) << pdftoppm.readAllStandardError().toStdString();
  std::vector<QImage> pages;
  const QStringList files =
      QDir(folder.path()).entryList({QStringLiteral("page-*.png")}, QDir::Files, QDir::Name);
  for (const QString &file : files)
    pages.emplace_back(folder.filePath(file));
  return pages;
}

BladeDesign DesignOf(AirfoilModel model, const char *radius) {
  const test::SeparatorScope comma(',');
  DesignFields fields;
  fields.Model = model;
  fields.Radius = radius;
  BladeDesign design;
  DesignView view;
  Button1Click(fields, design, view);
  return design;
}

TEST(TemplatesTest, PagesAreA4WithTrueScaleBarAndChords) {
  const struct Case {
    const char *name;
    AirfoilModel model;
    const char *radius;
    std::vector<int> stations;
    int pages;
    int planformPages;
    int spreadSections;
  } cases[] = {
      // 11 sections on 3 pages, then the 1 m planform over 5 pages.
      {"E387 default", kE387, "1", {}, 8, 5, 0},
      {"flat plate, three stations", kFlatPlate, "0,25", {1, 13, 100}, 3, 2, 0},
      // Chords of up to 226 mm: the widest sections are spread over two pages.
      {"SD 2030, 2 m", kSD2030, "2", {5, 13, 50}, 24, 20, 1},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    TemplateRequest request;
    request.Design = DesignOf(c.model, c.radius);
    request.Model = c.model;
    request.Stations = c.stations;
    request.DecimalSeparator = ',';
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("kalıplar.pdf"));
    const TemplateLayout layout = WriteTemplatesPdf(request, pdf);
    EXPECT_EQ(layout.Pages, c.pages);
    EXPECT_EQ(layout.PlanformPages, c.planformPages);
    const std::vector<int> expected = c.stations.empty() ? DefaultTemplateStations() : c.stations;
    ASSERT_EQ(layout.Sections.size(), expected.size());

    // The sections' pages and the planform's first.
    const int rendered = layout.PlanformFirstPage + 1;
    const std::vector<QImage> pages = Render(pdf, rendered, folder);
    ASSERT_EQ(static_cast<int>(pages.size()), rendered);
    for (std::size_t i = 0; i < pages.size(); ++i) {
      SCOPED_TRACE(i);
      // A4 is 210 x 297 mm; Qt writes it as 595 x 842 points, which
      // pdftoppm renders as 2480 x 3509 pixels at 300 per inch.
      EXPECT_EQ(pages[i].width(), 2480);
      EXPECT_EQ(pages[i].height(), 3509);
      EXPECT_NEAR(pages[i].width() / kPixelsPerMm, 210.0, 0.5);
      EXPECT_NEAR(pages[i].height() / kPixelsPerMm, 297.0, 0.5);
      const double bar = DarkRunMm(pages[i], layout.ScaleBar.center());
      EXPECT_NEAR(bar, 100.0, 0.3);
    }
    int spread = 0;
    for (std::size_t s = 0; s < layout.Sections.size(); ++s) {
      const PlacedSection &section = layout.Sections[s];
      SCOPED_TRACE(section.Station);
      EXPECT_EQ(section.Station, expected[s]);
      if (section.Parts > 1) {
        ++spread;
        continue;
      }
      const double chord = request.Design.Chord[static_cast<std::size_t>(section.Station)] * 1000;
      const QPointF middle = (section.LeadingEdge + section.TrailingEdge) / 2;
      EXPECT_NEAR(DarkRunMm(pages[static_cast<std::size_t>(section.Page)], middle), chord, 0.5);
    }
    EXPECT_EQ(spread, c.spreadSections);
  }
}

TEST(TemplatesTest, OutlinesOfTheModels) {
  const std::vector<AirfoilPoint> own = {{1, 0}, {0, 0.05}, {0, 0}, {1, 0}};
  EXPECT_EQ(TemplateOutline(kE387, own).size(), 61u);
  EXPECT_EQ(TemplateOutline(kFX63137, own).size(), 98u);
  EXPECT_EQ(TemplateOutline(kSD2030, own).size(), 61u);
  EXPECT_EQ(TemplateOutline(kOwnDesign, own).size(), 4u);
  EXPECT_TRUE(TemplateOutline(kNoModel, own).empty());
  const std::vector<AirfoilPoint> e387 = TemplateOutline(kE387, own);
  EXPECT_EQ(e387[0].X, 1.0);
  EXPECT_EQ(e387[18].X, 0.35505);
  EXPECT_EQ(e387[18].Y, 0.08247);
  // The flat plate: 2 % of the chord thick, as on the section chart.
  const std::vector<AirfoilPoint> plate = TemplateOutline(kFlatPlate, own);
  ASSERT_EQ(plate.size(), 5u);
  EXPECT_EQ(plate[0].Y - plate[2].Y, 0.02);
}

TEST(TemplatesTest, StationLists) {
  EXPECT_EQ(DefaultTemplateStations(),
            (std::vector<int>{1, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100}));
  const struct Case {
    const char *text;
    std::vector<int> stations;
  } cases[] = {
      {"1, 10, 20", {1, 10, 20}},
      {" 5-8;100 ", {5, 6, 7, 8, 100}},
      {"13", {13}},
      {"1 2,,3", {1, 2, 3}},
  };
  for (const Case &c : cases)
    EXPECT_EQ(ParseStationList(c.text), c.stations) << c.text;
  for (const char *bad : {"", "0", "101", "8-5", "1,x", "1.5", "-3", "99999"}) {
    EXPECT_EQ(test::ErrorText([&] { (void)ParseStationList(bad); }),
              "'" + std::string(bad) +
                  "' bir istasyon listesi değil: 1 ile 100 arasında sayılar ve aralıklar yazın "
                  "(örneğin 1, 10, 20-30)");
  }
}

// A few ranges repeated to fill the field named 546,100 stations, and the
// PDF took 102,395 pages: each station is named once, and the whole of a
// long list is not quoted back.
TEST(TemplatesTest, AStationNamedTwiceIsRefused) {
  std::string repeated;
  while (repeated.size() < 32000)
    repeated += "1-100,";
  const struct Case {
    std::string text;
    std::string error;
  } cases[] = {
      {"1, 10, 1", "'1, 10, 1' bir istasyon listesi değil: istasyon 1 iki kez yazılmış"},
      {"5-8 7", "'5-8 7' bir istasyon listesi değil: istasyon 7 iki kez yazılmış"},
      {repeated, "'" + repeated.substr(0, 40) +
                     "…' bir istasyon listesi değil: istasyon 1 iki kez "
                     "yazılmış"},
      {"x" + repeated, "'x" + repeated.substr(0, 39) +
                           "…' bir istasyon listesi değil: 1 ile 100 arasında sayılar ve aralıklar "
                           "yazın (örneğin 1, 10, 20-30)"},
  };
  for (const Case &c : cases)
    EXPECT_EQ(test::ErrorText([&] { (void)ParseStationList(c.text); }), c.error);
  std::vector<int> all(100);
  for (int k = 1; k <= 100; ++k)
    all[static_cast<std::size_t>(k - 1)] = k;
  EXPECT_EQ(ParseStationList("1-100"), all);

  TemplateRequest request;
  request.Design = DesignOf(kE387, "1");
  request.Model = kE387;
  request.Stations = {1, 10, 1};
  QTemporaryDir folder;
  const QString pdf = folder.filePath(QStringLiteral("x.pdf"));
  EXPECT_EQ(test::ErrorText([&] { (void)WriteTemplatesPdf(request, pdf); }),
            "İstasyon 1 iki kez seçilmiş");
  EXPECT_FALSE(QFile::exists(pdf));
}

TEST(TemplatesTest, AHugeRotorIsRefusedNotPrintedOnThousandsOfPages) {
  TemplateRequest request;
  request.Design = DesignOf(kE387, "1000");
  request.Model = kE387;
  QTemporaryDir folder;
  const QString pdf = folder.filePath(QStringLiteral("x.pdf"));
  EXPECT_EQ(test::ErrorText([&] { (void)WriteTemplatesPdf(request, pdf); }),
            "Kalıplar 300 sayfadan fazlasını tutar; kanat bu kadar büyükken kalıp yazdırılamaz");
  EXPECT_FALSE(QFile::exists(pdf));
}

/// The text of page `page` (from 1) of a PDF, as pdftotext lays it out.
QString PageText(const QString &pdf, int page) {
  QProcess pdftotext;
  pdftotext.start(QStringLiteral("pdftotext"),
                  {QStringLiteral("-layout"), QStringLiteral("-f"), QString::number(page),
                   QStringLiteral("-l"), QString::number(page), pdf, QStringLiteral("-")});
  EXPECT_TRUE(pdftotext.waitForFinished(60000));
  return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

TEST(TemplatesTest, TheCarvingTableIsTheLastPageOrSaysWhyItIsMissing) {
  QTemporaryDir folder;
  const QString pdf = folder.filePath(QStringLiteral("oyma.pdf"));
  TemplateRequest request;
  request.Design = DesignOf(kE387, "1");
  request.Model = kE387;
  request.Stations = {50};
  request.DecimalSeparator = ',';
  request.CarvingShape = BladeShapeOptions{};
  const TemplateLayout layout = WriteTemplatesPdf(request, pdf);
  ASSERT_EQ(layout.CarvingPage, layout.Pages - 1);
  const QString text = PageText(pdf, layout.Pages);
  EXPECT_TRUE(text.contains(QStringLiteral("Oyma tablosu (carving table)")));
  EXPECT_TRUE(text.contains(QStringLiteral("boy 900,0 mm"))) << text.toStdString();
  // Every station from the root's end to the tip has its row.
  for (const char *station : {"\n *20 +200,0 ", "\n *57 +570,0 ", "\n *100 +1000,0 "})
    EXPECT_TRUE(text.contains(QRegularExpression(QString::fromLatin1(station)))) << station;
  EXPECT_EQ(PageText(pdf, layout.Pages - 1).contains(QStringLiteral("Oyma tablosu")), false);

  // A flat blade of no chord still prints its templates, and the page says why.
  request.Design.Chord[60] = 0.0;
  const TemplateLayout refused = WriteTemplatesPdf(request, pdf);
  EXPECT_EQ(refused.Pages, layout.Pages);
  EXPECT_TRUE(PageText(pdf, refused.Pages)
                  .contains(QStringLiteral("Oyma tablosu çıkarılamadı: İstasyon 60: kanat")));
}

} // namespace
} // namespace esintar
