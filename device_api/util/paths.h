#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace fenwarde {

/// Names the directory where the Java client library is installed.
constexpr const char* kHomeVariable = "ZUPAPI_HOME";

/// The directory in an environment variable, ending in "/". Empty if the variable is unset or empty.
std::string getEnvDirectory(const std::string& name);

/// The file that this library was loaded from.
const std::filesystem::path& getModulePath();

/// The name of a library in the form that System.loadLibrary takes: "Fenwarde" for libFenwarde.so.
/// Throws std::out_of_range if the file's name has no ".so".
std::string getModuleName(const std::filesystem::path& file = getModulePath());

/// Collects the files whose names match a pattern, whatever their case.
class FileUtil {
public:
    /// Adds a file itself, or the matches in a directory and in those of its subdirectories that match too.
    /// Gives the number of paths now held, and starts next() over.
    int search(const char* path, const char* pattern, bool clear);

    /// The next path in the order found, empty when none is left.
    std::string next();

private:
    enum class PathType { NotFound = -1, File = 0, Directory = 1 };

    static PathType getPathType(const std::filesystem::path& path);
    void searchDirectory(const std::filesystem::path& dir, const char* pattern);

    std::vector<std::string> m_paths;
    std::size_t m_position = 0;
};

}  // namespace fenwarde
