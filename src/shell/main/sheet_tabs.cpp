#include "shell/main/sheet_tabs.h"

#include <QApplication>
#include <QKeyEvent>
#include <QStyle>
#include <QTabBar>
#include <QWheelEvent>

namespace esintar {

namespace {

/// The index of the nearest tab after `from` in the direction of `step`
/// (+1 or -1) that is shown and enabled, going round the ends when `wrap`;
/// -1 when there is none.
int NextShownTab(const QTabBar &tabs, int from, int step, bool wrap) {
  const int count = tabs.count();
  int index = from;
  for (int tried = 1; tried < count; ++tried) {
    index += step;
    if (index < 0 || index >= count) {
      if (!wrap)
        return -1;
      index = (index + count) % count;
    }
    if (tabs.isTabVisible(index) && tabs.isTabEnabled(index))
      return index;
  }
  return -1;
}

/// A tab bar whose arrow keys and wheel skip the hidden tabs: Qt 6.4 steps
/// to the next enabled tab, hidden or not.
class SheetTabBar : public QTabBar {
public:
  explicit SheetTabBar(QWidget *parent) : QTabBar(parent) {}

protected:
  void keyPressEvent(QKeyEvent *event) override {
    if (event->key() != Qt::Key_Left && event->key() != Qt::Key_Right) {
      QTabBar::keyPressEvent(event);
      return;
    }
    const Qt::Key back = isRightToLeft() ? Qt::Key_Right : Qt::Key_Left;
    Step(event->key() == back ? -1 : 1);
  }

  void wheelEvent(QWheelEvent *event) override {
    // A device that scrolls by pixels scrolls the tabs and changes no sheet.
    if (!style()->styleHint(QStyle::SH_TabBar_AllowWheelScrolling, nullptr, this) ||
        event->device()->capabilities().testFlag(QInputDevice::Capability::PixelScroll)) {
      QTabBar::wheelEvent(event);
      return;
    }
    // One sheet per notch; smaller turns add up to a notch.
    m_turned += event->angleDelta();
    const int xSteps = m_turned.x() / QWheelEvent::DefaultDeltasPerStep;
    const int ySteps = m_turned.y() / QWheelEvent::DefaultDeltasPerStep;
    int step = 0;
    if (xSteps > 0 || ySteps > 0)
      step = -1;
    else if (xSteps < 0 || ySteps < 0)
      step = 1;
    if (step != 0) {
      m_turned = {};
      if (Step(step)) {
        event->accept();
        return;
      }
    }
    event->ignore();
  }

private:
  /// Makes the next shown tab current; false when there is none.
  bool Step(int step) {
    const int next = NextShownTab(*this, currentIndex(), step, false);
    if (next < 0)
      return false;
    setCurrentIndex(next);
    return true;
  }

  QPoint m_turned;
};

} // namespace

SheetTabs::SheetTabs(QWidget *parent) : QTabWidget(parent) {
  setTabBar(new SheetTabBar(this));
  connect(this, &QTabWidget::currentChanged, this, &SheetTabs::KeepToSheetsWithTabs);
}

void SheetTabs::keyPressEvent(QKeyEvent *event) {
  const bool tab = event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab;
  if (!tab || !(event->modifiers() & Qt::ControlModifier) || count() < 2) {
    QTabWidget::keyPressEvent(event);
    return;
  }
  const bool back = event->key() == Qt::Key_Backtab || (event->modifiers() & Qt::ShiftModifier);
  const int next = NextShownTab(*tabBar(), currentIndex(), back ? -1 : 1, true);
  if (next >= 0)
    setCurrentIndex(next);
  if (!QApplication::focusWidget())
    tabBar()->setFocus();
}

void SheetTabs::KeepToSheetsWithTabs(int index) {
  if (index < 0 || isTabVisible(index)) {
    m_lastShown = index;
    return;
  }
  setCurrentIndex(m_lastShown >= 0 ? m_lastShown : NextShownTab(*tabBar(), index, 1, true));
}

} // namespace esintar
