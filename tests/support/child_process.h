#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "host/common/descriptor.h"
#include "tests/support/eventually.h"

namespace support {

// A running program, whose output is kept. It is killed with this object, and also when the thread that
// started it ends, so that a crashed test leaves nothing behind.
class ChildProcess {
public:
    // `command` begins with the program, which is looked up in PATH. `environment` has "NAME=value" entries
    // that are added to, or replace, those of this process.
    explicit ChildProcess(std::vector<std::string> command, const std::filesystem::path& folder = ".",
                          const std::vector<std::string>& environment = {});
    ~ChildProcess();

    pid_t Id() const { return m_id; }

    // All that the program has written so far.
    std::string Output() const;
    std::string Errors() const;

    // To the program's standard input.
    void Send(const std::string& text);
    void CloseInput();

    void Signal(int signal);
    void Freeze();  // Returns when all its threads have stopped.
    void Thaw();
    void Kill();  // Returns when it is gone.

    // The exit code, or 128 plus the signal that ended it; nothing if it still runs after `timeout`.
    std::optional<int> Wait(std::chrono::milliseconds timeout = kPatience);

private:
    host::Descriptor m_output;
    host::Descriptor m_errors;
    host::Descriptor m_input;
    pid_t m_id = -1;
    std::optional<int> m_exitCode;
};

}  // namespace support
