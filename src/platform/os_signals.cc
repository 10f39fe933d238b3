#include "platform/os_signals.h"

namespace dorvane::os_signals {

#ifdef __EMSCRIPTEN__

sigset_t hold_stop_signals() { return {}; }
void restore_mask(const sigset_t&) {}
void ignore_write_signals() {}
void catch_stop_signals(void (*)(int)) {}
void end_by(int) {}

#else

sigset_t hold_stop_signals() {
    sigset_t stop, before;
    sigemptyset(&stop);
    for (int s : kStopSignals) sigaddset(&stop, s);
    sigprocmask(SIG_BLOCK, &stop, &before);
    return before;
}

void restore_mask(const sigset_t& before) { sigprocmask(SIG_SETMASK, &before, nullptr); }

void ignore_write_signals() {
    ::signal(SIGPIPE, SIG_IGN);
    ::signal(SIGXFSZ, SIG_IGN);
}

void catch_stop_signals(void (*handler)(int)) {
    struct sigaction stop = {};
    stop.sa_handler = handler;
    sigemptyset(&stop.sa_mask);
    for (int s : kStopSignals) sigaddset(&stop.sa_mask, s);  // one handler at a time
    for (int s : kStopSignals) {
        struct sigaction before;
        if (::sigaction(s, nullptr, &before) == 0 && before.sa_handler == SIG_IGN) continue;
        ::sigaction(s, &stop, nullptr);
    }
}

// Only async-signal-safe calls: sigaction, sigprocmask, raise.
void end_by(int sig) {
    struct sigaction dfl = {};
    dfl.sa_handler = SIG_DFL;
    sigemptyset(&dfl.sa_mask);
    ::sigaction(sig, &dfl, nullptr);
    sigset_t self;
    sigemptyset(&self);
    sigaddset(&self, sig);
    ::sigprocmask(SIG_UNBLOCK, &self, nullptr);
    ::raise(sig);
}

#endif

}  // namespace dorvane::os_signals
