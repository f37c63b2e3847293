#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace rt {

struct Config {
    std::string nameServer = "127.0.0.1:2809";  // corba.nameservers
    std::string endpoint = "127.0.0.1:";        // corba.endpoints
    std::vector<std::string> loadPath;          // manager.modules.load_path
    std::vector<std::string> preload;           // manager.modules.preload
    std::vector<std::string> precreate;         // manager.components.precreate
    std::vector<std::string> preactivation;     // manager.components.preactivation
};

// Reads the "key: value" lines of `file`, or else of ./rtc.conf if that exists. Other keys than the above are
// passed over, and an empty value leaves the default. Throws std::runtime_error.
Config ReadConfig(const std::optional<std::filesystem::path>& file);

}  // namespace rt
