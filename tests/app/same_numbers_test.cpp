// The same numbers everywhere: the worked example and a few designs made in
// the window (its commands and its exports), by esintar-cli from the saved
// design file and from the fields, and by the Python module. Every number
// text is compared character for character with the window's, every double
// bit for bit.

#include "shell/common/file_dialogs.h"
#include "shell/rotor/rotor_window.h"
#include "support/window.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>

using namespace esintar;

namespace {

// Fields and Meanings must describe the same design: the window is given only Fields, esintar-cli
// and the module only Meanings. An entry changed in one map has to be changed in the other, or the
// outputs part.
struct Case {
  const char *Name;
  // The decimal mark of the run. It sets the window's regional settings, the locale of the child
  // processes and the way the CSV texts are split.
  char Separator;
  // Used as the index into ComboBox1, so it has to pick the same airfoil that Airfoil names.
  int Model;
  const char *Airfoil; ///< as esintar-cli and the module name it
  /// Fields typed in the window before "Hesapla ve Göster", by object name.
  std::map<std::string, std::string> Fields;
  /// The same by meaning, as options and keywords take them.
  std::map<std::string, std::string> Meanings;
};

// The texts are written with the case's own separator, "1,3" beside ',' and "1.5" beside '.'.
// Empty maps leave the window, esintar-cli and the module each at their own defaults, so that case
// compares the defaults too.
const Case kCases[] = {
    {"worked example", ',', kE387, "e387", {}, {}},
    {"FX63-137, four blades",
     ',',
     kFX63137,
     "fx63-137",
     {{"Edit2", "1,3"}, {"Edit4", "4"}, {"Edit13", "0,3"}},
     {{"radius", "1,3"}, {"blades", "4"}, {"gamma", "0,3"}}},
    {"SD 2030, three fast blades",
     '.',
     kSD2030,
     "sd2030",
     {{"Edit1", "7"}, {"Edit2", "1.5"}, {"Edit4", "3"}, {"Edit6", "6"}},
     {{"tip-speed-ratio", "7"}, {"radius", "1.5"}, {"blades", "3"}, {"wind-speed", "6"}}},
    {"flat plate, eight blades",
     '.',
     kFlatPlate,
     "flat-plate",
     {{"Edit1", "2.5"}, {"Edit2", "0.8"}, {"Edit4", "8"}, {"Edit5", "6"}},
     {{"tip-speed-ratio", "2.5"}, {"radius", "0.8"}, {"blades", "8"}, {"angle-of-attack", "6"}}},
};

QString Text(const QString &path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    qFatal("cannot read %s", qPrintable(path));
  return QString::fromUtf8(file.readAll());
}

struct Outcome {
  int Status = -1;
  QString Out;
  QString Err;
};

Outcome Run(const QString &program, const QStringList &arguments, char separator) {
  QProcess process;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // The child must not inherit the display or the language of the session that runs the test.
  // LC_ALL, set next, outranks the other locale variables.
  for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANG", "LC_NUMERIC"})
    environment.remove(name);
  environment.insert("LC_ALL", separator == ',' ? "tr_TR.UTF-8" : "C.UTF-8");
  environment.insert("PYTHONPATH", ESINTAR_PYTHON_MODULE_DIR);
  environment.insert("PYTHONDONTWRITEBYTECODE", "1");
  process.setProcessEnvironment(environment);
  process.start(program, arguments);
  // The limit is in milliseconds, two minutes. waitForFinished also returns false when the program
  // could not be started, so a wrong path ends here as well.
  if (!process.waitForFinished(120000))
    qFatal("%s did not finish", qPrintable(program));
  return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
          QString::fromUtf8(process.readAllStandardError())};
}

/// The numbers of a CSV text column by column, read back as the doubles the
/// shortest texts stand for; empty cells are left out.
std::vector<std::vector<double>> CsvColumns(const QString &csv, char separator) {
  // With a decimal comma the cells are parted by semicolons, since "1,3" would otherwise split
  // into two cells.
  const QChar delimiter = separator == ',' ? u';' : u',';
  std::vector<std::vector<double>> columns;
  const QStringList lines = csv.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
  // Row 0 holds the headings, so the numbers start at row 1.
  for (qsizetype row = 1; row < lines.size(); ++row) {
    const QStringList cells = lines[row].split(delimiter);
    // Rows may differ in length. The list grows to the longest row seen and never shrinks, so
    // columns already filled are kept.
    columns.resize(std::max(columns.size(), std::size_t(cells.size())));
    for (qsizetype c = 0; c < cells.size(); ++c)
      if (!cells[c].isEmpty()) {
        QString cell = cells[c];
        cell.replace(QChar(separator), u'.');
        // Values are appended, so after an empty cell an index in the column is no longer the row
        // number.
        columns[std::size_t(c)].push_back(std::strtod(cell.toLatin1().constData(), nullptr));
      }
  }
  return columns;
}

// Comparing the bit patterns tells 0.0 from -0.0 and lets a NaN equal an identical NaN, neither of
// which == does. QCOMPARE on doubles would accept nearly equal values.
std::uint64_t Bits(double value) {
  std::uint64_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

/// The module's arrays, each printed as "name" then one float.hex() a line.
const char *const kPythonScript = R"(
import sys
import esintar
esintar.set_decimal_separator(sys.argv[1])
if sys.argv[2] == "file":
    design = esintar.open_design(sys.argv[3])
else:
    fields = dict(arg.split("=", 1) for arg in sys.argv[4:])
    design = esintar.design(airfoil=sys.argv[3], **fields)
table = design.blade_table()
sweep = design.sweep()
rotor = design.rotor()
arrays = [("station", table["station"]), ("radius", table["radius"]), ("twist", table["twist"]),
          ("chord", table["chord"]), ("speed", sweep["rotor_speed"]), ("power", sweep["power"]),
          ("torque", sweep["torque"]), ("lambda", rotor["tip_speed_ratio"]), ("cp", rotor["cp"]),
          ("ct", rotor["ct"]), ("simple cp", rotor["simple_cp"]), ("rpm", rotor["rotor_speed"]),
          ("rotor power", rotor["power"]), ("rotor torque", rotor["torque"])]
for name, values in arrays:
    print(name)
    for value in values:
        print(float(value).hex())
print("texts")
print(design.design_speed_text)
)";

/// The module's output: its arrays in order, and its texts.
std::pair<std::vector<std::vector<double>>, QStringList> PythonArrays(const QString &out) {
  std::vector<std::vector<double>> arrays;
  QStringList texts;
  bool inTexts = false;
  // A line starting with "0x" or "-0x" is a value of the newest array; any other line before
  // "texts" is a name and opens an array. A name must therefore come before its values. An
  // infinity or NaN prints without that prefix, so it would open an extra array and the caller's
  // count would not match.
  for (const QString &line : out.split(u'\n', Qt::SkipEmptyParts)) {
    if (line == QLatin1String("texts"))
      inTexts = true;
    else if (inTexts)
      texts << line;
    else if (line.startsWith(QLatin1String("0x")) || line.startsWith(QLatin1String("-0x")))
      arrays.back().push_back(std::strtod(line.toLatin1().constData(), nullptr));
    else
      arrays.emplace_back();
  }
  return {arrays, texts};
}

void CompareBits(const std::vector<double> &expected, const std::vector<double> &actual,
                 const char *what) {
  // The sizes are checked first so that the loop can index both vectors. A failure returns from
  // this helper only: the test is marked failed, and the caller goes on to the next array.
  QCOMPARE(actual.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i)
    if (Bits(actual[i]) != Bits(expected[i]))
      QFAIL(qPrintable(QStringLiteral("%1 %2: %3 and %4")
                           .arg(QString::fromLatin1(what))
                           .arg(i)
                           .arg(expected[i], 0, 'g', 17)
                           .arg(actual[i], 0, 'g', 17)));
}

} // namespace

class SameNumbersTest : public QObject {
  Q_OBJECT

private slots:
  void EverywhereTheWindowsNumbers_data() {
    QTest::addColumn<int>("index");
    // The column carries an index into kCases, as an int needs no metatype registration, which
    // Case would.
    for (std::size_t i = 0; i < std::size(kCases); ++i)
      QTest::newRow(kCases[i].Name) << int(i);
  }

  void EverywhereTheWindowsNumbers() {
    QFETCH(int, index);
    const Case &c = kCases[index];
    // Set before the window exists and before any text is typed. Being declared earlier, it also
    // outlives the window.
    test::RegionalSettingsScope settings(c.Separator);
    QTemporaryDir folder;
    const auto path = [&](const char *name) { return folder.filePath(QString::fromLatin1(name)); };
    const QString sep(QChar(c.Separator));

    // The window: the design, "Hesapla!", the rotor window, and their exports.
    std::unique_ptr<TForm1> window = test::ShownWindow();
    for (const auto &[name, text] : c.Fields)
      test::Child<QLineEdit>(*window, name.c_str())->setText(QString::fromStdString(text));
    test::Child<QComboBox>(*window, "ComboBox1")->setCurrentIndex(c.Model);
    window->Button1Click();
    window->Button2Click();
    window->RotorAnalizi1Click();
    QWidget *rotor = nullptr;
    // The rotor window is found among the top-level widgets by object name, so it must have been
    // opened by the click above.
    for (QWidget *top : QApplication::topLevelWidgets())
      if (top->objectName() == QLatin1String("RotorWindow"))
        rotor = top;
    QVERIFY(rotor != nullptr);
    // Each export asks its own question and gets its own file. A question not listed here makes
    // at() throw instead of getting a wrong path.
    std::map<FileQuestion, QString> answers = {{FileQuestion::BladeTableCsv, path("table.csv")},
                                               {FileQuestion::PowerCurveCsv, path("power.csv")},
                                               {FileQuestion::RotorCurvesCsv, path("rotor.csv")}};
    SetFileNameSource([&](FileQuestion question, const QString &) { return answers.at(question); });
    window->KanatTablosuCsv1Click();
    window->GucEgrisiCsv1Click();
    QTest::mouseClick(test::Child<QPushButton>(*rotor, "SaveCurvesButton"), Qt::LeftButton);
    // The source holds a reference to the local answers, so it is removed before they go out of
    // scope.
    SetFileNameSource({});
    QVERIFY(window->SaveDesignFile(path("design.esintar")));
    // The order matches verbs below: design gives the blade table, sweep the power curve, rotor
    // the rotor curves.
    const QString windowTexts[] = {Text(path("table.csv")), Text(path("power.csv")),
                                   Text(path("rotor.csv"))};
    const QString designSpeed = test::Child<QLabel>(*window, "Label36")->text();

    // esintar-cli, from the saved file and from the fields.
    const char *verbs[] = {"design", "sweep", "rotor"};
    for (std::size_t v = 0; v < std::size(verbs); ++v) {
      // The sweep's fields are options of the verb sweep alone (the rotor's
      // wind speed is the rotor window's own).
      QStringList fieldOptions = {QStringLiteral("--airfoil"), QString::fromLatin1(c.Airfoil)};
      // For SD 2030, design and rotor get the tip speed ratio, radius and blades, while sweep (v
      // == 1) also gets --wind-speed 6.
      for (const auto &[meaning, text] : c.Meanings)
        if (v == 1 || (meaning != "wind-speed" && meaning != "yaw" && meaning != "max-speed"))
          fieldOptions << QStringLiteral("--") + QString::fromStdString(meaning)
                       << QString::fromStdString(text);
      const Outcome fromFile =
          Run(ESINTAR_CLI, {QString::fromLatin1(verbs[v]), path("design.esintar")}, c.Separator);
      // Checked before the output, so an error message shows up itself and a mere warning fails
      // the test too.
      QCOMPARE(fromFile.Err, QString());
      QCOMPARE(fromFile.Out, windowTexts[v]);
      const Outcome fromFields =
          Run(ESINTAR_CLI, QStringList{QString::fromLatin1(verbs[v])} + fieldOptions, c.Separator);
      QCOMPARE(fromFields.Err, QString());
      QCOMPARE(fromFields.Out, windowTexts[v]);
    }

    // The Python module, from the file and from the fields: the window's
    // doubles, as its exports' shortest texts read back.
    std::vector<std::vector<double>> expected;
    // The columns are laid end to end in export order, 4 of the table, 3 of the power curve and 7
    // of the rotor, and must line up with the 14 arrays listed in kPythonScript.
    for (const QString &text : windowTexts)
      for (std::vector<double> &column : CsvColumns(text, c.Separator))
        expected.push_back(std::move(column));
    QStringList keywords;
    // Here nothing is filtered, because one design object yields table, sweep and rotor.
    // "tip-speed-ratio" with "7" becomes "tip_speed_ratio=7", which the script splits at the first
    // "=".
    for (const auto &[meaning, text] : c.Meanings) {
      QString name = QString::fromStdString(meaning);
      name.replace(u'-', u'_');
      keywords << name + u'=' + QString::fromStdString(text);
    }
    // After -c, sys.argv[1] is the separator, [2] the mode, [3] the design path or the airfoil,
    // and the keywords start at [4].
    const QStringList runs[] = {{QStringLiteral("-c"), QString::fromUtf8(kPythonScript), sep,
                                 QStringLiteral("file"), path("design.esintar")},
                                QStringList{QStringLiteral("-c"), QString::fromUtf8(kPythonScript),
                                            sep, QStringLiteral("fields"),
                                            QString::fromLatin1(c.Airfoil)} +
                                    keywords};
    for (const QStringList &arguments : runs) {
      const Outcome python = Run(ESINTAR_PYTHON, arguments, c.Separator);
      QCOMPARE(python.Err, QString());
      const auto [arrays, texts] = PythonArrays(python.Out);
      // The loop below indexes expected by the count of arrays, so the counts must agree first.
      QCOMPARE(arrays.size(), expected.size());
      for (std::size_t a = 0; a < arrays.size(); ++a)
        CompareBits(expected[a], arrays[a], "array");
      QCOMPARE(texts, QStringList{designSpeed});
    }
  }
};

// Supplies main() with the QApplication the widgets need. The moc output is included below because
// the Q_OBJECT class is defined in this source file, not in a header.
QTEST_MAIN(SameNumbersTest)
#include "same_numbers_test.moc"
