#include "records/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <vector>

#include "records/made_files.h"
#include "records/run_error.h"

namespace dorvane {

namespace fs = std::filesystem;

std::string absolute_name(const std::string& name) {
    if (name.empty()) return "";
    std::error_code ec;
    fs::path base = fs::current_path(ec);
    fs::path p = fs::path(name).is_absolute() ? fs::path(name) : base / name;
    return p.lexically_normal().string();
}

namespace {

bool invalid_name(const std::string& name) {
    return name.empty() || name.find('\0') != std::string::npos;
}

}  // namespace

std::FILE* open_input_file(const std::string& name) {
    const std::string path = absolute_name(name);
    if (invalid_name(name)) throw RunError{43, 5, path};
    int fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        switch (errno) {
            case ENOENT: case ENOTDIR: throw RunError{29, 5, path};
            case EMFILE: case ENFILE: throw RunError{30, 5, path};
            case ENAMETOOLONG: throw RunError{43, 5, path};
            default: throw RunError{9, 5, path};
        }
    }
    struct stat st;
    if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
        ::close(fd);
        throw RunError{9, 5, path};
    }
    std::FILE* f = ::fdopen(fd, "rb");
    if (!f) {
        ::close(fd);
        throw RunError{30, 5, path};
    }
    return f;
}

std::FILE* create_report_file(const std::string& name, NewFile how) { return create_new_file(name, 6, how); }

namespace {

// Notes a file just made among the run's files (the stop signals held).
void note_made(const std::string& name, NewFile how) {
    if (how.series >= 0) note_made_in_series(how.series);
    else note_made_file(name);
}

// Makes the missing folders of a file's name, outermost first, each noted
// as made by the run. One that cannot be made shows when the file is
// created; a part of the name that is not a folder is refused here.
void make_folders_of(const std::string& name, int unit) {
    std::vector<fs::path> missing;
    for (fs::path dir = fs::path(name).parent_path(); !dir.empty(); dir = dir.parent_path()) {
        struct stat st;
        if (::stat(dir.c_str(), &st) == 0) {
            if (!S_ISDIR(st.st_mode))
                throw RunError{29, unit, absolute_name(name),
                               absolute_name(dir.string()) +
                                   (S_ISREG(st.st_mode) ? " is a file, not a folder" : " is not a folder")};
            break;
        }
        if (errno != ENOENT && errno != ENOTDIR) break;  // ENOTDIR: a part above is no folder
        missing.push_back(dir);
        if (dir == dir.parent_path()) break;
    }
    for (auto dir = missing.rbegin(); dir != missing.rend(); ++dir) {
        StopSignalsHeld held;
        if (::mkdir(dir->c_str(), 0777) != 0) return;
        note_made_folder(dir->string());
    }
}

}  // namespace

namespace {

// O_EXCL: an existing file, folder or (dangling) link is never opened.
int open_new(const std::string& name) { return ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666); }

}  // namespace

std::FILE* create_new_file(const std::string& name, int unit, NewFile how) {
    // The absolute name only for an error line: a run may make thousands of
    // files (the charts), and each absolute name asks for the current folder.
    auto path = [&name] { return absolute_name(name); };
    if (invalid_name(name)) throw RunError{43, unit, path()};
    int fd = -1;
    if (how.make_folders) {
        // Most files go into a folder that is there already (the charts of
        // every test): tried at once; a failed try made nothing, and the
        // folders are then looked at as for a file whose folder is missing.
        StopSignalsHeld held;
        fd = open_new(name);
        if (fd >= 0) note_made(name, how);
    }
    if (fd < 0) {
        if (how.make_folders) make_folders_of(name, unit);
        // Made and noted at once: a stop signal never finds the file unnoted.
        StopSignalsHeld held;
        fd = open_new(name);
        if (fd < 0) {
            switch (errno) {
                case EEXIST: case EISDIR: throw RunError{10, unit, path()};
                case ENOENT: case ENOTDIR: throw RunError{29, unit, path()};
                case EMFILE: case ENFILE: throw RunError{30, unit, path()};
                case ENAMETOOLONG: throw RunError{43, unit, path()};
                default: throw RunError{9, unit, path()};
            }
        }
        note_made(name, how);
    }
    std::FILE* f = ::fdopen(fd, "wb");
    if (!f) {
        ::close(fd);
        throw RunError{30, unit, path()};
    }
    // Written in one piece: no buffer (nothing to allocate, one write).
    if (how.written_whole) std::setvbuf(f, nullptr, _IONBF, 0);
    return f;
}

}  // namespace dorvane
