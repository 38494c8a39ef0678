#pragma once
// Drives a program on a real X server from outside, as a user does: the mouse
// and the keyboard through xdotool (XTEST events), screenshots through
// ImageMagick's import, and the close box through the close request a window
// manager would send. The X server has no window manager, so a window's
// client area is the window itself.

#include <QImage>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>

struct _XDisplay; // Xlib's Display

namespace esintar::e2e {

/// Runs a tool and returns its standard output. Throws std::runtime_error
/// with the tool's messages when it cannot start, fails or runs longer than
/// `timeout`. An exit code listed in `acceptedCodes` besides 0 is no failure.
QByteArray RunTool(const QString &program, const QStringList &arguments,
                   std::chrono::milliseconds timeout = std::chrono::seconds(20),
                   QList<int> acceptedCodes = {});

using WindowId = unsigned long;

/// One visible top-level window.
struct ShownWindow {
  WindowId Id = 0;
  QString Name;
  QRect Geometry; ///< on the screen, pixels
};

class XSession {
public:
  /// Opens the display of $DISPLAY; throws when there is none. While a
  /// session is open the server has a client, so it does not reset between
  /// the programs that the tests start.
  XSession();
  ~XSession();
  XSession(const XSession &) = delete;
  XSession &operator=(const XSession &) = delete;

  /// The whole screen as shown now.
  QImage Screenshot() const;
  /// Moves the pointer to a point of the screen and clicks a mouse button there.
  void Click(QPoint at, int button = 1) const;
  /// Presses and releases keys, in xdotool's names ("Down", "Escape").
  void Key(const QString &keys) const;
  /// The visible windows of a process that have a name, by their
  /// _NET_WM_PID (menus and drop-down lists have no name).
  QList<ShownWindow> NamedWindowsOf(qint64 pid) const;
  /// The visible windows of a process, named or not.
  QList<WindowId> VisibleWindowsOf(qint64 pid) const;
  /// A window's name; empty for a window without one.
  QString NameOf(WindowId window) const;
  /// Where a window is on the screen.
  QRect GeometryOf(WindowId window) const;
  /// Asks a window to close, as its close box does (WM_DELETE_WINDOW).
  void RequestClose(WindowId window) const;

private:
  ::_XDisplay *m_display = nullptr;
};

/// Takes screenshots until `condition` holds for one or `timeout` passes;
/// returns the last screenshot and sets `held`.
QImage WaitForScreen(const XSession &x, const std::function<bool(const QImage &)> &condition,
                     std::chrono::milliseconds timeout, bool &held);

/// Polls `condition` every 50 ms until it holds or `timeout` passes.
bool WaitUntil(const std::function<bool()> &condition, std::chrono::milliseconds timeout);

} // namespace esintar::e2e
