#pragma once

#include <vector>

namespace RTC {

class CorbaPort;
class Manager;

enum ReturnCode_t { RTC_OK, RTC_ERROR };
using UniqueId = int;

// The base of every component.
class RTObject_impl {
public:
    RTObject_impl() = default;
    RTObject_impl(const RTObject_impl&) = delete;
    RTObject_impl& operator=(const RTObject_impl&) = delete;
    virtual ~RTObject_impl() = default;

    virtual ReturnCode_t onInitialize() { return RTC_OK; }
    virtual ReturnCode_t onActivated(UniqueId /*executionContext*/) { return RTC_OK; }

    // Borrows the port. Ports and their interfaces are read once, when onInitialize has returned.
    bool addPort(CorbaPort& port) {
        m_ports.push_back(&port);
        return true;
    }

    // For the layer's own use.
    const std::vector<CorbaPort*>& Ports() const { return m_ports; }

private:
    std::vector<CorbaPort*> m_ports;
};

// No component here does periodic work, so the layer runs no thread for it.
class DataFlowComponentBase : public RTObject_impl {
public:
    explicit DataFlowComponentBase(Manager* /*manager*/) {}
};

}  // namespace RTC
