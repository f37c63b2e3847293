#include "tests/support/child_process.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <csignal>

#include "tests/support/checked.h"

namespace support {
namespace {

// A file in memory. Unlike a pipe it never fills up, so the program need not be listened to.
int NewCapture() {
    const int file = Checked(memfd_create("capture", MFD_CLOEXEC), "memfd_create");
    fcntl(file, F_SETFL, O_APPEND);
    return file;
}

std::string Contents(const host::Descriptor& file) {
    struct stat status {};
    Checked(fstat(file.Get(), &status), "fstat");
    std::string text(status.st_size, '\0');
    text.resize(Checked(pread(file.Get(), text.data(), text.size(), 0), "pread"));
    return text;
}

}  // namespace

ChildProcess::ChildProcess(std::vector<std::string> command, const std::filesystem::path& folder,
                           const std::vector<std::string>& environment)
    : m_output(NewCapture()), m_errors(NewCapture()) {
    // env(1) does what is not safe after fork in a program with threads, and says why a start fails.
    command.insert(command.begin(), environment.begin(), environment.end());
    command.insert(command.begin(), {"/usr/bin/env", "--default-signal", "--chdir", folder.string()});
    std::vector<char*> arguments;
    for (std::string& argument : command) {
        arguments.push_back(argument.data());
    }
    arguments.push_back(nullptr);

    // A socket, because writing to the pipe of a dead program would raise SIGPIPE.
    int ends[2];
    Checked(socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends), "socketpair");
    m_input = host::Descriptor(ends[0]);
    const host::Descriptor childInput(ends[1]);

    m_id = Checked(fork(), "fork");
    if (m_id == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(childInput.Get(), STDIN_FILENO);
        dup2(m_output.Get(), STDOUT_FILENO);
        dup2(m_errors.Get(), STDERR_FILENO);
        execv(arguments[0], arguments.data());
        _exit(127);
    }
}

ChildProcess::~ChildProcess() {
    Kill();
}

std::string ChildProcess::Output() const {
    return Contents(m_output);
}

std::string ChildProcess::Errors() const {
    return Contents(m_errors);
}

void ChildProcess::Send(const std::string& text) {
    Checked(send(m_input.Get(), text.data(), text.size(), MSG_NOSIGNAL), "send");
}

void ChildProcess::CloseInput() {
    m_input = {};
}

void ChildProcess::Signal(int signal) {
    if (!m_exitCode) {  // Once reaped, the id may be another process's.
        kill(m_id, signal);
    }
}

void ChildProcess::Freeze() {
    Signal(SIGSTOP);
    siginfo_t info{};
    Checked(waitid(P_PID, m_id, &info, WSTOPPED | WEXITED | WNOWAIT), "waitid");
}

void ChildProcess::Thaw() {
    Signal(SIGCONT);
}

void ChildProcess::Kill() {
    Signal(SIGKILL);
    Wait();
}

std::optional<int> ChildProcess::Wait(std::chrono::milliseconds timeout) {
    int status = 0;
    if (!m_exitCode && Eventually([&] { return waitpid(m_id, &status, WNOHANG) == m_id; }, timeout)) {
        m_exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    return m_exitCode;
}

}  // namespace support
