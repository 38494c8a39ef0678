#pragma once
// Ending the program on SIGTERM, SIGINT or SIGHUP through its event loop
// rather than at once, so that what it holds is let go as on a normal exit:
// a running XFoil is killed and its temporary folder removed.

class QCoreApplication;

namespace esintar {

/// From now on those signals make the event loop of `application` return
/// 128 + the signal's number. A second signal while the loop is already
/// ending ends the program at once, as the signal would have.
void EndOnTerminationSignals(QCoreApplication &application);

} // namespace esintar
