// The XFoil runner: Debian's xfoil on NACA 0012 at Re 10⁶ with the trap-off
// library, a hung stand-in killed at its time limit, a missing program, and
// the stand-in that answers like xfoil for left-out points, progress and
// cancelling. Waits are for signals; none checks how long anything took.

#include "airfoil/airfoil_files.h"
#include "design/design.h"
#include "support/separator_scope.h"
#include "xfoil/reynolds_choice.h"
#include "xfoil/xfoil_runner.h"

#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <optional>

using namespace esintar;

Q_DECLARE_METATYPE(std::vector<double>)

namespace {

/// Long enough for any run on a loaded machine; the tests wait for signals.
constexpr int kPatienceMs = 300000;

/// The runner's defaults with the trap-off library as built.
XfoilSettings Settings() {
  XfoilSettings settings;
  settings.NoFpeLibrary = QStringLiteral(ESINTAR_NOFPE_LIBRARY);
  return settings;
}

std::vector<AirfoilPoint> Naca0012() { return NacaFourDigit("0012").Points; }

// Takes the first argument of the first signal caught, so it may be called only after a wait on
// the spy has succeeded; first() on an empty list is not allowed.
XfoilOutcome OutcomeOf(const QSignalSpy &finished) {
  return finished.first().first().value<XfoilOutcome>();
}

/// Least-squares line CL = a + b·α through the points with α in [lo, hi].
void FitLift(const ReynoldsPolar &polar, double lo, double hi, double &slope, double &zeroLift) {
  // Sums for the normal equations, over the points inside the range, both ends included. At least
  // two different angles must remain, or the denominator of the slope is zero.
  double n = 0, sx = 0, sy = 0, sxx = 0, sxy = 0;
  for (const PolarPoint &p : polar.Points) {
    if (p.Alpha < lo || p.Alpha > hi)
      continue;
    n += 1;
    sx += p.Alpha;
    sy += p.Lift;
    sxx += p.Alpha * p.Alpha;
    sxy += p.Alpha * p.Lift;
  }
  // For the points (0°, 0.2) and (2°, 0.4): n = 2, sx = 2, sy = 0.6, sxx = 4, sxy = 0.8, so the
  // slope is (1.6 - 1.2) / (8 - 4) = 0.1.
  slope = (n * sxy - sx * sy) / (n * sxx - sx * sx);
  const double intercept = (sy - slope * sx) / n;
  // The angle at which the fitted line crosses CL = 0, not the lift at 0 degrees: intercept 0.2
  // and slope 0.1 give -2 degrees.
  zeroLift = -intercept / slope;
}

} // namespace

// Qt Test runs each private slot as a test, apart from init, cleanup and the _data slots, which
// fill the table for the test of the same name.
class XfoilRunnerTest : public QObject {
  Q_OBJECT

  std::optional<test::SeparatorScope> m_separator;

private slots:
  // Qt Test calls init and cleanup around every test and every data row, so each gets a fresh
  // scope. The comma matters to expected texts such as "0,3 saniyede".
  void init() { m_separator.emplace(','); }
  void cleanup() { m_separator.reset(); }

  void naca0012AtOneMillionHasTheTextbookLiftSlope() {
    XfoilRunner runner;
    QSignalSpy finished(&runner, &XfoilRunner::Finished);
    QSignalSpy failed(&runner, &XfoilRunner::Failed);
    XfoilSettings settings = Settings();
    settings.AlphaLowest = -4;
    settings.AlphaHighest = 6;
    settings.AlphaStep = 1;
    runner.Start("NACA 0012", Naca0012(), {1e6}, settings);
    QVERIFY(finished.wait(kPatienceMs));
    QCOMPARE(failed.count(), 0);
    const XfoilOutcome outcome = OutcomeOf(finished);
    QCOMPARE(outcome.Polars.size(), std::size_t(1));
    const ReynoldsPolar &polar = outcome.Polars[0];
    QCOMPARE(polar.Reynolds, 1e6);
    // The range -4 to 6 in steps of 1 holds 11 angles; up to two may fail to converge. The notes
    // are printed on failure because they name the angles left out.
    QVERIFY2(polar.Points.size() >= 9, qPrintable(outcome.Notes.join('\n')));
    // The angles are computed from 0 upwards and then from -1 downwards, so strictly rising order
    // shows that both sweeps were merged and that no angle occurs twice.
    for (std::size_t i = 1; i < polar.Points.size(); ++i)
      QVERIFY(polar.Points[i].Alpha > polar.Points[i - 1].Alpha);
    double slope = 0, zeroLift = 0;
    FitLift(polar, -4, 6, slope, zeroLift);
    // Thin-airfoil theory gives 2π per radian, 0.1097 a degree; XFoil's
    // viscous NACA 0012 at 10⁶ lies a few per cent below it (0.105..0.11),
    // and a symmetric section lifts nothing at 0 degrees.
    QVERIFY2(slope > 0.100 && slope < 0.115, qPrintable(QString::number(slope)));
    QVERIFY2(std::fabs(zeroLift) < 0.05, qPrintable(QString::number(zeroLift)));
    // At 4 degrees, near what xfoil gives for its own NACA 0012 (CL 0.4278,
    // CD 0.00728): its NACA command builds the open trailing edge, ours is
    // closed and a little thinner there, which costs some 2 % of the lift.
    bool atFour = false;
    for (const PolarPoint &p : polar.Points) {
      // The exact comparison is sound: 4 is represented exactly in a double, and so is the 4.000
      // read from the polar's text.
      if (p.Alpha != 4.0)
        continue;
      atFour = true;
      QVERIFY2(std::fabs(p.Lift - 0.4278) < 0.015, qPrintable(QString::number(p.Lift)));
      QVERIFY2(std::fabs(p.Drag - 0.00728) < 0.0003, qPrintable(QString::number(p.Drag)));
    }
    // Without this the two checks in the loop would pass unnoticed if the point at 4 degrees had
    // not converged.
    QVERIFY(atFour);
  }

  void aHungProgramIsKilledAtItsTimeLimit() {
    XfoilRunner runner;
    QSignalSpy failed(&runner, &XfoilRunner::Failed);
    XfoilSettings settings = Settings();
    settings.Program = QStringLiteral(ESINTAR_HUNG_XFOIL);
    // The limit holds for each Reynolds number, not for the whole run: the expected text reports
    // 0,3 seconds twice, once for each of the two.
    settings.TimeLimitMs = 300;
    runner.Start("NACA 0012", Naca0012(), {5e4, 1e5}, settings);
    QVERIFY(runner.IsRunning());
    QVERIFY(failed.wait(kPatienceMs));
    QVERIFY(!runner.IsRunning());
    // A killed run does not end the series; the second number is still tried. Failed comes instead
    // of Finished because no number gave a polar, and its text joins the notes of both.
    QCOMPARE(failed.first().first().toString(),
             QStringLiteral("Re 50000: XFoil 0,3 saniyede bitmedi, durduruldu (time limit)\n"
                            "Re 50000: hiçbir açıda çözüm yakınsamadı; bu Reynolds sayısı "
                            "çıkarıldı (no point converged)\n"
                            "Re 100000: XFoil 0,3 saniyede bitmedi, durduruldu (time limit)\n"
                            "Re 100000: hiçbir açıda çözüm yakınsamadı; bu Reynolds sayısı "
                            "çıkarıldı (no point converged)"));
  }

  void aMissingProgramNamesThePackage_data() {
    QTest::addColumn<QString>("program");
    // A bare name is looked up on the path while a name with a slash is taken as a file; both ways
    // of not finding it must lead to the same message.
    QTest::newRow("not on the path") << QStringLiteral("esintar-no-such-xfoil");
    QTest::newRow("no such file") << QStringLiteral("/nonexistent/xfoil");
  }
  void aMissingProgramNamesThePackage() {
    QFETCH(QString, program);
    XfoilRunner runner;
    QSignalSpy failed(&runner, &XfoilRunner::Failed);
    XfoilSettings settings = Settings();
    settings.Program = program;
    runner.Start("NACA 0012", Naca0012(), {1e5}, settings);
    // wait() counts only signals that arrive while it runs. Start must therefore report even an
    // immediate failure through the event loop; a Failed emitted inside Start would make this wait
    // time out.
    QVERIFY(failed.wait(kPatienceMs));
    QCOMPARE(failed.first().first().toString(),
             QStringLiteral("XFoil bulunamadı (xfoil not found). Debian paketi \"xfoil\" "
                            "kurulmalı: sudo apt install xfoil"));
  }

  void aMissingTrapOffLibraryIsSaid() {
    XfoilRunner runner;
    QSignalSpy failed(&runner, &XfoilRunner::Failed);
    XfoilSettings settings = Settings();
    settings.NoFpeLibrary = QStringLiteral("/nonexistent/libesintar-xfoil-nofpe.so");
    runner.Start("NACA 0012", Naca0012(), {1e5}, settings);
    QVERIFY(failed.wait(kPatienceMs));
    QCOMPARE(failed.first().first().toString(),
             QStringLiteral("XFoil için kayan nokta kitaplığı bulunamadı "
                            "(libesintar-xfoil-nofpe.so missing); program yeniden kurulmalı"));
  }

  void pointsThatDidNotConvergeAreLeftOutAndSaid() {
    // Given in neither rising nor computing order of the whole range on purpose of the check
    // below: the notes must list the angles as -1°, 2°, although the sweep reaches 2 first.
    qputenv("FAKE_XFOIL_FAIL", "2 -1");
    XfoilRunner runner;
    QSignalSpy finished(&runner, &XfoilRunner::Finished);
    QSignalSpy progress(&runner, &XfoilRunner::Progress);
    XfoilSettings settings = Settings();
    settings.Program = QStringLiteral(ESINTAR_FAKE_XFOIL);
    settings.AlphaLowest = -2;
    settings.AlphaHighest = 3;
    settings.AlphaStep = 1;
    runner.Start("Fake", Naca0012(), {8e4, 2e5}, settings);
    QVERIFY(finished.wait(kPatienceMs));
    // Cleared only after Finished, since a process is started for each Reynolds number and the
    // second one must still see the variable.
    qunsetenv("FAKE_XFOIL_FAIL");
    const XfoilOutcome outcome = OutcomeOf(finished);
    QCOMPARE(outcome.Polars.size(), std::size_t(2));
    QCOMPARE(outcome.Polars[1].Reynolds, 2e5);
    std::vector<double> alphas;
    for (const PolarPoint &p : outcome.Polars[0].Points)
      alphas.push_back(p.Alpha);
    QCOMPARE(alphas, (std::vector<double>{-2, 0, 1, 3}));
    QCOMPARE(outcome.Polars[0].Points[3].Lift, 0.3);
    QCOMPARE(outcome.Polars[0].Points[3].Drag, 0.0109);
    QCOMPARE(outcome.Notes,
             QStringList({QStringLiteral("Re 80000: 2 açıda çözüm yakınsamadı, çıkarıldı (not "
                                         "converged, left out): -1°; 2°"),
                          QStringLiteral("Re 200000: 2 açıda çözüm yakınsamadı, çıkarıldı (not "
                                         "converged, left out): -1°; 2°")}));
    // Progress counts every finished angle of both runs, never backwards.
    int last = -1;
    for (const QList<QVariant> &signal : progress) {
      QVERIFY(signal[0].toInt() >= last);
      // From -2 to 3 there are 6 angles, times 2 Reynolds numbers is 12. Angles that fail count as
      // finished too, so the last value is 12 although only 8 points are stored.
      QCOMPARE(signal[1].toInt(), 12);
      last = signal[0].toInt();
    }
    QCOMPARE(last, 12);
  }

  void aPolarFileThatIsNoRegularFileIsNotRead_data() {
    QTest::addColumn<QByteArray>("kind");
    QTest::addColumn<QString>("problem");
    QTest::newRow("FIFO") << QByteArray("fifo") << QStringLiteral(": düzenli bir dosya değil");
    QTest::newRow("link to /dev/zero")
        << QByteArray("zero") << QStringLiteral(": düzenli bir dosya değil");
    QTest::newRow("over 1 MiB") << QByteArray("large")
                                << QStringLiteral(
                                       ": dosya çok büyük (file too large), en çok 1 MiB");
  }
  // A FIFO under the polar's name would block the window in open() until a
  // writer came; a device has no end.
  void aPolarFileThatIsNoRegularFileIsNotRead() {
    QFETCH(QByteArray, kind);
    QFETCH(QString, problem);
    qputenv("FAKE_XFOIL_POLAR", kind);
    XfoilRunner runner;
    QSignalSpy failed(&runner, &XfoilRunner::Failed);
    XfoilSettings settings = Settings();
    settings.Program = QStringLiteral(ESINTAR_FAKE_XFOIL);
    settings.AlphaLowest = 0;
    settings.AlphaHighest = 1;
    settings.AlphaStep = 1;
    runner.Start("Fake", Naca0012(), {8e4}, settings);
    // The result is kept instead of checked at once, because a failing QVERIFY returns from the
    // function and would leave the variable set for the tests that follow.
    const bool ended = failed.wait(kPatienceMs);
    qunsetenv("FAKE_XFOIL_POLAR");
    QVERIFY(ended);
    const QStringList lines = failed.first().first().toString().split('\n');
    QCOMPARE(lines.size(), 2);
    QVERIFY2(lines[0].startsWith(QStringLiteral("Re 80000: XFoil'in kutbu okunamadı: ")) &&
                 lines[0].endsWith(QStringLiteral("/polar1.txt") + problem),
             qPrintable(lines[0]));
    QCOMPARE(lines[1], QStringLiteral("Re 80000: hiçbir açıda çözüm yakınsamadı; bu Reynolds "
                                      "sayısı çıkarıldı (no point converged)"));
  }

  void cancelStopsTheRunAndKeepsWhatIsDone() {
    qputenv("FAKE_XFOIL_DELAY_MS", "200");
    XfoilRunner runner;
    QSignalSpy finished(&runner, &XfoilRunner::Finished);
    QSignalSpy progress(&runner, &XfoilRunner::Progress);
    XfoilSettings settings = Settings();
    settings.Program = QStringLiteral(ESINTAR_FAKE_XFOIL);
    runner.Start("Fake", Naca0012(), {8e4, 2e5}, settings);
    // Cancel once the first angle is done.
    QVERIFY(progress.wait(kPatienceMs));
    // A progress signal may still carry 0 finished angles, so the count is looked at, not just the
    // arrival of a signal.
    while (progress.last()[0].toInt() < 1)
      QVERIFY(progress.wait(kPatienceMs));
    runner.Cancel();
    QVERIFY(finished.wait(kPatienceMs));
    qunsetenv("FAKE_XFOIL_DELAY_MS");
    const XfoilOutcome outcome = OutcomeOf(finished);
    QVERIFY(outcome.Canceled);
    // A Reynolds number cut short gives no polar, even with an angle finished. Cancelling still
    // ends in Finished, not Failed, and the second number, never begun, gets no note.
    QVERIFY(outcome.Polars.empty());
    QCOMPARE(outcome.Notes, QStringList(QStringLiteral("Re 80000: iptal edildi (canceled)")));
    QVERIFY(!runner.IsRunning());
  }

  // An xfoil that is a shell script starting the real program: Cancel must
  // stop the program too, not only the shell.
  void cancelStopsWhatAWrapperStarted() {
    QTemporaryDir folder;
    const QString childFile = folder.filePath(QStringLiteral("child.pid"));
    const QString wrapper = folder.filePath(QStringLiteral("xfoil"));
    {
      // The inner block closes the file before it is run: the text is then on disk, and Linux
      // refuses to execute a file that is still open for writing.
      QFile script(wrapper);
      QVERIFY(script.open(QIODevice::WriteOnly));
      // The shell starts sleep in the background, records its process number from $! and then
      // waits, so that shell and child are both alive when Cancel is called.
      script.write("#!/bin/sh\nsleep 300 &\necho $! > '" + QFile::encodeName(childFile) +
                   "'\nwait\n");
    }
    QVERIFY(QFile::setPermissions(wrapper, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    XfoilRunner runner;
    QSignalSpy finished(&runner, &XfoilRunner::Finished);
    QSignalSpy failed(&runner, &XfoilRunner::Failed);
    XfoilSettings settings = Settings();
    settings.Program = wrapper;
    runner.Start("Fake", Naca0012(), {8e4}, settings);
    // The size is tested, not the existence, because the shell creates the file empty before echo
    // writes the number into it.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(childFile).size() > 0, kPatienceMs);
    QFile pidFile(childFile);
    QVERIFY(pidFile.open(QIODevice::ReadOnly));
    const QByteArray child = pidFile.readAll().trimmed();
    runner.Cancel();
    // Either signal will do here; the test is about the child process, not about how the run is
    // reported.
    QTRY_VERIFY_WITH_TIMEOUT(finished.count() + failed.count() > 0, kPatienceMs);
    // Gone, or a zombie waiting for whoever adopted it.
    const auto alive = [&] {
      QFile stat(QStringLiteral("/proc/%1/stat").arg(QString::fromLatin1(child)));
      if (!stat.open(QIODevice::ReadOnly))
        return false;
      const QByteArray text = stat.readAll();
      // The line reads like "123 (sleep) S 1 ...": the state letter stands two places after the
      // closing bracket. The last bracket is sought because the program name may itself contain
      // one.
      return text.mid(text.lastIndexOf(')') + 2, 1) != "Z";
    };
    // The limit must stay well below the 300 seconds of the sleep; with kPatienceMs a child that
    // was never stopped could end by itself and let the test pass.
    QTRY_VERIFY_WITH_TIMEOUT(!alive(), 10000);
  }

  // XFoil's buffer holds 1480 points: a larger outline is not loaded, and
  // that, not "no point converged", is what the run says. Debian's xfoil
  // itself, which answers at once.
  void anOutlineXfoilCannotLoadIsSaid_data() {
    QTest::addColumn<int>("count");
    QTest::newRow("5001 points") << 5001;
    QTest::newRow("50001 points") << 50001;
  }
  void anOutlineXfoilCannotLoadIsSaid() {
    QFETCH(int, count);
    XfoilRunner runner;
    QSignalSpy failed(&runner, &XfoilRunner::Failed);
    std::vector<AirfoilPoint> points;
    // The count must be odd for the outline to close. With 5001 points half is 2500: i = 0 gives x
    // = 1, i = 2500 the nose at x = 0, and i = 5000 x = 1 again. The height is zero at both ends.
    const int half = count / 2;
    for (int i = 0; i < count; ++i) {
      const double x = 0.5 * (1.0 + std::cos(3.14159265358979 * i / half));
      points.push_back({x, (i <= half ? 0.06 : -0.06) * std::sqrt(x) * (1.0 - x)});
    }
    runner.Start("Fake", points, {8e4}, Settings());
    QVERIFY(failed.wait(kPatienceMs));
    QCOMPARE(failed.first().first().toString(),
             QStringLiteral("Re 80000: XFoil kesiti yükleyemedi: en çok 1480 nokta okur, kesitte "
                            "%1 nokta var (XFoil could not load the section: too many points)")
                 .arg(count));
  }

  void theBatchCommands() {
    XfoilSettings settings = Settings();
    settings.Panels = 200;
    settings.AlphaLowest = -2;
    settings.AlphaHighest = 4;
    settings.AlphaStep = 0.5;
    // A range across zero is split into two sweeps that both start near 0, where the flow
    // converges most easily; 0 belongs to the first one only. INIT keeps the second from starting
    // with the boundary layer of 4 degrees. The empty line after the polar's name declines XFoil's
    // dump file.
    QCOMPARE(XfoilRunner::Commands(settings, 80000, "foil.dat", "polar1.txt"),
             QByteArray("PLOP\nG F\n\nLOAD foil.dat\nPPAR\nN 200\n\n\nOPER\nITER 100\n"
                        "VISC 80000\nPACC\npolar1.txt\n\nASEQ 0 4 0.5\nINIT\nASEQ -0.5 -2 -0.5\n"
                        "\nQUIT\n"));
    settings.AlphaLowest = 2;
    // A range that does not cross zero needs one sweep and no INIT. The Reynolds number is written
    // out in full, not as 1.5e+06.
    QCOMPARE(XfoilRunner::Commands(settings, 1.5e6, "foil.dat", "polar2.txt"),
             QByteArray("PLOP\nG F\n\nLOAD foil.dat\nPPAR\nN 200\n\n\nOPER\nITER 100\n"
                        "VISC 1500000\nPACC\npolar2.txt\n\nASEQ 2 4 0.5\n\nQUIT\n"));
  }

  void aNameLineXfoilCannotReadAsNumbers_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("line");
    QTest::newRow("a name") << QStringLiteral("NACA 0012") << QByteArray("NACA 0012");
    QTest::newRow("a file name of numbers")
        << QStringLiteral("1e5 2.dat") << QByteArray("Airfoil 1e5 2.dat");
    QTest::newRow("digits only") << QStringLiteral("0012") << QByteArray("Airfoil 0012");
    QTest::newRow("a sign first") << QStringLiteral("-1 E387") << QByteArray("Airfoil -1 E387");
    QTest::newRow("a point first") << QStringLiteral(".5 a") << QByteArray("Airfoil .5 a");
    QTest::newRow("infinity") << QStringLiteral("Inf 0") << QByteArray("Airfoil Inf 0");
    QTest::newRow("not a number") << QStringLiteral("nan") << QByteArray("Airfoil nan");
    QTest::newRow("blanks and controls") << QStringLiteral("  \tE387\r ") << QByteArray("E387");
    // The name is cleaned first and judged afterwards: without its first letter only "1 2"
    // remains, which would pass for a pair of coordinates, so the prefix is needed.
    QTest::newRow("not ASCII") << QStringLiteral("Ğ 1 2") << QByteArray("Airfoil 1 2");
    QTest::newRow("empty") << QString() << QByteArray("Airfoil ");
  }
  void aNameLineXfoilCannotReadAsNumbers() {
    QFETCH(QString, name);
    QFETCH(QByteArray, line);
    QCOMPARE(XfoilRunner::NameLine(name.toStdString()), line);
  }

  void theAnglesInXfoilsOrder_data() {
    QTest::addColumn<double>("lowest");
    QTest::addColumn<double>("highest");
    QTest::addColumn<double>("step");
    QTest::addColumn<std::vector<double>>("alphas");
    QTest::newRow("both sides") << -1.0 << 2.0 << 0.5
                                << std::vector<double>{0, 0.5, 1, 1.5, 2, -0.5, -1};
    QTest::newRow("positive only") << 1.0 << 2.0 << 0.5 << std::vector<double>{1, 1.5, 2};
    // The sweep starts at the end nearest zero, so a negative range runs downwards from its
    // highest angle.
    QTest::newRow("negative only") << -2.0 << -1.0 << 0.5 << std::vector<double>{-1, -1.5, -2};
    // The highest angle is not forced in: 0.9 is the last multiple below 1. It is written 0.3 * 3
    // because the vectors are compared exactly and that product is not the same double as 0.9.
    QTest::newRow("a step that does not fit")
        << 0.0 << 1.0 << 0.3 << std::vector<double>{0, 0.3, 0.6, 0.3 * 3};
  }
  void theAnglesInXfoilsOrder() {
    QFETCH(double, lowest);
    QFETCH(double, highest);
    QFETCH(double, step);
    QFETCH(std::vector<double>, alphas);
    XfoilSettings settings = Settings();
    settings.AlphaLowest = lowest;
    settings.AlphaHighest = highest;
    settings.AlphaStep = step;
    QCOMPARE(XfoilRunner::Alphas(settings), alphas);
  }

  void defaultReynoldsNumbersSpanTheWorkedExample() {
    // E387 with the default texts: Re 58,998 at station 20 (chord 0,104 m,
    // relative speed 8,25 m/s) up to 81,332 at the tip (0,0296 m, 40 m/s);
    // their geometric mean is 69,270.
    BladeDesign design;
    design.Radius = 1;
    design.TipSpeedRatio = 5;
    design.BladeCount = 6;
    design.DesignLift = LiftCoefficient(kE387, 10);
    for (int k = 1; k <= kStations; ++k) {
      design.StationRadius[k] = k / 100.0;
      design.Chord[k] = DesignChord(design, k);
    }
    // The lowest, the geometric mean and the highest, each rounded to the nearest thousand: 58,998
    // becomes 59,000, 69,270 becomes 69,000 and 81,332 becomes 81,000.
    QCOMPARE(DefaultReynoldsNumbers(design, 8.0, 0.25), (std::vector<double>{59000, 69000, 81000}));
    // An empty design has no blade to take a range from, so a fixed set of three numbers is
    // expected.
    QCOMPARE(DefaultReynoldsNumbers(BladeDesign{}, 8.0, 0.25),
             (std::vector<double>{50000, 100000, 200000}));
  }
};

// Provides a QCoreApplication without a GUI, which is enough for the event loop the spies wait in.
// The moc output is included below because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(XfoilRunnerTest)
#include "xfoil_runner_test.moc"
