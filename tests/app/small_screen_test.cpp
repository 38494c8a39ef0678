// The main window on a screen smaller than itself (1600 × 1000 at 192 dpi:
// 800 × 500 at scale 2): it fits the screen, and its client area, whole and
// unscaled within the window, scrolls.

#include "shell/main/form1.h"
#include "support/window.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QWindow>

using namespace esintar;
using namespace esintar::test;

class SmallScreenTest : public QObject {
  Q_OBJECT

private slots:
  void TheWindowFitsAndItsClientAreaScrolls();
  void TheRotorWindowFitsAClassroomProjector();
};

void SmallScreenTest::TheWindowFitsAndItsClientAreaScrolls() {
  RegionalSettingsScope settings(',');
  const auto form = ShownWindow();
  QScreen *screen = form->screen();
  QCOMPARE(screen->devicePixelRatio(), 2.0);
  QVERIFY(screen->availableGeometry().contains(form->frameGeometry()));

  auto *scroller = qobject_cast<QScrollArea *>(form->centralWidget());
  QVERIFY(scroller);
  QWidget *client = Child<QWidget>(*form, "ClientArea");
  QCOMPARE(scroller->widget(), client);
  QCOMPARE(client->size(), QSize(738, 491));
  // Scrolled to the end, the client's last row and column are in view.
  QScrollBar *down = scroller->verticalScrollBar();
  QVERIFY(down->maximum() > 0);
  QCOMPARE(down->maximum(), client->height() - scroller->viewport()->height());
  QCOMPARE(scroller->horizontalScrollBar()->maximum(),
           std::max(0, client->width() - scroller->viewport()->width()));

  // Scrolled down, the tab key brings the first field back into view.
  down->setValue(down->maximum());
  form->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(form.get()));
  auto *tabs = Child<QTabWidget>(*form, "PageControl1")->findChild<QTabBar *>();
  tabs->setFocus();
  QTest::keyClick(tabs, Qt::Key_Tab);
  auto *first = Child<QLineEdit>(*form, "Edit1");
  QCOMPARE(QApplication::focusWidget(), first);
  const QRect shown(first->mapTo(scroller->viewport(), QPoint(0, 0)), first->size());
  QVERIFY(scroller->viewport()->rect().contains(shown));
}

void SmallScreenTest::TheRotorWindowFitsAClassroomProjector() {
  RegionalSettingsScope settings(',');
  const auto form = DesignedWindow();
  Child<QAction>(*form, "RotorAnalizi1")->trigger();
  auto *rotor = form->findChild<QWidget *>(QStringLiteral("RotorWindow"));
  QVERIFY(rotor);
  // 1024 × 768 less a window manager's title bar and frame.
  const QSize smallest = rotor->minimumSizeHint().expandedTo(rotor->minimumSize());
  QVERIFY2(smallest.width() <= 1024 - 8 && smallest.height() <= 768 - 40,
           qPrintable(QStringLiteral("%1 x %2").arg(smallest.width()).arg(smallest.height())));
  // What does not fit scrolls, but only up and down: the controls are not
  // wider than the projector.
  const QSize content = Child<QWidget>(*rotor, "RotorContent")->minimumSizeHint();
  QVERIFY2(content.width() <= 1024 - 8 - rotor->style()->pixelMetric(QStyle::PM_ScrollBarExtent),
           qPrintable(QString::number(content.width())));
}

QTEST_MAIN(SmallScreenTest)
#include "small_screen_test.moc"
