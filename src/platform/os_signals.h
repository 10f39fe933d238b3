// The operating system's signals, as the program uses them: the one place
// that knows whether the platform has any. A program in a web page gets no
// signal, so there these calls do nothing.
#pragma once

#include <signal.h>

namespace dorvane::os_signals {

// The signals that stop a run: interrupt, terminate, hang-up.
constexpr int kStopSignals[] = {SIGINT, SIGTERM, SIGHUP};

// Holds back the stop signals; returns the mask to restore afterwards.
sigset_t hold_stop_signals();
void restore_mask(const sigset_t& before);

// SIGPIPE and SIGXFSZ ignored: a write that fails is reported as such.
void ignore_write_signals();

// handler meets the stop signals (each blocked while it runs), except a
// stop signal that is ignored already.
void catch_stop_signals(void (*handler)(int));

// From the handler of sig: ends the program by sig itself, so that the
// parent sees the signal.
void end_by(int sig);

}  // namespace dorvane::os_signals
