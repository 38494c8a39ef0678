// Designs compared in the rotor analysis window through its real widgets: a
// design file's curves rated under the window's settings, drawn and named
// beside the current design's, the same numbers as the window's own for the
// same design, removed again, and the refusals that add nothing.

#include "shell/rotor/rotor_window.h"
#include "support/error_boxes.h"
#include "support/separator_scope.h"
#include "support/window.h"

#include <QAbstractSeries>
#include <QAction>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <optional>

using namespace esintar;
using namespace esintar::test;

namespace {

RotorWindow &OpenRotorWindow(TForm1 &form) {
  Child<QAction>(form, "RotorAnalizi1")->trigger();
  return *form.findChildren<RotorWindow *>().constFirst();
}

/// The series of a chart named `name`, or null.
QLineSeries *SeriesNamed(const QChartView &view, const QString &name) {
  for (QAbstractSeries *series : view.chart()->series())
    if (series->name() == name && series->isVisible())
      return qobject_cast<QLineSeries *>(series);
  return nullptr;
}

} // namespace

class CompareDesignsTest : public QObject {
  Q_OBJECT

private slots:
  void init() { m_separator.emplace(','); }
  void cleanup() { m_separator.reset(); }

  void ADesignFileIsRatedAsTheWindowRatesItsOwn() {
    const RegionalSettingsScope comma(',');
    QTemporaryDir folder;
    auto form = DesignedWindow();
    ErrorBoxWatcher boxes;
    const QString same = folder.filePath(QStringLiteral("aynı.esintar"));
    QVERIFY(form->SaveDesignFile(same));
    // A second design: Gamma from momentum theory.
    Child<QLineEdit>(*form, "Edit13")->setText(QStringLiteral("0,773"));
    QTest::mouseClick(Child<QPushButton>(*form, "Button1"), Qt::LeftButton);
    const QString corrected = folder.filePath(QStringLiteral("gamma.esintar"));
    QVERIFY(form->SaveDesignFile(corrected));

    RotorWindow &w = OpenRotorWindow(*form);
    QVERIFY(w.Result());
    QVERIFY(w.AddComparedFile(same));
    QVERIFY(w.AddComparedFile(corrected));
    QCOMPARE(boxes.Boxes().size(), std::size_t(0));
    QCOMPARE(w.ComparedResults().size(), std::size_t(2));
    // The file of the current design gives the current design's curve.
    const ComparedCurves current = w.ComparedResults()[1];
    QVERIFY(current.Failure.empty());
    QCOMPARE(current.Curve.size(), w.Result()->Curve.size());
    for (std::size_t i = 0; i < current.Curve.size(); ++i)
      QCOMPARE(current.Curve[i].PowerCoefficient, w.Result()->Curve[i].PowerCoefficient);
    QVERIFY(current.Energy);
    // The stalled design of the first file takes far less.
    const auto peak = [](const ComparedCurves &c) {
      double best = -1;
      for (const CoefficientPoint &p : c.Curve)
        best = std::max(best, p.PowerCoefficient);
      return best;
    };
    QVERIFY(peak(w.ComparedResults()[0]) < 0.2);
    QVERIFY(peak(current) > 0.45);
    // Drawn and named on the Cp–λ and power pages, the energies listed.
    for (const char *view : {"CpChartView", "PowerChartView", "EnergyChartView"})
      QVERIFY2(SeriesNamed(*Child<QChartView>(w, view), QStringLiteral("gamma.esintar")), view);
    QVERIFY(
        Child<QLabel>(w, "ComparedEnergyLabel")->text().contains(QStringLiteral("aynı.esintar")));
    QCOMPARE(SeriesNamed(*Child<QChartView>(w, "CpChartView"), QStringLiteral("gamma.esintar"))
                 ->points()
                 .size(),
             qsizetype(current.Curve.size()));

    // Removed again: the first one goes, the other stays.
    auto *list = Child<QComboBox>(w, "ComparedList");
    list->setCurrentIndex(0);
    QTest::mouseClick(Child<QPushButton>(w, "RemoveComparedButton"), Qt::LeftButton);
    QCOMPARE(w.ComparedResults().size(), std::size_t(1));
    QCOMPARE(w.ComparedResults()[0].Name, std::string("gamma.esintar"));
    QVERIFY(!SeriesNamed(*Child<QChartView>(w, "CpChartView"), QStringLiteral("aynı.esintar")));
    // A new design of the main window rates the compared ones again.
    Child<QLineEdit>(w, "WindSpeedEdit")->setText(QStringLiteral("6"));
    QTest::keyClick(Child<QLineEdit>(w, "WindSpeedEdit"), Qt::Key_Return);
    QVERIFY(w.ComparedResults()[0].SpeedCurve.back().Power != current.SpeedCurve.back().Power);
  }

  void RefusalsAddNothing() {
    const RegionalSettingsScope comma(',');
    QTemporaryDir folder;
    auto form = DesignedWindow();
    ErrorBoxWatcher boxes;
    const QString design = folder.filePath(QStringLiteral("tasarım.esintar"));
    QVERIFY(form->SaveDesignFile(design));
    RotorWindow &w = OpenRotorWindow(*form);
    const QString text = folder.filePath(QStringLiteral("metin.esintar"));
    QFile file(text);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("not a design");
    file.close();
    QVERIFY(!w.AddComparedFile(text));
    QCOMPARE(boxes.Boxes().size(), std::size_t(1));
    QVERIFY(w.ComparedResults().empty());
    for (int i = 0; i < 3; ++i)
      QVERIFY(w.AddComparedFile(design));
    boxes.Clear();
    QVERIFY(!w.AddComparedFile(design));
    QCOMPARE(boxes.Boxes().size(), std::size_t(1));
    QCOMPARE(boxes.Boxes()[0].Text,
             QStringLiteral("En çok dört tasarım karşılaştırılır: önce birini kaldırın (at most "
                            "four designs are compared: remove one first)"));
    QCOMPARE(w.ComparedResults().size(), std::size_t(3));
  }

private:
  std::optional<esintar::test::SeparatorScope> m_separator;
};

QTEST_MAIN(CompareDesignsTest)
#include "compare_designs_test.moc"
