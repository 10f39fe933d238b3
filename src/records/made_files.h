// The files and folders the run in progress has made. A run that is refused
// (an output file exists) or stopped by a signal takes them all back, so
// that it leaves nothing behind; a run that ends, normally or with a
// run-time error, keeps them. The list is read from a signal handler: it
// changes only while the stop signals are held, and taking the files back
// calls nothing but unlink and rmdir.
#pragma once

#include <signal.h>

#include <span>
#include <string>

namespace dorvane {

// Holds the stop signals for its lifetime (they are delivered when it
// ends), so that a file made and its note cannot be parted.
class StopSignalsHeld {
public:
    StopSignalsHeld();
    ~StopSignalsHeld();
    StopSignalsHeld(const StopSignalsHeld&) = delete;
    StopSignalsHeld& operator=(const StopSignalsHeld&) = delete;

private:
    sigset_t before_{};  // the mask before the outermost hold of the thread
};

// Each call is made while the stop signals are held, right after the file
// or folder was made.
void note_made_file(const std::string& path);
void note_made_folder(const std::string& path);

// Files made one after another by one pattern (the charts of each test):
// the k-th, from 0, is <prefix><first + k / n>-<names[k % n]><suffix> for
// n names. They are counted, not listed, so that a run of any number of
// tests notes them in the same memory. names must outlive the run.
int note_made_series(const std::string& prefix, std::span<const char* const> names, const char* suffix,
                     long first = 1);
// The name the next file of the series has.
std::string next_in_series(int series);
// The next file of the series was made.
void note_made_in_series(int series);

// The run has ended: what it made stays, and the list starts anew.
void keep_made_files();

// Takes back what the run made, files first (newest first), then the
// folders it made when they are empty, and the list starts anew.
void take_back_made_files();

// The same from a signal handler (the list is left as it is). False when
// the run had made nothing.
bool remove_made_files();

}  // namespace dorvane
