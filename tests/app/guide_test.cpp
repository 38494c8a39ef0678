// The guides: F1 in a window, and "Yardım" in the main window, open the guide
// of that window; every control of the rotor window and the airfoil dialog
// says what it does under the pointer.

#include "shell/airfoil/airfoil_dialog.h"
#include "shell/main/form1.h"
#include "shell/rotor/rotor_window.h"
#include "support/window.h"

#include <QAbstractButton>
#include <QAction>
#include <QChartView>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QScrollBar>
#include <QSlider>
#include <QTest>
#include <QTextBrowser>

using namespace esintar;
using namespace esintar::test;

namespace {

/// The rotor window and the airfoil dialog, opened through their menu items.
struct Windows {
  // Initialised before the constructor body, which needs it to open the other two. Both are found
  // among its children, so it owns them and they go with it.
  std::unique_ptr<TForm1> Form = DesignedWindow();
  QWidget *Rotor = nullptr;
  // The dialog deletes itself when it is closed.
  QPointer<QWidget> Airfoil;

  // The airfoil dialog is opened last because it is modal over the main window. trigger() has to
  // return with the dialog still open, as the next line looks it up; a window that did not open
  // leaves a null pointer for the tests to check.
  Windows() {
    Child<QAction>(*Form, "RotorAnalizi1")->trigger();
    Rotor = Form->findChild<RotorWindow *>(QStringLiteral("RotorWindow"));
    Child<QAction>(*Form, "KanatProfili1")->trigger();
    Airfoil = Form->findChild<AirfoilDialog *>();
  }
};

/// The guide shown over `window`, if any: its text.
QString ShownGuide(QWidget *window, const char *name) {
  // An empty result covers three cases alike: no guide of that name, a hidden one, and one without
  // a GuideText browser. Callers therefore take empty text to mean that no guide is shown.
  auto *guide = window->findChild<QWidget *>(QString::fromLatin1(name));
  if (!guide || !guide->isVisible())
    return {};
  auto *text = guide->findChild<QTextBrowser *>(QStringLiteral("GuideText"));
  return text ? text->toPlainText() : QString();
}

} // namespace

class GuideTest : public QObject {
  Q_OBJECT

private slots:
  // QTestLib runs this before each test function and each data row, so they all start from the
  // same regional settings source.
  void init() { SetRegionalSettingsSource({}); }

  void F1OpensTheGuideOfTheWindowInFocus_data();
  void F1OpensTheGuideOfTheWindowInFocus();
  void TheHelpItemOpensTheMainWindowsGuideOnce();
  void EveryControlHasATooltip();
};

// Each row gives the key of a window, the object name of its guide and phrases the guide must
// contain.
void GuideTest::F1OpensTheGuideOfTheWindowInFocus_data() {
  QTest::addColumn<QString>("window");
  QTest::addColumn<QString>("guide");
  QTest::addColumn<QStringList>("phrases");
  // Phrases are matched against the plain text of the guide, so symbols, spaces and letter case
  // must agree exactly, while markup does not count.
  QTest::newRow("main") << QStringLiteral("main") << QStringLiteral("GuideWindowMain")
                        << QStringList{"Betz sınırı",
                                       "16/27",
                                       "%100'ü geçebilir",
                                       "c = 4πr / (B·CL·(1 + 9/4·(λr/R)²))",
                                       "Gamma Γ",
                                       "how to read stall",
                                       "bir kanadın (one blade)"};
  QTest::newRow("rotor") << QStringLiteral("rotor") << QStringLiteral("GuideWindowRotor")
                         << QStringList{"Betz sınırı 16/27", "Glauert ideal rotor",
                                        "Buhl düzeltmesi",   "Cp = P / (½ρπR²V³)",
                                        "how to read stall", "rotorun (the whole rotor)"};
  QTest::newRow("airfoil") << QStringLiteral("airfoil") << QStringLiteral("GuideWindowAirfoil")
                           << QStringList{"NACA 4 rakam", "Re = W·c/ν", "XFoil ile hesapla",
                                          "stall"};
}

void GuideTest::F1OpensTheGuideOfTheWindowInFocus() {
  QFETCH(QString, window);
  QFETCH(QString, guide);
  QFETCH(QStringList, phrases);
  Windows windows;
  // Any key other than main and rotor falls through to the airfoil dialog.
  QWidget *target = window == QLatin1String("main")    ? windows.Form.get()
                    : window == QLatin1String("rotor") ? windows.Rotor
                                                       : windows.Airfoil.data();
  QVERIFY(target);
  // The airfoil dialog is modal over the main window: close it unless it is
  // the one under test.
  if (window != QLatin1String("airfoil")) {
    // Closing ends the modality that would keep the other windows from being used. The guarded
    // pointer turns null once the dialog is deleted, and the loop at the end skips it then.
    windows.Airfoil->close();
    QVERIFY(QTest::qWaitForWindowActive(windows.Form.get()));
  }
  target->activateWindow();
  // Activation goes through the window system and may arrive late, so this polls until the window
  // is active.
  QTRY_COMPARE(QApplication::activeWindow(), target);
  // The key goes to the widget holding the focus, as a real key press would, and to the window
  // itself when none does.
  QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : target, Qt::Key_F1);
  const QString text = ShownGuide(target, guide.toLatin1().constData());
  QVERIFY2(!text.isEmpty(), qPrintable(guide));
  for (const QString &phrase : phrases)
    QVERIFY2(text.contains(phrase), qPrintable(phrase));
  // Only the window in focus shows a guide.
  for (QWidget *other :
       {static_cast<QWidget *>(windows.Form.get()), windows.Rotor, windows.Airfoil.data()})
    if (other && other != target)
      for (QWidget *shown : other->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        QVERIFY(!shown->objectName().startsWith(QLatin1String("GuideWindow")) ||
                !shown->isVisible());
}

// Triggers the item twice: the second time must reuse the guide already open.
void GuideTest::TheHelpItemOpensTheMainWindowsGuideOnce() {
  const auto form = ShownWindow();
  for (int i = 0; i < 2; ++i)
    Child<QAction>(*form, "Yardim1")->trigger();
  QVERIFY(!ShownGuide(form.get(), "GuideWindowMain").isEmpty());
  int guides = 0;
  // Hidden children are counted too, so a second guide made but not shown would also fail the
  // test.
  for (QWidget *child : form->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
    guides += child->objectName() == QLatin1String("GuideWindowMain");
  QCOMPARE(guides, 1);
}

void GuideTest::EveryControlHasATooltip() {
  Windows windows;
  for (QWidget *window : {windows.Rotor, windows.Airfoil.data()}) {
    QVERIFY(window);
    for (QWidget *control : window->findChildren<QWidget *>()) {
      // Controls are picked by type, except two that are picked by object name; renaming either
      // would drop it from the check without a failure. Names starting with qt_ belong to Qt's own
      // inner widgets, which are left out.
      const bool isControl =
          (qobject_cast<QAbstractButton *>(control) || qobject_cast<QLineEdit *>(control) ||
           qobject_cast<QSlider *>(control) || qobject_cast<QChartView *>(control) ||
           qobject_cast<QListWidget *>(control) || qobject_cast<QProgressBar *>(control) ||
           qobject_cast<QPlainTextEdit *>(control) ||
           control->objectName() == QLatin1String("VelocityTriangle") ||
           control->objectName() == QLatin1String("sectionPreview")) &&
          !qobject_cast<QScrollBar *>(control) &&
          !control->objectName().startsWith(QLatin1String("qt_"));
      // The message gives window, control and class, so a control without an object name can still
      // be traced by its class.
      if (isControl)
        QVERIFY2(!control->toolTip().isEmpty(),
                 qPrintable(window->objectName() + QLatin1Char('/') + control->objectName() +
                            QLatin1Char(' ') + control->metaObject()->className()));
    }
  }
}

QTEST_MAIN(GuideTest)
#include "guide_test.moc"
