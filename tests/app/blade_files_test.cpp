// The blade's files from the main window: "Dışa aktar" writes the blade
// and the rotor as STL, the blade as STEP and its carving table from the
// design shown, refuses a window without a
// blade before asking for a file, and leaves nothing behind when a file
// cannot be written.

#include "shell/main/form1.h"

#include "geometry/step.h"

#include "support/error_boxes.h"
#include "support/file_answers.h"
#include "support/stl_check.h"
#include "support/window.h"

#include <QAction>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

using namespace esintar;
using namespace esintar::test;

class BladeFilesTest : public QObject {
  Q_OBJECT

private slots:
  void init() {
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid());
  }
  void WithoutABladeNothingIsAskedOrWritten();
  void BladeRotorAndSolidAreWritten();
  void AFileThatCannotBeWrittenIsSaid();

private:
  QString Path(const char *name) const { return m_folder->filePath(QString::fromUtf8(name)); }
  std::unique_ptr<QTemporaryDir> m_folder;
};

namespace {

QByteArray Contents(const QString &path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

const char *const kFileItems[] = {"KanatStl1", "RotorStl1", "KanatStep1", "OymaTablosuCsv1"};

} // namespace

void BladeFilesTest::WithoutABladeNothingIsAskedOrWritten() {
  const RegionalSettingsScope turkish(',');
  ErrorBoxWatcher boxes;
  FileAnswers answers;
  answers.Answers[FileQuestion::BladeStl] = Path("kanat.stl");
  answers.Answers[FileQuestion::RotorStl] = Path("rotor.stl");
  answers.Answers[FileQuestion::BladeStep] = Path("kanat.step");
  answers.Answers[FileQuestion::CarvingCsv] = Path("oyma.csv");
  const auto form = ShownWindow();
  for (const char *item : kFileItems)
    Child<QAction>(*form, item)->trigger();
  QCOMPARE(boxes.Boxes().size(), std::size(kFileItems));
  for (const ShownBox &box : boxes.Boxes())
    QCOMPARE(box.Text,
             QStringLiteral("Kanat yok: önce \"Hesapla ve Göster\" ile bir kanat tasarlayın."));
  QVERIFY(answers.Asked.empty());
  QCOMPARE(QDir(m_folder->path()).entryList(QDir::Files | QDir::NoDotAndDotDot).size(), 0);
}

void BladeFilesTest::BladeRotorAndSolidAreWritten() {
  const RegionalSettingsScope turkish(',');
  ErrorBoxWatcher boxes;
  FileAnswers answers;
  answers.Answers[FileQuestion::BladeStl] = Path("kanat");
  answers.Answers[FileQuestion::RotorStl] = Path("rotor.stl");
  answers.Answers[FileQuestion::BladeStep] = Path("kanat");
  answers.Answers[FileQuestion::CarvingCsv] = Path("oyma");
  const auto form = DesignedWindow();
  for (const char *item : kFileItems)
    Child<QAction>(*form, item)->trigger();
  QVERIFY(boxes.Boxes().empty());
  const StlFacts blade = CheckStl(Contents(Path("kanat.stl")).toStdString());
  const StlFacts rotor = CheckStl(Contents(Path("rotor.stl")).toStdString());
  QCOMPARE(QString::fromStdString(blade.Problem), QString());
  QCOMPARE(QString::fromStdString(rotor.Problem), QString());
  // The worked example has six blades: the rotor holds six of them and a hub.
  QVERIFY(rotor.VolumeMm3 > 6 * blade.VolumeMm3);
  QVERIFY(rotor.VolumeMm3 < 6 * blade.VolumeMm3 + 0.01 * 1e9);
  QCOMPARE(blade.Highest[1], 1000.0);
  // The STEP solid is the same blade.
  const double stepMm3 = StepVolumeMm3(Contents(Path("kanat.step")).toStdString());
  QVERIFY(std::abs(stepMm3 - blade.VolumeMm3) < 0.005 * blade.VolumeMm3);
  // The carving table under the user's separator: ";" between fields, ","
  // in numbers; stations 20 to 100 beyond the root, the plank 900 mm long.
  const QStringList lines = QString::fromUtf8(Contents(Path("oyma.csv")))
                                .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
  QCOMPARE(lines.size(), 82);
  QCOMPARE(lines[0], QStringLiteral("istasyon;yarıçap (mm);veter (mm);kanat açısı (derece, rotor "
                                    "düzleminden);kalınlık (mm);hücum kenarı derinliği (mm);firar "
                                    "kenarı derinliği (mm);tahta boyu (mm);tahta eni (mm);tahta "
                                    "kalınlığı (mm)"));
  QVERIFY2(lines[1].startsWith(QStringLiteral("20;200;104,4;")), qPrintable(lines[1]));
  QCOMPARE(lines[1].split(u';')[7], QStringLiteral("900"));
  QVERIFY2(lines[81].startsWith(QStringLiteral("100;1000;")), qPrintable(lines[81]));
}

void BladeFilesTest::AFileThatCannotBeWrittenIsSaid() {
  const RegionalSettingsScope turkish(',');
  ErrorBoxWatcher boxes;
  FileAnswers answers;
  const QString nowhere = Path("yok/kanat.stl");
  answers.Answers[FileQuestion::BladeStl] = nowhere;
  const auto form = DesignedWindow();
  Child<QAction>(*form, "KanatStl1")->trigger();
  QCOMPARE(boxes.Boxes().size(), std::size_t{1});
  QVERIFY(
      boxes.Boxes()[0].Text.startsWith(QStringLiteral("Dosya \"%1\" yazılamadı: ").arg(nowhere)));
  QVERIFY(!QFile::exists(nowhere));
}

QTEST_MAIN(BladeFilesTest)
#include "blade_files_test.moc"
