// The readers of outline and polar files and the NACA 4-digit generator:
// good files read as written, every kind of bad file gives its message with
// the file name and the line, and the NACA sections follow the textbook
// formulas.

#include "airfoil/airfoil_files.h"

#include "support/error_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace esintar {
namespace {

using test::ErrorText;

// A coarse outline of twelve points, Selig order.
constexpr const char *kSelig = "Test foil\n"
                               "1.0 0.0\n"
                               "0.75 0.04\n"
                               "0.5 0.06\n"
                               "0.25 0.06\n"
                               "0.1 0.04\n"
                               "0.0 0.0\n"
                               "0.1 -0.02\n"
                               "0.25 -0.03\n"
                               "0.5 -0.025\n"
                               "0.75 -0.01\n"
                               "0.9 -0.004\n"
                               "1.0 0.0\n";

// The same outline in the Lednicer format: counts, then each side from the
// leading edge.
constexpr const char *kLednicer = "Test foil\n"
                                  "6.  7.\n"
                                  "\n"
                                  "0.0 0.0\n"
                                  "0.1 0.04\n"
                                  "0.25 0.06\n"
                                  "0.5 0.06\n"
                                  "0.75 0.04\n"
                                  "1.0 0.0\n"
                                  "\n"
                                  "0.0 0.0\n"
                                  "0.1 -0.02\n"
                                  "0.25 -0.03\n"
                                  "0.5 -0.025\n"
                                  "0.75 -0.01\n"
                                  "0.9 -0.004\n"
                                  "1.0 0.0\n";

// The Lednicer text runs both sides from the leading edge, so its upper side has to be turned
// round and the nose, which it lists twice, kept once: 6 + 7 = 13 rows become 12 points.
TEST(CoordinateFile, SeligAndLednicerGiveTheSameOutlineInSeligOrder) {
  const AirfoilOutline selig = ReadCoordinateFile(kSelig, "a.dat");
  const AirfoilOutline lednicer = ReadCoordinateFile(kLednicer, "b.dat");
  EXPECT_EQ(selig.Name, "Test foil");
  EXPECT_EQ(lednicer.Name, "Test foil");
  // ASSERT ends the test on a wrong count, before the loop below could index past the end of a
  // shorter list.
  ASSERT_EQ(selig.Points.size(), 12u);
  ASSERT_EQ(lednicer.Points.size(), 12u);
  // Exact equality holds because both texts spell each coordinate with the same digits.
  for (std::size_t i = 0; i < 12; ++i) {
    EXPECT_EQ(lednicer.Points[i].X, selig.Points[i].X) << i;
    EXPECT_EQ(lednicer.Points[i].Y, selig.Points[i].Y) << i;
  }
  // Literal values from the text, so that two readings wrong in the same way do not pass as equal.
  // Index 2 lies on the upper side, index 7 is the second point after the nose.
  EXPECT_EQ(selig.Points[2].X, 0.5);
  EXPECT_EQ(selig.Points[2].Y, 0.06);
  EXPECT_EQ(selig.Points[7].Y, -0.03);
}

TEST(CoordinateFile, WithoutANameLineTheFileNamesTheAirfoil) {
  // Cuts through the first line end, so the text starts at "1.0 0.0" and has no name line. The
  // expected name is then the path's last part without its folder and extension.
  const std::string rows = std::string(kSelig).substr(std::string(kSelig).find('\n') + 1);
  EXPECT_EQ(ReadCoordinateFile(rows, "/home/a/profiller/sd7062.dat").Name, "sd7062");
  // Windows line ends, blank lines and "+" signs read as well.
  std::string crlf;
  // Each line end becomes two CRLF pairs, which puts an empty line after the name and after each
  // row; the count must stay at 12.
  for (const char c : std::string(kSelig)) {
    if (c == '\n')
      crlf += "\r\n\r\n";
    else
      crlf += c;
  }
  EXPECT_EQ(ReadCoordinateFile(crlf, "c.dat").Points.size(), 12u);
}

// One faulty text and the exact message it must cause. What labels the case when a check fails and
// takes no part in the comparison. The coordinate and the polar tests share this type.
struct BadFile {
  const char *What;
  std::string Text;
  const char *Message;
};

// Changes the first occurrence alone, so `from` must be long enough to hit the intended row. It
// must also occur: otherwise find gives npos and replace throws std::out_of_range, so a fragment
// that no longer matches stops the test instead of passing on an unchanged text.
std::string Replaced(std::string text, const std::string &from, const std::string &to) {
  text.replace(text.find(from), from.size(), to);
  return text;
}

TEST(CoordinateFile, BadFilesNameTheFileAndTheLine) {
  const std::string selig = kSelig;
  const BadFile cases[] = {
      {"too few points", "Kısa\n1 0\n0.5 0.05\n0 0\n0.5 -0.05\n1 0\n",
       "kisa.dat, satır 6: en az 10 nokta gerekir, dosyada 5 var (too few points)"},
      {"empty file", "",
       "kisa.dat, satır 1: en az 10 nokta gerekir, dosyada 0 var (too few points)"},
      {"text where a number belongs", Replaced(selig, "0.25 0.06", "0.25 abc"),
       "kisa.dat, satır 5: sayı bekleniyordu (number expected): \"abc\""},
      {"a decimal comma", Replaced(selig, "0.1 -0.02", "0,1 -0,02"),
       "kisa.dat, satır 8: sayı bekleniyordu (number expected): \"0,1\""},
      {"three numbers", Replaced(selig, "0.5 0.06", "0.5 0.06 7"),
       "kisa.dat, satır 4: iki sayı bekleniyordu: x y (two numbers expected)"},
      {"not finite", Replaced(selig, "0.75 -0.01", "0.75 nan"),
       "kisa.dat, satır 11: sonlu bir sayı değil (not a finite number): \"nan\""},
      {"points out of order", Replaced(selig, "0.25 0.06", "0.6 0.06"),
       "kisa.dat, satır 5: noktalar sırasız: x burun noktasına dek azalmalı, sonra artmalı "
       "(points out of order)"},
      {"lower side out of order", Replaced(selig, "0.5 -0.025", "0.2 -0.025"),
       "kisa.dat, satır 10: noktalar sırasız: x burun noktasına dek azalmalı, sonra artmalı "
       "(points out of order)"},
      {"open outline", Replaced(selig, "0.9 -0.004\n1.0 0.0\n", "0.8 -0.004\n"),
       "kisa.dat, satır 12: kontur kapalı değil: iki uç firar kenarında buluşmuyor (open outline)"},
      {"one side only",
       "Üst\n1 0\n0.9 0.01\n0.8 0.02\n0.7 0.03\n0.6 0.04\n0.5 0.05\n0.4 0.05\n0.3 0.05\n0.2 "
       "0.04\n0.1 0.03\n0 0\n",
       "kisa.dat, satır 12: kontur kapalı değil: iki uç firar kenarında buluşmuyor (open outline)"},
      {"Lednicer counts that do not match", Replaced(kLednicer, "6.  7.", "6.  8."),
       "kisa.dat, satır 17: Lednicer biçiminde 6 + 8 nokta bekleniyordu, dosyada 13 var (point "
       "counts do not match)"},
  };
  // The whole text is compared, so a change in wording, file name or line number in the reader has
  // to be made in the table as well.
  for (const BadFile &bad : cases)
    EXPECT_EQ(ErrorText([&] { ReadCoordinateFile(bad.Text, "kisa.dat"); }), bad.Message)
        << bad.What;
}

TEST(CoordinateFile, AFileOverOneMebibyteIsRefused) {
  // One byte above the limit, the smallest size to be refused. The text is blank and so has no
  // points either; getting the size message, which carries no line number, shows that the size is
  // judged before the content.
  const std::string big(kMaximumAirfoilFileSize + 1, ' ');
  EXPECT_EQ(ErrorText([&] { ReadCoordinateFile(big, "büyük.dat"); }),
            "büyük.dat: dosya çok büyük (file too large), en çok 1 MiB");
}

struct NacaCase {
  const char *Digits;
  double X; ///< camber line station, chords
  bool Upper;
  double ExpectedX;
  double ExpectedY;
};

// x_u = x - y_t sin θ, y_u = y_c + y_t cos θ (and the lower side with the
// signs turned), y_t with the closed trailing edge's -0.1036 x⁴, worked out
// apart from the program.
const NacaCase kNacaCases[] = {
    {"0012", 0.0125, true, 0.0125, 0.018939026622075004},
    {"0012", 0.0125, false, 0.0125, -0.018939026622075004},
    {"0012", 0.1, true, 0.1, 0.046827578238239506},
    {"0012", 0.3, true, 0.3, 0.06000706039397028},
    {"0012", 0.4, false, 0.4, -0.057997852476479025},
    {"0012", 0.7, true, 0.7, 0.036336541126780204},
    {"0012", 1.0, true, 1.0, 0.0},
    {"4412", 0.0125, true, 0.008897556837710749, 0.02105419253117034},
    {"4412", 0.0125, false, 0.016102443162289252, -0.01613231753117034},
    {"4412", 0.1, true, 0.0930535758345131, 0.06380949443657943},
    {"4412", 0.1, false, 0.10694642416548691, -0.028809494436579434},
    {"4412", 0.3, true, 0.2970033904041169, 0.09743219191766189},
    {"4412", 0.3, false, 0.3029966095958831, -0.022432191917661902},
    {"4412", 0.4, true, 0.4, 0.09799785247647902},
    {"4412", 0.4, false, 0.4, -0.017997852476479025},
    {"4412", 0.7, true, 0.7024170707616098, 0.06625606142414756},
    {"4412", 0.7, false, 0.6975829292383902, -0.006256061424147551},
    {"4412", 1.0, false, 1.0, 0.0},
};

// The symmetric 0012 checks the thickness alone, with X unchanged. 4412 adds camber ahead of, at
// and behind its highest place, 0.4, where the two camber formulas meet; the slope is zero there,
// so X stays 0.4 and the heights are 0.04 ± 0.058.
TEST(NacaFourDigit, SurfacePointsFollowTheTextbookFormulas) {
  for (const NacaCase &c : kNacaCases) {
    const AirfoilPoint point = NacaSurfacePoint(c.Digits, c.X, c.Upper);
    // The bound is a few rounding steps of a double near 1, so it allows for a different order of
    // operations but not for a coefficient changed in its later digits.
    EXPECT_NEAR(point.X, c.ExpectedX, 1e-15) << c.Digits << " at " << c.X;
    EXPECT_NEAR(point.Y, c.ExpectedY, 1e-15) << c.Digits << " at " << c.X;
  }
}

TEST(NacaFourDigit, ThicknessMatchesAbbottAndVonDoenhoffsOrdinates) {
  // NACA 0012 half-thickness in per cent of the chord (Theory of Wing
  // Sections, appendix I), to the tables' three decimals. The tables use the
  // open trailing edge's -0.1015 x⁴, which lies 5t · 0.0021 x⁴ above ours.
  const struct {
    double X;
    double PerCent;
  } ordinates[] = {{0.0125, 1.894}, {0.025, 2.615}, {0.05, 3.555}, {0.1, 4.683},
                   {0.2, 5.737},    {0.3, 6.002},   {0.4, 5.803}};
  // Adds the difference between the two trailing-edge terms before comparing. At 0.4 our
  // half-thickness is 5.7998 per cent and the term 100 · 0.00126 · 0.0256 = 0.0032, together
  // 5.8030 against the table's 5.803. Without it the gap would be twice the tolerance of 0.0015.
  for (const auto &o : ordinates)
    EXPECT_NEAR(100.0 * (NacaThickness(0.12, o.X) + 5.0 * 0.12 * 0.0021 * std::pow(o.X, 4)),
                o.PerCent, 0.0015)
        << o.X;
}

TEST(NacaFourDigit, OutlineRunsInSeligOrderAndCloses) {
  // 81 counts the points of one side with the nose in both, so the outline has 2 · 81 - 1 = 161
  // points and the nose is at index 80. The blanks around the digits must not reach the name.
  const AirfoilOutline outline = NacaFourDigit(" 4412 ", 81);
  EXPECT_EQ(outline.Name, "NACA 4412");
  ASSERT_EQ(outline.Points.size(), 161u);
  // Both ends share exactly the same X, while their heights may miss zero by rounding.
  EXPECT_EQ(outline.Points.front().X, outline.Points.back().X);
  EXPECT_NEAR(outline.Points.front().Y, 0.0, 1e-15);
  EXPECT_NEAR(outline.Points.back().Y, 0.0, 1e-15);
  // The nose is compared exactly, not within a tolerance: it must be the origin itself.
  EXPECT_EQ(outline.Points[80].X, 0.0);
  EXPECT_EQ(outline.Points[80].Y, 0.0);
  // Signs on either side of the nose fix the direction: upper side first, then the lower.
  EXPECT_GT(outline.Points[40].Y, 0.0);
  EXPECT_LT(outline.Points[120].Y, 0.0);
  // Halfway round each side the cosine spacing puts the camber station at 0.5.
  const AirfoilPoint upper = NacaSurfacePoint("4412", 0.5, true);
  // Compared with the surface point and not with 0.5 itself, since camber shifts X away from its
  // station. The tolerance is needed because the cosine of a rounded π/2 is not exactly zero.
  EXPECT_NEAR(outline.Points[40].X, upper.X, 1e-15);
  EXPECT_NEAR(outline.Points[40].Y, upper.Y, 1e-15);
}

TEST(NacaFourDigit, DigitsThatAreNotASectionAreRefused) {
  // The first five break the rule of exactly four ASCII digits: too short, too long, a letter,
  // empty, and digits of another script. The last two have four digits but describe no section:
  // 2400 ends in thickness 00, and 2012 has camber 2 at place 0. A zero place is refused only
  // together with camber, as 0012 is a valid section in the tests above.
  const struct {
    const char *Digits;
    const char *Message;
  } cases[] = {
      {"441", "NACA: dört rakam gerekir (four digits needed), \"441\" değil"},
      {"44120", "NACA: dört rakam gerekir (four digits needed), \"44120\" değil"},
      {"44a2", "NACA: dört rakam gerekir (four digits needed), \"44a2\" değil"},
      {"", "NACA: dört rakam gerekir (four digits needed), \"\" değil"},
      {"٤٤١٢", "NACA: dört rakam gerekir (four digits needed), \"٤٤١٢\" değil"},
      {"2400", "NACA 2400: kalınlık sıfır olamaz (thickness must not be zero)"},
      {"2012", "NACA 2012: kamburluklu kesitte kamburluk yeri sıfır olamaz (camber place must "
               "not be zero)"},
  };
  for (const auto &c : cases)
    EXPECT_EQ(ErrorText([&] { NacaFourDigit(c.Digits); }), c.Message) << c.Digits;
}

// The start of a polar as Debian's xfoil 6.99 saves it (NACA 0012, Re 10⁶).
constexpr const char *kXfoilPolar =
    "  \n"
    "       XFOIL         Version 6.99\n"
    "  \n"
    " Calculated polar for: NACA 0012                                       \n"
    "  \n"
    " 1 1 Reynolds number fixed          Mach number fixed         \n"
    "  \n"
    " xtrf =   1.000 (top)        1.000 (bottom)  \n"
    " Mach =   0.000     Re =     1.000 e 6     Ncrit =   9.000  9.000\n"
    "  \n"
    "   alpha    CL        CD       CDp       CM     Top_Xtr  Bot_Xtr  Top_Itr  Bot_Itr\n"
    "  ------ -------- --------- --------- -------- -------- -------- -------- --------\n"
    "   0.000   0.0000   0.00540   0.00046  -0.0000   0.6870   0.6870  21.0518 139.9482\n"
    "   2.000   0.2142   0.00580   0.00064   0.0030   0.4742   0.8676  33.8305 150.7609\n"
    "   4.000   0.4278   0.00728   0.00118   0.0060   0.2537   0.9685  47.3681 157.0913\n";

TEST(XfoilPolarFile, ReadsTheReynoldsNumberAndTheRows) {
  const ReynoldsPolar polar = ReadXfoilPolarFile(kXfoilPolar, "n0012.pol");
  // The heading writes the number in two parts, "1.000 e 6", which have to be joined; reading the
  // first part alone would give 1.
  EXPECT_EQ(polar.Reynolds, 1e6);
  ASSERT_EQ(polar.Points.size(), 3u);
  EXPECT_EQ(polar.Points[2].Alpha, 4.0);
  EXPECT_EQ(polar.Points[2].Lift, 0.4278);
  // Drag is the third column, CD. The column after it, CDp, holds 0.00118 in this row and must not
  // be taken instead.
  EXPECT_EQ(polar.Points[2].Drag, 0.00728);
  // A mantissa below 1 has to scale in the same way: 0.080 e 6 is 80,000.
  const std::string small = Replaced(kXfoilPolar, "1.000 e 6", "0.080 e 6");
  EXPECT_EQ(ReadXfoilPolarFile(small, "n.pol").Reynolds, 0.08 * 1e6);
}

// XfoilRunner sweeps upward first and then down from below the start, so its polar files hold
// angles that fall after the highest one. ReadXfoilPolarFile refuses such a file, as a later test
// shows; the rows reader must take it as it stands, and the runner sorts the points afterwards.
TEST(XfoilPolarFile, RowsForTheRunnerKeepTheirOrderAndDropNonFiniteOnes) {
  std::string text = kXfoilPolar;
  text += "  -2.000  -0.2142   0.00580   0.00064   0.0030   0.4742   0.8676  33.8305 150.7609\n";
  // A row whose lift and drag are NaN is left out without an error, so the rest of the sweep
  // survives: 3 + 2 rows give 4 points.
  text += "  -4.000      NaN       NaN   0.00064   0.0030   0.4742   0.8676  33.8305 150.7609\n";
  const ReynoldsPolar polar = ReadXfoilPolarRows(text, "n.pol");
  ASSERT_EQ(polar.Points.size(), 4u);
  // The added angle stays last, which shows that the reader itself does not sort.
  EXPECT_EQ(polar.Points[3].Alpha, -2.0);
}

TEST(CsvPolarFile, ReadsCommaSemicolonAndBlankSeparatedRows) {
  // Three spellings of one polar, so a single set of checks serves them all. With semicolons
  // between the fields a comma is free to be the decimal sign, and "-0,1" reads as -0.1. The third
  // text mixes blanks and a tab, has a comment and an empty line to skip, and a fourth column to
  // ignore.
  const struct {
    const char *What;
    const char *Text;
  } cases[] = {
      {"commas with a heading", "alpha,CL,CD\n-2,-0.1,0.011\n0,0.25,0.01\n4.5,0.75,0.0125\n"},
      {"semicolons with decimal commas", "\"α\";\"CL\";\"CD\"\n-2;-0,1;0,011\n0;0,25;0,01\n"
                                         "4,5;0,75;0,0125\n"},
      {"blanks, a comment and a fourth column",
       "# from the tunnel\n-2 -0.1 0.011 -0.05\n\n0\t0.25\t0.01 -0.05\n4.5 0.75 0.0125 0\n"},
  };
  for (const auto &c : cases) {
    // These files carry no Reynolds number, so the caller gives it and it must come back
    // unchanged.
    const ReynoldsPolar polar = ReadCsvPolarFile(c.Text, "p.csv", 2e5);
    EXPECT_EQ(polar.Reynolds, 2e5) << c.What;
    ASSERT_EQ(polar.Points.size(), 3u) << c.What;
    EXPECT_EQ(polar.Points[0].Alpha, -2.0) << c.What;
    EXPECT_EQ(polar.Points[0].Lift, -0.1) << c.What;
    EXPECT_EQ(polar.Points[2].Alpha, 4.5) << c.What;
    EXPECT_EQ(polar.Points[2].Drag, 0.0125) << c.What;
  }
}

TEST(PolarFiles, BadPolarsNameTheFileAndTheLine) {
  const std::string xfoil = kXfoilPolar;
  const BadFile xfoilCases[] = {
      {"angles that fall",
       xfoil + "   3.000   0.3000   0.00600   0.00064   0.0030   0.4742   0.8676  33.8 150.7\n",
       "k.pol, satır 16: α artmıyor (the angle of attack does not increase)"},
      {"a repeated angle",
       xfoil + "   4.000   0.3000   0.00600   0.00064   0.0030   0.4742   0.8676  33.8 150.7\n",
       "k.pol, satır 16: α artmıyor (the angle of attack does not increase)"},
      {"not finite", Replaced(xfoil, "0.2142", "   NaN"),
       "k.pol, satır 14: sonlu bir sayı değil (not a finite number)"},
      {"XFoil's overflow stars", Replaced(xfoil, "0.00580", "*******"),
       "k.pol, satır 14: sayı bekleniyordu (number expected): \"*******\""},
      {"no rows", xfoil.substr(0, xfoil.find("   0.000   0.0000")),
       "k.pol, satır 12: polarda nokta yok (the polar has no points)"},
      {"no Reynolds number", Replaced(xfoil, "Re =", "Ra ="),
       "k.pol, satır 12: Reynolds sayısı bulunamadı: başlıkta \"Re =\" yok (no Reynolds number)"},
      {"not a polar", "alpha CL CD\n0 0.1 0.01\n",
       "k.pol, satır 2: XFoil polar dosyası değil: başlığın altında \"------\" satırı yok (not an "
       "XFoil polar)"},
      {"a short row", xfoil + "   6.0   0.5\n",
       "k.pol, satır 16: üç sayı bekleniyordu: α CL CD (three numbers expected)"},
      {"a lift out of range", Replaced(xfoil, "0.4278", "12.278"),
       "k.pol, satır 15: katsayı aralık dışında: CL -10..10, CD 0..10 olmalı (coefficient out of "
       "range)"},
      {"a negative drag", Replaced(xfoil, " 0.00540", "-0.00540"),
       "k.pol, satır 13: katsayı aralık dışında: CL -10..10, CD 0..10 olmalı (coefficient out of "
       "range)"},
  };
  for (const BadFile &bad : xfoilCases)
    EXPECT_EQ(ErrorText([&] { ReadXfoilPolarFile(bad.Text, "k.pol"); }), bad.Message) << bad.What;

  const BadFile csvCases[] = {
      {"angles that fall", "a,cl,cd\n0,0.1,0.01\n2,0.3,0.01\n1,0.2,0.01\n",
       "k.csv, satır 4: α artmıyor (the angle of attack does not increase)"},
      {"empty", "alpha,CL,CD\n\n", "k.csv, satır 1: polarda nokta yok (the polar has no points)"},
      {"text after the heading", "a,cl,cd\n0,0.1,0.01\nx,0.2,0.01\n",
       "k.csv, satır 3: sayı bekleniyordu (number expected): \"x\""},
      {"two columns", "0,0.1,0.01\n2,0.3\n",
       "k.csv, satır 2: üç sayı bekleniyordu: α, CL, CD (three numbers expected)"},
      {"infinite", "0,0.1,0.01\n2,inf,0.01\n",
       "k.csv, satır 2: sonlu bir sayı değil (not a finite number)"},
  };
  // 1e5 is a valid Reynolds number, so the error can come from the text alone.
  for (const BadFile &bad : csvCases)
    EXPECT_EQ(ErrorText([&] { ReadCsvPolarFile(bad.Text, "k.csv", 1e5); }), bad.Message)
        << bad.What;
  EXPECT_EQ(ErrorText([] { ReadCsvPolarFile("0,0.1,0.01\n", "k.csv", 0.0); }),
            "k.csv, satır 1: Reynolds sayısı pozitif olmalı (Reynolds number must be positive)");
}

} // namespace
} // namespace esintar
