// Standard output checked as every output file is: a program that could not
// write what it had to say there does not end with status 0.
#pragma once

namespace dorvane {

// The console's unit and name in run-time error lines.
constexpr int kConsoleUnit = 0;
constexpr const char* kConsoleName = "/dev/stdout";

// True when standard output is a pipe or a socket: a write that fails
// there means the reader went away.
bool standard_output_is_pipe();

// The exit status once everything is written: standard output is flushed,
// and a write to it that failed turns a status of 0 or 3 into 1, with the
// line "dorvane: severe (38): error during write, unit 0, file
// /dev/stdout", or quietly when the reader of a pipe went away.
int checked_standard_output(int status);

}  // namespace dorvane
