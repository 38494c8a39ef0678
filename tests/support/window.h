#pragma once
// The main window as the window tests use it: shown on the test's platform,
// its controls found by their object names, under chosen regional settings.

#include "shell/common/image_control.h"
#include "shell/common/regional_settings.h"
#include "shell/main/form1.h"

#include <QComboBox>
#include <QEvent>
#include <QImage>
#include <QLineEdit>
#include <QLocale>
#include <QObject>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include <cmath>
#include <memory>

namespace esintar::test {

/// Regional settings whose decimal separator is ',' (Turkish) or '.' (English).
inline QLocale SettingsWithSeparator(char separator) {
  return separator == ',' ? QLocale(QLocale::Turkish, QLocale::Turkey)
                          : QLocale(QLocale::English, QLocale::UnitedStates);
}

/// Makes the regional settings those with `separator` until it is destroyed.
class RegionalSettingsScope {
public:
  explicit RegionalSettingsScope(char separator) { Use(separator); }
  ~RegionalSettingsScope() { SetRegionalSettingsSource({}); }
  RegionalSettingsScope(const RegionalSettingsScope &) = delete;
  RegionalSettingsScope &operator=(const RegionalSettingsScope &) = delete;
  void Use(char separator) {
    const QLocale settings = SettingsWithSeparator(separator);
    SetRegionalSettingsSource([settings] { return settings; });
  }
};

/// A main window, shown on the test's platform.
inline std::unique_ptr<TForm1> ShownWindow() {
  auto form = std::make_unique<TForm1>();
  form->show();
  if (!QTest::qWaitForWindowExposed(form.get()))
    qWarning("the main window was not exposed");
  return form;
}

/// The control of type T named `name` anywhere below `root`. A missing
/// control ends the test program with its name, as no test can go on without it.
template <class T> T *Child(const QObject &root, const char *name) {
  T *child = root.findChild<T *>(QString::fromLatin1(name));
  if (!child)
    qFatal("%s has no %s named %s", qPrintable(root.objectName()), T::staticMetaObject.className(),
           name);
  return child;
}

/// A window after the E387 design ("Hesapla ve Göster" clicked), showing
/// its power and torque sheet.
inline std::unique_ptr<TForm1> DesignedWindow() {
  auto form = ShownWindow();
  Child<QComboBox>(*form, "ComboBox1")->setCurrentIndex(1);
  QTest::mouseClick(Child<QPushButton>(*form, "Button1"), Qt::LeftButton);
  Child<QTabWidget>(*form, "PageControl1")->setCurrentWidget(Child<QWidget>(*form, "TabSheet2"));
  return form;
}

/// Counts the events of one type that a widget receives while it lives.
class EventCounter : public QObject {
public:
  EventCounter(QWidget *widget, QEvent::Type type) : m_type(type) {
    widget->installEventFilter(this);
  }
  int Count() const { return m_count; }

protected:
  bool eventFilter(QObject *, QEvent *event) override {
    if (event->type() == m_type)
      ++m_count;
    return false;
  }

private:
  QEvent::Type m_type;
  int m_count = 0;
};

/// Presses F2 on the grid's current cell, as a user does to edit it, and
/// returns the cell editor that opened; nullptr when none did (a fixed cell
/// or a disabled grid).
inline QLineEdit *EditCurrentCell(QTableWidget *grid) {
  QTest::keyClick(grid, Qt::Key_F2);
  for (QLineEdit *candidate : grid->viewport()->findChildren<QLineEdit *>())
    if (candidate->isVisible())
      return candidate;
  return nullptr;
}

/// What an image control shows on screen, one pixel per surface pixel: on a
/// screen that scales, the first screen pixel of each surface pixel's block.
inline QImage ShownPixels(ImageControl *image) {
  const QImage shown = image->grab().toImage().convertToFormat(QImage::Format_ARGB32);
  const qreal scale = shown.devicePixelRatio();
  if (scale == 1.0)
    return shown;
  QImage sampled(image->size(), QImage::Format_ARGB32);
  for (int y = 0; y < sampled.height(); ++y)
    for (int x = 0; x < sampled.width(); ++x)
      sampled.setPixel(x, y,
                       shown.pixel(static_cast<int>(std::ceil(x * scale)),
                                   static_cast<int>(std::ceil(y * scale))));
  return sampled;
}

} // namespace esintar::test
