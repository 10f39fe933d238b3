// Opening the two files of a run; every failure is a run-time error.
#pragma once

#include <cstdio>
#include <string>

namespace dorvane {

// A name made absolute against the current folder, with . and .. removed
// and symbolic links not resolved (the form error lines show).
std::string absolute_name(const std::string& name);

// Opens an existing input file (unit 5) for reading. Errors: 43 empty or
// invalid name, 29 missing file or folder, 9 a folder or unreadable file.
std::FILE* open_input_file(const std::string& name);

// How a new output file is made and noted among the files of the run.
struct NewFile {
    // Folders of the name that are missing are made first (a name in a
    // folder of the exports). A part of the name that exists as anything
    // but a folder is error 29, which says what it is.
    bool make_folders = false;
    // Noted as the next file of this series of made files (made_files.h),
    // not as a file of its own.
    int series = -1;
    // Its whole text goes in one write: the stream gets no buffer.
    bool written_whole = false;
};

// Creates the report file (unit 6); never opens an existing one. Errors: 43
// empty or invalid name, 10 the name exists in any form (left untouched),
// 29 missing folder, 9 no permission, 30 too many open files.
std::FILE* create_report_file(const std::string& name, NewFile how = {});

// Creates a new output file on the given unit by the rules of the report
// file, and notes it (and each folder made) among the files of the run.
std::FILE* create_new_file(const std::string& name, int unit, NewFile how = {});

}  // namespace dorvane
