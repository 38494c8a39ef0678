#include "shell/common/window_font.h"

#include <QGuiApplication>
#include <QStringList>

namespace esintar {

QFont WindowFont(int pixelSize) {
  QFont font;
  // The captions were placed for "MS Sans Serif"; DejaVu Sans Condensed has
  // nearly its widths, so no caption runs into the control beside it.
  font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("DejaVu Sans Condensed"),
                    QStringLiteral("DejaVu Sans")});
  font.setPixelSize(pixelSize);
  return font;
}

// QGuiApplication's own setter: it tells no widget, so the windows and
// menus keep the default font they have.
WindowFontAsDefault::WindowFontAsDefault() : m_default(QGuiApplication::font()) {
  QGuiApplication::setFont(WindowFont());
}

WindowFontAsDefault::~WindowFontAsDefault() { QGuiApplication::setFont(m_default); }

} // namespace esintar
