// esintar-cli run as a separate process, as a teacher's script runs it:
// its texts and exit statuses, what it writes and what it leaves alone, and
// its numbers against the window's own commands.

#include "cli/design_run.h"
#include "cli/rotor_run.h"
#include "cli/turbine_run.h"
#include "document/json.h"
#include "export/csv.h"
#include "export/images.h"
#include "geometry/carving.h"
#include "geometry/step.h"
#include "geometry/stl.h"
#include "optimum/optimum.h"
#include "support/reference_design.h"
#include "support/separator_scope.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cstring>

namespace esintar {
namespace {

// Both paths are also used inside the expected texts below, because the program names a file by
// the path it was given. The second is built from the first, so their order matters: constants in
// one source file are initialised from top to bottom.
const std::string kExamples = ESINTAR_EXAMPLES_DIR;
const std::string kE387 = kExamples + "/e387-alti-kanat.esintar";

// The two streams are kept apart so that a test can demand text on one and nothing on the other.
struct Outcome {
  int Status = -1;
  std::string Out;
  std::string Err;
};

/// Runs the program with `arguments` under the locale `locale`, with no
/// display in its environment.
Outcome RunCli(const std::vector<std::string> &arguments, const QString &locale = "C.UTF-8") {
  // Starts the child process, waits for it to end, and only then reads both streams, so each text
  // is complete.
  QProcess process;
  // The child begins with the test's own environment, so whatever the system needs to start a
  // program stays in place, and only the display and locale variables change.
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // QT_QPA_PLATFORM goes along with the display names. A platform set for the test runner would
  // otherwise reach the child and hide a command that cannot do without a display.
  for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANG", "LC_NUMERIC"})
    environment.remove(name);
  // LC_ALL takes precedence over LANG and the other LC_ variables, so this single value settles
  // the child's locale: C.UTF-8 for a decimal point, tr_TR.UTF-8 for a decimal comma.
  environment.insert("LC_ALL", locale);
  process.setProcessEnvironment(environment);
  QStringList list;
  // Arguments go over as a list with no shell between, so a value with a space in it, such as "8
  // m" or "1, 50", arrives as one argument and needs no quoting.
  for (const std::string &argument : arguments)
    list << QString::fromStdString(argument);
  process.start(ESINTAR_CLI, list);
  // Waits at most 60 seconds. A failed wait marks the test as failed but does not leave the
  // function, so the caller's checks still run, and the destructor of QProcess kills a child that
  // is still going.
  EXPECT_TRUE(process.waitForFinished(60000));
  return {process.exitCode(), process.readAllStandardOutput().toStdString(),
          process.readAllStandardError().toStdString()};
}

// Reads without the Text flag, so CRLF line ends and binary bytes come back unchanged and can be
// compared with an export byte for byte. A file that cannot be opened fails the test and yields an
// empty string.
std::string FileText(const QString &path) {
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
  return file.readAll().toStdString();
}

// Status 2 is for a command line that cannot be understood, as opposed to status 1 for work that
// fails. The message must match to the letter, and the hint names the verb's own help once a known
// verb has been read, the program's help before that.
TEST(CliUsage, MisusedCommandLinesEndWithTwoAndAHint) {
  // Most rows break one rule each. With "--weibull 2" one of two values is lacking, while
  // "--rayleigh 5 --weibull 2 6" is well formed option by option and fails only because the two
  // exclude each other. The first row's empty list is a call with no arguments.
  const struct {
    std::vector<std::string> Arguments;
    std::string Err;
  } cases[] = {
      {{}, "esintar-cli: missing verb\nTry 'esintar-cli --help' for more information.\n"},
      {{"frob"},
       "esintar-cli: unknown verb 'frob'\nTry 'esintar-cli --help' for more information.\n"},
      {{"--frob"},
       "esintar-cli: unrecognized option '--frob'\nTry 'esintar-cli --help' for more "
       "information.\n"},
      {{"design", "--bogus", kE387},
       "esintar-cli: unrecognized option '--bogus'\n"
       "Try 'esintar-cli design --help' for more information.\n"},
      {{"design", "-x"},
       "esintar-cli: invalid option -- 'x'\n"
       "Try 'esintar-cli design --help' for more information.\n"},
      {{"rotor", kE387, "--pitch"},
       "esintar-cli: option '--pitch' requires an argument\n"
       "Try 'esintar-cli rotor --help' for more information.\n"},
      {{"rotor", kE387, "--weibull", "2"},
       "esintar-cli: option '--weibull' requires two arguments\n"
       "Try 'esintar-cli rotor --help' for more information.\n"},
      {{"rotor", "--json=yes", kE387},
       "esintar-cli: option '--json' doesn't allow an argument\n"
       "Try 'esintar-cli rotor --help' for more information.\n"},
      {{"rotor", kE387, "--rayleigh", "5", "--weibull", "2", "6"},
       "esintar-cli: --rayleigh and --weibull cannot both be given\n"
       "Try 'esintar-cli rotor --help' for more information.\n"},
      {{"check"},
       "esintar-cli: missing file operand\n"
       "Try 'esintar-cli check --help' for more information.\n"},
      {{"design", "--radius", "2"},
       "esintar-cli: missing --airfoil (flat-plate, e387, fx63-137 or sd2030) or a design file\n"
       "Try 'esintar-cli design --help' for more information.\n"},
      {{"design", "--airfoil", "naca0012"},
       "esintar-cli: unknown airfoil 'naca0012' (flat-plate, e387, fx63-137, sd2030 or own)\n"
       "Try 'esintar-cli design --help' for more information.\n"},
      {{"templates", kE387},
       "esintar-cli: missing -o FILE.pdf\n"
       "Try 'esintar-cli templates --help' for more information.\n"},
      {{"stl", kE387},
       "esintar-cli: missing -o FILE.stl\n"
       "Try 'esintar-cli stl --help' for more information.\n"},
      {{"step", kE387, "-o", "-"},
       "esintar-cli: missing -o FILE.step\n"
       "Try 'esintar-cli step --help' for more information.\n"},
      {{"carving", kE387, "--axis", "middle"},
       "esintar-cli: unknown axis 'middle' (quarter-chord or thickest)\n"
       "Try 'esintar-cli carving --help' for more information.\n"},
      {{"carving", kE387, "--root-diameter", "3"},
       "esintar-cli: --root-diameter takes a whole percentage from 5 to 100, not '3'\n"
       "Try 'esintar-cli carving --help' for more information.\n"},
      {{"turbine", kE387, "--load", "grid"},
       "esintar-cli: unknown load 'grid' (battery, resistance or idealDrive)\n"
       "Try 'esintar-cli turbine --help' for more information.\n"},
      {{"turbine", kE387, "--year", "--json"},
       "esintar-cli: --json and --year cannot both be given\n"
       "Try 'esintar-cli turbine --help' for more information.\n"},
      {{"charts", kE387, "-o", "/tmp", "--click", "12x"},
       "esintar-cli: --click takes a whole number of pixels from 0 to 504, not '12x'\n"
       "Try 'esintar-cli charts --help' for more information.\n"},
  };
  for (const auto &c : cases) {
    const Outcome run = RunCli(c.Arguments);
    // The expected text is printed with a wrong status, since nothing else here would tell which
    // row of the table failed.
    EXPECT_EQ(run.Status, 2) << c.Err;
    EXPECT_EQ(run.Err, c.Err);
    EXPECT_EQ(run.Out, "");
  }
}

// The verbs are listed by hand, so a new verb is covered only once it is added to this list.
TEST(CliUsage, EveryVerbAnswersHelp) {
  const Outcome program = RunCli({"--help"});
  EXPECT_EQ(program.Status, 0);
  for (const char *verb : {"check", "design", "sweep", "rotor", "charts", "templates", "stl",
                           "step", "carving", "optimum", "turbine"}) {
    // The two spaces before and the one after make the verb match as an entry of the list, not as
    // part of a longer word or of a sentence with single spaces.
    EXPECT_NE(program.Out.find(std::string("  ") + verb + " "), std::string::npos) << verb;
    const Outcome run = RunCli({verb, "--help"});
    EXPECT_EQ(run.Status, 0) << verb;
    // A reverse search from position 0 can match only at the very start, so this tests for a
    // prefix without scanning the rest of the help.
    EXPECT_EQ(run.Out.rfind(std::string("Usage: esintar-cli ") + verb + " [OPTION]...", 0), 0u)
        << run.Out;
    EXPECT_EQ(run.Err, "");
  }
  // The version is joined to its neighbours as adjacent string literals, so ESINTAR_VERSION has to
  // be a quoted literal and not a bare number.
  EXPECT_EQ(RunCli({"--version"}).Out, "esintar-cli (Esintar) " ESINTAR_VERSION "\n");
}

TEST(CliCheck, TellsEachFileAndFailsWhenAnyFails) {
  QTemporaryDir dir;
  const QString notDesign = dir.filePath("notes.esintar");
  QFile file(notDesign);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("{\"format\": \"something-else\"}");
  // Closing flushes the bytes to disk. The child process reads the file by its path and would not
  // see text still held in this process's buffer.
  file.close();
  const std::string missing = dir.filePath("missing.esintar").toStdString();
  // The good file comes first and two bad ones follow. Both complaints must appear, which shows
  // that the check goes on after a failure, and the good file is still reported on standard
  // output.
  const Outcome run = RunCli({"check", kE387, notDesign.toStdString(), missing});
  EXPECT_EQ(run.Status, 1);
  EXPECT_EQ(run.Out, kE387 + ": ok\n");
  EXPECT_EQ(run.Err, "Tasarım dosyası \"" + notDesign.toStdString() +
                         "\" açılamadı: Esintar tasarım dosyası değil (\"format\" "
                         "\"esintar-design\" değil)\n"
                         "Tasarım dosyası \"" +
                         missing + "\" açılamadı: No such file or directory\n");
  // The same good file alone gives 0, so the status 1 above came from the other two files.
  EXPECT_EQ(RunCli({"check", kE387}).Status, 0);
}

// The design and sweep of the fields are the window's commands' numbers,
// text for text, under either separator.
TEST(CliNumbers, DesignAndSweepOfFieldsAreTheWindowsExports) {
  // Each pass pairs the child's locale with the separator set in this process, so that both sides
  // read and write numbers alike. The fields are spelled with it too: the radius is "1.3" in the
  // first pass and "1,3" in the second.
  for (const auto &[locale, separator] :
       {std::pair<QString, char>{"C.UTF-8", '.'}, {"tr_TR.UTF-8", ','}}) {
    test::SeparatorScope scope(separator);
    const DesignFields defaults;
    BladeDesign design;
    DesignView view;
    DesignFields fields;
    fields.Model = kFX63137;
    fields.Radius = std::string("1") + separator + "3";
    fields.Gamma = std::string("0") + separator + "3";
    fields.BladeCount = "4";
    // Computes the expected design in this process from the same field texts that go to the child
    // as options. The sweep further down takes this design as input, so the call must come before
    // it.
    Button1Click(fields, design, view);
    // The options reuse the strings in the fields, so the two sides cannot drift apart. The
    // airfoil is written in capitals here although the usage message lists it in small letters, so
    // its spelling in either case is covered.
    const std::vector<std::string> designOptions = {"--airfoil",   "FX63-137", "--radius",
                                                    fields.Radius, "--gamma",  fields.Gamma,
                                                    "--blades",    "4"};
    const Outcome table = RunCli(
        [&] {
          std::vector<std::string> a{"design"};
          a.insert(a.end(), designOptions.begin(), designOptions.end());
          return a;
        }(),
        locale);
    EXPECT_EQ(table.Status, 0) << table.Err;
    EXPECT_EQ(table.Out, BladeTableCsv(design, separator));

    // The sweep has its own fields, and those it shares with the design must be given the same
    // values again. The top speed stands in three places that have to agree: the field, the
    // option, and the number 900 passed to the CSV writer.
    SweepFields sweepFields;
    sweepFields.Model = kFX63137;
    sweepFields.Gamma = fields.Gamma;
    sweepFields.BladeCount = "4";
    sweepFields.WindSpeed = "6";
    sweepFields.MaxSpeed = "900";
    const Outcome sweep = RunCli(
        [&] {
          std::vector<std::string> a{"sweep", "--wind-speed", "6", "--max-speed", "900"};
          a.insert(a.end(), designOptions.begin(), designOptions.end());
          return a;
        }(),
        locale);
    EXPECT_EQ(sweep.Status, 0) << sweep.Err;
    EXPECT_EQ(sweep.Out, PowerCurveCsv(RunSweep(sweepFields, design), 900, separator));
  }
}

// These command lines are well formed and fail only when their values are used, hence status 1 and
// no hint about help. Standard output must stay empty, so a script never takes half a table for a
// result.
TEST(CliNumbers, FieldsThatAreNotNumbersFailWithTheProgramsText) {
  const struct {
    std::vector<std::string> Arguments;
    // The locale decides what counts as a number: "1.5" is refused where the comma is the
    // separator, and "5,5" where the point is.
    QString Locale;
    // The path stands before the message only when the command was given a design file. "1E400" is
    // a number in form, but lies above the largest double, about 1.8E308, and so is reported as an
    // overflow.
    std::string Err;
  } cases[] = {
      {{"design", "--airfoil", "e387", "--radius", "1.5"},
       "tr_TR.UTF-8",
       "esintar-cli: '1.5' is not a valid floating point value\n"},
      {{"design", "--airfoil", "e387", "--blades", "0"},
       "C.UTF-8",
       "esintar-cli: Floating point division by zero\n"},
      {{"design", "--airfoil", "e387", "--angle-of-attack", "1E400"},
       "C.UTF-8",
       "esintar-cli: Floating point overflow\n"},
      {{"rotor", kE387, "--hub-radius", "8 m"},
       "C.UTF-8",
       "esintar-cli: " + kE387 + ": '8 m' is not a valid floating point value\n"},
      {{"turbine", kE387, "--phase-resistance", "0"},
       "C.UTF-8",
       "esintar-cli: " + kE387 +
           ": Faz direnci sıfırdan büyük olmalı (phase resistance must be above 0)\n"},
      {{"turbine", kE387, "--site", "weibull", "--weibull-k", "-2"},
       "C.UTF-8",
       "esintar-cli: " + kE387 + ": Weibull k sıfırdan büyük olmalı (Weibull k must be above 0)\n"},
      {{"turbine", kE387, "--mean-wind-speed", "5,5"},
       "C.UTF-8",
       "esintar-cli: " + kE387 + ": '5,5' is not a valid floating point value\n"},
      {{"rotor", kE387, "--lambda-from", "3", "--lambda-to", "2"},
       "C.UTF-8",
       "esintar-cli: " + kE387 +
           ": λ aralığı: en az sıfırdan, en çok en azdan büyük olmalı (the λ range must be above 0 "
           "and increasing)\n"},
  };
  for (const auto &c : cases) {
    const Outcome run = RunCli(c.Arguments, c.Locale);
    EXPECT_EQ(run.Status, 1);
    EXPECT_EQ(run.Err, c.Err);
    EXPECT_EQ(run.Out, "");
  }
}

TEST(CliOutput, WritesWholeFilesOrLeavesTheOldOne) {
  QTemporaryDir dir;
  const QString path = dir.filePath("rotor.csv");
  // With -o the table goes to the file and standard output stays empty. The file must then hold
  // the same bytes that a run without -o prints.
  const Outcome written = RunCli({"rotor", kE387, "-o", path.toStdString()});
  EXPECT_EQ(written.Status, 0) << written.Err;
  EXPECT_EQ(written.Out, "");
  EXPECT_EQ(FileText(path), RunCli({"rotor", kE387}).Out);

  // A design that fails writes nothing: the earlier file stays.
  const std::string before = FileText(path);
  // Uses the long form, --output=, on the path that already holds a good table. The wind speed "x"
  // is no number, so the run fails and the file must still read as before.
  const Outcome failed =
      RunCli({"rotor", kE387, "--wind-speed", "x", "--output=" + path.toStdString()});
  EXPECT_EQ(failed.Status, 1);
  EXPECT_EQ(FileText(path), before);

  const QString nowhere = dir.filePath("no/such/folder/out.csv");
  const Outcome unwritable = RunCli({"design", kE387, "-o", nowhere.toStdString()});
  EXPECT_EQ(unwritable.Status, 1);
  // Only the beginning is compared, because the rest of the message is the reason for the failure
  // and is not fixed here.
  EXPECT_EQ(
      unwritable.Err.rfind("esintar-cli: Dosya \"" + nowhere.toStdString() + "\" yazılamadı: ", 0),
      0u)
      << unwritable.Err;
  EXPECT_FALSE(QFile::exists(nowhere));
  // One file may be left in the folder after two failed runs, so a partly written or temporary
  // file left beside it would show up here.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"rotor.csv"});
}

// A class's files: one row each, a broken file told and left out.
TEST(CliSummary, OneRowPerFileAndTheBrokenOnesTold) {
  QTemporaryDir dir;
  const QString broken = dir.filePath("broken.esintar");
  QFile file(broken);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("not json");
  file.close();
  const std::string fx = kExamples + "/fx63-137-su-pompasi.esintar";
  // The broken file stands between two good ones, so the row of the last file shows that the run
  // went on. The status is still 1 although two rows were written.
  const Outcome run =
      RunCli({"rotor", "--summary", kE387, broken.toStdString(), fx}, "tr_TR.UTF-8");
  EXPECT_EQ(run.Status, 1);
  EXPECT_EQ(run.Err, "esintar-cli: Tasarım dosyası \"" + broken.toStdString() +
                         "\" açılamadı: JSON değil (satır 1, sütun 1: beklenmeyen karakter)\n");
  // This scope affects only the expected text built in this process; the child took its comma from
  // the locale. With the comma used for decimals, the fields are parted by semicolons, as the
  // heading below has them.
  test::SeparatorScope scope(',');
  std::string expected =
      "dosya;kanat profili;λ;R (m);B;en büyük Cp;en büyük Cp λ;yıllık enerji (kWh)\r\n";
  for (const std::string &path : {kE387, fx}) {
    const DesignDocument document = cli::OpenDesign(path);
    const cli::RotorStudy study = cli::RunRotorStudy(document);
    const BladeDesign &d = document.Design;
    // Builds the six numbers as six columns of one value each, so that they are formatted by the
    // same CSV writer as the other exports.
    std::vector<CsvColumn> row;
    for (const double value :
         {d.TipSpeedRatio, d.Radius, double(d.BladeCount), study.Peak.PowerCoefficient,
          study.Peak.TipSpeedRatio, study.Energy.EnergyPerYear})
      row.push_back({"", {value}});
    const std::string numbers = ColumnsCsv(row, ',');
    // The columns have empty headings, and the writer still puts out a heading line. Cutting up to
    // and including the first CRLF leaves just the row of numbers, with its own line end.
    expected += path + ";" + cli::ModelCaption(document.Model) + ";" +
                numbers.substr(numbers.find("\r\n") + 2);
  }
  EXPECT_EQ(run.Out, expected);
}

// Several files without --summary: one heading, each row after its file;
// JSON as an array of the files' objects.
TEST(CliSummary, SeveralFilesMakeOneTable) {
  const std::string sd = kExamples + "/sd2030-uc-kanat.esintar";
  const Outcome run = RunCli({"design", kE387, sd});
  ASSERT_EQ(run.Status, 0) << run.Err;
  test::SeparatorScope scope('.');
  const std::string tables[] = {BladeTableCsv(cli::OpenDesign(kE387).Design, '.'),
                                BladeTableCsv(cli::OpenDesign(sd).Design, '.')};
  // The heading is taken from the first table alone, with the file column put before it; the
  // second table's heading is skipped below.
  std::string expected = "dosya," + tables[0].substr(0, tables[0].find("\r\n") + 2);
  for (std::size_t i = 0; i < 2; ++i) {
    const std::string &file = i == 0 ? kE387 : sd;
    std::size_t start = tables[i].find("\r\n") + 2;
    // Copies one row at a time with the file's path in front. This relies on each row ending in
    // CRLF: after the last one, start equals the size of the text and the loop ends.
    while (start < tables[i].size()) {
      const std::size_t end = tables[i].find("\r\n", start) + 2;
      expected += file + "," + tables[i].substr(start, end - start);
      start = end;
    }
  }
  EXPECT_EQ(run.Out, expected);
  const json::Value array = json::Parse(RunCli({"sweep", "--json", kE387, sd}).Out);
  ASSERT_EQ(array.Type, json::Kind::Array);
  // The size is asserted, not merely expected, because the next line indexes the second item. That
  // item must be the second file, so the array keeps the order of the command line.
  ASSERT_EQ(array.Items.size(), 2u);
  EXPECT_EQ(array.Items[1].Member("file")->Text, sd);
}

// The parser keeps a number as its text, and from_chars turns it into the nearest double whatever
// the locale. Text that is not a number leaves the result at 0.
double NumberOf(const json::Value &value) {
  double number = 0;
  std::from_chars(value.Text.data(), value.Text.data() + value.Text.size(), number);
  return number;
}

// Compares doubles by their stored bits, which is stricter than ==: 0.0 and -0.0 are equal as
// numbers but differ here. The memcpy is the well-defined way to read those bits.
std::uint64_t Bits(double value) {
  std::uint64_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

// JSON carries the same doubles as the study, bit for bit.
TEST(CliJson, RotorNumbersReadBackBitForBit) {
  const Outcome run = RunCli({"rotor", "--json", kE387, "--weibull", "2.2", "6"});
  ASSERT_EQ(run.Status, 0) << run.Err;
  const json::Value root = json::Parse(run.Out);
  const DesignDocument document = cli::OpenDesign(kE387);
  // The single option --weibull stands for three fields of the window: the Rayleigh choice is
  // switched off, and its two values go into the k and c boxes in that order.
  const cli::RotorStudy study = cli::RunRotorStudy(
      document, {{"RayleighRadio", "false"}, {"WeibullKEdit", "2.2"}, {"WeibullCEdit", "6"}});
  const json::Value *cp = root.Member("powerCoefficient");
  ASSERT_NE(cp, nullptr);
  // The lengths must agree before the loop, which indexes the JSON array by the positions of the
  // study's curve.
  ASSERT_EQ(cp->Items.size(), study.Result.Curve.size());
  for (std::size_t i = 0; i < study.Result.Curve.size(); ++i)
    EXPECT_EQ(Bits(NumberOf(cp->Items[i])), Bits(study.Result.Curve[i].PowerCoefficient)) << i;
  const json::Value *energy = root.Member("energy")->Member("energyPerYear");
  EXPECT_EQ(Bits(NumberOf(*energy)), Bits(study.Energy.EnergyPerYear));
  EXPECT_EQ(root.Member("airfoil")->Text, "E387");
}

// The turbine's curve, year and matching help are the turbine layer's
// numbers, bit for bit, in CSV, text and JSON.
TEST(CliTurbine, CurveYearAndMatchingAreTheLayersNumbers) {
  const DesignDocument document = cli::OpenDesign(kE387);
  TurbineSettings rated;
  rated.RatedPowerWatts = "150";
  const cli::TurbineStudy study = cli::RunTurbineStudy(document, {{"PitchEdit", "1"}}, rated);
  const TurbineStudyResult &r = study.Result;
  // The year and the matching help are optional results and are dereferenced further down, so the
  // test stops here if either is absent.
  ASSERT_TRUE(r.Year);
  ASSERT_TRUE(r.Match);
  EXPECT_EQ(study.Inputs.Machine.RatedPowerWatts, 150.0);
  ASSERT_EQ(r.Curve.Bins.size(), 50u);

  const Outcome csv = RunCli({"turbine", kE387, "--pitch", "1", "--rated-power", "150"});
  ASSERT_EQ(csv.Status, 0) << csv.Err;
  const std::string heading =
      "durum,rüzgâr hızı V (m/s),rotor devri n (rpm),λ,Cp,tork Q (N·m),akım I (A),elektrik gücü "
      "P (W),rotorun en iyisi P (W),kararlı kesişimler (stable crossings)\r\n";
  ASSERT_EQ(csv.Out.rfind(heading, 0), 0u) << csv.Out;
  // 51 line ends are the heading and the 50 bins. The two rows looked for next are the ends of the
  // range, 0.5 and 25 m/s; the CRLF before each pins the match to the start of a row, and the
  // comma after the speed to the whole number.
  EXPECT_EQ(std::count(csv.Out.begin(), csv.Out.end(), '\n'), 51);
  EXPECT_NE(csv.Out.find("\r\ndevreye girmedi (below cut-in),0.5,"), std::string::npos);
  EXPECT_NE(csv.Out.find("\r\nçalışıyor (running),25,"), std::string::npos);

  const Outcome year = RunCli({"turbine", kE387, "--year", "--pitch", "1", "--rated-power", "150"});
  ASSERT_EQ(year.Status, 0) << year.Err;
  EXPECT_EQ(year.Out, cli::TurbineYearText(study, '.'));
  EXPECT_NE(year.Out.find("\nkapasite faktörü (capacity factor): "), std::string::npos);
  EXPECT_NE(year.Out.find(", anma gücüne göre (against the rated power) 150 W\n"),
            std::string::npos);

  // The variable may share its name with the json namespace: a name before :: is looked up only
  // among namespaces, types and templates, so json::Value below still finds the parser.
  const Outcome json = RunCli({"turbine", "--json", kE387, "--pitch", "1", "--rated-power", "150"});
  ASSERT_EQ(json.Status, 0) << json.Err;
  const json::Value root = json::Parse(json.Out);
  const json::Value *power = root.Member("bins")->Member("electricalPower");
  ASSERT_EQ(power->Items.size(), r.Curve.Bins.size());
  for (std::size_t i = 0; i < power->Items.size(); ++i)
    EXPECT_EQ(Bits(NumberOf(power->Items[i])), Bits(r.Curve.Bins[i].Point.ElectricalPowerWatts))
        << i;
  EXPECT_EQ(Bits(NumberOf(*root.Member("year")->Member("energyPerYear"))),
            Bits(r.Year->EnergyKilowattHours));
  EXPECT_EQ(Bits(NumberOf(*root.Member("matching")->Member("voltageConstant"))),
            Bits(r.Match->VoltageConstantVoltsPerRpm));
  EXPECT_EQ(root.Member("bins")->Member("status")->Items[0].Text, "devreye girmedi (below cut-in)");
}

// The turbine page's settings saved in a design file are the defaults, and
// an option replaces only its own.
TEST(CliTurbine, TheFilesSettingsAreTheDefaults) {
  QTemporaryDir dir;
  DesignDocument document = cli::OpenDesign(kE387);
  // The rotor window's settings are optional in a document, so they must be created before their
  // fields can be set.
  document.RotorWindow.emplace();
  document.RotorWindow->Turbine.BatteryVoltageVolts = "24";
  document.RotorWindow->Turbine.VoltageConstantVoltsPerRpm = "0.1";
  // Switching Rayleigh off has to come back as the site "weibull" in the JSON.
  document.RotorWindow->Turbine.Rayleigh = false;
  const QString path = dir.filePath("turbine.esintar");
  SaveDesignDocument(document, path);
  const Outcome saved = RunCli({"turbine", "--json", path.toStdString()});
  ASSERT_EQ(saved.Status, 0) << saved.Err;
  const json::Value savedRoot = json::Parse(saved.Out);
  // This points into savedRoot, so the parsed document is kept in a named variable for as long as
  // the pointer is used. The second run does the same with its own root.
  const json::Value *settings = savedRoot.Member("settings");
  ASSERT_NE(settings, nullptr);
  EXPECT_EQ(settings->Member("battery-voltage")->Text, "24");
  EXPECT_EQ(settings->Member("voltage-constant")->Text, "0.1");
  EXPECT_EQ(settings->Member("site")->Text, "weibull");
  // Overrides two settings and leaves the third alone: the voltage goes from 24 to 48 and the site
  // from weibull to rayleigh, while the voltage constant must still be the file's 0.1.
  const Outcome replaced = RunCli(
      {"turbine", "--json", path.toStdString(), "--battery-voltage", "48", "--site", "rayleigh"});
  ASSERT_EQ(replaced.Status, 0) << replaced.Err;
  const json::Value replacedRoot = json::Parse(replaced.Out);
  settings = replacedRoot.Member("settings");
  ASSERT_NE(settings, nullptr);
  EXPECT_EQ(settings->Member("battery-voltage")->Text, "48");
  EXPECT_EQ(settings->Member("voltage-constant")->Text, "0.1");
  EXPECT_EQ(settings->Member("site")->Text, "rayleigh");
}

// A generator that never delivers power is told and fails, and its curve
// (standing at every wind) is written all the same.
TEST(CliTurbine, NeverTurningGeneratorIsTold) {
  const Outcome run = RunCli({"turbine", kE387, "--battery-voltage", "5000", "--year"});
  EXPECT_EQ(run.Status, 1);
  // The same sentence is expected twice: on standard error after the file's path, and in the
  // year's text in the place of the yearly energy.
  const std::string notice = "Jeneratör durdurma hızına kadar hiçbir rüzgârda güç vermiyor (the "
                             "generator never delivers power at any wind up to the cut-out speed)";
  EXPECT_EQ(run.Err, "esintar-cli: " + kE387 + ": " + notice + "\n");
  EXPECT_NE(run.Out.find("yıllık enerji (energy per year): " + notice + "\n"), std::string::npos);
}

// Charts and templates need no display: the PNGs are the window's surfaces
// pixel for pixel, the PDF a PDF.
TEST(CliFiles, ChartsAndTemplatesWithoutADisplay) {
  QTemporaryDir dir;
  // The folder "charts" does not exist in the fresh temporary directory, so the command has to
  // create it before it writes the three images.
  const Outcome charts = RunCli(
      {"charts", "--airfoil", "e387", "-o", dir.filePath("charts").toStdString()}, "tr_TR.UTF-8");
  ASSERT_EQ(charts.Status, 0) << charts.Err;
  // The scope must be set before the reference is built, so that the numbers drawn on its surfaces
  // have the same decimal comma as those of the child.
  test::SeparatorScope scope(',');
  const test::Reference reference;
  const Surface *surfaces[] = {&reference.View.Image1, &reference.View.Image2,
                               &reference.View.Image3};
  for (std::size_t i = 0; i < 3; ++i) {
    const QImage png(
        dir.filePath("charts/" + QString::fromUtf8(kChartFileNames[i].data(),
                                                   qsizetype(kChartFileNames[i].size()))));
    ASSERT_FALSE(png.isNull()) << i;
    // Image equality also depends on the pixel format, and a PNG may load in another format than
    // the surface has. Bringing both to RGB32 leaves the colours to decide.
    EXPECT_EQ(png.convertToFormat(QImage::Format_RGB32),
              surfaces[i]->Image().convertToFormat(QImage::Format_RGB32))
        << kChartFileNames[i];
  }
  const QString pdf = dir.filePath("kaliplar.pdf");
  const Outcome templates =
      RunCli({"templates", kE387, "-o", pdf.toStdString(), "--stations", "1, 50"});
  ASSERT_EQ(templates.Status, 0) << templates.Err;
  // Checks the signature at the start of the file, not the pages.
  EXPECT_EQ(FileText(pdf).substr(0, 5), "%PDF-");
}

// The blade methods give the window's blade and figures, and a saved design
// opens with the blade in its table and its design boxes unticked.
TEST(CliOptimum, TheWindowsBladesAndADesignSavedWithThem) {
  const DesignDocument document = cli::OpenDesign(kE387);
  const DesignFields fields = cli::ChosenDesignFieldsOf(document);
  const BladePolars polars = BladePolarsOf(fields);
  const BladeDesign optimum = OptimumBlade(OptimumInputsOf(fields, polars, std::nullopt, true));
  // Puts a blade into a fresh copy of the file's design, so the optimum and the simplified blade
  // never mix and the document stays as it was. The results table is needed by the call and then
  // dropped.
  const auto written = [&](const BladeDesign &blade) {
    BladeDesign record = document.Design;
    ResultsTable table;
    WriteBladeIntoDesign(blade, record, table);
    return record;
  };
  const Outcome table = RunCli({"optimum", kE387});
  ASSERT_EQ(table.Status, 0) << table.Err;
  EXPECT_EQ(table.Out, BladeTableCsv(written(optimum), '.'));
  const Outcome simple = RunCli({"optimum", kE387, "--blade", "simplified", "--json"});
  ASSERT_EQ(simple.Status, 0) << simple.Err;
  const json::Value root = json::Parse(simple.Out);
  // These are the conditions the command must assume when no option names them: a hub of a tenth
  // of the radius, so 0.15 m for a radius of 1.5 m, a wind of 8 m/s and a Rayleigh site with a
  // mean of 5 m/s. The simplified blade is judged at the optimum's tip speed ratio.
  ComparisonInputs conditions;
  conditions.TipSpeedRatio = optimum.TipSpeedRatio;
  conditions.HubRadius = 0.1 * optimum.Radius;
  conditions.Point.WindSpeed = 8.0;
  conditions.Energy.Distribution = RayleighOf(5.0);
  conditions.Energy.TipSpeedRatio = optimum.TipSpeedRatio;
  const BladeFigures figures = FiguresOf(written(SimplifiedBlade(optimum)), polars, conditions);
  EXPECT_EQ(Bits(NumberOf(*root.Member("powerCoefficient"))), Bits(figures.PowerCoefficient));
  EXPECT_EQ(Bits(NumberOf(*root.Member("energyPerYear"))), Bits(figures.EnergyPerYear));

  QTemporaryDir folder;
  const std::string saved = folder.filePath("en-iyi.esintar").toStdString();
  // One run writes two files, the design through --save and the table through -o, and both are
  // compared with the reopened design.
  const Outcome save = RunCli({"optimum", kE387, "--blade", "optimised", "--control-points", "3",
                               "--save", saved, "-o", folder.filePath("tablo.csv").toStdString()});
  ASSERT_EQ(save.Status, 0) << save.Err;
  EXPECT_EQ(RunCli({"check", saved}).Out, saved + ": ok\n");
  const DesignDocument reopened = cli::OpenDesign(saved);
  // With these switches on, designing the saved file would compute angles and chords anew and
  // replace the blade. The design command run on it below must print the stored table unchanged.
  EXPECT_FALSE(reopened.Switches.ComputeAngles);
  EXPECT_FALSE(reopened.Switches.ComputeChords);
  EXPECT_EQ(FileText(folder.filePath("tablo.csv")), BladeTableCsv(reopened.Design, '.'));
  EXPECT_EQ(RunCli({"design", saved}).Out, BladeTableCsv(reopened.Design, '.'));

  // The two refusals differ in kind: an unknown word for --blade is a misused command line and
  // gives 2, while bounds that no blade can meet are found in the work itself and give 1.
  struct Case {
    std::vector<std::string> Arguments;
    int Status;
    std::string Err;
  } refusals[] = {
      {{"optimum", kE387, "--blade", "best"},
       2,
       "esintar-cli: --blade takes optimum, simplified or optimised\nTry 'esintar-cli optimum "
       "--help' for more information.\n"},
      {{"optimum", kE387, "--blade", "optimised", "--smallest-chord", "1"},
       1,
       "esintar-cli: " + kE387 +
           ": En küçük genişlik en büyük genişlikten büyük: bu sınırlara uyan kanat yok (the "
           "smallest chord is above the largest: no blade meets these bounds)\n"},
  };
  for (const Case &c : refusals) {
    const Outcome run = RunCli(c.Arguments);
    EXPECT_EQ(run.Status, c.Status);
    EXPECT_EQ(run.Err, c.Err);
    EXPECT_EQ(run.Out, "");
  }
}

// The blade's files are the window's exports of the same design, byte for
// byte, with the 3D view's options given as options.
TEST(CliFiles, BladeFilesAreTheWindowsExports) {
  QTemporaryDir dir;
  const std::string stl = dir.filePath("kanat.stl").toStdString();
  const std::string rotor = dir.filePath("rotor.stl").toStdString();
  const std::string step = dir.filePath("kanat.step").toStdString();
  for (const std::vector<std::string> &arguments :
       {std::vector<std::string>{"stl", kE387, "-o", stl, "--axis", "thickest"},
        {"stl", kE387, "--rotor", "-o", rotor, "--axis", "thickest"},
        {"step", kE387, "-o", step}}) {
    const Outcome run = RunCli(arguments);
    EXPECT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(run.Out, "");
  }
  const Outcome carving = RunCli({"carving", kE387, "--root-diameter", "30"}, "tr_TR.UTF-8");
  ASSERT_EQ(carving.Status, 0) << carving.Err;

  const DesignDocument document = cli::OpenDesign(kE387);
  // Prefers the airfoil the stored design was computed with, and falls back on the one chosen in
  // the document when no design has been made with any.
  const AirfoilModel model =
      document.DesignedModel != kNoModel ? document.DesignedModel : document.Model;
  BladeShapeOptions thickest;
  thickest.Axis = StackingAxis::GreatestThickness;
  const BladeLoft loft = LoftBlade(document.Design, model, nullptr, thickest);
  // The title is part of the compared bytes, so a change to its wording in the program must be
  // made here as well.
  EXPECT_EQ(FileText(QString::fromStdString(stl)), BinaryStl(BladeMesh(loft), "Esintar blade, mm"));
  EXPECT_EQ(FileText(QString::fromStdString(rotor)),
            BinaryStl(RotorMesh(loft, document.Design.BladeCount), "Esintar rotor, mm"));
  // The STEP file is compared by volume, not by bytes. Mesh volumes are in cubic metres, and 1e9
  // turns them into cubic millimetres: 0.001 becomes 1,000,000, with a tolerance of half a
  // percent, or 5,000. The STEP run was given no axis, so its blade is lofted with the default
  // options.
  EXPECT_NEAR(StepVolumeMm3(FileText(QString::fromStdString(step))),
              MeshVolume(BladeMesh(LoftBlade(document.Design, model, nullptr, {}))) * 1e9,
              0.005 * MeshVolume(BladeMesh(loft)) * 1e9);
  BladeShapeOptions narrowRoot;
  // The option takes a percentage and the loft a fraction, so 30 on the command line is 0.3 here.
  narrowRoot.RootDiameterFraction = 0.3;
  EXPECT_EQ(carving.Out,
            CarvingCsv(CarvingOf(LoftBlade(document.Design, model, nullptr, narrowRoot)), ','));
}

// A design file's blade shape is the default of the blade files, as the
// window takes it on opening; options given go over it.
TEST(CliFiles, TheFilesBladeShapeIsTheDefault) {
  DesignDocument document = cli::OpenDesign(kE387);
  // The values are given by position, so they follow the member order of the options type. The
  // axis and the closing 0.3 are the ones repeated as options below; the others must make no
  // difference to the carving table for the comparison to hold.
  document.BladeShape = BladeShapeTexts({StackingAxis::GreatestThickness, 160, 0.1, 0.1, 0.3});
  QTemporaryDir dir;
  const QString shaped = dir.filePath("biçimli.esintar");
  QFile file(shaped);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(QByteArray::fromStdString(DesignDocumentText(document)));
  file.close();
  const Outcome fromFile = RunCli({"carving", shaped.toStdString()});
  ASSERT_EQ(fromFile.Status, 0) << fromFile.Err;
  EXPECT_EQ(fromFile.Out,
            RunCli({"carving", kE387, "--axis", "thickest", "--root-diameter", "30"}).Out);
  // Without this check the test could pass on a shape that changes nothing: the table from the
  // file must differ from the one with the default shape.
  EXPECT_NE(fromFile.Out, RunCli({"carving", kE387}).Out);
  // Naming the axis puts back the default one, while the root diameter of 30 percent still comes
  // from the file.
  EXPECT_EQ(RunCli({"carving", shaped.toStdString(), "--axis", "quarter-chord"}).Out,
            RunCli({"carving", kE387, "--root-diameter", "30"}).Out);
}

} // namespace
} // namespace esintar
