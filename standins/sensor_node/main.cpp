#include <charconv>
#include <csignal>
#include <iostream>
#include <list>
#include <string>
#include <vector>

#include "standins/sensor_node/node.h"

namespace {

constexpr const char* kUsage =
    "usage: node-sim [--people 0..12] [--seed NUMBER] [ADDRESS...]\n"
    "Simulates a sensor node on each address, at most four (127.0.0.2 to 127.0.0.5 unless given).";

struct Options {
    std::uint32_t people = 5;
    std::uint32_t seed = 1;
    std::vector<std::string> addresses;
};

std::uint32_t ParseNumber(std::string_view text) {
    std::uint32_t number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    if (error != std::errc() || end != text.end()) {
        throw std::invalid_argument(kUsage);
    }
    return number;
}

Options ParseOptions(const std::vector<std::string>& arguments) {
    Options options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const bool hasValue = i + 1 < arguments.size();
        if (arguments[i] == "--people" && hasValue) {
            options.people = ParseNumber(arguments[++i]);
        } else if (arguments[i] == "--seed" && hasValue) {
            options.seed = ParseNumber(arguments[++i]);
        } else if (arguments[i].starts_with('-')) {
            throw std::invalid_argument(kUsage);
        } else {
            options.addresses.push_back(arguments[i]);
        }
    }
    if (options.people > sim::kMaxWalkers || options.addresses.size() > sim::kCornerCount) {
        throw std::invalid_argument(kUsage);
    }
    if (options.addresses.empty()) {
        options.addresses = {"127.0.0.2", "127.0.0.3", "127.0.0.4", "127.0.0.5"};
    }
    return options;
}

}  // namespace

int main(int argc, char** argv) try {
    const Options options = ParseOptions({argv + 1, argv + argc});

    // Blocked before the nodes' threads start, so that only sigwait sees them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    const sim::Room room(options.seed, static_cast<int>(options.people));
    const auto start = sim::Clock::now();
    std::list<sim::Node> nodes;
    for (const std::string& address : options.addresses) {
        nodes.emplace_back(address, sim::Sensor(room, static_cast<int>(nodes.size())), start);
    }
    std::cout << "ready: " << nodes.size() << " nodes, " << options.people << " people" << std::endl;

    int received = 0;
    sigwait(&stopSignals, &received);
    return 0;
} catch (const std::exception& error) {
    std::cerr << "node-sim: " << error.what() << '\n';
    return 1;
}
