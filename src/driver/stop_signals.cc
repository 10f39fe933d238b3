#include "driver/stop_signals.h"

#include <signal.h>
#include <unistd.h>

#include <cstring>

#include "records/made_files.h"

namespace dorvane {

namespace {

void say(const char* text) {
    for (size_t left = std::strlen(text); left > 0;) {
        const ssize_t n = ::write(STDERR_FILENO, text, left);
        if (n <= 0) return;
        text += n;
        left -= static_cast<size_t>(n);
    }
}

// Only async-signal-safe calls: unlink, rmdir, write, sigaction, raise.
extern "C" void on_stop_signal(int sig) {
    const bool removed = remove_made_files();
    say("dorvane: interrupted by ");
    say(sig == SIGINT ? "SIGINT" : sig == SIGTERM ? "SIGTERM" : "SIGHUP");
    say(removed ? "; the files of the unfinished run were removed\n" : "\n");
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

}  // namespace

void handle_signals() {
    ::signal(SIGPIPE, SIG_IGN);
    ::signal(SIGXFSZ, SIG_IGN);
    struct sigaction stop = {};
    stop.sa_handler = on_stop_signal;
    sigemptyset(&stop.sa_mask);
    for (int s : kStopSignals) sigaddset(&stop.sa_mask, s);  // one handler at a time
    for (int s : kStopSignals) {
        struct sigaction before;
        if (::sigaction(s, nullptr, &before) == 0 && before.sa_handler == SIG_IGN) continue;
        ::sigaction(s, &stop, nullptr);
    }
}

}  // namespace dorvane
