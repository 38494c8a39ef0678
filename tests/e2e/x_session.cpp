/*
 * Runs command-line tools as child processes and turns their output into screenshots, window lists
 * and geometry, while close requests go straight through Xlib. Input and queries pass through
 * RunTool, so a failing tool surfaces as std::runtime_error. The display connection opened by the
 * constructor carries the close requests and lives as long as the session. Programs react to input
 * in their own time, so a caller follows an action with WaitUntil or WaitForScreen, which poll
 * until the effect shows.
 */
#include "x_session.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QThread>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <stdexcept>

namespace esintar::e2e {

QByteArray RunTool(const QString &program, const QStringList &arguments,
                   std::chrono::milliseconds timeout, QList<int> acceptedCodes) {
  QProcess process;
  process.start(program, arguments);
  const QString command = program + u' ' + arguments.join(u' ');
  if (!process.waitForStarted(5000))
    throw std::runtime_error("cannot start: " + command.toStdString());
  // QProcess gathers both output channels while it waits here, so a tool that writes more than a
  // pipe holds, such as a large PNG, does not stall, and the reads below get everything.
  if (!process.waitForFinished(static_cast<int>(timeout.count()))) {
    process.kill();
    // Gives the killed child time to be reaped before the QProcess is destroyed; the tool's
    // partial output is dropped.
    process.waitForFinished(2000);
    throw std::runtime_error("no answer within " + std::to_string(timeout.count()) +
                             " ms: " + command.toStdString());
  }
  const int code = process.exitCode();
  // The exit code means something only after a normal exit, so a crash is a failure whatever the
  // accepted codes say.
  if (process.exitStatus() != QProcess::NormalExit || (code != 0 && !acceptedCodes.contains(code)))
    throw std::runtime_error("failed (" + std::to_string(code) + "): " + command.toStdString() +
                             "\n" + process.readAllStandardError().toStdString());
  return process.readAllStandardOutput();
}

XSession::XSession() {
  // An X server without -noreset resets when its last client leaves and
  // refuses connections for a moment meanwhile.
  WaitUntil([&] { return (m_display = XOpenDisplay(nullptr)) != nullptr; },
            std::chrono::seconds(10));
  if (!m_display)
    throw std::runtime_error(
        "no X display at DISPLAY=" + qEnvironmentVariable("DISPLAY").toStdString() +
        "; the test command starts one (scripts/test.sh)");
}

// The constructor throws when no display opened, and then no destructor runs, so the pointer is
// never null here.
XSession::~XSession() { XCloseDisplay(m_display); }

QImage XSession::Screenshot() const {
  const QByteArray png =
      RunTool(QStringLiteral("import"),
              {QStringLiteral("-window"), QStringLiteral("root"), QStringLiteral("png:-")});
  QImage image = QImage::fromData(png, "PNG");
  if (image.isNull())
    throw std::runtime_error("import gave no readable screenshot");
  // One fixed pixel format, whatever the PNG held, lets conditions read pixels the same way each
  // time.
  return image.convertToFormat(QImage::Format_RGB32);
}

// Move and click are one xdotool command chain: --sync holds the click back until the pointer has
// arrived, so it cannot land at the old place.
void XSession::Click(QPoint at, int button) const {
  RunTool(QStringLiteral("xdotool"),
          {QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(at.x()),
           QString::number(at.y()), QStringLiteral("click"), QString::number(button)});
}

void XSession::Key(const QString &keys) const {
  RunTool(QStringLiteral("xdotool"), {QStringLiteral("key"), keys});
}

QList<WindowId> XSession::VisibleWindowsOf(qint64 pid) const {
  // xdotool answers 1 when it finds nothing.
  const QByteArray found = RunTool(QStringLiteral("xdotool"),
                                   {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                    QStringLiteral("--pid"), QString::number(pid)},
                                   std::chrono::seconds(10), {1});
  QList<WindowId> windows;
  // The output has one decimal window id per line; the newline at its end leaves an empty last
  // piece, which is skipped. With nothing found the list is empty.
  for (const QByteArray &line : found.split('\n'))
    if (!line.trimmed().isEmpty())
      windows.append(line.trimmed().toULong());
  return windows;
}

QString XSession::NameOf(WindowId window) const {
  QByteArray name = RunTool(QStringLiteral("xdotool"),
                            {QStringLiteral("getwindowname"), QString::number(window)});
  // The name as it stands, leading blanks and all, without the line's end.
  if (name.endsWith('\n'))
    name.chop(1);
  return QString::fromUtf8(name);
}

// Reads the KEY=value lines of --shell, so "WIDTH=640" sets the width to 640. Other keys are
// passed over, and a value whose key is missing stays 0.
QRect XSession::GeometryOf(WindowId window) const {
  const QByteArray geometry =
      RunTool(QStringLiteral("xdotool"), {QStringLiteral("getwindowgeometry"),
                                          QStringLiteral("--shell"), QString::number(window)});
  int x = 0, y = 0, width = 0, height = 0;
  for (const QByteArray &line : geometry.split('\n')) {
    const QList<QByteArray> pair = line.split('=');
    if (pair.size() != 2)
      continue;
    const int value = pair[1].toInt();
    if (pair[0] == "X")
      x = value;
    else if (pair[0] == "Y")
      y = value;
    else if (pair[0] == "WIDTH")
      width = value;
    else if (pair[0] == "HEIGHT")
      height = value;
  }
  return QRect(x, y, width, height);
}

QList<ShownWindow> XSession::NamedWindowsOf(qint64 pid) const {
  QList<ShownWindow> shown;
  for (WindowId id : VisibleWindowsOf(pid)) {
    ShownWindow window;
    window.Id = id;
    // A window may go away between the search and these questions.
    try {
      // RunTool throws when xdotool fails on a window that is gone; catching it per window drops
      // that one and keeps the rest of the list.
      window.Name = NameOf(id);
      window.Geometry = GeometryOf(id);
    } catch (const std::runtime_error &) {
      continue;
    }
    if (!window.Name.isEmpty())
      shown.append(window);
  }
  return shown;
}

void XSession::RequestClose(WindowId window) const {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(m_display, "WM_PROTOCOLS", False);
  // Format 32 makes Xlib read the data as longs, which is why the atom is cast to long.
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(m_display, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  // With an empty event mask the server delivers the event to the client that created the window,
  // so the program gets it without having selected anything.
  XSendEvent(m_display, window, False, NoEventMask, &event);
  // XSendEvent only queues the request in Xlib's buffer; without the flush it could sit there
  // while the test waits for the window to close.
  XFlush(m_display);
}

QImage WaitForScreen(const XSession &x, const std::function<bool(const QImage &)> &condition,
                     std::chrono::milliseconds timeout, bool &held) {
  QElapsedTimer clock;
  clock.start();
  for (;;) {
    QImage screen = x.Screenshot();
    // Written on each round, so `held` always describes the very image that is returned, on
    // success and on timeout alike.
    held = condition(screen);
    // The clock is read after the condition, so at least one screenshot is judged even with a
    // timeout of zero. A capture under way is not cut short, and the call may overrun by its
    // length.
    if (held || clock.elapsed() > timeout.count())
      return screen;
    QThread::msleep(50);
  }
}

bool WaitUntil(const std::function<bool()> &condition, std::chrono::milliseconds timeout) {
  QElapsedTimer clock;
  clock.start();
  for (;;) {
    // Tested before the clock, so a condition that already holds returns at once, without a sleep.
    if (condition())
      return true;
    if (clock.elapsed() > timeout.count())
      return false;
    QThread::msleep(50);
  }
}

} // namespace esintar::e2e
