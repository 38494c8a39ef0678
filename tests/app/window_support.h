#pragma once
// Helpers of the window tests: the regional settings a test runs under, and
// the pixels of drawing surfaces and of the controls that show them.

#include "canvas/surface.h"
#include "shell/form1.h"
#include "shell/image_control.h"
#include "shell/regional_settings.h"

#include <QImage>
#include <QLocale>
#include <QTest>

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

inline QImage Pixels(const Surface &surface) {
  return surface.Image().convertToFormat(QImage::Format_ARGB32);
}

/// What an image control shows on screen.
inline QImage ShownPixels(ImageControl *image) {
  return image->grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

/// A surface as FormCreate leaves it: white with a one-pixel black frame.
inline Surface FramedSurface(int width, int height) {
  Surface surface(width, height);
  surface.Rectangle(0, 0, width, height);
  return surface;
}

} // namespace esintar::test
