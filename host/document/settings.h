#pragma once

#include <string>

#include "host/document/contents.h"

namespace host {

/// Draws the room and the nodes' own targets from their camera images.
constexpr int kSetupMode = 1;
/// Runs the tracker and draws its results.
constexpr int kTrackingMode = 2;

/// The names under which QSettings keeps everything: Corvane/host.conf in the user's configuration folder.
constexpr const char* kOrganizationName = "Corvane";
constexpr const char* kApplicationName = "host";

/// What outlasts a run of the program.
struct Settings {
    static Settings Read();

    /// Throws FileError.
    void Write() const;

    PerNode<std::string> nodeIp{"192.168.4.102", "192.168.4.107", "192.168.4.122", "192.168.4.114"};
    PerNode<int> nodeActive{};
    int viewMode = kSetupMode;
};

}  // namespace host
