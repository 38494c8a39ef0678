#pragma once
// The program's style: the style Qt chose for the desktop, with the icons of
// the extension buttons of menu bars and tool bars read at their first use.
// Such a button shows only when the bar's items do not fit, yet the bar makes
// its icon at once, and reading an image file makes Qt load and ask every
// image-format plugin (with Qt Svg behind one of them) before its own PNG
// reader: most of a megabyte at every start for a button that is not shown.
// It also draws a tab widget's frame without starting Qt's painting threads.

#include <QProxyStyle>

namespace esintar {

class DeferredExtensionIconStyle : public QProxyStyle {
public:
  /// Wraps `base` (and takes it), or the desktop's style when null.
  explicit DeferredExtensionIconStyle(QStyle *base = nullptr);

  /// The base style's icon; an extension button's as an icon that asks the
  /// base style for it when it is first painted or measured.
  QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption *option = nullptr,
                     const QWidget *widget = nullptr) const override;

  /// The base style's drawing; a tab widget's frame under Fusion drawn in
  /// bands of rows, the same pixels without Qt's painting threads.
  void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;
};

/// Makes the style QApplication chose the base of a DeferredExtensionIconStyle
/// and that the application's style; before the first widget is made.
void UseDeferredExtensionIcons();

} // namespace esintar
