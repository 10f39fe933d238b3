#include "export/exporter.h"

#include <filesystem>

namespace dorvane {

const std::string& FormatOptions::value(const std::string& flag) const {
    static const std::string none;
    const auto it = values_.find(flag);
    return it == values_.end() ? none : it->second;
}

std::string in_folder(const std::string& folder, const std::string& name) {
    return (std::filesystem::path(folder) / name).string();
}

}  // namespace dorvane
