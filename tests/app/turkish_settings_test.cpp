// The program on a machine set up for Turkish: the regional settings and the
// C library both in tr_TR.UTF-8, as the test command arranges with a locale
// compiled for the test. The defaults carry the comma and every number reads
// as it shows, although the C library's own numbers would take a comma too.

#include "numbers/numbers.h"
#include "shell/main/form1.h"
#include "support/error_boxes.h"
#include "support/surfaces.h"
#include "support/window.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <clocale>
#include <cstring>

using namespace esintar;
using namespace esintar::test;

class TurkishSettingsTest : public QObject {
  Q_OBJECT

private slots:
  void initTestCase() {
    QCOMPARE(QLocale::system().name(), QStringLiteral("tr_TR"));
    // The application has put the C library into the user's locale.
    const char *numeric = std::setlocale(LC_NUMERIC, nullptr);
    QVERIFY2(numeric && std::strncmp(numeric, "tr_TR", 5) == 0,
             "tr_TR.UTF-8 is not available to the C library; LOCPATH must name a compiled locale");
  }

  void DesignWithTheSystemSettings() {
    const auto form = ShownWindow();
    ErrorBoxWatcher boxes;
    QCOMPARE(DecimalSeparator(), ',');
    QCOMPARE(Child<QLineEdit>(*form, "Edit13")->text(), QStringLiteral("0,25"));
    Child<QComboBox>(*form, "ComboBox1")->setCurrentIndex(1);
    QTest::mouseClick(Child<QPushButton>(*form, "Button1"), Qt::LeftButton);
    QVERIFY2(boxes.Boxes().empty(), boxes.Boxes().empty() ? "" : qPrintable(boxes.Boxes()[0].Text));
    QCOMPARE(Child<QLabel>(*form, "Label36")->text(), QStringLiteral("382"));
    QCOMPARE(Child<QTableWidget>(*form, "StringGrid1")->item(1, 1)->text(), QStringLiteral("21,3"));
    QCOMPARE(Child<QTableWidget>(*form, "StringGrid1")->item(1, 2)->text(),
             QStringLiteral("0,0169"));
    QCOMPARE(Child<QTableWidget>(*form, "StringGrid1")->item(100, 1)->text(),
             QStringLiteral("97,1"));
    QCOMPARE(ParseNumber("0,25").Value(), 0.25L);
  }
};

QTEST_MAIN(TurkishSettingsTest)
#include "turkish_settings_test.moc"
