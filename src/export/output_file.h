// One output file of a run (an export, a page, a chart), with the life every
// one of them has:
// - it is made new, never over an existing file (the rules of the report);
// - it is noted among the files the run made (records/made_files.h), so a
//   run that is refused or stopped by a signal takes it back, and only the
//   run's commit (keep_made_files) keeps it;
// - a failed write is the run-time error 38 on its unit;
// - a file that states how the run ended (the JSON document's status, the
//   page's error line) has an ending, written after every other file of the
//   run is closed, when the true outcome is known; an ending too large to
//   hold (a whole file put together at the end) is written in pieces.
#pragma once

#include <cstdio>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "records/files.h"
#include "records/run_error.h"

namespace dorvane {

class OutputFile {
public:
    // The text that ends a file for the run's outcome (none: a complete run).
    using Ending = std::function<std::string(const std::optional<RunError>&)>;
    // Writes the ending for the outcome piece by piece through put; false
    // when it cannot make its text (then the file's write error).
    using Put = std::function<void(std::string_view)>;
    using EndingWriter = std::function<bool(const std::optional<RunError>&, const Put& put)>;

    OutputFile() = default;
    // A file that states the outcome with this ending.
    explicit OutputFile(Ending ending);
    explicit OutputFile(EndingWriter ending) : ending_(std::move(ending)) {}
    ~OutputFile();
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    // Creates the file (create_new_file: error 10 when the name exists, 29
    // a missing folder, ...) and notes it among the run's files.
    void create(const std::string& path, int unit, NewFile how = {});

    bool is_open() const { return file_ != nullptr; }
    bool states_outcome() const { return static_cast<bool>(ending_); }
    int unit() const { return unit_; }
    const std::string& path() const { return path_; }

    // Hands text to the file (not open: nothing). A short write (a full
    // disk, a size limit) throws RunError 38.
    void put(std::string_view text);

    // Closes the file: error 38 when its text could not be written out.
    std::optional<RunError> close();

private:
    friend std::optional<RunError> close_output_files(std::span<OutputFile* const>, std::optional<RunError>);
    RunError write_error() const;

    std::FILE* file_ = nullptr;
    int unit_ = 0;
    std::string path_;
    EndingWriter ending_;
};

// The end of a run's output files, whatever the outcome: first every file
// without an ending is closed, then each file that states the outcome gets
// its ending and is closed. A file that cannot be written out makes its
// failure (error 38 on its unit) the outcome when the run had none, and
// endings already written are cut off and written anew for it. Files not
// open are passed over. Returns the outcome.
std::optional<RunError> close_output_files(std::span<OutputFile* const> files, std::optional<RunError> outcome);

}  // namespace dorvane
