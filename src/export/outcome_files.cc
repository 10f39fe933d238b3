#include "export/outcome_files.h"

#include <unistd.h>

#include <cstdio>
#include <vector>

#include "records/files.h"

namespace dorvane {

namespace {

bool flushed(std::FILE* f) { return std::fflush(f) == 0 && !std::ferror(f); }

struct Ending {
    const OutcomeFile* of;
    long start = -1;  // where the ending goes; -1: the text before it is not all written
};

// Writes the ending at its place, cutting off an ending written before.
bool write_ending(const Ending& e, const std::optional<RunError>& outcome) {
    std::FILE* f = e.of->file->f;
    if (e.start < 0 || std::fseek(f, e.start, SEEK_SET) != 0 || ::ftruncate(fileno(f), e.start) != 0)
        return false;
    const std::string text = e.of->ending(outcome);
    return std::fwrite(text.data(), 1, text.size(), f) == text.size() && flushed(f);
}

}  // namespace

std::optional<RunError> finish_outcome_files(std::span<const OutcomeFile> files,
                                             std::optional<RunError> outcome) {
    auto failed = [&outcome](const ExportFile& file) {
        if (!outcome) outcome = RunError{38, file.unit, absolute_name(file.path)};
    };
    std::vector<Ending> endings;
    for (const OutcomeFile& of : files) {
        if (!of.file->f) continue;
        Ending e{&of};
        // All but the ending goes to the file first, so that the ending is
        // all that is left to fail.
        if (flushed(of.file->f)) e.start = std::ftell(of.file->f);
        else failed(*of.file);
        endings.push_back(e);
    }
    const bool known = outcome.has_value();
    for (const Ending& e : endings)
        if (!write_ending(e, outcome)) failed(*e.of->file);
    if (!known && outcome)
        for (const Ending& e : endings) write_ending(e, outcome);
    // The close of a file whose text is flushed fails only where the file
    // system reports late (network file systems); the status still says so.
    for (const Ending& e : endings) {
        if (std::fclose(e.of->file->f) != 0) failed(*e.of->file);
        e.of->file->f = nullptr;
    }
    return outcome;
}

}  // namespace dorvane
