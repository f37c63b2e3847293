#include "host/common/file.h"

#include <fcntl.h>

#include <cerrno>
#include <fstream>
#include <string>
#include <system_error>
#include <tuple>

namespace host {
namespace {

constexpr int kCopyChunkBytes = 1 << 20;

std::string LastError() {
    return std::generic_category().message(errno);
}

}  // namespace

FileError::FileError(std::string_view verb, const std::filesystem::path& path, std::string_view reason)
    : std::runtime_error("Cannot " + std::string(verb) + " " + path.string() + ": " + std::string(reason)) {}

void CreateFolder(const std::filesystem::path& folder, const std::filesystem::path& subject) {
    std::error_code error;
    if (create_directories(folder, error); error) {
        throw FileError("create", subject, error.message());
    }
}

OutputFile::OutputFile(std::filesystem::path path, std::string_view firstRecord)
    : OutputFile(std::move(path), [&](OutputFile& file) { file.Append(firstRecord); }) {}

OutputFile::OutputFile(std::filesystem::path path, const std::function<void(OutputFile&)>& fill)
    : m_path(std::move(path)) {
    if (m_path.has_parent_path()) {
        CreateFolder(m_path.parent_path(), m_path);
    }

    const std::string draft = m_path.string() + ".new";
    m_file = Descriptor(::open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
    if (!m_file) {
        throw FileError("create", m_path, LastError());
    }
    try {
        fill(*this);
        if (::rename(draft.c_str(), m_path.c_str()) != 0) {
            throw FileError("create", m_path, LastError());
        }
    } catch (const FileError&) {
        std::error_code ignored;
        std::filesystem::remove(draft, ignored);
        throw;
    }
}

void OutputFile::Copy(const std::filesystem::path& source, std::filesystem::path path) {
    const OutputFile copy(std::move(path), [&](OutputFile& file) {
        std::ifstream input(source, std::ios::binary);
        std::string chunk(kCopyChunkBytes, '\0');
        while (input.read(chunk.data(), kCopyChunkBytes).gcount() > 0) {
            file.Append(std::string_view(chunk).substr(0, input.gcount()));
        }
        if (!input.eof()) {
            throw FileError("read", source, LastError());
        }
    });
}

void OutputFile::Append(std::string_view record) {
    try {
        Overwrite(m_size, record);
    } catch (const FileError&) {
        std::ignore = ::ftruncate(m_file.Get(), m_size);  // The failed write is the one to report.
        throw;
    }
    m_size += static_cast<off_t>(record.size());
}

void OutputFile::Overwrite(off_t offset, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::pwrite(m_file.Get(), bytes.data(), bytes.size(), offset);
        if (written >= 0) {
            bytes.remove_prefix(written);
            offset += written;
        } else if (errno != EINTR) {
            throw FileError("write", m_path, LastError());
        }
    }
}

}  // namespace host
