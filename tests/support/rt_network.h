#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/child_process.h"
#include "tests/support/object_info.h"
#include "tests/support/sandbox.h"

namespace support {

inline const std::string kPublisherPort = "ZupTrackSimpleConsumer0.ZUPtrack";
inline const std::string kSorrelinPort = "Sorrelin0.ZUPtrack";
inline const std::string kRecordingPort = "RecordingSink0.ZUPtrack";

// A private name server on a free loopback port, and a temporary folder whose rtc.conf points to it.
// A program joins the network by running in that folder.
class RtNetwork {
public:
    RtNetwork();

    const std::filesystem::path& Folder() const { return m_folder.Path(); }
    const std::string& NameServerAddress() const { return m_address; }
    ChildProcess& NameServer() { return *m_nameServer; }

    // Writes a configuration for this network, with these further lines, to a file in the folder.
    void WriteConfig(const std::string& file, const std::string& lines) const;

    // The command for an rt-manager of this network that loads `module` and creates its component.
    std::vector<std::string> ManagerCommand(const std::string& module, bool activate = true) const;

    // These run rt-connect until it succeeds, as the components may still be starting, and throw if it never
    // does.
    void Connect(const std::string& first, const std::string& second) const;
    void Disconnect(const std::string& first, const std::string& second) const;

private:
    void RunConnectTool(const std::vector<std::string>& command) const;

    TemporaryFolder m_folder;
    host::Descriptor m_portReservation;
    std::string m_address;
    std::optional<ChildProcess> m_nameServer;
};

// A manager with a provider at kRecordingPort that records its calls.
class RecordingProvider : public ChildProcess {
public:
    explicit RecordingProvider(const RtNetwork& network, bool activate = true);

    // The calls so far, in their order. A call is here before it returns to its caller.
    std::vector<ObjectInfo> Calls() const;
};

}  // namespace support
