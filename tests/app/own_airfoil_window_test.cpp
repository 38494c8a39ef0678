// An own airfoil in the main window: "Dosya" → "Kanat profili…" opens the
// dialog with the design's Reynolds numbers, "Tamam" loads the airfoil, the
// list's last entry names it, and "Hesapla ve Göster" with that entry draws
// its section and polar and designs with its lift; put away, the entry is as
// it always was.

#include "airfoil/airfoil_files.h"
#include "shell/airfoil/airfoil_dialog.h"
#include "shell/common/file_dialogs.h"
#include "support/error_boxes.h"
#include "support/window.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace esintar;
using namespace esintar::test;

namespace {

constexpr int kPatienceMs = 300000;

void Choose(TForm1 &form, int index) {
  QComboBox *list = Child<QComboBox>(form, "ComboBox1");
  list->setFocus();
  while (list->currentIndex() < index)
    QTest::keyClick(list, Qt::Key_Down);
}

/// The dialog that "Kanat profili…" opens.
AirfoilDialog *OpenDialog(TForm1 &form) {
  Child<QAction>(form, "KanatProfili1")->trigger();
  AirfoilDialog *dialog = nullptr;
  if (!QTest::qWaitFor([&] { return (dialog = form.findChild<AirfoilDialog *>()) != nullptr; },
                       kPatienceMs))
    qFatal("no airfoil dialog");
  return dialog;
}

/// Black pixels of the section image that the axis cross does not explain.
int OutlinePixels(const QImage &image) {
  int count = 0;
  for (int y = 1; y < image.height() - 1; ++y)
    for (int x = 1; x < image.width() - 1; ++x)
      count += x != 125 && y != 85 && qGray(image.pixel(x, y)) < 64;
  return count;
}

int RedPixels(const QImage &image) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      count += image.pixel(x, y) == qRgb(255, 0, 0);
  return count;
}

} // namespace

class OwnAirfoilWindowTest : public QObject {
  Q_OBJECT

private slots:
  void init() { m_settings.emplace(','); }
  void cleanup() {
    SetFileNameSource({});
    m_settings.reset();
  }

  void theDialogOffersTheDesignsReynoldsNumbers() {
    const auto form = ShownWindow();
    AirfoilDialog *before = OpenDialog(*form);
    QCOMPARE(Child<QLineEdit>(*before, "reynoldsNumbers")->text(),
             QStringLiteral("50000; 100000; 200000"));
    before->reject();
    QTRY_VERIFY(form->findChild<AirfoilDialog *>() == nullptr);

    Choose(*form, kE387);
    QTest::mouseClick(Child<QPushButton>(*form, "Button1"), Qt::LeftButton);
    AirfoilDialog *after = OpenDialog(*form);
    QCOMPARE(Child<QLineEdit>(*after, "reynoldsNumbers")->text(),
             QStringLiteral("59000; 69000; 81000"));
    QVERIFY(after->isModal() || after->windowModality() != Qt::NonModal);
    after->reject();
  }

  void aLoadedAirfoilIsDesignedAndDrawnLikeTheBuiltIns() {
    QTemporaryDir folder;
    const QString polarFile = folder.filePath(QStringLiteral("naca4412.csv"));
    QFile file(polarFile);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("alpha;CL;CD\n");
    for (int alpha = -6; alpha <= 14; ++alpha)
      file.write(QStringLiteral("%1;%2;%3\n")
                     .arg(alpha)
                     .arg(0.4 + 0.1 * alpha)
                     .arg(0.0102 + 0.0001 * alpha * alpha)
                     .replace(QLatin1Char('.'), QLatin1Char(','))
                     .toLatin1());
    file.close();
    SetFileNameSource([&](FileQuestion, const QString &) { return polarFile; });

    const auto form = ShownWindow();
    ErrorBoxWatcher boxes;
    QSignalSpy changed(form.get(), &TForm1::AirfoilChanged);
    AirfoilDialog *dialog = OpenDialog(*form);
    QTest::mouseClick(Child<QPushButton>(*dialog, "nacaButton"), Qt::LeftButton);
    QTest::mouseClick(Child<QPushButton>(*dialog, "importButton"), Qt::LeftButton);
    QPushButton *ok = dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok);
    QVERIFY(ok->isEnabled());
    QTest::mouseClick(ok, Qt::LeftButton);
    QCOMPARE(changed.count(), 1);
    QVERIFY(form->LoadedAirfoil() != nullptr);
    QCOMPARE(form->LoadedAirfoil()->Name, std::string("NACA 4412"));
    QCOMPARE(form->LoadedAirfoil()->Polars.size(), std::size_t(1));
    QComboBox *list = Child<QComboBox>(*form, "ComboBox1");
    QCOMPARE(list->itemText(kOwnDesign), QStringLiteral("Kendi kanat tasarımım (NACA 4412)"));

    Choose(*form, kOwnDesign);
    QTest::mouseClick(Child<QPushButton>(*form, "Button1"), Qt::LeftButton);
    QVERIFY(boxes.Boxes().empty());
    QCOMPARE(form->DesignedModel(), kOwnDesign);
    // 0,4 + 0,1 · 10 at the desired angle.
    QCOMPARE(form->Design().DesignLift, 1.4);
    QVERIFY(Child<QWidget>(*form, "TabSheet2")->isEnabled());
    QVERIFY(OutlinePixels(ShownPixels(Child<ImageControl>(*form, "Image1"))) > 300);
    QVERIFY(RedPixels(ShownPixels(Child<ImageControl>(*form, "Image3"))) > 300);
    if (qEnvironmentVariableIsSet("ESINTAR_WINDOW_SHOW_MS"))
      QTest::qWait(qEnvironmentVariableIntValue("ESINTAR_WINDOW_SHOW_MS"));
    QTest::mouseClick(Child<QPushButton>(*form, "Button2"), Qt::LeftButton);
    QVERIFY(boxes.Boxes().empty());

    // The dialog opens again on the loaded airfoil.
    AirfoilDialog *again = OpenDialog(*form);
    QCOMPARE(Child<QLabel>(*again, "outlineLabel")->text(),
             QStringLiteral("NACA 4412: 161 nokta (points)"));
    again->reject();

    // Put away, the entry has no data again, as before any airfoil.
    form->SetLoadedAirfoil(std::nullopt);
    QCOMPARE(list->itemText(kOwnDesign), QStringLiteral("Kendi kanat tasarımım"));
    QTest::mouseClick(Child<QPushButton>(*form, "Button1"), Qt::LeftButton);
    QCOMPARE(boxes.Boxes().size(), std::size_t(1));
    QCOMPARE(boxes.Boxes()[0].Text, QStringLiteral("Floating point division by zero."));
    QCOMPARE(OutlinePixels(ShownPixels(Child<ImageControl>(*form, "Image1"))), 0);
    QCOMPARE(RedPixels(ShownPixels(Child<ImageControl>(*form, "Image3"))), 0);
  }

  void aDesignWithAnOwnAirfoilOpensWithItsAirfoil() {
    // Two polars, so that opening must choose the design polar again; the
    // second window has no airfoil of its own until the file brings one.
    OwnAirfoil own;
    const AirfoilOutline outline = NacaFourDigit("2412");
    own.Name = outline.Name;
    own.Coordinates = outline.Points;
    for (const double reynolds : {60000.0, 500000.0}) {
      ReynoldsPolar polar{.Reynolds = reynolds, .Points = {}};
      for (int alpha = -6; alpha <= 14; ++alpha)
        polar.Points.push_back({.Alpha = static_cast<double>(alpha),
                                .Lift = 0.25 + (reynolds < 1e5 ? 0.09 : 0.1) * alpha,
                                .Drag = 0.011 + 0.0001 * alpha * alpha});
      own.Polars.push_back(polar);
    }
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("kendi.esintar"));
    ErrorBoxWatcher boxes;

    const auto first = ShownWindow();
    first->SetLoadedAirfoil(own);
    Choose(*first, kOwnDesign);
    QTest::mouseClick(Child<QPushButton>(*first, "Button1"), Qt::LeftButton);
    QVERIFY(first->SaveDesignFile(path));

    const auto second = ShownWindow();
    QVERIFY(second->LoadedAirfoil() == nullptr);
    QVERIFY(second->OpenDesignFile(path));
    QVERIFY(boxes.Boxes().empty());
    const OwnAirfoil *opened = second->LoadedAirfoil();
    QVERIFY(opened != nullptr);
    QCOMPARE(opened->Name, own.Name);
    QCOMPARE(opened->Coordinates.size(), own.Coordinates.size());
    for (std::size_t i = 0; i < own.Coordinates.size(); ++i) {
      QCOMPARE(opened->Coordinates[i].X, own.Coordinates[i].X);
      QCOMPARE(opened->Coordinates[i].Y, own.Coordinates[i].Y);
    }
    QCOMPARE(opened->Polars.size(), own.Polars.size());
    for (std::size_t p = 0; p < own.Polars.size(); ++p) {
      QCOMPARE(opened->Polars[p].Reynolds, own.Polars[p].Reynolds);
      QCOMPARE(opened->Polars[p].Points.size(), own.Polars[p].Points.size());
      for (std::size_t i = 0; i < own.Polars[p].Points.size(); ++i) {
        QCOMPARE(opened->Polars[p].Points[i].Lift, own.Polars[p].Points[i].Lift);
        QCOMPARE(opened->Polars[p].Points[i].Drag, own.Polars[p].Points[i].Drag);
      }
    }
    QCOMPARE(Child<QComboBox>(*second, "ComboBox1")->itemText(kOwnDesign),
             QStringLiteral("Kendi kanat tasarımım (NACA 2412)"));
    QCOMPARE(second->DesignedModel(), kOwnDesign);
    QCOMPARE(second->Design().DesignLift, first->Design().DesignLift);
    // The own section and polar redrawn from the file, pixel for pixel.
    for (const char *name : {"Image1", "Image2", "Image3"})
      QVERIFY2(ShownPixels(Child<ImageControl>(*second, name)) ==
                   ShownPixels(Child<ImageControl>(*first, name)),
               name);
    QVERIFY(OutlinePixels(ShownPixels(Child<ImageControl>(*second, "Image1"))) > 300);
    // And the sweep reads the same tables in both windows.
    QTest::mouseClick(Child<QPushButton>(*first, "Button2"), Qt::LeftButton);
    QTest::mouseClick(Child<QPushButton>(*second, "Button2"), Qt::LeftButton);
    QVERIFY(boxes.Boxes().empty());
    QVERIFY(ShownPixels(Child<ImageControl>(*second, "Image4")) ==
            ShownPixels(Child<ImageControl>(*first, "Image4")));
  }

  void oneRecordGivesOneSweepWhateverIsLoadedSince() {
    // Two polars whose lift at 10 degrees is 1,3 (Re 6·10⁴) and 1,4 (3·10⁵):
    // the default design (R 1 m) is shaped with the first, one of R 5 m would
    // be with the second. The sweep of the record reads the polar it was
    // shaped with, whatever the fields, the dialog or another window do since.
    const auto airfoil = [](const char *name, double liftAtZero) {
      OwnAirfoil own;
      own.Name = name;
      for (const auto &[reynolds, offset] : {std::pair{6e4, 0.0}, std::pair{3e5, 0.1}}) {
        ReynoldsPolar polar{.Reynolds = reynolds, .Points = {}};
        for (int alpha = -6; alpha <= 14; ++alpha)
          polar.Points.push_back({.Alpha = static_cast<double>(alpha),
                                  .Lift = liftAtZero + offset + 0.1 * alpha,
                                  .Drag = 0.011 + 0.0001 * alpha * alpha});
        own.Polars.push_back(polar);
      }
      return own;
    };
    const OwnAirfoil own = airfoil("bir", 0.3);
    ErrorBoxWatcher boxes;
    const auto sweep = [](TForm1 &form) {
      QTest::mouseClick(Child<QPushButton>(form, "Button2"), Qt::LeftButton);
      return ShownPixels(Child<ImageControl>(form, "Image4"));
    };

    const auto first = ShownWindow();
    first->SetLoadedAirfoil(own);
    Choose(*first, kOwnDesign);
    QTest::mouseClick(Child<QPushButton>(*first, "Button1"), Qt::LeftButton);
    QCOMPARE(first->Design().DesignLift, 1.3);
    const QImage designed = sweep(*first);
    QVERIFY(RedPixels(designed) + OutlinePixels(designed) > 100);

    // A new radius typed without designing again, the dialog confirmed again.
    Child<QLineEdit>(*first, "Edit2")->setText(QStringLiteral("5"));
    first->SetLoadedAirfoil(own);
    QVERIFY(sweep(*first) == designed);

    // A second window with an airfoil of its own, designed and swept.
    auto second = ShownWindow();
    second->SetLoadedAirfoil(airfoil("iki", 0.9));
    Choose(*second, kOwnDesign);
    QTest::mouseClick(Child<QPushButton>(*second, "Button1"), Qt::LeftButton);
    QCOMPARE(second->Design().DesignLift, 1.9);
    QVERIFY(sweep(*second) != designed);
    QVERIFY(sweep(*first) == designed);

    // Closed, it leaves the first window's sweep as it was.
    second.reset();
    QVERIFY(sweep(*first) == designed);
    QVERIFY(boxes.Boxes().empty());
  }

private:
  std::optional<RegionalSettingsScope> m_settings;
};

QTEST_MAIN(OwnAirfoilWindowTest)
#include "own_airfoil_window_test.moc"
