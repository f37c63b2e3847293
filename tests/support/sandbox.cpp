#include "tests/support/sandbox.h"

#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <fstream>
#include <sstream>

#include <QSettings>

namespace support {
namespace {

namespace fs = std::filesystem;

void LimitFileSize(rlim_t bytes) {
    const rlimit limit{bytes, RLIM_INFINITY};
    setrlimit(RLIMIT_FSIZE, &limit);
}

}  // namespace

TemporaryFolder::TemporaryFolder() {
    std::string path = fs::temp_directory_path() / "corvane-test-XXXXXX";
    if (mkdtemp(path.data()) == nullptr) {
        throw std::system_error(errno, std::generic_category(), "mkdtemp");
    }
    m_path = path;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    fs::remove_all(m_path, ignored);
}

Sandbox::Sandbox() {
    fs::current_path(Path());
    setenv("HOME", Path().c_str(), 1);
    setenv("XDG_RUNTIME_DIR", Path().c_str(), 1);
    setenv("XDG_CONFIG_HOME", (Path() / "config").c_str(), 1);
    setenv("XDG_DATA_HOME", (Path() / "data").c_str(), 1);
    setenv("XDG_CACHE_HOME", (Path() / "cache").c_str(), 1);
    // QSettings reads the environment only once.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, (Path() / "config").c_str());
}

Sandbox::~Sandbox() {
    fs::current_path(m_formerDirectory);
}

FileSizeLimit::FileSizeLimit(std::size_t bytes) {
    std::signal(SIGXFSZ, SIG_IGN);
    LimitFileSize(bytes);
}

FileSizeLimit::~FileSizeLimit() {
    LimitFileSize(RLIM_INFINITY);
}

std::string ReadFile(const fs::path& path) {
    std::ostringstream bytes;
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    return bytes.str();
}

void WriteFile(const fs::path& path, const std::string& bytes) {
    fs::create_directories(fs::absolute(path).parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

std::vector<fs::path> FilesIn(const fs::path& folder) {
    std::error_code ignored;
    std::vector<fs::path> files(fs::directory_iterator(folder, ignored), {});
    std::ranges::sort(files);
    return files;
}

std::vector<std::string> LogLines(const fs::path& path) {
    const std::string text = ReadFile(path);
    std::vector<std::string> lines;
    for (std::size_t start = 0, end = 0; (end = text.find("\r\n", start)) != std::string::npos;
         start = end + 2) {
        lines.push_back(text.substr(start, end - start));
    }
    return lines;
}

}  // namespace support
