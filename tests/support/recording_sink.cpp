// An RT module whose component writes each call that it receives to the standard output.

#include <rtm/CorbaPort.h>
#include <rtm/DataFlowComponentBase.h>
#include <rtm/Manager.h>

#include <cstdio>

#include "ZUP_TRACK_RTC.hh"
#include "tests/support/object_info.h"

namespace {

class Recorder : public POA_zup3::track {
    void UpdateObjInfo(const char* name, const char* place, CORBA::Long x, CORBA::Long y, CORBA::Long z,
                       CORBA::Double vx, CORBA::Double vy, CORBA::Double vz) override {
        std::puts(support::ObjectInfo{name, place, x, y, z, vx, vy, vz}.Text().c_str());
        std::fflush(stdout);
    }
};

class RecordingSink : public RTC::DataFlowComponentBase {
public:
    using DataFlowComponentBase::DataFlowComponentBase;

    RTC::ReturnCode_t onInitialize() override {
        m_port.registerProvider("ZUPtrack", "zup3::track", m_recorder);
        m_otherPort.registerProvider("ZUPtrack", "zup3::other", m_otherRecorder);
        addPort(m_port);
        addPort(m_otherPort);
        return RTC::RTC_OK;
    }

private:
    RTC::CorbaPort m_port{"ZUPtrack"};
    RTC::CorbaPort m_otherPort{"OtherType"};
    Recorder m_recorder;
    Recorder m_otherRecorder;
};

}  // namespace

extern "C" void RecordingSinkInit(RTC::Manager* manager) {
    static const char* table[] = {"implementation_id", "RecordingSink", "type_name", "RecordingSink", ""};
    coil::Properties profile(table);
    manager->registerFactory(
        profile, [](RTC::Manager* owner) -> RTC::RTObject_impl* { return new RecordingSink(owner); },
        [](RTC::RTObject_impl* component) { delete component; });
}
