#include "shell/common/window_font.h"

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

} // namespace esintar
