#include "ags/spooled_rows.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <stdexcept>

namespace dorvane::ags {

namespace {

// A new file in the temporary folder (TMPDIR, else /tmp), unlinked at once.
std::FILE* unlinked_temporary_file() {
    std::error_code ec;
    std::filesystem::path folder = std::filesystem::temp_directory_path(ec);
    if (ec) folder = "/tmp";
    std::string name = (folder / "dorvane-ags-XXXXXX").string();
    const int fd = ::mkstemp(name.data());
    if (fd < 0) return nullptr;
    ::unlink(name.c_str());
    std::FILE* file = ::fdopen(fd, "w+b");
    if (!file) ::close(fd);
    return file;
}

[[noreturn]] void cannot_keep(std::string_view what) {
    std::string line = "cannot keep the AGS rows in a temporary file: ";
    line.append(what);
    line.append(": ");
    line.append(std::strerror(errno));
    throw std::runtime_error(line);
}

// A row is kept as its fields in the order of the definition, each as its
// length (7 bits a byte, low bits first, the high bit set on all but the
// last byte) and its text.
void append_length(std::string& out, size_t n) {
    for (; n >= 0x80; n >>= 7) out += static_cast<char>(0x80 | (n & 0x7F));
    out += static_cast<char>(n);
}

bool read_length(std::FILE* in, size_t& n) {
    n = 0;
    for (int shift = 0; shift < 64; shift += 7) {
        const int c = std::getc(in);
        if (c == EOF) return false;
        n |= static_cast<size_t>(c & 0x7F) << shift;
        if ((c & 0x80) == 0) return true;
    }
    return false;
}

}  // namespace

SpooledRows::SpooledRows(const GroupDefinition& group) : group_(&group), use_(group), every_row_(group) {}

SpooledRows::~SpooledRows() {
    if (file_) std::fclose(file_);
}

void SpooledRows::add(const Row& row) {
    if (!file_ && !(file_ = unlinked_temporary_file())) cannot_keep("make");
    record_.clear();
    for (size_t i = 0; i < group_->headings.size(); ++i) {
        append_length(record_, row.field(i).size());
        record_.append(row.field(i));
    }
    if (std::fwrite(record_.data(), 1, record_.size(), file_) != record_.size()) cannot_keep("write");
    use_.add(row);
    ++size_;
}

GroupUse SpooledRows::use() const {
    GroupUse use = use_;
    if (size_ > 0) use.add(every_row_);
    return use;
}

bool SpooledRows::for_each_row(const std::function<void(const Row&)>& each) const {
    if (size_ == 0) return true;
    if (std::fflush(file_) != 0 || std::fseek(file_, 0, SEEK_SET) != 0) return false;
    const size_t fields = group_->headings.size();
    Row row(*group_);
    bool read = true;
    for (size_t r = 0; read && r < size_; ++r) {
        for (size_t i = 0; read && i < fields; ++i) {
            std::string& field = row.stored_field(i);
            size_t n = 0;
            read = read_length(file_, n);
            field.resize(read ? n : 0);
            read = read && std::fread(field.data(), 1, n, file_) == n;
            if (!every_row_.field(i).empty()) field = every_row_.field(i);
        }
        if (read) each(row);
    }
    // Back to the end, where any further row goes.
    return std::fseek(file_, 0, SEEK_END) == 0 && read;
}

}  // namespace dorvane::ags
