#include "provider/sorrelin.h"

#include <coil/Properties.h>

namespace {

// clang-format off
const char* kProfile[] = {
    "implementation_id", "Sorrelin",
    "type_name",         "Sorrelin",
    "description",       "Sorrelin",
    "version",           "1.0.0",
    "vendor",            "Daravo university",
    "category",          "Category",
    "activity_type",     "PERIODIC",
    "kind",              "DataFlowComponent",
    "max_instance",      "1",
    "language",          "C++",
    "lang_type",         "compile",
    ""};
// clang-format on

RTC::RTObject_impl* CreateSorrelin(RTC::Manager* manager) {
    return new Sorrelin(manager);
}

void DeleteSorrelin(RTC::RTObject_impl* component) {
    delete component;
}

}  // namespace

void trackSVC_impl::UpdateObjInfo(const char*, const char*, CORBA::Long, CORBA::Long, CORBA::Long,
                                  CORBA::Double, CORBA::Double, CORBA::Double) {}

Sorrelin::Sorrelin(RTC::Manager* manager) : RTC::DataFlowComponentBase(manager), m_port("ZUPtrack") {}

RTC::ReturnCode_t Sorrelin::onInitialize() {
    m_port.registerProvider("ZUPtrack", "zup3::track", m_servant);
    addPort(m_port);
    return RTC::RTC_OK;
}

RTC::ReturnCode_t Sorrelin::onActivated(RTC::UniqueId /*executionContext*/) {
    return RTC::RTC_OK;
}

void SorrelinInit(RTC::Manager* manager) {
    coil::Properties profile(kProfile);
    manager->registerFactory(profile, CreateSorrelin, DeleteSorrelin);
}
