/*
 * Turns the text of outline and polar files into structures with plain numbers, and generates NACA
 * four-digit outlines by formula. A file's text is first cut into trimmed, numbered lines; the
 * readers then store points together with a parallel vector of line numbers, so that a check run
 * after parsing can still name the line at fault. Outlines end in CheckOutline and polars in
 * CheckPolar, except for ReadXfoilPolarRows, which hands its rows out unchecked for order or
 * range. Lines and words are views into the caller's text, which must stay alive during the call,
 * while the results hold their own copies. Errors leave as exceptions, so a caller gets a whole
 * result or none.
 */
#include "airfoil/airfoil_files.h"

#include "numbers/error.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>
#include <optional>

namespace esintar {

namespace {

/// One line of a file with its number, counted from 1.
struct Line {
  int Number;
  // A view into the text given to SplitLines, valid no longer than that text, with the blanks at
  // both ends already cut off.
  std::string_view Text;
};

// Narrows the view without copying. "\r" counts as blank, so files with CR LF line ends read like
// those with LF; text of blanks alone becomes empty.
std::string_view Trim(std::string_view text) {
  const auto blank = [](char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
  };
  while (!text.empty() && blank(text.front()))
    text.remove_prefix(1);
  while (!text.empty() && blank(text.back()))
    text.remove_suffix(1);
  return text;
}

std::vector<Line> SplitLines(std::string_view text, const std::string &fileName) {
  if (text.size() > kMaximumAirfoilFileSize)
    throw Error(AirfoilFileTooLargeText(fileName));
  std::vector<Line> lines;
  int number = 1;
  while (true) {
    const std::size_t end = text.find('\n');
    lines.push_back({number, Trim(text.substr(0, end))});
    // Must come before the prefix is removed: npos + 1 wraps to 0, nothing would be cut off and
    // the loop would not end.
    if (end == std::string_view::npos)
      break;
    text.remove_prefix(end + 1);
    ++number;
  }
  return lines;
}

/// The last line that holds text, for messages about the file as a whole.
int LastTextLine(const std::vector<Line> &lines) {
  for (auto line = lines.rbegin(); line != lines.rend(); ++line)
    if (!line->Text.empty())
      return line->Number;
  return 1;
}

// Being [[noreturn]], it lets callers use an optional's value right after the test that failed
// into it.
[[noreturn]] void Fail(const std::string &fileName, int line, const std::string &text) {
  throw Error(fileName + ", satır " + std::to_string(line) + ": " + text);
}

/// The text of a token as the message shows it, cut short if long.
std::string Quoted(std::string_view token) {
  std::string text(token.substr(0, 40));
  if (token.size() > 40)
    text += "…";
  return "\"" + text + "\"";
}

/// A number with "." as its decimal point; empty for anything else.
std::optional<double> NumberOf(std::string_view token) {
  // std::from_chars takes a leading "-" but no "+", so "+0.5" needs its sign removed first.
  if (!token.empty() && token.front() == '+')
    token.remove_prefix(1);
  if (token.empty())
    return std::nullopt;
  double value = 0.0;
  const auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), value);
  // The whole token must be used up, otherwise "61x" would pass as 61. A value too large for a
  // double, such as "1e999", reports an error here, but "inf" and "nan" are parsed, so callers
  // that need finite values must test for them.
  if (error != std::errc() || end != token.data() + token.size())
    return std::nullopt;
  return value;
}

/// A number of a file's row: throws for text and for non-finite numbers.
double FiniteNumber(std::string_view token, const std::string &fileName, int line) {
  const std::optional<double> value = NumberOf(token);
  if (!value)
    Fail(fileName, line, "sayı bekleniyordu (number expected): " + Quoted(token));
  if (!std::isfinite(*value))
    Fail(fileName, line, "sonlu bir sayı değil (not a finite number): " + Quoted(token));
  return *value;
}

// A run of spaces and tabs counts as one gap, so no word is ever empty. The words are views into
// `text`, not copies.
std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
      ++i;
    const std::size_t start = i;
    while (i < text.size() && text[i] != ' ' && text[i] != '\t')
      ++i;
    if (i > start)
      words.push_back(text.substr(start, i - start));
  }
  return words;
}

/// The two numbers of a coordinate row, or empty when it holds other than two
/// numbers.
std::optional<AirfoilPoint> PointOf(std::string_view text) {
  // Answers without throwing, unlike CoordinateRow, because ReadCoordinateFile uses it to find out
  // what kind of row it has: "NACA 2412" is no point, "61. 61." is one.
  const std::vector<std::string_view> words = Words(text);
  if (words.size() != 2)
    return std::nullopt;
  const std::optional<double> x = NumberOf(words[0]);
  const std::optional<double> y = NumberOf(words[1]);
  if (!x || !y)
    return std::nullopt;
  return AirfoilPoint{*x, *y};
}

// Each word is tested before the words are counted, so "0.5 abc 1" is reported as text in place of
// a number rather than as a wrong count. The conversions at the end repeat ones that have already
// succeeded.
AirfoilPoint CoordinateRow(const Line &line, const std::string &fileName) {
  const std::vector<std::string_view> words = Words(line.Text);
  for (const std::string_view word : words)
    (void)FiniteNumber(word, fileName, line.Number);
  if (words.size() != 2)
    Fail(fileName, line.Number, "iki sayı bekleniyordu: x y (two numbers expected)");
  return {FiniteNumber(words[0], fileName, line.Number),
          FiniteNumber(words[1], fileName, line.Number)};
}

std::string NameFromFile(const std::string &fileName) {
  // Without a "/" the search gives npos, and npos + 1 is 0, which keeps the whole name.
  std::string name = fileName.substr(fileName.find_last_of('/') + 1);
  const std::size_t dot = name.rfind('.');
  // A dot in first place starts the name rather than an extension, so ".dat" stays as it is;
  // "wings/a.b.dat" gives "a.b".
  if (dot != std::string::npos && dot > 0)
    name.resize(dot);
  return name;
}

/// Checks a Selig-ordered outline; `lines` gives each point's line.
void CheckOutline(const AirfoilOutline &outline, const std::vector<int> &lines,
                  const std::string &fileName, int lastLine) {
  const std::vector<AirfoilPoint> &p = outline.Points;
  if (p.size() < kMinimumOutlinePoints)
    Fail(fileName, lastLine,
         "en az " + std::to_string(kMinimumOutlinePoints) + " nokta gerekir, dosyada " +
             std::to_string(p.size()) + " var (too few points)");
  // The first of several points with the smallest x counts as the leading edge. The count test
  // above guarantees that there is a point to find.
  const auto leading = static_cast<std::size_t>(
      std::min_element(p.begin(), p.end(),
                       [](const AirfoilPoint &a, const AirfoilPoint &b) { return a.X < b.X; }) -
      p.begin());
  for (std::size_t i = 0; i + 1 < p.size(); ++i) {
    const bool forward = i < leading;
    // Up to `leading` x may not rise, after it x may not fall; equal neighbours pass on both
    // sides. For x = 1, 0.5, 0, 0.5, 1 the leading edge is index 2, so steps 0 and 1 go forward
    // and steps 2 and 3 go back. The second point of a bad pair is the one reported.
    if (forward ? p[i + 1].X > p[i].X : p[i + 1].X < p[i].X)
      Fail(fileName, lines[i + 1],
           "noktalar sırasız: x burun noktasına dek azalmalı, sonra artmalı (points out of order)");
  }
  const double chord =
      std::max_element(p.begin(), p.end(),
                       [](const AirfoilPoint &a, const AirfoilPoint &b) { return a.X < b.X; })
          ->X -
      p[leading].X;
  // Measured against the chord, so the unit of the file does not matter: a chord of 1 allows a gap
  // of 0.05, a chord of 100 one of 5. The first point must also lie at 90 % of the chord or
  // beyond, since two ends that meet at mid-chord would pass the gap test alone.
  const double gap = std::hypot(p.front().X - p.back().X, p.front().Y - p.back().Y);
  // A blunt trailing edge leaves a small gap; an outline of one side only,
  // or one that stops short, leaves its ends apart.
  if (leading == 0 || leading == p.size() - 1 || !(chord > 0.0) || gap > 0.05 * chord ||
      p.front().X < p[leading].X + 0.9 * chord)
    Fail(fileName, lines.back(),
         "kontur kapalı değil: iki uç firar kenarında buluşmuyor (open outline)");
}

} // namespace

AirfoilOutline ReadCoordinateFile(std::string_view text, const std::string &fileName) {
  const std::vector<Line> all = SplitLines(text, fileName);
  std::vector<Line> rows;
  for (const Line &line : all)
    if (!line.Text.empty())
      rows.push_back(line);
  const int lastLine = LastTextLine(all);

  AirfoilOutline outline;
  std::size_t first = 0;
  // A first row that is not exactly two numbers is the name; otherwise it already belongs to the
  // data and the file's name is used.
  if (!rows.empty() && !PointOf(rows[0].Text)) {
    outline.Name = std::string(rows[0].Text.substr(0, 80));
    first = 1;
  } else {
    outline.Name = NameFromFile(fileName);
  }

  // Entry i is the file line of outline.Points[i]. Both must grow together, also where the upper
  // side is reversed, or messages would name the wrong line.
  std::vector<int> lines;
  // Lednicer files give the two sides' point counts first ("61. 61.").
  const std::optional<AirfoilPoint> counts =
      first < rows.size() ? PointOf(rows[first].Text) : std::nullopt;
  // Coordinates in chords run from about 1 to 0, so a row like "1.0 0.0" fails the lower bound of
  // 2, while two whole numbers from 2 up are taken as counts. The upper bound keeps the casts
  // below in range; NaN and infinity fail these tests as well.
  if (counts && counts->X >= 2.0 && counts->Y >= 2.0 && counts->X == std::floor(counts->X) &&
      counts->Y == std::floor(counts->Y) && counts->X <= 100000.0 && counts->Y <= 100000.0) {
    const auto upperCount = static_cast<std::size_t>(counts->X);
    const auto lowerCount = static_cast<std::size_t>(counts->Y);
    // Cannot wrap below zero: `counts` holds a value only if rows[first] exists.
    const std::size_t available = rows.size() - first - 1;
    // The match must be exact: "61. 61." needs 122 rows after it. From here on both sides have at
    // least two points, so upper[0] and lower[0] exist.
    if (available != upperCount + lowerCount)
      Fail(fileName, lastLine,
           "Lednicer biçiminde " + std::to_string(upperCount) + " + " + std::to_string(lowerCount) +
               " nokta bekleniyordu, dosyada " + std::to_string(available) +
               " var (point counts do not match)");
    std::vector<AirfoilPoint> upper, lower;
    std::vector<int> upperLines, lowerLines;
    for (std::size_t i = 0; i < available; ++i) {
      const Line &line = rows[first + 1 + i];
      const AirfoilPoint point = CoordinateRow(line, fileName);
      (i < upperCount ? upper : lower).push_back(point);
      (i < upperCount ? upperLines : lowerLines).push_back(line.Number);
    }
    // Each side runs from the leading edge to the trailing edge: the upper
    // side is turned round, and the lower side's leading edge point, which
    // repeats the upper side's, is dropped.
    for (std::size_t i = upper.size(); i-- > 0;) {
      outline.Points.push_back(upper[i]);
      lines.push_back(upperLines[i]);
    }
    for (std::size_t i = 0; i < lower.size(); ++i) {
      // The comparison is exact, so a lower side that starts at a different point keeps all its
      // points. Counts of 61 and 61 with a shared leading edge give 121 points.
      if (i == 0 && lower[0].X == upper[0].X && lower[0].Y == upper[0].Y)
        continue;
      outline.Points.push_back(lower[i]);
      lines.push_back(lowerLines[i]);
    }
  } else {
    for (std::size_t i = first; i < rows.size(); ++i) {
      outline.Points.push_back(CoordinateRow(rows[i], fileName));
      lines.push_back(rows[i].Number);
    }
  }
  // Leaves CheckOutline a line number to read even for a file without points, though its count
  // test throws before it gets that far.
  if (lines.empty())
    lines.push_back(lastLine);
  CheckOutline(outline, lines, fileName, lastLine);
  return outline;
}

namespace {

// The digits as fractions of the chord: "2412" gives Camber 0.02, Place 0.4 and Thickness 0.12.
struct NacaDigits {
  double Camber;    ///< chords
  double Place;     ///< chords
  double Thickness; ///< chords
};

NacaDigits ParseNacaDigits(std::string_view digits) {
  const std::string_view text = Trim(digits);
  const bool fourDigits = text.size() == 4 && std::all_of(text.begin(), text.end(), [](char c) {
                            return c >= '0' && c <= '9';
                          });
  if (!fourDigits)
    throw Error("NACA: dört rakam gerekir (four digits needed), \"" +
                std::string(Trim(digits).substr(0, 40)) + "\" değil");
  const NacaDigits naca{(text[0] - '0') / 100.0, (text[1] - '0') / 10.0,
                        ((text[2] - '0') * 10 + (text[3] - '0')) / 100.0};
  if (naca.Thickness == 0.0)
    throw Error("NACA " + std::string(text) +
                ": kalınlık sıfır olamaz (thickness must not be zero)");
  // With a place of 0 the mean line would start at height M at the leading edge instead of at 0.
  // Without camber the place has no effect, so "0012" passes.
  if (naca.Camber > 0.0 && naca.Place == 0.0)
    throw Error(
        "NACA " + std::string(text) +
        ": kamburluklu kesitte kamburluk yeri sıfır olamaz (camber place must not be zero)");
  return naca;
}

/// The mean line's height and slope at `x` chords.
void CamberLine(const NacaDigits &naca, double x, double &height, double &slope) {
  // Two parabolas that meet at x = p, both with height m and slope 0 there. For "2412" at x = 0.2
  // the front one gives 0.02 / 0.16 * (0.16 - 0.04) = 0.015 and a slope of 0.05. Place is at most
  // 0.9, so 1 - p is not zero.
  const double m = naca.Camber;
  const double p = naca.Place;
  if (m == 0.0) {
    height = 0.0;
    slope = 0.0;
  } else if (x < p) {
    height = m / (p * p) * (2.0 * p * x - x * x);
    slope = 2.0 * m / (p * p) * (p - x);
  } else {
    height = m / ((1.0 - p) * (1.0 - p)) * ((1.0 - 2.0 * p) + 2.0 * p * x - x * x);
    slope = 2.0 * m / ((1.0 - p) * (1.0 - p)) * (p - x);
  }
}

// The offset is perpendicular to the mean line, so with camber the point's X differs from the
// station `x`, and on the upper side it can fall slightly below 0 near the nose. Without camber
// theta is 0 and X equals `x`.
AirfoilPoint SurfacePoint(const NacaDigits &naca, double x, bool upper) {
  double height = 0.0, slope = 0.0;
  CamberLine(naca, x, height, slope);
  const double half = NacaThickness(naca.Thickness, x);
  const double theta = std::atan(slope);
  const double side = upper ? 1.0 : -1.0;
  return {x - side * half * std::sin(theta), height + side * half * std::cos(theta)};
}

} // namespace

// SurfacePoint lays this value off on each side of the mean line, so it is half the section's full
// thickness: 0.12 at x = 0.3 gives about 0.06. The five coefficients add up to 0 at x = 1, which
// closes the trailing edge. `x` must not be negative, as the square root would give NaN.
double NacaThickness(double thickness, double x) {
  return 5.0 * thickness *
         (0.2969 * std::sqrt(x) - 0.1260 * x - 0.3516 * x * x + 0.2843 * x * x * x -
          0.1036 * x * x * x * x);
}

// Parses and checks the digits on each call; NacaFourDigit does so once for the whole outline.
AirfoilPoint NacaSurfacePoint(std::string_view digits, double x, bool upper) {
  return SurfacePoint(ParseNacaDigits(digits), x, upper);
}

AirfoilOutline NacaFourDigit(std::string_view digits, int pointsPerSide) {
  const NacaDigits naca = ParseNacaDigits(digits);
  // The number of intervals on a side. At least three points are made, so n is 2 or more and the
  // division by n in `station` holds. The default of 81 gives n = 80 and 2n + 1 = 161 points in
  // all.
  const int n = std::max(pointsPerSide, 3) - 1;
  const auto station = [n](int i) {
    // Cosine spacing: close together at both edges, where the outline bends most.
    const double x = 0.5 * (1.0 - std::cos(std::numbers::pi * i / n));
    // The last station is set to exactly 1, so the trailing edge does not depend on how the cosine
    // rounds.
    return i == n ? 1.0 : x;
  };
  AirfoilOutline outline;
  outline.Name = "NACA " + std::string(Trim(digits));
  for (int i = n; i >= 0; --i)
    outline.Points.push_back(SurfacePoint(naca, station(i), true));
  // Starts at 1 because the upper side has already stored station 0, where the thickness is 0 and
  // both sides share one point.
  for (int i = 1; i <= n; ++i)
    outline.Points.push_back(SurfacePoint(naca, station(i), false));
  return outline;
}

std::optional<PolarFault> FindPolarFault(const ReynoldsPolar &polar) {
  // Written as a negated condition, so that NaN is refused too; the tests of angle and
  // coefficients below follow the same pattern.
  if (!(std::isfinite(polar.Reynolds) && polar.Reynolds > 0.0))
    return PolarFault{PolarFault::kWholePolar,
                      "Reynolds sayısı pozitif olmalı (Reynolds number must be positive)"};
  if (polar.Points.empty())
    return PolarFault{PolarFault::kWholePolar, "polarda nokta yok (the polar has no points)"};
  for (std::size_t i = 0; i < polar.Points.size(); ++i) {
    const PolarPoint &point = polar.Points[i];
    if (!(std::isfinite(point.Alpha) && std::isfinite(point.Lift) && std::isfinite(point.Drag)))
      return PolarFault{i, "sonlu bir sayı değil (not a finite number)"};
    // Equal angles are a fault as well: -2, 0, 0 is refused at index 2. Each point passes all its
    // tests before the next one is looked at, so the fault reported is the earliest in the polar.
    if (i > 0 && !(point.Alpha > polar.Points[i - 1].Alpha))
      return PolarFault{i, "α artmıyor (the angle of attack does not increase)"};
    if (!(std::fabs(point.Lift) <= 10.0 && point.Drag >= 0.0 && point.Drag <= 10.0))
      return PolarFault{
          i, "katsayı aralık dışında: CL -10..10, CD 0..10 olmalı (coefficient out of range)"};
  }
  return std::nullopt;
}

// `lines` needs one entry for each point. kWholePolar is the largest index there is and must not
// reach `lines`, so faults of the polar as a whole take `lastLine`.
void CheckPolar(const ReynoldsPolar &polar, const std::vector<int> &lines,
                const std::string &fileName, int lastLine) {
  if (const auto fault = FindPolarFault(polar))
    Fail(fileName, fault->Point == PolarFault::kWholePolar ? lastLine : lines[fault->Point],
         fault->Text);
}

namespace {

/// The Reynolds number of an XFoil heading line "... Re =     1.000 e 6 ...".
std::optional<double> HeadingReynolds(std::string_view text) {
  const std::size_t at = text.find("Re =");
  if (at == std::string_view::npos)
    return std::nullopt;
  const std::vector<std::string_view> words = Words(text.substr(at + 4));
  // XFoil writes the exponent apart from the mantissa, so "1.000 e 6" arrives as three words and
  // gives 1000000. Further words on the line are ignored.
  if (words.size() < 3 || words[1] != "e")
    return std::nullopt;
  const std::optional<double> mantissa = NumberOf(words[0]);
  const std::optional<double> exponent = NumberOf(words[2]);
  // A whole exponent within ±30 keeps the power of ten finite; infinity and NaN are refused by the
  // same tests.
  if (!mantissa || !exponent || *exponent != std::floor(*exponent) || std::fabs(*exponent) > 30.0)
    return std::nullopt;
  return *mantissa * std::pow(10.0, *exponent);
}

// Lines[i] is the file line of Polar.Points[i]; LastLine serves messages that concern no single
// point.
struct ReadPolar {
  ReynoldsPolar Polar;
  std::vector<int> Lines;
  int LastLine = 1;
};

// One index runs through the whole file, first over the heading down to the dashes, then over the
// rows. `keepNonFinite` decides who deals with a row holding "nan" or "inf": kept, it reaches
// CheckPolar and is reported with its line; otherwise it is dropped here.
ReadPolar XfoilRows(std::string_view text, const std::string &fileName, bool keepNonFinite) {
  const std::vector<Line> lines = SplitLines(text, fileName);
  ReadPolar read;
  read.LastLine = LastTextLine(lines);
  std::optional<double> reynolds;
  std::size_t i = 0;
  for (; i < lines.size(); ++i) {
    // The first Reynolds number found stays, and later heading lines do not replace it.
    if (!reynolds)
      reynolds = HeadingReynolds(lines[i].Text);
    // Works for indented dashes too, since the lines are already trimmed.
    if (lines[i].Text.starts_with("------"))
      break;
  }
  if (i == lines.size())
    Fail(fileName, read.LastLine,
         "XFoil polar dosyası değil: başlığın altında \"------\" satırı yok (not an XFoil polar)");
  if (!reynolds)
    Fail(fileName, lines[i].Number,
         "Reynolds sayısı bulunamadı: başlıkta \"Re =\" yok (no Reynolds number)");
  read.Polar.Reynolds = *reynolds;
  for (++i; i < lines.size(); ++i) {
    const Line &line = lines[i];
    if (line.Text.empty())
      continue;
    const std::vector<std::string_view> words = Words(line.Text);
    // Rows may be longer, as XFoil writes more columns after CD; the first three are read.
    if (words.size() < 3)
      Fail(fileName, line.Number, "üç sayı bekleniyordu: α CL CD (three numbers expected)");
    PolarPoint point;
    // The order must match the columns α, CL, CD, as the loop fills the fields by position.
    double *values[] = {&point.Alpha, &point.Lift, &point.Drag};
    bool finite = true;
    for (int k = 0; k < 3; ++k) {
      const std::optional<double> value = NumberOf(words[static_cast<std::size_t>(k)]);
      if (!value)
        Fail(fileName, line.Number,
             "sayı bekleniyordu (number expected): " + Quoted(words[static_cast<std::size_t>(k)]));
      *values[k] = *value;
      finite = finite && std::isfinite(*value);
    }
    if (!finite && !keepNonFinite)
      continue;
    read.Polar.Points.push_back(point);
    read.Lines.push_back(line.Number);
  }
  return read;
}

} // namespace

ReynoldsPolar ReadXfoilPolarFile(std::string_view text, const std::string &fileName) {
  const ReadPolar read = XfoilRows(text, fileName, true);
  CheckPolar(read.Polar, read.Lines, fileName, read.LastLine);
  return read.Polar;
}

// Skips CheckPolar, which would refuse angles in the order computed. A file without rows therefore
// gives a polar without points, not an error.
ReynoldsPolar ReadXfoilPolarRows(std::string_view text, const std::string &fileName) {
  return XfoilRows(text, fileName, false).Polar;
}

ReynoldsPolar ReadCsvPolarFile(std::string_view text, const std::string &fileName,
                               double reynolds) {
  const std::vector<Line> lines = SplitLines(text, fileName);
  ReadPolar read;
  read.LastLine = LastTextLine(lines);
  read.Polar.Reynolds = reynolds;
  // Blank and comment lines do not use this up, so the heading may follow them; once a line with
  // content has been seen, text in place of numbers is an error.
  bool headingAllowed = true;
  for (const Line &line : lines) {
    if (line.Text.empty() || line.Text.front() == '#')
      continue;
    // Chosen anew for each line, with ";" tested first because "," may then be a decimal comma:
    // "1,5;0,8;0,01" reads as 1.5, 0.8, 0.01, while "1.5,0.8,0.01" is split at its commas.
    const char separator = line.Text.find(';') != std::string_view::npos   ? ';'
                           : line.Text.find(',') != std::string_view::npos ? ','
                                                                           : ' ';
    std::vector<std::string> fields;
    if (separator == ' ') {
      for (const std::string_view word : Words(line.Text))
        fields.emplace_back(word);
    } else {
      std::string_view rest = line.Text;
      while (true) {
        const std::size_t end = rest.find(separator);
        std::string field(Trim(rest.substr(0, end)));
        // The length test keeps a lone quote mark, which is both front and back, from making
        // size() - 2 wrap.
        if (field.size() >= 2 && field.front() == '"' && field.back() == '"')
          field = field.substr(1, field.size() - 2);
        // With ";" between the fields, "," is the decimal comma.
        if (separator == ';')
          std::replace(field.begin(), field.end(), ',', '.');
        fields.push_back(field);
        if (end == std::string_view::npos)
          break;
        rest.remove_prefix(end + 1);
      }
    }
    // The first field alone decides whether the line may be a heading.
    const bool numeric = !fields.empty() && NumberOf(fields[0]).has_value();
    if (headingAllowed && !numeric) {
      headingAllowed = false;
      continue;
    }
    headingAllowed = false;
    if (fields.size() < 3) {
      // Looks for text among the fields first, so that a stray word is named in the message; the
      // count is blamed when all of them are finite numbers.
      for (const std::string &field : fields)
        (void)FiniteNumber(field, fileName, line.Number);
      Fail(fileName, line.Number, "üç sayı bekleniyordu: α, CL, CD (three numbers expected)");
    }
    PolarPoint point;
    double *values[] = {&point.Alpha, &point.Lift, &point.Drag};
    // "nan" and "inf" pass here and are refused by CheckPolar below, with this line's number.
    // Fields after the third are ignored.
    for (std::size_t k = 0; k < 3; ++k) {
      const std::optional<double> value = NumberOf(fields[k]);
      if (!value)
        Fail(fileName, line.Number, "sayı bekleniyordu (number expected): " + Quoted(fields[k]));
      *values[k] = *value;
    }
    read.Polar.Points.push_back(point);
    read.Lines.push_back(line.Number);
  }
  CheckPolar(read.Polar, read.Lines, fileName, read.LastLine);
  return read.Polar;
}

// The size is written out in the message, so it must change together with kMaximumAirfoilFileSize.
std::string AirfoilFileTooLargeText(const std::string &fileName) {
  return fileName + ": dosya çok büyük (file too large), en çok 1 MiB";
}

} // namespace esintar
