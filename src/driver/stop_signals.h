// How the program meets signals: a failed write is an error the run
// reports, and a run stopped by a signal leaves nothing of itself behind.
#pragma once

namespace dorvane {

// SIGPIPE and SIGXFSZ are ignored: a write to a closed pipe or past a
// file-size limit fails like any write and is reported as such.
// SIGINT, SIGTERM and SIGHUP take back every file and folder the run in
// progress made (made_files.h), write one line on standard error and end
// the program by the same signal, so the shell sees 128 + its number (130,
// 143, 129). A stop signal already ignored at the start stays ignored.
void handle_signals();

}  // namespace dorvane
