#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

#include "host/common/file.h"
#include "host/document/contents.h"
#include "host/document/observer.h"

namespace host {

/// A text file that gains a line each cycle. Its first failure is reported; after that it stays as it is.
class LogFile {
public:
    LogFile(const std::filesystem::path& path, Observer& observer);

    void WriteLine(const std::string& line);

private:
    Observer& m_observer;
    std::optional<OutputFile> m_file;
};

/// "<seconds>;" and "<slot>:<x>,<y>," for each person.
void WriteTrackingLine(LogFile& log, std::chrono::steady_clock::duration sinceStart,
                       const TargetSlots& targets);

/// The whole milliseconds that have passed since `start`.
void WriteUpdateTime(LogFile& log, std::chrono::steady_clock::time_point start);

}  // namespace host
