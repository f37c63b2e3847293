#include "device_api/util/paths.h"

#include <dlfcn.h>
#include <fnmatch.h>

#include <cstdlib>

namespace fenwarde {
namespace {

namespace fs = std::filesystem;

fs::path findModulePath() {
    Dl_info module{};
    if (dladdr(reinterpret_cast<void*>(&findModulePath), &module) == 0) {
        return {};
    }
    std::error_code ignored;
    return fs::absolute(module.dli_fname, ignored);
}

// Taken as the library is loaded: the loader's path may be relative, and the program may change directory.
const fs::path kModulePath = findModulePath();

}  // namespace

std::string getEnvDirectory(const std::string& name) {
    const char* value = std::getenv(name.c_str());
    std::string directory = value ? value : "";
    if (!directory.empty() && !directory.ends_with('/')) {
        directory += '/';
    }
    return directory;
}

const fs::path& getModulePath() {
    return kModulePath;
}

std::string getModuleName(const fs::path& file) {
    constexpr std::string_view kPrefix = "lib";
    std::string name = file.filename();
    name.erase(name.find(".so"));
    return name.starts_with(kPrefix) ? name.substr(kPrefix.size()) : name;
}

int FileUtil::search(const char* path, const char* pattern, bool clear) {
    if (clear) {
        m_paths.clear();
    }
    if (const PathType type = getPathType(path); type == PathType::Directory) {
        searchDirectory(path, pattern);
    } else if (type == PathType::File) {
        m_paths.emplace_back(path);
    }
    m_position = 0;
    return static_cast<int>(m_paths.size());
}

std::string FileUtil::next() {
    return m_position < m_paths.size() ? m_paths[m_position++] : std::string();
}

FileUtil::PathType FileUtil::getPathType(const fs::path& path) {
    std::error_code ignored;
    const fs::file_status status = fs::status(path, ignored);
    if (!fs::exists(status)) {
        return PathType::NotFound;
    }
    return fs::is_directory(status) ? PathType::Directory : PathType::File;
}

void FileUtil::searchDirectory(const fs::path& dir, const char* pattern) {
    std::error_code ignored;  // What cannot be listed has no matches.
    for (const fs::directory_entry& entry : fs::directory_iterator(dir, ignored)) {
        if (fnmatch(pattern, entry.path().filename().c_str(), FNM_CASEFOLD) != 0) {
            continue;
        }
        if (getPathType(entry.path()) == PathType::Directory) {
            searchDirectory(entry.path(), pattern);
        } else {
            m_paths.push_back(entry.path());
        }
    }
}

}  // namespace fenwarde
