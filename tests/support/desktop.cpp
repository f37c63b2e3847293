#include "tests/support/desktop.h"

#include <algorithm>
#include <iterator>
#include <sstream>
#include <stdexcept>

namespace support {
namespace {

std::vector<std::string> Joined(std::vector<std::string> first, const std::vector<std::string>& rest) {
    first.insert(first.end(), rest.begin(), rest.end());
    return first;
}

std::string Xdotool(const std::vector<std::string>& arguments) {
    ChildProcess tool(Joined({"xdotool"}, arguments));
    tool.Wait();
    return tool.Output();
}

std::vector<long> Windows(const std::string& pattern) {
    std::istringstream ids(Xdotool({"search", "--onlyvisible", "--name", pattern}));
    return {std::istream_iterator<long>(ids), {}};
}

}  // namespace

VirtualScreen::VirtualScreen()
    : m_server({"Xvfb", "-displayfd", "1", "-nolisten", "tcp", "-nolisten", "unix", "-noreset", "-screen",
                "0", "972x641x24"}) {
    if (!Eventually([this] { return m_server.Output().ends_with('\n'); })) {
        throw std::runtime_error("Xvfb does not start: " + m_server.Errors());
    }
    setenv("DISPLAY", (':' + std::to_string(std::stoi(m_server.Output()))).c_str(), 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    setenv("QT_STYLE_OVERRIDE", "Fusion", 1);
    setenv("MESA_SHADER_CACHE_DISABLE", "true", 1);
    setenv("LP_NUM_THREADS", "2", 0);  // Tests run side by side, and would each draw on every core.
    for (const char* name :
         {"QT_QPA_PLATFORMTHEME", "QT_SCALE_FACTOR", "XDG_CURRENT_DESKTOP", "SESSION_MANAGER"}) {
        unsetenv(name);
    }
}

HostProgram::HostProgram(const std::filesystem::path& folder, const std::vector<std::string>& arguments,
                         const std::vector<std::string>& environment)
    : ChildProcess(Joined({HOST_PROGRAM}, arguments), folder, environment) {}

void HostProgram::AwaitWindows(const std::string& title, std::size_t count) {
    if (!Eventually([&] { return Windows('^' + title + '$').size() == count; })) {
        throw std::runtime_error("There are never " + std::to_string(count) + " windows called " + title);
    }
}

void HostProgram::Press(Button button) {
    Xdotool({"mousemove", std::to_string(static_cast<int>(button)), "35", "click", "1", "mousemove", "900",
             "600"});
}

void HostProgram::Type(const std::vector<std::string>& keys) {
    const std::vector<long> windows = Windows("host$");
    if (windows.empty()) {
        throw std::runtime_error("There is no window to type into");
    }
    Xdotool(Joined({"windowfocus", "--sync", std::to_string(std::ranges::max(windows)), "key"}, keys));
}

std::optional<int> HostProgram::Close() {
    Type({"alt+f", "x"});
    return Wait();
}

}  // namespace support
