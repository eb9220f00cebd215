#pragma once
// SIGTERM, SIGINT and SIGHUP (a terminal closing, a session ending) end the
// event loop the ordinary way, so the delegate's termination handling runs.
// Should the loop not have ended within a few seconds (its thread stuck in a
// read or a system call), the process ends anyway. Once quitting is under
// way, it is given longer: the settings still being saved are waited for. A
// second signal ends the process at once.
// A broken pipe (a write to an X server or a reader that is gone) only fails
// the write.

#include <functional>

namespace UnixSignals {
void quitOnTermination();
// How long the event loop is given to begin quitting after a signal.
constexpr unsigned graceSeconds = 3;
// How long quitting may take once begun: past another process's hold on the
// settings' lock and the write of the largest settings file.
constexpr unsigned quittingSeconds = 30;
// Called as the process begins to quit, whatever asked it to: it ends anyway
// `seconds` from now. A termination signal that comes now waits with it; a
// second one ends the process at once.
void quitting(unsigned seconds = quittingSeconds);
// While set, `lastWish` runs when something ends the process by calling
// exit() (Qt's X11 plugin does once the display is gone), before the process
// ends: once, on the thread that called exit(), before any static object
// made before it was set is torn down. Empty to unset.
void beforeExit(std::function<void()> lastWish);
}
