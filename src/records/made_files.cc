#include "records/made_files.h"

#include <unistd.h>

#include <cstring>
#include <vector>

#include "platform/os_signals.h"

namespace dorvane {

namespace {

struct Made {
    enum class Kind { File, Folder, Series } kind;
    std::string path;  // a series: the prefix of its names
    std::span<const char* const> names = {};
    const char* suffix = "";
    long count = 0;  // files of a series made so far
    long first = 1;  // the number in the series' first name
};

// Changed only while the stop signals are held; read by the signal handler.
std::vector<Made> made_list;
std::vector<Made>& made() { return made_list; }

// Appends text to buf (of size n) at *at; false when it does not fit.
bool append(char* buf, size_t n, size_t* at, const char* text) {
    const size_t len = std::strlen(text);
    if (*at + len >= n) return false;
    std::memcpy(buf + *at, text, len + 1);
    *at += len;
    return true;
}

// The k-th name of a series into buf, with nothing but memory writes.
bool series_name(const Made& s, long k, char* buf, size_t n) {
    char number[24];
    char* p = number + sizeof number;
    *--p = '\0';
    for (long v = s.first + k / static_cast<long>(s.names.size()); v > 0; v /= 10) *--p = static_cast<char>('0' + v % 10);
    size_t at = 0;
    buf[0] = '\0';
    return append(buf, n, &at, s.path.c_str()) && append(buf, n, &at, p) && append(buf, n, &at, "-") &&
           append(buf, n, &at, s.names[static_cast<size_t>(k) % s.names.size()]) && append(buf, n, &at, s.suffix);
}

}  // namespace

namespace {

// Holds of this thread in force: one held inside another (the note of a
// file made while its making holds them) changes no mask.
thread_local int holds = 0;

}  // namespace

StopSignalsHeld::StopSignalsHeld() {
    if (holds++ == 0) before_ = os_signals::hold_stop_signals();
}

StopSignalsHeld::~StopSignalsHeld() {
    if (--holds == 0) os_signals::restore_mask(before_);
}

void note_made_file(const std::string& path) {
    StopSignalsHeld held;
    made().push_back({Made::Kind::File, path});
}

void note_made_folder(const std::string& path) {
    StopSignalsHeld held;
    made().push_back({Made::Kind::Folder, path});
}

int note_made_series(const std::string& prefix, std::span<const char* const> names, const char* suffix,
                     long first) {
    StopSignalsHeld held;
    made().push_back({Made::Kind::Series, prefix, names, suffix, 0, first});
    return static_cast<int>(made().size()) - 1;
}

std::string next_in_series(int series) {
    const Made& s = made().at(static_cast<size_t>(series));
    std::string name = s.path + std::to_string(s.first + s.count / static_cast<long>(s.names.size())) + "-" +
                       s.names[static_cast<size_t>(s.count) % s.names.size()] + s.suffix;
    return name;
}

void note_made_in_series(int series) {
    StopSignalsHeld held;
    ++made().at(static_cast<size_t>(series)).count;
}

void keep_made_files() {
    StopSignalsHeld held;
    made().clear();
}

bool remove_made_files() {
    const std::vector<Made>& list = made();
    for (size_t i = list.size(); i-- > 0;) {
        const Made& m = list[i];
        if (m.kind == Made::Kind::File) ::unlink(m.path.c_str());
        if (m.kind != Made::Kind::Series) continue;
        char name[8192];
        for (long k = m.count; k-- > 0;)
            if (series_name(m, k, name, sizeof name)) ::unlink(name);
    }
    for (size_t i = list.size(); i-- > 0;)
        if (list[i].kind == Made::Kind::Folder) ::rmdir(list[i].path.c_str());
    return !list.empty();
}

void take_back_made_files() {
    StopSignalsHeld held;
    remove_made_files();
    made().clear();
}

}  // namespace dorvane
