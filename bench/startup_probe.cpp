// Starts a program on the X display of $DISPLAY and measures the time from
// the start to the mapping of its first top-level window and to the first
// frame painted into it, then the peak memory (VmHWM) of the process once the
// window has been up for a while.
// Usage: startup_probe <settle-ms> <program> [args...]
// Prints: "<milliseconds to mapped> <milliseconds to painted> <peak kB>".
//
// "Painted" is the first moment the middle of the window is no longer the
// black of the bare X screen: with no window manager and no compositor a
// mapped window that has not drawn yet shows what lies under it.

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

long PeakKilobytes(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmHWM:", 0) == 0)
      return std::strtol(line.c_str() + 6, nullptr, 10);
  return -1;
}

double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

/// Whether the middle of a window shows anything but black; errors (the
/// window not yet viewable) count as not painted.
bool Painted(Display *display, Window window) {
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(display, window, &attributes) || attributes.map_state != IsViewable)
    return false;
  XImage *image = XGetImage(display, window, attributes.width / 2, attributes.height / 2, 1, 1,
                            AllPlanes, ZPixmap);
  if (!image)
    return false;
  const unsigned long pixel = XGetPixel(image, 0, 0);
  XDestroyImage(image);
  return pixel != BlackPixel(display, DefaultScreen(display));
}

int IgnoreXError(Display *, XErrorEvent *) { return 0; }

} // namespace

int main(int argc, char **argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s <settle-ms> <program> [args...]\n", argv[0]);
    return 2;
  }
  const int settleMs = std::atoi(argv[1]);
  Display *display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "cannot open display\n");
    return 2;
  }
  XSetErrorHandler(IgnoreXError);
  const Window root = DefaultRootWindow(display);
  XSelectInput(display, root, SubstructureNotifyMask);
  XSync(display, False);

  const auto start = Clock::now();
  const pid_t pid = fork();
  if (pid == 0) {
    execvp(argv[2], argv + 2);
    _exit(127);
  }

  // Polled rather than waited for, so that a program that ends without a
  // window, or never shows one, does not leave the probe waiting.
  double mappedMs = -1;
  Window shown = 0;
  while (mappedMs < 0) {
    while (mappedMs < 0 && XPending(display) > 0) {
      XEvent event;
      XNextEvent(display, &event);
      if (event.type == MapNotify && event.xmap.event == root) {
        mappedMs = MillisecondsSince(start);
        shown = event.xmap.window;
      }
    }
    if (mappedMs >= 0)
      break;
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) == pid) {
      std::fprintf(stderr, "the program ended before showing a window\n");
      return 1;
    }
    if (MillisecondsSince(start) > 60000) {
      std::fprintf(stderr, "no window within a minute\n");
      kill(pid, SIGKILL);
      waitpid(pid, nullptr, 0);
      return 1;
    }
    std::this_thread::sleep_for(std::chrono::microseconds(100));
  }
  double paintedMs = -1;
  while (paintedMs < 0 && MillisecondsSince(start) < mappedMs + 10000) {
    if (Painted(display, shown))
      paintedMs = MillisecondsSince(start);
    else
      std::this_thread::sleep_for(std::chrono::microseconds(200));
  }

  std::this_thread::sleep_for(std::chrono::milliseconds(settleMs));
  const long peak = PeakKilobytes(pid);
  kill(pid, SIGTERM);
  waitpid(pid, nullptr, 0);
  std::printf("%.1f %.1f %ld\n", mappedMs, paintedMs, peak);
  XCloseDisplay(display);
  return 0;
}
