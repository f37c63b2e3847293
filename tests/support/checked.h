#pragma once

#include <cerrno>
#include <system_error>

namespace support {

// Gives the result of a system call, or throws if that is negative.
template <class Result>
Result Checked(Result result, const char* call) {
    if (result < 0) {
        throw std::system_error(errno, std::generic_category(), call);
    }
    return result;
}

}  // namespace support
