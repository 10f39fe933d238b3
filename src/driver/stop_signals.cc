#include "driver/stop_signals.h"

#include <signal.h>
#include <unistd.h>

#include <cstring>

#include "records/made_files.h"
#include "platform/os_signals.h"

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
    os_signals::end_by(sig);
}

}  // namespace

void handle_signals() {
    os_signals::ignore_write_signals();
    os_signals::catch_stop_signals(on_stop_signal);
}

}  // namespace dorvane
