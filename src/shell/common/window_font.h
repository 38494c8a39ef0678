#pragma once
// The font of the windows: "MS Sans Serif" where it is installed, else a
// plain sans of about its width.

#include <QFont>

namespace esintar {

/// The window font, `pixelSize` pixels high (11 for the normal controls, 19
/// for the large-font fields).
QFont WindowFont(int pixelSize = 11);

} // namespace esintar
