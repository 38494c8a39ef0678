#include "shell/common/termination.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <unistd.h>

namespace esintar {

namespace {

/// The pipe through which a handler tells the event loop: a handler may only
/// write(), never call Qt.
int g_pipe[2] = {-1, -1};
volatile std::sig_atomic_t g_ending = 0;

extern "C" void OnTerminationSignal(int signal) {
  if (g_ending != 0) {
    // Asked again while ending: end now, as the signal itself would.
    ::signal(signal, SIG_DFL);
    ::raise(signal);
    return;
  }
  g_ending = 1;
  const int saved = errno;
  const unsigned char number = static_cast<unsigned char>(signal);
  (void)!::write(g_pipe[1], &number, 1);
  errno = saved;
}

} // namespace

void EndOnTerminationSignals(QCoreApplication &application) {
  if (g_pipe[0] >= 0 || ::pipe2(g_pipe, O_CLOEXEC | O_NONBLOCK) != 0)
    return;
  auto *notifier = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, &application);
  QObject::connect(notifier, &QSocketNotifier::activated, &application, [&application] {
    unsigned char number = 0;
    if (::read(g_pipe[0], &number, 1) == 1)
      // exit(), not quit(): no window is asked whether it may close.
      QCoreApplication::exit(128 + number);
  });
  struct sigaction action {};
  action.sa_handler = OnTerminationSignal;
  ::sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (const int signal : {SIGTERM, SIGINT, SIGHUP})
    ::sigaction(signal, &action, nullptr);
}

} // namespace esintar
