#pragma once

#include <cstdint>
#include <filesystem>

#include "host/document/contents.h"

namespace host {

/// A ".qzk" file. Of `nodes` it holds the active flags, the poses and the survey; reading leaves the
/// rest as it is. Both operations throw FileError.
struct DocumentFile {
    void Read(const std::filesystem::path& path);
    void Write(const std::filesystem::path& path) const;

    NodeData nodes;
    std::int32_t connectedCount = 0;
    std::int32_t viewMode = 0;
};

}  // namespace host
