#pragma once

#include <ctime>
#include <string>

namespace host {

/// Gives the local time as YYYYMMDDhhmmss, for file names. Asked twice within a second it moves on to
/// the next one, so that a quick reconnect or a second recording does not replace the first one's files.
class TimeStamps {
public:
    std::string Next();

private:
    std::time_t m_last = 0;
};

}  // namespace host
