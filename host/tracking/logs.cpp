#include "host/tracking/logs.h"

#include <array>
#include <charconv>

namespace host {
namespace {

auto WholeMilliseconds(std::chrono::steady_clock::duration duration) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(duration).count();
}

/// As "%f" gives it, but with a point whatever the user's locale.
std::string Fixed(double value) {
    std::array<char, 32> text{};
    return {text.begin(), std::to_chars(text.begin(), text.end(), value, std::chars_format::fixed, 6).ptr};
}

}  // namespace

LogFile::LogFile(const std::filesystem::path& path, Observer& observer) : m_observer(observer) {
    try {
        m_file.emplace(path);
    } catch (const FileError& error) {
        m_observer.ShowMessage(error.what());
    }
}

void LogFile::WriteLine(const std::string& line) {
    try {
        if (m_file) {
            m_file->Append(line + "\r\n");
        }
    } catch (const FileError& error) {
        m_file.reset();
        m_observer.ShowMessage(error.what());
    }
}

void WriteTrackingLine(LogFile& log, std::chrono::steady_clock::duration sinceStart,
                       const TargetSlots& targets) {
    std::string line = Fixed(static_cast<double>(WholeMilliseconds(sinceStart)) / 1000.0) + ';';
    for (int slot = 0; slot < kMaxTargets; ++slot) {
        if (const auto& target = targets[slot]) {
            line += std::to_string(slot) + ':' + std::to_string(static_cast<int>(target->x)) + ',' +
                    std::to_string(static_cast<int>(target->y)) + ',';
        }
    }
    log.WriteLine(line);
}

void WriteUpdateTime(LogFile& log, std::chrono::steady_clock::time_point start) {
    log.WriteLine(std::to_string(WholeMilliseconds(std::chrono::steady_clock::now() - start)));
}

}  // namespace host
