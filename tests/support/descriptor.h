#pragma once

#include <unistd.h>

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

// Owns a file descriptor.
class Descriptor {
public:
    explicit Descriptor(int descriptor) : m_descriptor(Checked(descriptor, "open")) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() { close(m_descriptor); }

    int Get() const { return m_descriptor; }

private:
    int m_descriptor;
};

}  // namespace support
