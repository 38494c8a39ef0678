// The main window's sheets that the first frame does not show get their
// controls only after that frame, or earlier when code or the user needs
// them: either way they must come up exactly as they would have.

#include "shell/common/image_control.h"
#include "shell/common/regional_settings.h"
#include "shell/main/form1.h"
#include "support/window.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QStringList>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

using namespace esintar;
using namespace esintar::test;

namespace {

/// Where a widget sits: the class and object name of it and its parents,
/// with its place among its siblings for those without a name.
QString PathOf(const QWidget *widget, const QWidget *window) {
  QStringList parts;
  for (const QWidget *w = widget; w && w != window; w = w->parentWidget()) {
    QString part = QString::fromLatin1(w->metaObject()->className()) + u':' + w->objectName();
    if (w->objectName().isEmpty() && w->parentWidget())
      part += u'#' + QString::number(w->parentWidget()->children().indexOf(w));
    parts.prepend(part);
  }
  return parts.join(u'/');
}

/// Everything a user or a screen reader meets in the window, one line per
/// widget: place, geometry, state, texts, accessibility texts, and the
/// window's tab chain and title.
QStringList Fingerprint(QWidget &window) {
  QStringList lines;
  for (QWidget *w : window.findChildren<QWidget *>()) {
    if (w->isWindow())
      continue;
    QString line = PathOf(w, &window);
    const QRect g = w->geometry();
    line += QStringLiteral(" @%1,%2 %3x%4").arg(g.x()).arg(g.y()).arg(g.width()).arg(g.height());
    line += w->isEnabled() ? QStringLiteral(" enabled") : QStringLiteral(" disabled");
    line += w->isVisible() ? QStringLiteral(" visible") : QStringLiteral(" hidden");
    line += QStringLiteral(" focus=%1").arg(static_cast<int>(w->focusPolicy()));
    line += QStringLiteral(" name=") + w->accessibleName() + QStringLiteral(" description=") +
            w->accessibleDescription();
    line +=
        QStringLiteral(" tip=") + w->toolTip() + QStringLiteral(" font=") + w->font().toString();
    if (const auto *edit = qobject_cast<QLineEdit *>(w))
      line += QStringLiteral(" text=") + edit->text() + QStringLiteral(" modified=") +
              QString::number(edit->isModified());
    if (const auto *label = qobject_cast<QLabel *>(w))
      line +=
          QStringLiteral(" text=") + label->text() +
          (label->buddy() ? QStringLiteral(" buddy=") + label->buddy()->objectName() : QString());
    if (const auto *button = qobject_cast<QAbstractButton *>(w))
      line += QStringLiteral(" text=") + button->text() + QStringLiteral(" checked=") +
              QString::number(button->isChecked());
    if (const auto *bar = qobject_cast<QScrollBar *>(w))
      line += QStringLiteral(" value=%1 of %2..%3")
                  .arg(bar->value())
                  .arg(bar->minimum())
                  .arg(bar->maximum());
    if (const auto *spin = qobject_cast<QSpinBox *>(w))
      line += QStringLiteral(" value=%1").arg(spin->value());
    if (const auto *list = qobject_cast<QComboBox *>(w))
      line += QStringLiteral(" index=%1").arg(list->currentIndex());
    if (const auto *grid = qobject_cast<QTableWidget *>(w)) {
      line += QStringLiteral(" current=%1,%2").arg(grid->currentRow()).arg(grid->currentColumn());
      for (int row = 0; row < grid->rowCount(); ++row)
        for (int column = 0; column < grid->columnCount(); ++column)
          line += u'|' + grid->item(row, column)->text() +
                  QString::number(static_cast<int>(grid->item(row, column)->flags()));
    }
    if (auto *image = qobject_cast<ImageControl *>(w)) {
      // Every pixel shown, through a hash of all of them.
      const QImage shown = image->grab().toImage();
      line +=
          QStringLiteral(" pixels=") +
          QString::number(qHashBits(shown.constBits(), static_cast<size_t>(shown.sizeInBytes())));
    }
    lines << line;
  }
  lines.sort();
  // The tab key's way round the window, from the window itself.
  QStringList chain;
  QWidget *w = &window;
  do {
    if (w->focusPolicy() & Qt::TabFocus)
      chain << PathOf(w, &window);
    w = w->nextInFocusChain();
  } while (w && w != &window && chain.size() < 1000);
  lines << QStringLiteral("tab chain: ") + chain.join(QStringLiteral(" > "));
  lines << QStringLiteral("title: ") + window.windowTitle();
  return lines;
}

/// The lines of two fingerprints that differ, for the failure message.
QByteArray Differences(const QStringList &expected, const QStringList &actual) {
  QStringList lines;
  for (const QString &line : expected)
    if (!actual.contains(line))
      lines << QStringLiteral("- ") + line;
  for (const QString &line : actual)
    if (!expected.contains(line))
      lines << QStringLiteral("+ ") + line;
  return lines.join(u'\n').left(4000).toUtf8();
}

/// A design that touches every sheet: fields of the first two, the station
/// chart's choice, a switch, and the grid filled by "Hesapla ve Göster".
QString SavedDesign(const QTemporaryDir &folder) {
  const auto form = ShownWindow();
  Child<QComboBox>(*form, "ComboBox1")->setCurrentIndex(1);
  Child<QLineEdit>(*form, "Edit2")->setText(QStringLiteral("1,5"));
  Child<QLineEdit>(*form, "Edit6")->setText(QStringLiteral("11"));
  Child<QLineEdit>(*form, "Edit13")->setText(QStringLiteral("0,3"));
  Child<QCheckBox>(*form, "CheckBox2")->setChecked(true);
  Child<QRadioButton>(*form, "RadioGroup1Item1")->setChecked(true);
  QTest::mouseClick(Child<QPushButton>(*form, "Button1"), Qt::LeftButton);
  const QString path = QDir(folder.path()).filePath(QStringLiteral("tasarım.esintar"));
  if (!form->SaveDesignFile(path))
    qFatal("the design could not be saved");
  return path;
}

/// Shows the window and waits until its first frame is on the screen.
void Show(TForm1 &form) {
  form.show();
  if (!QTest::qWaitForWindowExposed(&form))
    qWarning("the main window was not exposed");
}

/// Watches a window's first paint and records whether the power sheet had
/// its controls then.
class FirstPaintWatch : public QObject {
public:
  explicit FirstPaintWatch(QWidget &sheet1, QWidget &sheet2) : m_sheet2(sheet2) {
    sheet1.installEventFilter(this);
  }
  bool Painted() const { return m_painted; }
  qsizetype FieldsOfSheet2AtFirstPaint() const { return m_fields; }

protected:
  bool eventFilter(QObject *, QEvent *event) override {
    if (event->type() == QEvent::Paint && !m_painted) {
      m_painted = true;
      m_fields = m_sheet2.findChildren<QLineEdit *>().size();
    }
    return false;
  }

private:
  QWidget &m_sheet2;
  bool m_painted = false;
  qsizetype m_fields = -1;
};

} // namespace

class LaterSheetsTest : public QObject {
  Q_OBJECT

private slots:
  // The default font before any window of the program was made.
  void initTestCase() { m_default = QGuiApplication::font(); }
  void init() { SetRegionalSettingsSource({}); }

  void FirstFramePaintsBeforeTheOtherSheetsAreMade();
  void SheetsComeUpAsIfMadeAtOnce_data();
  void SheetsComeUpAsIfMadeAtOnce();
  void TheDefaultFontIsLeftAsItWas();

private:
  QFont m_default;
};

void LaterSheetsTest::FirstFramePaintsBeforeTheOtherSheetsAreMade() {
  TForm1 form;
  FirstPaintWatch watch(*Child<QWidget>(form, "TabSheet1"), *Child<QWidget>(form, "TabSheet2"));
  Show(form);
  QVERIFY(watch.Painted());
  QCOMPARE(watch.FieldsOfSheet2AtFirstPaint(), 0);
  // By the time the window takes input, every sheet has its controls.
  QCOMPARE(Child<QWidget>(form, "TabSheet2")->findChildren<QLineEdit *>().size(), 5);
  QVERIFY(Child<QTableWidget>(form, "StringGrid1")->item(0, 0));
}

void LaterSheetsTest::SheetsComeUpAsIfMadeAtOnce_data() {
  QTest::addColumn<bool>("openFile");
  QTest::addColumn<QString>("currentSheet");
  // The sheets made after the first frame, or before it by a design file
  // opened before the window is shown (as one named on the command line can
  // be) or by a sheet chosen as the one to show.
  QTest::newRow("after the first frame") << false << QString();
  QTest::newRow("design file opened before showing") << true << QString();
  QTest::newRow("power sheet chosen before showing") << false << QStringLiteral("TabSheet2");
  QTest::newRow("table sheet chosen before showing") << false << QStringLiteral("TabSheet5");
  QTest::newRow("file opened, power sheet chosen") << true << QStringLiteral("TabSheet2");
}

void LaterSheetsTest::SheetsComeUpAsIfMadeAtOnce() {
  QFETCH(bool, openFile);
  QFETCH(QString, currentSheet);
  const RegionalSettingsScope separator(',');
  QTemporaryDir folder;
  QVERIFY(folder.isValid());
  const QString path = openFile ? SavedDesign(folder) : QString();

  const auto prepareAndShow = [&](TForm1 &form) {
    if (openFile)
      QVERIFY(form.OpenDesignFile(path));
    if (!currentSheet.isEmpty())
      Child<QTabWidget>(form, "PageControl1")
          ->setCurrentWidget(Child<QWidget>(form, currentSheet.toLatin1().constData()));
    Show(form);
    QCoreApplication::processEvents();
  };
  // The window whose sheets are all made before anything else happens to it
  // (asking whether it holds unsaved changes reads every sheet).
  TForm1 atOnce;
  QVERIFY(!atOnce.IsModified());
  prepareAndShow(atOnce);
  TForm1 later;
  prepareAndShow(later);
  const QStringList expected = Fingerprint(atOnce);
  const QStringList actual = Fingerprint(later);
  QVERIFY2(expected == actual, Differences(expected, actual).constData());

  // The sheets' controls are wired as they would be: the wind-speed bar
  // writes its field, and the change marks the window modified.
  for (TForm1 *form : {&atOnce, &later}) {
    Child<QScrollBar>(*form, "ScrollBar1")->setValue(13);
    QCOMPARE(Child<QLineEdit>(*form, "Edit6")->text(), QStringLiteral("13"));
    QVERIFY(form->windowTitle().startsWith(u'*'));
  }
  QCOMPARE(later.windowTitle(), atOnce.windowTitle());
}

void LaterSheetsTest::TheDefaultFontIsLeftAsItWas() {
  // The sheets' fields are made with the window font as Qt's default; the
  // desktop's default is back for the menus, dialogs and windows made
  // before, between and after.
  const QFont before = m_default;
  QCOMPARE(QGuiApplication::font(), before);
  auto form = std::make_unique<TForm1>();
  QCOMPARE(QGuiApplication::font(), before);
  Show(*form);
  QCoreApplication::processEvents();
  QCOMPARE(QGuiApplication::font(), before);
  auto *menu = form->findChild<QMenu *>(QStringLiteral("Dosya1"));
  QVERIFY(menu);
  QCOMPARE(menu->font(), QApplication::font(menu));
  QCOMPARE(QWidget().font(), before);
  form.reset();
  QCOMPARE(QGuiApplication::font(), before);
}

QTEST_MAIN(LaterSheetsTest)
#include "later_sheets_test.moc"
