// The dialog "Kanat profili" through its real widgets: a NACA section and a
// coordinate file, bad input shown with nothing changed, polars computed by
// the XFoil stand-in with the progress bar moving and the window answering,
// Cancel, and imported polar files.

#include "shell/airfoil/airfoil_dialog.h"
#include "shell/common/file_dialogs.h"
#include "support/own_airfoils.h"
#include "support/separator_scope.h"
#include "support/window.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <optional>
#include <utility>

#include <sys/stat.h>
#include <unistd.h>

using namespace esintar;

namespace {

// Five minutes is only the upper limit of a wait: the QTRY macros poll and go on as soon as their
// condition holds, so a large value costs time only when a test fails.
constexpr int kPatienceMs = 300000;

using test::Child;

QString Text(const QWidget &dialog, const char *label) {
  return Child<QLabel>(dialog, label)->text();
}

// Takes the first button box found below the dialog, and dereferences it unchecked, so the dialog
// must have one with an Ok button.
QPushButton *OkButton(const QWidget &dialog) {
  return dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok);
}

/// Writes `text` to a file in `folder` and returns its path.
QString WriteFile(const QTemporaryDir &folder, const QString &name, const QByteArray &text) {
  QFile file(folder.filePath(name));
  // A helper that returns a value cannot use QVERIFY, so a failed open or a short write ends the
  // whole test program here instead of letting a test run on a broken file.
  if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
    qFatal("cannot write %s", qPrintable(name));
  // The QFile closes on return and so writes out its buffer, which means the contents are complete
  // before the caller can hand the path to the dialog.
  return file.fileName();
}

// The delay travels in the environment of this process, not in the returned settings, so it stays
// in force until cleanup() unsets it. Call this before the computation starts.
XfoilSettings StandIn(int delayMs) {
  qputenv("FAKE_XFOIL_DELAY_MS", QByteArray::number(delayMs));
  XfoilSettings settings;
  settings.Program = QStringLiteral(ESINTAR_FAKE_XFOIL);
  settings.NoFpeLibrary = QStringLiteral(ESINTAR_NOFPE_LIBRARY);
  return settings;
}

} // namespace

class AirfoilDialogTest : public QObject {
  Q_OBJECT

  std::optional<test::SeparatorScope> m_separator;

private slots:
  // The comma is part of the expected texts below, such as the step "0,5" and the angle "7,5°", so
  // it is set before a test builds its dialog.
  void init() { m_separator.emplace(','); }
  void cleanup() {
    m_separator.reset();
    // The sources installed by the tests capture a local `chosen` by reference, and that local is
    // gone once the test returns. cleanup() also runs after a failed check has left a test early,
    // so the dangling source is dropped in that case too.
    SetFileNameSource({});
    qunsetenv("FAKE_XFOIL_DELAY_MS");
    qunsetenv("FAKE_XFOIL_FAIL");
  }

  void aNacaSectionFromItsDigits() {
    // The dialog gets no airfoil here, so it opens with the Reynolds numbers filled in but no
    // outline, and neither OK nor the compute button may be enabled.
    AirfoilDialog dialog({59000, 69000, 81000});
    QCOMPARE(Child<QLineEdit>(dialog, "reynoldsNumbers")->text(),
             QStringLiteral("59000; 69000; 81000"));
    QVERIFY(!OkButton(dialog)->isEnabled());
    QVERIFY(!Child<QPushButton>(dialog, "computeButton")->isEnabled());

    QLineEdit *digits = Child<QLineEdit>(dialog, "nacaDigits");
    // The field opens with digits already in it; other tests click the button straight away and
    // get a section. Without clear() the typed keys would be added to them.
    digits->clear();
    QTest::keyClicks(digits, "12a4");
    QTest::mouseClick(Child<QPushButton>(dialog, "nacaButton"), Qt::LeftButton);
    QCOMPARE(Text(dialog, "errorLabel"),
             QStringLiteral("NACA: dört rakam gerekir (four digits needed), \"12a4\" değil"));
    QCOMPARE(Text(dialog, "outlineLabel"), QStringLiteral("Kesit yok (no section yet)"));

    digits->clear();
    QTest::keyClicks(digits, "0012");
    // Return in the field must do what the button does. Success also has to empty the error label
    // left by "12a4", which is checked below.
    QTest::keyClick(digits, Qt::Key_Return);
    QCOMPARE(Text(dialog, "outlineLabel"), QStringLiteral("NACA 0012: 161 nokta (points)"));
    QCOMPARE(Text(dialog, "errorLabel"), QString());
    QVERIFY(Child<QPushButton>(dialog, "computeButton")->isEnabled());
    QCOMPARE(dialog.Airfoil().Coordinates.size(), std::size_t(161));
  }

  void aCoordinateFileAndABadOneThatChangesNothing() {
    QTemporaryDir folder;
    QString chosen;
    // The lambda reads `chosen` at the time of each question, so assigning a new path is enough to
    // steer the next click.
    SetFileNameSource([&](FileQuestion, const QString &) { return chosen; });
    AirfoilDialog dialog({1e5});
    // The first line is the section's name and eleven coordinate rows follow, running from the
    // trailing edge over the nose and back, hence "11 nokta" in the label.
    QByteArray good = "Deneme\n";
    for (const char *row : {"1 0", "0.75 0.04", "0.5 0.06", "0.25 0.06", "0.1 0.04", "0 0",
                            "0.1 -0.02", "0.25 -0.03", "0.5 -0.025", "0.75 -0.01", "1 0"})
      good += QByteArray(row) + '\n';
    chosen = WriteFile(folder, QStringLiteral("deneme.dat"), good);
    QTest::mouseClick(Child<QPushButton>(dialog, "coordinateFileButton"), Qt::LeftButton);
    QCOMPARE(Text(dialog, "outlineLabel"), QStringLiteral("Deneme: 11 nokta (points)"));

    QByteArray bad = good;
    bad.replace("0.25 -0.03", "0.25 -0,03");
    chosen = WriteFile(folder, QStringLiteral("bozuk.dat"), bad);
    QTest::mouseClick(Child<QPushButton>(dialog, "coordinateFileButton"), Qt::LeftButton);
    QCOMPARE(Text(dialog, "errorLabel"),
             QStringLiteral("bozuk.dat, satır 9: sayı bekleniyordu (number expected): \"-0,03\""));
    QCOMPARE(Text(dialog, "outlineLabel"), QStringLiteral("Deneme: 11 nokta (points)"));
    // The outline of the good file must survive the bad one in the data the dialog hands out, not
    // just in its label.
    QCOMPARE(dialog.Airfoil().Name, std::string("Deneme"));

    // This file is never written, so opening it fails. Only the start of the message is compared,
    // which leaves the reason given after it open.
    chosen = folder.filePath(QStringLiteral("yok.dat"));
    QTest::mouseClick(Child<QPushButton>(dialog, "coordinateFileButton"), Qt::LeftButton);
    QVERIFY(Text(dialog, "errorLabel")
                .startsWith(QStringLiteral("yok.dat: açılamadı (cannot open): ")));
  }

  void onlyRegularFilesWithinTheLimitAreRead_data() {
    // Both buttons read files chosen by the user, so the same cases run once for each, with the
    // button's object name as the data.
    QTest::addColumn<QString>("button");
    for (const char *button : {"coordinateFileButton", "importButton"}) {
      QTest::addRow("%s", button) << QString::fromLatin1(button);
    }
  }

  // A FIFO without a writer would block an ordinary open, and the window with
  // it; a device has no end.
  void onlyRegularFilesWithinTheLimitAreRead() {
    QFETCH(QString, button);
    QTemporaryDir folder;
    QString chosen;
    SetFileNameSource([&](FileQuestion, const QString &) { return chosen; });
    AirfoilDialog dialog({1e5});
    // An outline is made first so that there is something to lose: each refused file must leave
    // this label text as it is.
    QTest::mouseClick(Child<QPushButton>(dialog, "nacaButton"), Qt::LeftButton);
    const QString outline = Text(dialog, "outlineLabel");
    const QString fifo = folder.filePath(QStringLiteral("boru.dat"));
    // The system calls take bytes, so the names, some with Turkish letters, go through encodeName
    // to match what QFile will use.
    QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);
    const QString zero = folder.filePath(QStringLiteral("sıfır.dat"));
    QVERIFY(::symlink("/dev/zero", QFile::encodeName(zero).constData()) == 0);
    // One byte over the limit: 1 << 20 is 1048576 bytes, or 1 MiB, and the file has 1048577. The
    // expected error is about size, not about the blank contents.
    const QString large =
        WriteFile(folder, QStringLiteral("büyük.dat"), QByteArray((1 << 20) + 1, ' '));
    const QString notRegular = QStringLiteral(": açılamadı (cannot open): düzenli bir dosya değil");
    const std::pair<QString, QString> cases[] = {
        {fifo, QStringLiteral("boru.dat") + notRegular},
        {zero, QStringLiteral("sıfır.dat") + notRegular},
        {folder.path(), QFileInfo(folder.path()).fileName() + notRegular},
        {large, QStringLiteral("büyük.dat: dosya çok büyük (file too large), en çok 1 MiB")},
    };
    for (const auto &[path, error] : cases) {
      chosen = path;
      QTest::mouseClick(Child<QPushButton>(dialog, qPrintable(button)), Qt::LeftButton);
      QCOMPARE(Text(dialog, "errorLabel"), error);
      QCOMPARE(Text(dialog, "outlineLabel"), outline);
      QVERIFY(dialog.Airfoil().Polars.empty());
    }
  }

  void polarsFromXfoilWithTheProgressBarMoving() {
    // Has to be set before the computation is started. It makes the angle 7.5 fail at both
    // Reynolds numbers, which the notes and the point count below rely on.
    qputenv("FAKE_XFOIL_FAIL", "7.5");
    AirfoilDialog dialog({59000, 81000});
    dialog.SetXfoilSettings(StandIn(5));
    dialog.show();
    QTest::mouseClick(Child<QPushButton>(dialog, "nacaButton"), Qt::LeftButton);
    // Lowering the start to -4 gives the range -4 to 16 in steps of 0.5, so 20 / 0.5 + 1 = 41
    // angles for each Reynolds number.
    QLineEdit *lowest = Child<QLineEdit>(dialog, "alphaLowest");
    lowest->clear();
    QTest::keyClicks(lowest, "-4");
    QCOMPARE(Child<QLineEdit>(dialog, "alphaStep")->text(), QStringLiteral("0,5"));

    QProgressBar *bar = Child<QProgressBar>(dialog, "progressBar");
    QList<int> values;
    // Connected before the click, so that the first values of the run are recorded as well.
    connect(bar, &QProgressBar::valueChanged, this, [&](int value) { values << value; });
    QTest::mouseClick(Child<QPushButton>(dialog, "computeButton"), Qt::LeftButton);
    QVERIFY(Child<QPushButton>(dialog, "cancelButton")->isEnabled());
    QVERIFY(!Child<QPushButton>(dialog, "computeButton")->isEnabled());
    QVERIFY(!OkButton(dialog)->isEnabled());
    // The window answers while XFoil runs: typing reaches a field.
    QLineEdit *digits = Child<QLineEdit>(dialog, "nacaDigits");
    QTest::keyClicks(digits, "5");
    // The field held "4412" and takes the typed 5. The run keeps its own section all the same:
    // digits count only after the button or Return, so the airfoil is still "NACA 4412" at the
    // end.
    QCOMPARE(digits->text(), QStringLiteral("44125"));

    // The cancel button is enabled only during a run, so its being disabled again marks the end.
    // The macro processes events while it waits, which the run needs to make progress.
    QTRY_VERIFY_WITH_TIMEOUT(!Child<QPushButton>(dialog, "cancelButton")->isEnabled(), kPatienceMs);
    // 41 angles at each of two Reynolds numbers, counted up step by step.
    QCOMPARE(bar->maximum(), 82);
    // Angles that did not converge count as progress too: the bar reaches 82 although two of the
    // points are missing from the polars.
    QCOMPARE(bar->value(), 82);
    // A bar that jumped from empty to full would also end at 82; several recorded values show that
    // it moved during the run.
    QVERIFY2(values.size() > 4, qPrintable(QString::number(values.size())));
    for (int i = 1; i < values.size(); ++i)
      QVERIFY(values[i] >= values[i - 1]);
    QCOMPARE(Text(dialog, "statusLabel"), QStringLiteral("XFoil: bitti (done)"));

    QListWidget *list = Child<QListWidget>(dialog, "polarList");
    QCOMPARE(list->count(), 2);
    // 41 angles less the failed 7.5 leave 40 points, while the range still reads -4 to 16 because
    // the gap lies inside it.
    QCOMPARE(list->item(0)->text(), QStringLiteral("Re 59000: 40 nokta, α -4..16° (XFoil)"));
    QCOMPARE(Child<QPlainTextEdit>(dialog, "notes")->toPlainText(),
             QStringLiteral("Re 59000: 1 açıda çözüm yakınsamadı, çıkarıldı (not converged, left "
                            "out): 7,5°\nRe 81000: 1 açıda çözüm yakınsamadı, çıkarıldı (not "
                            "converged, left out): 7,5°"));
    QVERIFY(OkButton(dialog)->isEnabled());
    const OwnAirfoil airfoil = dialog.Airfoil();
    QCOMPARE(airfoil.Name, std::string("NACA 4412"));
    QCOMPARE(airfoil.Polars.size(), std::size_t(2));
    QCOMPARE(airfoil.Polars[1].Reynolds, 81000.0);
    QCOMPARE(airfoil.Polars[1].Points.front().Alpha, -4.0);
    // QCOMPARE compares doubles with a small relative tolerance, so -0.4 need not match to the
    // last bit.
    QCOMPARE(airfoil.Polars[1].Points.front().Lift, -0.4);

    // Setting this variable to a number of milliseconds keeps the finished dialog on screen for a
    // look; without it the test does not pause.
    if (qEnvironmentVariableIsSet("ESINTAR_DIALOG_SHOW_MS"))
      QTest::qWait(qEnvironmentVariableIntValue("ESINTAR_DIALOG_SHOW_MS"));
  }

  void cancelStopsXfoilAndTheDialogGoesOn() {
    AirfoilDialog dialog({59000, 81000});
    // The delay is much longer than in the test above, so that the run is still going when Cancel
    // is clicked.
    dialog.SetXfoilSettings(StandIn(100));
    QTest::mouseClick(Child<QPushButton>(dialog, "nacaButton"), Qt::LeftButton);
    QProgressBar *bar = Child<QProgressBar>(dialog, "progressBar");
    QTest::mouseClick(Child<QPushButton>(dialog, "computeButton"), Qt::LeftButton);
    // Waiting for the first step makes sure the cancellation hits a computation under way and not
    // one that is just starting.
    QTRY_VERIFY_WITH_TIMEOUT(bar->value() >= 1, kPatienceMs);
    if (qEnvironmentVariableIsSet("ESINTAR_DIALOG_SHOW_MS")) {
      dialog.show();
      QTest::qWait(qEnvironmentVariableIntValue("ESINTAR_DIALOG_SHOW_MS"));
    }
    QTest::mouseClick(Child<QPushButton>(dialog, "cancelButton"), Qt::LeftButton);
    // Stopping is not finished when the click returns, so the status text is waited for before the
    // other widgets are checked.
    QTRY_COMPARE_WITH_TIMEOUT(Text(dialog, "statusLabel"),
                              QStringLiteral("XFoil: iptal edildi (canceled)"), kPatienceMs);
    // The step already counted must not leave a partial polar behind.
    QCOMPARE(Child<QListWidget>(dialog, "polarList")->count(), 0);
    QVERIFY(!Child<QPushButton>(dialog, "cancelButton")->isEnabled());
    QVERIFY(Child<QPushButton>(dialog, "computeButton")->isEnabled());
    QVERIFY(Child<QPlainTextEdit>(dialog, "notes")
                ->toPlainText()
                .contains(QStringLiteral("Re 59000: iptal edildi (canceled)")));
  }

  void aMissingXfoilIsNamed() {
    AirfoilDialog dialog({1e5});
    XfoilSettings settings;
    settings.Program = QStringLiteral("esintar-no-such-xfoil");
    dialog.SetXfoilSettings(settings);
    QTest::mouseClick(Child<QPushButton>(dialog, "nacaButton"), Qt::LeftButton);
    QTest::mouseClick(Child<QPushButton>(dialog, "computeButton"), Qt::LeftButton);
    // The failure may be reported only after the click has returned, so the test waits for any
    // error text before it compares the wording.
    QTRY_VERIFY_WITH_TIMEOUT(!Text(dialog, "errorLabel").isEmpty(), kPatienceMs);
    QCOMPARE(Text(dialog, "errorLabel"),
             QStringLiteral("XFoil bulunamadı (xfoil not found). Debian paketi \"xfoil\" "
                            "kurulmalı: sudo apt install xfoil"));
    QVERIFY(Child<QPushButton>(dialog, "computeButton")->isEnabled());
  }

  void aNewOutlineDropsThePolarsOfTheOldOne() {
    OwnAirfoil current = test::TwoPolarAirfoil("NACA 4412");
    // The helper's coordinates are replaced by those the button will generate for 4412, so that
    // the first click below really makes the same outline again.
    current.Coordinates = NacaFourDigit("4412").Points;
    AirfoilDialog dialog({1e5}, &current);
    QListWidget *list = Child<QListWidget>(dialog, "polarList");
    QCOMPARE(list->count(), 2);
    QVERIFY(OkButton(dialog)->isEnabled());

    // The same outline made again keeps the polars made for it.
    QTest::mouseClick(Child<QPushButton>(dialog, "nacaButton"), Qt::LeftButton);
    QCOMPARE(list->count(), 2);

    QLineEdit *digits = Child<QLineEdit>(dialog, "nacaDigits");
    digits->clear();
    QTest::keyClicks(digits, "0012");
    QTest::mouseClick(Child<QPushButton>(dialog, "nacaButton"), Qt::LeftButton);
    QCOMPARE(Text(dialog, "outlineLabel"), QStringLiteral("NACA 0012: 161 nokta (points)"));
    // Losing the polars also disables OK, which was enabled when the dialog opened with two of
    // them.
    QCOMPARE(list->count(), 0);
    QVERIFY(dialog.Airfoil().Polars.empty());
    QVERIFY(!OkButton(dialog)->isEnabled());
    QCOMPARE(Child<QPlainTextEdit>(dialog, "notes")->toPlainText(),
             QStringLiteral("Yeni kesit: önceki kesitin polarları kaldırıldı (new section: the "
                            "previous section's polars were removed)"));
  }

  void importedPolarsAndABadOne() {
    QTemporaryDir folder;
    QString chosen;
    SetFileNameSource([&](FileQuestion, const QString &) { return chosen; });
    AirfoilDialog dialog({1e5});
    QTest::mouseClick(Child<QPushButton>(dialog, "nacaButton"), Qt::LeftButton);

    // This table has semicolons between columns and decimal commas. It holds no Reynolds number,
    // so the one typed into csvReynolds is used.
    chosen =
        WriteFile(folder, QStringLiteral("tunel.csv"), "alpha;CL;CD\n0;0,3;0,01\n4;0,7;0,012\n");
    QLineEdit *csvReynolds = Child<QLineEdit>(dialog, "csvReynolds");
    csvReynolds->clear();
    QTest::keyClicks(csvReynolds, "150000");
    QTest::mouseClick(Child<QPushButton>(dialog, "importButton"), Qt::LeftButton);
    // This polar carries its own Reynolds number, 0.050 e 6 = 50000, which wins over the 150000
    // still standing in the field.
    chosen = WriteFile(folder, QStringLiteral("n.pol"),
                       " Mach =   0.000     Re =     0.050 e 6     Ncrit =   9.000  9.000\n"
                       "  ------ -------- --------- --------- --------\n"
                       "   0.000   0.3000   0.01500   0.00046  -0.0500\n");
    QTest::mouseClick(Child<QPushButton>(dialog, "importButton"), Qt::LeftButton);
    QListWidget *list = Child<QListWidget>(dialog, "polarList");
    QCOMPARE(list->count(), 2);
    // The list is ordered by Reynolds number, not by time of import: n.pol came second but stands
    // first.
    QCOMPARE(list->item(0)->text(), QStringLiteral("Re 50000: 1 nokta, α 0..0° (n.pol)"));
    QCOMPARE(list->item(1)->text(), QStringLiteral("Re 150000: 2 nokta, α 0..4° (tunel.csv)"));

    chosen = WriteFile(folder, QStringLiteral("ters.csv"), "0,0.3,0.01\n-1,0.2,0.01\n");
    QTest::mouseClick(Child<QPushButton>(dialog, "importButton"), Qt::LeftButton);
    QCOMPARE(
        Text(dialog, "errorLabel"),
        QStringLiteral("ters.csv, satır 2: α artmıyor (the angle of attack does not increase)"));
    QCOMPARE(list->count(), 2);

    // Row 0 is the polar at 50000, so removing it must leave the one at 150000 in the airfoil as
    // well as in the list.
    list->setCurrentRow(0);
    QTest::mouseClick(Child<QPushButton>(dialog, "removePolarButton"), Qt::LeftButton);
    QCOMPARE(list->count(), 1);
    QCOMPARE(dialog.Airfoil().Polars.front().Reynolds, 150000.0);
  }
};

QTEST_MAIN(AirfoilDialogTest)
#include "airfoil_dialog_test.moc"
