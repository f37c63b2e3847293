#pragma once

#include <string>
#include <string_view>

#include "device_api/util/to_string.h"

namespace fenwarde {

enum class Level { Debug, Info, Error };

bool isLogged(Level level) noexcept;
void writeLog(Level level, const std::string& message);

/// Writes the log lines of one operation behind its prefix, as in "[Tag.getTagInfo] start".
/// A line whose level is off is never formatted.
class Trace {
public:
    constexpr Trace(std::string_view owner, std::string_view operation, std::string_view separator = ".")
        : m_owner(owner), m_separator(separator), m_operation(operation) {}

    /// For a line that shows the caller's data, whose toString may throw.
    template <class... Pieces>
    void show(Level level, const Pieces&... pieces) const {
        if (isLogged(level)) {
            writeLog(level, concat('[', m_owner, m_separator, m_operation, "] ", pieces...));
        }
    }

    /// For a line on the operation's course. One that cannot be written does not change that course.
    template <class... Pieces>
    void say(Level level, const Pieces&... pieces) const noexcept {
        try {
            show(level, pieces...);
        } catch (...) {
            // The log is where this would be reported.
        }
    }

    void start(Level level = Level::Debug) const noexcept { say(level, "start"); }
    void end(Level level = Level::Debug) const noexcept { say(level, "end"); }

    /// Ends an operation that has a result, and passes that on.
    int finish(int result, Level endLevel = Level::Debug) const noexcept {
        say(Level::Info, "ret = ", result);
        end(endLevel);
        return result;
    }

private:
    std::string_view m_owner;
    std::string_view m_separator;
    std::string_view m_operation;
};

}  // namespace fenwarde
