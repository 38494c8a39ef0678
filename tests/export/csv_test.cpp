// CSV exports in the user's separator with every digit, and the charts as
// PNG files with their exact pixels.

#include "canvas/surface.h"
#include "export/csv.h"
#include "export/images.h"
#include "numbers/error.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstdint>
#include <string>
#include <vector>

namespace esintar {
namespace {

// Keeps empty parts: n delimiters give n + 1 parts, so "a\r\nb\r\n" becomes "a", "b" and "". The
// delimiter must not be empty, or the search would never advance. Quotes get no special treatment,
// so it suits only tables without quoted cells.
std::vector<std::string> Split(const std::string &text, const std::string &delimiter) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (std::size_t at; (at = text.find(delimiter, start)) != std::string::npos;
       start = at + delimiter.size())
    parts.push_back(text.substr(start, at - start));
  parts.push_back(text.substr(start));
  return parts;
}

// from_chars accepts only a point, whatever the locale, so a decimal comma is replaced first, in
// the function's own copy. The check on ptr makes sure the number fills the whole cell, with
// nothing left behind it.
double ReadBack(std::string cell) {
  std::replace(cell.begin(), cell.end(), ',', '.');
  double value = 0.0;
  const auto result = std::from_chars(cell.data(), cell.data() + cell.size(), value);
  EXPECT_EQ(result.ptr, cell.data() + cell.size()) << cell;
  return value;
}

// Stations count from 1, so element 0 is left alone. Sevenths and thirds have no finite binary
// form and need all their digits to read back exactly.
BladeDesign SampleDesign() {
  BladeDesign design;
  for (std::size_t k = 1; k <= kStations; ++k) {
    design.StationRadius[k] = static_cast<double>(k) / 100.0;
    design.Chord[k] = 0.1 + 0.2 * static_cast<double>(k) / 7.0;
    design.Twist[k] = 90.0 - static_cast<double>(k) / 3.0;
  }
  // Two special values: one so small that it is written with an exponent, and a negative zero,
  // whose sign only a comparison of bits can see, as -0.0 == 0.0 holds.
  design.Chord[3] = 1e-20;
  design.Twist[4] = -0.0;
  return design;
}

TEST(CsvTest, BladeTableInEitherSeparator) {
  const BladeDesign design = SampleDesign();
  // `separator` is the decimal sign; the cell delimiter follows from it, a semicolon beside
  // decimal commas and a comma beside points. Row 3 carries the tiny chord, and its twist is 90 -
  // 3/3 = 89, written without a fraction.
  const struct Case {
    char separator;
    const char *heading;
    const char *row1;
    const char *row3;
  } cases[] = {
      {',', "istasyon;yarıçap (m);burulma (derece);genişlik (m)",
       "1;0,01;89,66666666666667;0,1285714285714286", "3;0,03;89;1e-20"},
      {'.', "istasyon,yarıçap (m),burulma (derece),genişlik (m)",
       "1,0.01,89.66666666666667,0.1285714285714286", "3,0.03,89,1e-20"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.separator);
    const std::vector<std::string> lines = Split(BladeTableCsv(design, c.separator), "\r\n");
    // Stops the test on a wrong count, as the checks below index up to lines[101].
    ASSERT_EQ(lines.size(), 102u); // heading, 100 rows, and the empty text after the last CR LF
    EXPECT_EQ(lines[0], c.heading);
    EXPECT_EQ(lines[1], c.row1);
    EXPECT_EQ(lines[3], c.row3);
    EXPECT_EQ(lines[101], "");
    // Every number reads back to the same bits.
    const std::string delimiter(1, CsvDelimiter(c.separator));
    for (std::size_t k = 1; k <= kStations; ++k) {
      const std::vector<std::string> cells = Split(lines[k], delimiter);
      ASSERT_EQ(cells.size(), 4u);
      EXPECT_EQ(ReadBack(cells[0]), static_cast<double>(k));
      // Comparing bits is stricter than comparing doubles: it also catches a lost sign of zero.
      EXPECT_EQ(std::bit_cast<std::uint64_t>(ReadBack(cells[1])),
                std::bit_cast<std::uint64_t>(design.StationRadius[k]));
      EXPECT_EQ(std::bit_cast<std::uint64_t>(ReadBack(cells[2])),
                std::bit_cast<std::uint64_t>(design.Twist[k]));
      EXPECT_EQ(std::bit_cast<std::uint64_t>(ReadBack(cells[3])),
                std::bit_cast<std::uint64_t>(design.Chord[k]));
    }
  }
}

TEST(CsvTest, PowerCurveRowsFollowTheSweep) {
  SweepResult result;
  for (std::size_t i = 1; i <= kSpeeds; ++i) {
    result.Power[i] = 10.0 * static_cast<double>(i) + 0.5;
    result.Torque[i] = 1.0 / static_cast<double>(i);
  }
  // The 100 speeds are even steps up to the 1500 given here, so row i stands at 15 * i: row 3 is
  // 45, with power 10 * 3 + 0.5 = 30.5 and torque 1/3.
  const std::vector<std::string> lines = Split(PowerCurveCsv(result, 1500.0, ','), "\r\n");
  ASSERT_EQ(lines.size(), 102u);
  EXPECT_EQ(lines[0], "devir (/dakika);rotor gücü (W);bir kanadın torku (Nm)");
  EXPECT_EQ(lines[1], "15;10,5;1");
  EXPECT_EQ(lines[3], "45;30,5;0,3333333333333333");
  EXPECT_EQ(lines[100], "1500;1000,5;0,01");
}

TEST(CsvTest, HeadingsWithTheDelimiterAreQuotedAndShortColumnsLeaveCellsEmpty) {
  // Columns of 2, 1 and 0 values: the longest sets the row count, and each row keeps both
  // delimiters, so the second reads "2,5;;". Quotes inside a quoted heading are doubled, while "c"
  // needs none.
  const std::string text = ColumnsCsv({{"a;b", {1.5, 2.5}}, {"say \"x\"", {3.0}}, {"c", {}}}, ',');
  EXPECT_EQ(text, "\"a;b\";\"say \"\"x\"\"\";c\r\n1,5;3;\r\n2,5;;\r\n");
  // With a decimal point the delimiter is the comma, so now a comma in the heading calls for
  // quotes.
  EXPECT_EQ(ColumnsCsv({{"a,b", {0.25}}}, '.'), "\"a,b\"\r\n0.25\r\n");
}

TEST(CsvTest, TextFileIsWrittenWholeOrNotAtAll) {
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("kanat.csv"));
  SaveTextFile(path, "a;b\r\n");
  QFile file(path);
  // Opened without the Text flag, so the comparison sees the CR LF bytes as they are on disk.
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), QByteArray("a;b\r\n"));
  // The folder "yok" was never made, so the file cannot be created.
  const QString nowhere = folder.filePath(QStringLiteral("yok/kanat.csv"));
  try {
    SaveTextFile(nowhere, "x");
    FAIL() << "no error";
  } catch (const Error &e) {
    // rfind from position 0 returning 0 means "starts with"; the reason after the colon is left
    // open.
    EXPECT_EQ(e.Text().rfind("Dosya \"" + nowhere.toStdString() + "\" yazılamadı: ", 0), 0u)
        << e.Text();
  }
}

TEST(ChartPngTest, FiveChartsKeepTheirPixels) {
  std::vector<Surface> charts;
  // The second and fifth charts share a size, so only the drawing tells them apart: pen colour,
  // line ends and the number in the text vary with i, and swapped files would show.
  const int sizes[5][2] = {{249, 169}, {505, 201}, {457, 225}, {505, 225}, {505, 201}};
  for (int i = 0; i < 5; ++i) {
    Surface s(sizes[i][0], sizes[i][1]);
    s.Rectangle(0, 0, s.Width(), s.Height());
    s.SetPenColor(i % 2 ? colors::Red : colors::Blue);
    s.MoveTo(3 * i, 5);
    s.LineTo(200, 100 + i);
    s.SetBrushColor(colors::Green);
    s.TextOut(10, 20, "ğüşıöç " + std::to_string(i));
    charts.push_back(std::move(s));
  }
  QTemporaryDir folder;
  // The pointers are taken only once the vector is full, since a later push_back could move the
  // surfaces and leave them dangling.
  SaveChartsPng({&charts[0], &charts[1], &charts[2], &charts[3], &charts[4]}, folder.path());
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), 5);
  for (std::size_t i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    // File names and charts go by the same index, so this also checks that each chart went to its
    // own file.
    const QImage read(QDir(folder.path()).filePath(QString::fromUtf8(kChartFileNames[i].data())));
    ASSERT_FALSE(read.isNull());
    EXPECT_EQ(read.size(), charts[i].Image().size());
    // The PNG reader picks its own pixel format, and images of different formats may compare
    // unequal; converting both sides leaves only the pixels to compare.
    EXPECT_EQ(read.convertToFormat(QImage::Format_ARGB32),
              charts[i].Image().convertToFormat(QImage::Format_ARGB32));
  }
}

} // namespace
} // namespace esintar
