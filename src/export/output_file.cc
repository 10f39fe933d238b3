#include "export/output_file.h"

#include <unistd.h>

#include <vector>

namespace dorvane {

OutputFile::OutputFile(Ending ending)
    : ending_([ending = std::move(ending)](const std::optional<RunError>& outcome, const Put& put) {
          put(ending(outcome));
          return true;
      }) {}

OutputFile::~OutputFile() {
    if (file_) std::fclose(file_);
}

void OutputFile::create(const std::string& path, int unit, NewFile how) {
    file_ = create_new_file(path, unit, how);
    unit_ = unit;
    path_ = path;
}

RunError OutputFile::write_error() const { return RunError{38, unit_, absolute_name(path_)}; }

void OutputFile::put(std::string_view text) {
    if (!file_) return;
    if (std::fwrite(text.data(), 1, text.size(), file_) != text.size()) throw write_error();
}

std::optional<RunError> OutputFile::close() {
    if (!file_) return std::nullopt;
    std::FILE* closing = file_;
    file_ = nullptr;
    if (std::fclose(closing) != 0) return write_error();
    return std::nullopt;
}

namespace {

bool flushed(std::FILE* f) { return std::fflush(f) == 0 && !std::ferror(f); }

struct Ending {
    OutputFile* file;
    std::FILE* stream;
    long start = -1;  // where the ending goes; -1: the text before it is not all written
};

// Writes the ending for the outcome at its place, cutting off an ending
// written before.
bool write_ending(const Ending& e, const OutputFile::EndingWriter& ending, const std::optional<RunError>& outcome) {
    if (e.start < 0 || std::fseek(e.stream, e.start, SEEK_SET) != 0 || ::ftruncate(fileno(e.stream), e.start) != 0)
        return false;
    bool written = true;
    const OutputFile::Put put = [&](std::string_view text) {
        written = written && std::fwrite(text.data(), 1, text.size(), e.stream) == text.size();
    };
    return ending(outcome, put) && written && flushed(e.stream);
}

}  // namespace

std::optional<RunError> close_output_files(std::span<OutputFile* const> files, std::optional<RunError> outcome) {
    auto failed = [&outcome](const std::optional<RunError>& error) {
        if (!outcome) outcome = error;
    };
    for (OutputFile* f : files)
        if (!f->states_outcome()) failed(f->close());

    std::vector<Ending> endings;
    for (OutputFile* f : files) {
        if (!f->states_outcome() || !f->is_open()) continue;
        Ending e{f, f->file_};
        // All but the ending goes to the file first, so that the ending is
        // all that is left to fail.
        if (flushed(e.stream)) e.start = std::ftell(e.stream);
        else failed(f->write_error());
        endings.push_back(e);
    }
    const bool known = outcome.has_value();
    for (const Ending& e : endings)
        if (!write_ending(e, e.file->ending_, outcome)) failed(e.file->write_error());
    if (!known && outcome)
        for (const Ending& e : endings) write_ending(e, e.file->ending_, outcome);
    // The close of a file whose text is flushed fails only where the file
    // system reports late (network file systems); the status still says so.
    for (const Ending& e : endings) failed(e.file->close());
    return outcome;
}

}  // namespace dorvane
