#pragma once

#include <string>
#include <vector>

#include "tests/support/child_process.h"

namespace support {

// An X server of its own, which this process and its children use from now on.
class VirtualScreen {
public:
    VirtualScreen();

private:
    ChildProcess m_server;
};

// The program `host` on the virtual screen, worked from outside with mouse and keyboard.
class HostProgram : public ChildProcess {
public:
    // Where the buttons lie in the tool bar, in pixels from the left.
    enum class Button {
        Settings = 246,
        Connect = 271,
        Disconnect = 296,
        ViewSwitch = 328,
        Record = 360,
        Play = 417,
        PlayStop = 442,
        Pause = 467
    };

    explicit HostProgram(const std::filesystem::path& folder, const std::vector<std::string>& arguments = {},
                         const std::vector<std::string>& environment = {});

    // Waits until so many windows have this title. A message box is called "host", as the new document is.
    static void AwaitWindows(const std::string& title, std::size_t count = 1);

    static void Press(Button button);

    // To the newest window; the keys are named as xdotool names them.
    static void Type(const std::vector<std::string>& keys);

    // Through the file menu. Gives the exit code.
    std::optional<int> Close();
};

}  // namespace support
