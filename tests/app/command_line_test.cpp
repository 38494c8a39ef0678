// The command line read before Qt starts: which arguments start the window,
// which are answered with help, the version or an error, and when the
// missing display is reported instead of Qt's abort.

#include "shell/common/command_line.h"

#include <QTest>

using namespace esintar;

namespace {

using Action = CommandLine::Action;

// The three fields are filled by position, and each of the next three constants sets a different
// one. A row that starts under one of them therefore shows that this one setting is enough without
// the other two.
const DisplayEnvironment kX11{QStringLiteral(":0"), {}, {}};
const DisplayEnvironment kWayland{{}, QStringLiteral("wayland-0"), {}};
const DisplayEnvironment kQtPlatform{{}, {}, QStringLiteral("offscreen")};
// Every field is a null string here. The row "empty DISPLAY is none" covers the neighbouring case
// of strings that are set but empty.
const DisplayEnvironment kNone{};

} // namespace

// Lets addColumn and QFETCH carry these types through the test table. The macro has to stand
// outside any namespace, hence its place after the unnamed one.
Q_DECLARE_METATYPE(CommandLine::Action)
Q_DECLARE_METATYPE(DisplayEnvironment)

class CommandLineTest : public QObject {
  Q_OBJECT

private slots:
  // Qt Test pairs slots by name: Reading_data() fills the table first, then Reading() runs once
  // for each row. Renaming one without the other leaves the test without its data.
  void Reading_data();
  void Reading();
  void Replies_data();
  void Replies();
  void NoDisplayLine();
  void ArgumentsFromArgv();
  void QtReadsOnlyWhatComesBeforeTheEnd();
};

// "esintar -- -reverse" opens the file "-reverse" and must not lay the
// window out right to left.
void CommandLineTest::QtReadsOnlyWhatComesBeforeTheEnd() {
  // `qt` is the number of leading arguments left to Qt. Without "--" it is the whole list, so
  // "-style fusion a.esintar" gives 3. In "-platform -- -- -h" the first "--" is the value of
  // -platform and the second one ends the options, which gives 2.
  const struct {
    QStringList arguments;
    int qt;
  } cases[] = {
      {{}, 0},
      {{"-style", "fusion", "a.esintar"}, 3},
      {{"--", "-reverse"}, 0},
      {{"-style", "fusion", "--", "-reverse"}, 2},
      {{"-platform", "--", "--", "-h"}, 2},
  };
  for (const auto &c : cases) {
    const CommandLine read = ReadCommandLine(c.arguments, kX11);
    QCOMPARE(read.QtArguments, c.qt);
    QCOMPARE(read.What, Action::Start);
  }
  // The loop checks the count alone; this checks that the text after "--" also arrives as the
  // design file.
  QCOMPARE(*ReadCommandLine({"--", "-reverse"}, kX11).DesignFile, QStringLiteral("-reverse"));
}

// The columns are matched by position with the values streamed in `row`, so a new column has to be
// added in both places and in the same order.
void CommandLineTest::Reading_data() {
  QTest::addColumn<QStringList>("arguments");
  QTest::addColumn<DisplayEnvironment>("environment");
  QTest::addColumn<Action>("action");
  QTest::addColumn<QString>("designFile"); // a null text when none
  QTest::addColumn<QString>("platform");
  QTest::addColumn<QString>("problem");

  // Stays null, and Reading() takes a null text to mean that no design file is expected. An empty
  // but non-null text would mean a file with an empty name.
  const QString none;
  // Rows that start the window may leave out the last two values. Misused rows pass {} for the
  // platform to reach the problem text.
  auto row = [](const char *name, QStringList arguments, DisplayEnvironment environment,
                Action action, QString designFile, QString platform = {}, QString problem = {}) {
    QTest::newRow(name) << arguments << environment << action << designFile << platform << problem;
  };
  row("nothing on X11", {}, kX11, Action::Start, none);
  row("nothing on Wayland", {}, kWayland, Action::Start, none);
  row("nothing, QT_QPA_PLATFORM set", {}, kQtPlatform, Action::Start, none);
  row("nothing, no display", {}, kNone, Action::NoDisplay, none);
  // QString("") is empty but not null, so a reader that tests for null alone would take these for
  // a display and fail this row.
  row("empty DISPLAY is none", {}, DisplayEnvironment{QString(""), QString(""), QString("")},
      Action::NoDisplay, none);
  // A platform named on the command line starts the window even though the environment offers no
  // display. The value is kept as typed, options after the colon included.
  row("-platform vnc", {"-platform", "vnc"}, kNone, Action::Start, none, "vnc");
  row("--platform with options", {"--platform", "vnc:port=5901:size=800x600"}, kNone, Action::Start,
      none, "vnc:port=5901:size=800x600");
  // A display given as an argument also counts, but it names no platform, so Platform stays empty.
  row("-display", {"-display", "host:1"}, kNone, Action::Start, none);
  row("a design file", {"rotor.esintar"}, kX11, Action::Start, "rotor.esintar");
  // Mixes the forms an option can take: value in the next argument, value after "=", and no value
  // at all. If -reverse swallowed its neighbour, "blade 1.esintar" would be lost as the file.
  row("a file among Qt's options",
      {"-style", "fusion", "-reverse", "blade 1.esintar", "-platform", "xcb", "-style=fusion"},
      kNone, Action::Start, "blade 1.esintar", "xcb");
  // Were the values not taken along with their options, "Esintar" and the geometry would be read
  // as two design files and the row would end as Misused.
  row("a Qt value that looks like a file is not one",
      {"-qwindowtitle", "Esintar", "-geometry", "800x600+0+0"}, kX11, Action::Start, none);
  row("a file after --", {"--", "-h"}, kX11, Action::Start, "-h");
  row("a lone dash is a file", {"-"}, kX11, Action::Start, "-");
  // The missing display changes the action but not what was read: the file is still reported.
  row("a file without a display", {"rotor.esintar"}, kNone, Action::NoDisplay, "rotor.esintar");

  row("--help", {"--help"}, kX11, Action::Help, none);
  row("-h without a display", {"-h"}, kNone, Action::Help, none);
  row("--version without a display", {"--version"}, kNone, Action::Version, none);
  row("-v", {"-v"}, kX11, Action::Version, none);
  // The version is asked for first and help still wins, so the order of the two does not decide.
  row("help wins over version", {"--version", "--help"}, kNone, Action::Help, none);
  row("help with a file", {"rotor.esintar", "--help"}, kNone, Action::Help, "rotor.esintar");

  row("unknown option", {"--bogus"}, kX11, Action::Misused, none, {}, "unknown option --bogus");
  // Misuse outranks help even when --help comes earlier, so reading must go on after help is
  // found.
  row("unknown before help", {"--help", "-x"}, kNone, Action::Misused, none, {},
      "unknown option -x");
  // The problem names the second file, the one that is too many.
  row("two files", {"a.esintar", "b.esintar"}, kX11, Action::Misused, none, {},
      "only one design file can be opened: b.esintar");
  // There is no display either, but the misuse is what gets reported. The option is quoted with
  // the dashes as typed, one here and two in the next row.
  row("-platform without its value", {"-platform"}, kNone, Action::Misused, none, {},
      "option -platform needs a value");
  row("--style without its value", {"rotor.esintar", "--style"}, kX11, Action::Misused, none, {},
      "option --style needs a value");
}

void CommandLineTest::Reading() {
  QFETCH(QStringList, arguments);
  QFETCH(DisplayEnvironment, environment);
  QFETCH(Action, action);
  QFETCH(QString, designFile);
  QFETCH(QString, platform);
  QFETCH(QString, problem);
  const CommandLine read = ReadCommandLine(arguments, environment);
  QCOMPARE(read.What, action);
  QCOMPARE(read.Problem, problem);
  // For a misused line just the problem text is checked. The row with "rotor.esintar --style"
  // names a file yet expects `none`, so comparing the remaining fields would test something the
  // table does not state.
  if (action == Action::Misused)
    return;
  // The null text of the table is turned into "no value" here, before the optional is read.
  QCOMPARE(read.DesignFile.has_value(), !designFile.isNull());
  if (read.DesignFile)
    QCOMPARE(*read.DesignFile, designFile);
  QCOMPARE(read.Platform, platform);
}

void CommandLineTest::Replies_data() {
  QTest::addColumn<QStringList>("arguments");
  QTest::addColumn<bool>("starts");
  QTest::addColumn<int>("status");
  QTest::addColumn<QString>("firstLine");
  QTest::addColumn<bool>("toStandardError");

  // Only `starts` counts in this row. Replies() returns before it looks at the other values, which
  // are there to fill the columns.
  QTest::newRow("start") << QStringList{} << true << 0 << QString() << false;
  QTest::newRow("help") << QStringList{"--help"} << false << 0
                        << "Usage: esintar [OPTION]... [FILE]" << false;
  QTest::newRow("version") << QStringList{"--version"} << false << 0 << "esintar 1.0" << false;
  // Misuse ends with status 2 on standard error, while help and version end with 0 on standard
  // output. NoDisplayLine() covers status 1.
  QTest::newRow("misused") << QStringList{"--bogus"} << false << 2
                           << "esintar: unknown option --bogus" << true;
}

void CommandLineTest::Replies() {
  QFETCH(QStringList, arguments);
  QFETCH(bool, starts);
  QFETCH(int, status);
  QFETCH(QString, firstLine);
  QFETCH(bool, toStandardError);
  const std::optional<Reply> reply = ReplyBeforeStart(ReadCommandLine(arguments, kX11));
  // No reply means that the window is to start, so an absent value is the success case here.
  QCOMPARE(!reply, starts);
  if (!reply)
    return;
  QCOMPARE(reply->Status, status);
  QCOMPARE(reply->ToStandardError, toStandardError);
  QVERIFY(reply->Text.endsWith(u'\n'));
  QCOMPARE(reply->Text.section(u'\n', 0, 0), firstLine);
  // section(u'\n', 1) is everything after the first line, its last newline included. The misuse
  // reply is thus checked to be exactly two lines long.
  if (status == 2)
    QCOMPARE(reply->Text.section(u'\n', 1),
             QStringLiteral("Try 'esintar --help' for more information.\n"));
}

void CommandLineTest::NoDisplayLine() {
  const std::optional<Reply> reply = ReplyBeforeStart(ReadCommandLine({}, kNone));
  QVERIFY(reply);
  QCOMPARE(reply->Status, 1);
  QVERIFY(reply->ToStandardError);
  QCOMPARE(reply->Text,
           QString::fromUtf8("Esintar needs a graphical desktop (grafik masaüstü gerekli), but "
                             "neither DISPLAY nor WAYLAND_DISPLAY is set; esintar -platform vnc "
                             "serves the window to a VNC viewer on port 5900.\n"));
  // The help names the same way out, and the design file.
  QVERIFY(HelpText().contains(QStringLiteral("vnc, which serves the window to a VNC viewer\n"
                                             "                     on port 5900")));
  QVERIFY(HelpText().contains(QStringLiteral("FILE is a design file to open at start.\n")));
}

void CommandLineTest::ArgumentsFromArgv() {
  // The bytes c4 b1 are the UTF-8 form of "ı", written as escapes to show what the shell passes.
  // The "m" behind them is no hexadecimal digit, so it ends the escape.
  const char *const argv[] = {"/usr/bin/esintar", "-platform", "vnc", "tasar\xc4\xb1m.esintar"};
  QCOMPARE(ArgumentsOf(4, argv),
           (QStringList{"-platform", "vnc", QString::fromUtf8("tasarım.esintar")}));
  // The same array with a count of 1 gives an empty list: the program's name is dropped, and the
  // count decides how far the array is read.
  QCOMPARE(ArgumentsOf(1, argv), QStringList{});
}

// Creates no GUI application, so this test itself runs without a display. That works because the
// environment is passed to ReadCommandLine as a value.
QTEST_GUILESS_MAIN(CommandLineTest)
#include "command_line_test.moc"
