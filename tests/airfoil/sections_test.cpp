/*
 * Checks the built-in airfoil coordinates on their way from stored text to numbers. The first
 * tests pin the stored lines and the range of lines each model reads. The later ones follow one
 * row through the steps the code uses: SectionLine gives the text, SplitSectionRow cuts it into X
 * and Y with decimal commas, ParseSectionNumber reads these into an Extended, and Store narrows
 * that to a double. The expected values come from strtold and strtod on the uncut text with its
 * points. Some tests change the decimal separator or the C locale, which later tests share, so
 * they put it back when done.
 */
#include "airfoil/airfoil.h"
#include "support/separator_scope.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <string>
#include <vector>

namespace esintar {
namespace {

// One expected set, kept apart from the tested code so that a changed digit there shows up as a
// difference here.
struct SectionSet {
  const char *Name;
  int FirstLine;    ///< line of the set's first row, the trailing edge
  const char *Rows; ///< the rows as written, separated by "; "
  // Stated by hand and not derived from Rows, so a row lost from the literal below is noticed
  // before the lines are compared.
  std::size_t RowCount;
};

// The pieces of Rows are joined by the compiler, so each piece but a set's last must end in "; ".
// Without that blank two rows would fuse into one and the count would fall short. Name serves only
// the failure messages and need not match the stored header: "SD 2030" here stands beside
// "<#name=SD2030>" there.
const SectionSet kSets[] = {
    {"E387", 2,
     "1.00000 0.00000; 0.99677 0.00043; 0.98729 0.00180; 0.97198 0.00423; 0.95128 0.00763; "
     "0.92554 0.01184; 0.89510 0.01679; 0.86035 0.02242; 0.82183 0.02866; 0.78007 0.03540; "
     "0.73567 0.04249; 0.68922 0.04975; 0.64136 0.05696; 0.59272 0.06390; 0.54394 0.07020; "
     "0.49549 0.07546; 0.44767 0.07936; 0.40077 0.08173; 0.35505 0.08247; 0.31078 0.08156; "
     "0.26813 0.07908; 0.22742 0.07529; 0.18906 0.07037; 0.15345 0.06448; 0.12094 0.05775; "
     "0.09185 0.05033; 0.06643 0.04238; 0.04493 0.03408; 0.02748 0.02562; 0.01423 0.01726; "
     "0.00519 0.00931; 0.00044 0.00234; 0.00091 -0.00286; 0.00717 -0.00682; "
     "0.01890 -0.01017; 0.03596 -0.01265; 0.05827 -0.01425; 0.08569 -0.01500; "
     "0.11800 -0.01502; 0.15490 -0.01441; 0.19599 -0.01329; 0.24083 -0.01177; "
     "0.28892 -0.00998; 0.33968 -0.00804; 0.39252 -0.00605; 0.44679 -0.00410; "
     "0.50182 -0.00228; 0.55694 -0.00065; 0.61147 0.00074; 0.66472 0.00186; 0.71602 0.00268; "
     "0.76475 0.00320; 0.81027 0.00342; 0.85202 0.00337; 0.88944 0.00307; 0.92205 0.00258; "
     "0.94942 0.00196; 0.97118 0.00132; 0.98705 0.00071; 0.99674 0.00021; 1.00000 0.00000",
     61},
    {"FX63-137", 66,
     "1.000000 0.000001; 0.998926 0.000545; 0.995721 0.002116; 0.990390 0.004625; "
     "0.982962 0.007902; 0.973465 0.011745; 0.961950 0.015966; 0.948446 0.020465; "
     "0.933033 0.025219; 0.915761 0.030251; 0.896710 0.035579; 0.875959 0.041202; "
     "0.853600 0.047122; 0.829732 0.053297; 0.804445 0.059687; 0.777858 0.066232; "
     "0.750081 0.072870; 0.721245 0.079493; 0.691448 0.085989; 0.660840 0.092218; "
     "0.629540 0.098079; 0.597679 0.103443; 0.565416 0.108227; 0.532860 0.112363; "
     "0.500172 0.115800; 0.467482 0.118486; 0.434928 0.120402; 0.402662 0.121516; "
     "0.370803 0.121810; 0.339511 0.121281; 0.308896 0.119930; 0.279098 0.117766; "
     "0.250257 0.114799; 0.222474 0.111077; 0.195888 0.106652; 0.170610 0.101562; "
     "0.146729 0.095877; 0.124377 0.089656; 0.103623 0.082960; 0.084568 0.075838; "
     "0.067301 0.068359; 0.051883 0.060564; 0.038374 0.052482; 0.026854 0.044103; "
     "0.017353 0.035426; 0.009932 0.026653; 0.004602 0.018262; 0.001396 0.010983; "
     "0.000000 0.003558; 0.000329 0.000467; 0.001389 -0.002407; 0.004595 -0.006298; "
     "0.009923 -0.009727; 0.017353 -0.012634; 0.026844 -0.015058; 0.038367 -0.017059; "
     "0.051871 -0.018697; 0.067287 -0.020021; 0.084563 -0.021073; 0.103610 -0.021871; "
     "0.124359 -0.022385; 0.146718 -0.022604; 0.170588 -0.022519; 0.195880 -0.022099; "
     "0.222463 -0.021323; 0.250237 -0.020162; 0.279083 -0.018615; 0.308880 -0.016641; "
     "0.339489 -0.014250; 0.370789 -0.011461; 0.402640 -0.008274; 0.434913 -0.004759; "
     "0.467467 -0.000985; 0.500161 0.002959; 0.532845 0.006943; 0.565400 0.010847; "
     "0.597673 0.014552; 0.629525 0.017929; 0.660826 0.020888; 0.691435 0.023369; "
     "0.721232 0.025313; 0.750077 0.026690; 0.777860 0.027481; 0.804441 0.027687; "
     "0.829730 0.027297; 0.853596 0.026332; 0.875961 0.024852; 0.896705 0.022919; "
     "0.915756 0.020611; 0.933027 0.017999; 0.948447 0.015124; 0.961946 0.012096; "
     "0.973466 0.009025; 0.982965 0.006112; 0.990386 0.003585; 0.995719 0.001636; "
     "0.998925 0.000415; 1.000000 0.000001",
     98},
    {"SD 2030", 167,
     "1.00000 0.00000; 0.99665 0.00049; 0.98686 0.00212; 0.97128 0.00510; 0.95059 0.00930; "
     "0.92535 0.01438; 0.89593 0.01992; 0.86252 0.02564; 0.82542 0.03150; 0.78512 0.03742; "
     "0.74219 0.04320; 0.69709 0.04856; 0.65019 0.05328; 0.60189 0.05724; 0.55259 0.06038; "
     "0.50273 0.06268; 0.45282 0.06415; 0.40336 0.06478; 0.35488 0.06460; 0.30788 0.06360; "
     "0.26288 0.06179; 0.22034 0.05917; 0.18069 0.05576; 0.14432 0.05157; 0.11158 0.04664; "
     "0.08273 0.04100; 0.05798 0.03475; 0.03752 0.02803; 0.02150 0.02096; 0.00995 0.01371; "
     "0.00281 0.00657; 0.00000 0.00017; 0.00249 -0.00501; 0.01071 -0.00935; "
     "0.02419 -0.01306; 0.04296 -0.01601; 0.06693 -0.01829; 0.09584 -0.01997; "
     "0.12941 -0.02113; 0.16727 -0.02183; 0.20896 -0.02213; 0.25401 -0.02207; "
     "0.30191 -0.02170; 0.35208 -0.02106; 0.40396 -0.02018; 0.45693 -0.01908; "
     "0.51038 -0.01780; 0.56368 -0.01634; 0.61621 -0.01471; 0.66738 -0.01286; "
     "0.71670 -0.01076; 0.76373 -0.00848; 0.80802 -0.00616; 0.84906 -0.00398; "
     "0.88632 -0.00210; 0.91925 -0.00066; 0.94728 0.00024; 0.96985 0.00059; 0.98643 0.00049; "
     "0.99659 0.00017; 1.00000 0.00000",
     61},
};

// Cuts at each "; " and keeps the piece after the last one too, so "a b; c d" gives "a b" and "c
// d". A text without a separator comes back as one row, and an empty text as one empty row.
std::vector<std::string> SplitRows(const char *rows) {
  std::vector<std::string> result;
  std::string text(rows);
  for (std::size_t start = 0;;) {
    const std::size_t end = text.find("; ", start);
    // On the last row end is npos. The count end - start is then larger than what is left, and
    // substr stops at the end of the text.
    result.push_back(text.substr(start, end - start));
    if (end == std::string::npos)
      return result;
    // Steps over both characters of the separator, so the next row doesn't begin with a blank.
    start = end + 2;
  }
}

// Lines count from 0. A block is a name, "{", its rows and "}", so 61 rows take 64 lines and 98
// rows take 101. The second block therefore starts at 64, the third at 64 + 101 = 165, and the
// total is 165 + 64 = 229.
TEST(SectionText, BlocksStandOnTheirLines) {
  struct Case {
    int Line;
    const char *Text;
  };
  const Case cases[] = {
      {0, "<#NAME=E387>"},      {1, "{"},   {63, "}"},
      {64, "<#NAME=FX63-137>"}, {65, "{"},  {164, "}"},
      {165, "<#name=SD2030>"},  {166, "{"}, {228, "}"},
  };
  for (const Case &c : cases)
    EXPECT_EQ(SectionLine(c.Line), c.Text) << c.Line;
  EXPECT_EQ(kSectionLineCount, 229);
  // A line number on either side of the range 0 to 228 gives an empty text instead of an error.
  EXPECT_EQ(SectionLine(-1), "");
  EXPECT_EQ(SectionLine(229), "");
}

TEST(SectionText, EveryRowStandsOnItsLine) {
  for (const SectionSet &set : kSets) {
    const std::vector<std::string> rows = SplitRows(set.Rows);
    // Fatal, because with a wrong count the rows after the gap would all be compared with the
    // wrong lines.
    ASSERT_EQ(rows.size(), set.RowCount) << set.Name;
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const int line = set.FirstLine + static_cast<int>(i);
      EXPECT_EQ(SectionLine(line), rows[i]) << set.Name << ", line " << line;
    }
    // The outline is closed: it runs from the trailing edge round the nose and ends on the row it
    // began with.
    EXPECT_EQ(rows.front(), rows.back()) << set.Name;
  }
}

TEST(SectionText, TellingRows) {
  struct Case {
    int Line;
    const char *Text;
  };
  const Case cases[] = {
      {2, "1.00000 0.00000"},     {20, "0.35505 0.08247"},     {33, "0.00044 0.00234"},
      {34, "0.00091 -0.00286"},   {40, "0.11800 -0.01502"},    {62, "1.00000 0.00000"},
      {66, "1.000000 0.000001"},  {94, "0.370803 0.121810"},   {114, "0.000000 0.003558"},
      {115, "0.000329 0.000467"}, {127, "0.146718 -0.022604"}, {163, "1.000000 0.000001"},
      {167, "1.00000 0.00000"},   {184, "0.40336 0.06478"},    {198, "0.00000 0.00017"},
      {207, "0.20896 -0.02213"},  {227, "1.00000 0.00000"},
  };
  for (const Case &c : cases)
    EXPECT_EQ(SectionLine(c.Line), c.Text) << c.Line;
}

TEST(SectionText, LinesReadByEachModel) {
  struct Case {
    AirfoilModel Model;
    int First;
    int Count;
  };
  // Numbers outside 1 to 3 give an empty range, so a loop over First and Count does nothing for
  // them. The last case is the smallest int, written as a difference because 2147483648 itself
  // doesn't fit in an int.
  const Case cases[] = {
      {1, 3, 60}, {2, 67, 97}, {3, 168, 60}, {0, 0, 0},
      {-1, 0, 0}, {4, 0, 0},   {5, 0, 0},    {-2147483647 - 1, 0, 0},
  };
  for (const Case &c : cases) {
    const SectionLines lines = SectionLinesOf(c.Model);
    EXPECT_EQ(lines.First, c.First) << c.Model;
    EXPECT_EQ(lines.Count, c.Count) << c.Model;
  }
}

// The blank stays at the end of X, and the rest of the line is Y. The cut is made at the first
// blank only, so "0 1 2" gives "0 " and "1 2", and a leading blank leaves X with nothing but that
// blank.
TEST(SectionRow, SplitsAfterTheFirstBlankWithCommas) {
  struct Case {
    const char *Line;
    const char *X;
    const char *Y;
  };
  const Case cases[] = {
      {"0.99677 0.00043", "0,99677 ", "0,00043"},
      {"0.00091 -0.00286", "0,00091 ", "-0,00286"},
      {"0.998926 0.000545", "0,998926 ", "0,000545"},
      {"1.5.5 2.5", "1,5,5 ", "2,5"},
      // A "." in the first position stops the replacing, here and after it.
      {".5 0.25", ".5 ", "0.25"},
      {"0 1 2", "0 ", "1 2"},
      {" 1.5", " ", "1,5"},
      {"1.5 ", "1,5 ", ""},
      // Without a blank the X text is empty and Y is the whole line.
      {"12.5", "", "12,5"},
      {"", "", ""},
  };
  for (const Case &c : cases) {
    const SectionRowTexts texts = SplitSectionRow(c.Line);
    EXPECT_EQ(texts.X, c.X) << '"' << c.Line << '"';
    EXPECT_EQ(texts.Y, c.Y) << '"' << c.Line << '"';
  }
}

/// Runs a test once with each decimal separator and restores the setting.
class SectionRowOnSeparator : public ::testing::TestWithParam<char> {
private:
  // Built with the fixture before the test body runs and destroyed after it, so the setting is
  // restored even when an ASSERT leaves the body early.
  test::SeparatorScope m_separator{GetParam()};
};

// Every row of the three sets reads to the numbers written in it: the long
// double nearest the decimal text, stored as the double nearest it.
TEST_P(SectionRowOnSeparator, EveryRowReadsToTheNumbersItShows) {
  for (const AirfoilModel model : {1, 2, 3}) {
    const SectionLines lines = SectionLinesOf(model);
    for (int line = lines.First; line < lines.First + lines.Count; ++line) {
      const std::string text(SectionLine(line));
      const std::size_t blank = text.find(' ');
      // Without a blank, blank + 1 would wrap round to 0 and Y would be read from the start of the
      // line.
      ASSERT_NE(blank, std::string::npos) << line;
      const std::string x = text.substr(0, blank);
      const std::string y = text.substr(blank + 1);

      const SectionRowTexts texts = SplitSectionRow(text);
      const Extended parsedX = ParseSectionNumber(texts.X);
      const Extended parsedY = ParseSectionNumber(texts.Y);
      // strtold wants the point of the "C" locale, so this comparison relies on LC_NUMERIC being
      // unchanged or restored by the other tests.
      EXPECT_EQ(parsedX.Value(), std::strtold(x.c_str(), nullptr)) << line;
      EXPECT_EQ(parsedY.Value(), std::strtold(y.c_str(), nullptr)) << line;
      // Checked apart from the long double: rounding first to long double and then to double can
      // in rare cases differ from rounding once, as strtod does. These rows must come out equal
      // both ways.
      EXPECT_EQ(Store(parsedX), std::strtod(x.c_str(), nullptr)) << line;
      EXPECT_EQ(Store(parsedY), std::strtod(y.c_str(), nullptr)) << line;
    }
  }
}

// Uses literals instead of strtod, so the expected numbers don't depend on a library call. Both
// ends of a range, rows near the nose and negative Y values are covered.
TEST_P(SectionRowOnSeparator, SampleRowsReadAsWritten) {
  struct Case {
    int Line;
    double X;
    double Y;
  };
  const Case cases[] = {
      {3, 0.99677, 0.00043},    {34, 0.00091, -0.00286},  {62, 1.0, 0.0},
      {67, 0.998926, 0.000545}, {114, 0.0, 0.003558},     {127, 0.146718, -0.022604},
      {168, 0.99665, 0.00049},  {207, 0.20896, -0.02213}, {227, 1.0, 0.0},
  };
  for (const Case &c : cases) {
    const SectionRowTexts texts = SplitSectionRow(SectionLine(c.Line));
    EXPECT_EQ(Store(ParseSectionNumber(texts.X)), c.X) << c.Line;
    EXPECT_EQ(Store(ParseSectionNumber(texts.Y)), c.Y) << c.Line;
  }
}

// Where the user's separator is ",", the rows read exactly as the user's own
// number reading reads them.
TEST(SectionRow, ReadsAsTheUsersReadingWhereThatIsComma) {
  // Makes ParseNumber expect a comma, which is what SplitSectionRow puts into its texts. Both
  // readers must also accept the blank at the end of X.
  const test::SeparatorScope comma(',');
  for (const AirfoilModel model : {1, 2, 3}) {
    const SectionLines lines = SectionLinesOf(model);
    for (int line = lines.First; line < lines.First + lines.Count; ++line) {
      const SectionRowTexts texts = SplitSectionRow(SectionLine(line));
      EXPECT_EQ(ParseSectionNumber(texts.X), ParseNumber(texts.X)) << line;
      EXPECT_EQ(ParseSectionNumber(texts.Y), ParseNumber(texts.Y)) << line;
    }
  }
}

// Where it is ".", the user's reading rejects the first row of every set, so
// the built-in rows are read with their own separator instead.
TEST(SectionRow, ReadsWhereTheUsersReadingRejectsTheRows) {
  // With the point set, ParseNumber can't take the comma in "0,99677 ", while ParseSectionNumber
  // must read the same text whatever the setting.
  const test::SeparatorScope point('.');
  struct Case {
    AirfoilModel Model;
    const char *Error;
    double X;
  };
  const Case cases[] = {
      {1, "'0,99677 ' is not a valid floating point value", 0.99677},
      {2, "'0,998926 ' is not a valid floating point value", 0.998926},
      {3, "'0,99665 ' is not a valid floating point value", 0.99665},
  };
  for (const Case &c : cases) {
    const SectionRowTexts texts = SplitSectionRow(SectionLine(SectionLinesOf(c.Model).First));
    try {
      ParseNumber(texts.X);
      // Reached only if nothing was thrown. It doesn't end the test, so the other models are still
      // tried.
      ADD_FAILURE() << texts.X << " parsed with the point as separator";
    } catch (const Error &error) {
      EXPECT_STREQ(error.what(), c.Error);
    }
    EXPECT_EQ(Store(ParseSectionNumber(texts.X)), c.X) << c.Model;
  }
}

// A window toolkit sets the C library's locale from the user's settings at
// start (Qt's application object does on Unix), so the rows must read the same
// under a C locale whose decimal point is a comma.
TEST(SectionRow, ReadsUnderACommaCLocale) {
  // A null name only asks for the current locale. The answer is copied because a later setlocale
  // call may overwrite the buffer it points to.
  const std::string saved = std::setlocale(LC_NUMERIC, nullptr);
  const char *comma = nullptr;
  // A successful call already switches the locale, so the break leaves the first installed one
  // active. Failed calls change nothing, which is why the skip below has nothing to restore.
  for (const char *name : {"tr_TR.UTF-8", "tr_TR.utf8", "de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8"})
    if (std::setlocale(LC_NUMERIC, name) != nullptr) {
      comma = name;
      break;
    }
  if (comma == nullptr)
    GTEST_SKIP() << "no locale with a decimal comma is installed";
  for (const AirfoilModel model : {1, 2, 3}) {
    const SectionLines lines = SectionLinesOf(model);
    for (int line = lines.First; line < lines.First + lines.Count; ++line) {
      const std::string text(SectionLine(line));
      const SectionRowTexts texts = SplitSectionRow(text);
      const double x = Store(ParseSectionNumber(texts.X));
      const double y = Store(ParseSectionNumber(texts.Y));
      // The values under test were read above with the comma locale active. The expected ones need
      // "C", since strtod under a comma locale would stop at the point and read "0.99677" as 0.
      std::setlocale(LC_NUMERIC, "C");
      const std::size_t blank = text.find(' ');
      EXPECT_EQ(x, std::strtod(text.substr(0, blank).c_str(), nullptr))
          << comma << ", line " << line;
      EXPECT_EQ(y, std::strtod(text.substr(blank + 1).c_str(), nullptr))
          << comma << ", line " << line;
      // Back to the comma locale, or the remaining rows would be read under "C" and prove nothing.
      std::setlocale(LC_NUMERIC, comma);
    }
  }
  std::setlocale(LC_NUMERIC, saved.c_str());
}

// The outcome is the same for both separators: a point is refused even when it is the user's own.
// A blank at the end is accepted elsewhere in these tests, but one between two numbers is not.
TEST_P(SectionRowOnSeparator, TextsThatAreNoNumbersAreReported) {
  struct Case {
    const char *Text;
    const char *Error;
  };
  const Case cases[] = {
      {"", "'' is not a valid floating point value"},
      {"0.99677 ", "'0.99677 ' is not a valid floating point value"},
      {"0,5 0,5", "'0,5 0,5' is not a valid floating point value"},
  };
  for (const Case &c : cases) {
    try {
      ParseSectionNumber(c.Text);
      ADD_FAILURE() << '"' << c.Text << "\" parsed";
    } catch (const Error &error) {
      EXPECT_STREQ(error.what(), c.Error);
    }
  }
}

// Names the two runs Point and Comma in the test output, where the default would be an index. The
// characters themselves can't serve, as such names may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(BothSeparators, SectionRowOnSeparator, ::testing::Values('.', ','),
                         [](const ::testing::TestParamInfo<char> &separator) {
                           return separator.param == '.' ? std::string("Point")
                                                         : std::string("Comma");
                         });

} // namespace
} // namespace esintar
