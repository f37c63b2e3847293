#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace support {

// A temporary folder, removed with this object.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& Path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

// Makes a temporary folder this process's working directory and the home of its settings.
class Sandbox : public TemporaryFolder {
public:
    Sandbox();
    ~Sandbox();

    std::filesystem::path SettingsFile() const { return Path() / "config/Corvane/host.conf"; }

private:
    std::filesystem::path m_formerDirectory = std::filesystem::current_path();
};

// While it exists, no file can grow beyond the size: writes fail as they do on a full disk.
class FileSizeLimit {
public:
    explicit FileSizeLimit(std::size_t bytes);
    ~FileSizeLimit();
};

std::string ReadFile(const std::filesystem::path& path);
void WriteFile(const std::filesystem::path& path, const std::string& bytes);

// Sorted; none if the folder is missing.
std::vector<std::filesystem::path> FilesIn(const std::filesystem::path& folder);

// The whole lines of a log, without their "\r\n".
std::vector<std::string> LogLines(const std::filesystem::path& path);

// The values as they lie in memory.
std::string Bytes(const auto&... values) {
    return (std::string(reinterpret_cast<const char*>(&values), sizeof values) + ...);
}

}  // namespace support
