#pragma once

#include <omniORB4/CORBA.h>

#include <cerrno>
#include <cstdio>
#include <exception>
#include <string>

namespace rt {

// Writes one line, headed by the program's name, to the error stream.
inline void Report(const std::string& message) {
    std::fprintf(stderr, "%s: %s\n", program_invocation_short_name, message.c_str());
}

// Runs `action`, reports what it throws, and tells whether it ran to its end.
template <class Action>
bool Attempt(const Action& action) {
    try {
        action();
        return true;
    } catch (const std::exception& error) {
        Report(error.what());
    } catch (const CORBA::Exception& error) {
        Report(std::string("unexpected CORBA exception ") + error._name());
    }
    return false;
}

}  // namespace rt
