#include "standins/rt_middleware/config.h"

#include <cerrno>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <system_error>

namespace rt {
namespace {

std::string Trimmed(const std::string& text) {
    constexpr const char* kBlanks = " \t\r";
    const auto first = text.find_first_not_of(kBlanks);
    return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(kBlanks) + 1 - first);
}

std::vector<std::string> SplitAtCommas(const std::string& text) {
    std::vector<std::string> items;
    std::istringstream stream(text);
    for (std::string item; std::getline(stream, item, ',');) {
        if (item = Trimmed(item); !item.empty()) {
            items.push_back(item);
        }
    }
    return items;
}

void Set(Config& config, const std::string& key, const std::string& value) {
    if (value.empty()) {
        return;
    }
    if (key == "corba.nameservers") {
        config.nameServer = value;
    } else if (key == "corba.endpoints") {
        config.endpoint = value;
    } else if (key == "manager.modules.load_path") {
        config.loadPath = SplitAtCommas(value);
    } else if (key == "manager.modules.preload") {
        config.preload = SplitAtCommas(value);
    } else if (key == "manager.components.precreate") {
        config.precreate = SplitAtCommas(value);
    } else if (key == "manager.components.preactivation") {
        config.preactivation = SplitAtCommas(value);
    }
}

}  // namespace

Config ReadConfig(const std::optional<std::filesystem::path>& file) {
    Config config;
    const std::filesystem::path path = file.value_or("rtc.conf");
    if (!file && !std::filesystem::exists(path)) {
        return config;
    }

    std::ifstream stream(path);
    std::string line;
    for (int number = 1; std::getline(stream, line); ++number) {
        line = Trimmed(line);
        if (line.empty() || line.starts_with('#')) {
            continue;
        }
        const auto colon = line.find(':');
        if (colon == std::string::npos) {
            throw std::runtime_error(path.string() + ":" + std::to_string(number) +
                                     ": expected \"key: value\"");
        }
        Set(config, Trimmed(line.substr(0, colon)), Trimmed(line.substr(colon + 1)));
    }
    if (!stream.eof()) {
        throw std::system_error(errno, std::generic_category(), "cannot read " + path.string());
    }
    return config;
}

}  // namespace rt
