#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string_view>

#include "host/common/descriptor.h"

namespace host {

/// A failure in words fit for the operator: "Cannot <verb> <path>: <reason>".
class FileError : public std::runtime_error {
public:
    FileError(std::string_view verb, const std::filesystem::path& path, std::string_view reason);
};

/// With the folders above it. Throws a FileError about `subject`, which is what the folder is wanted for.
void CreateFolder(const std::filesystem::path& folder, const std::filesystem::path& subject);

/// An unbuffered file that grows by whole records. Every failure throws FileError.
class OutputFile {
public:
    /// Creates the file and its folder. A file of that name is replaced, but only once `firstRecord` is
    /// written, so the name never stands for less than that.
    explicit OutputFile(std::filesystem::path path, std::string_view firstRecord = {});

    /// The copy, likewise, gets its name only once it is whole.
    static void Copy(const std::filesystem::path& source, std::filesystem::path path);

    /// Leaves the file as it was when the record does not fit.
    void Append(std::string_view record);

    void Overwrite(off_t offset, std::string_view bytes);

private:
    OutputFile(std::filesystem::path path, const std::function<void(OutputFile&)>& fill);

    std::filesystem::path m_path;
    Descriptor m_file;
    off_t m_size = 0;
};

}  // namespace host
