#pragma once
// The font of the windows: "MS Sans Serif" where it is installed, else a
// plain sans of about its width.

#include <QFont>

namespace esintar {

/// The window font, `pixelSize` pixels high (11 for the normal controls, 19
/// for the large-font fields).
QFont WindowFont(int pixelSize = 11);

/// While it lives, Qt's default font (the one QFont() makes) is the window
/// font. Qt's line edit lays its text out once with the default font before
/// it takes the font of its window: fields made meanwhile open no font that
/// none of them shows. Only for making controls inside a window whose font
/// is set: a window made meanwhile would keep the window font.
class WindowFontAsDefault {
public:
  WindowFontAsDefault();
  ~WindowFontAsDefault();
  WindowFontAsDefault(const WindowFontAsDefault &) = delete;
  WindowFontAsDefault &operator=(const WindowFontAsDefault &) = delete;

private:
  QFont m_default;
};

} // namespace esintar
