#pragma once

#include <rtm/CorbaPort.h>
#include <rtm/DataFlowComponentBase.h>
#include <rtm/Manager.h>

#include "ZUP_TRACK_RTC.hh"

// Accepts every call and keeps nothing, so the ORB's threads need no lock.
class trackSVC_impl : public virtual POA_zup3::track, public virtual PortableServer::RefCountServantBase {
public:
    void UpdateObjInfo(const char* name, const char* place, CORBA::Long x, CORBA::Long y, CORBA::Long z,
                       CORBA::Double vx, CORBA::Double vy, CORBA::Double vz) override;
};

// The sink component: provides zup3::track on its port "ZUPtrack".
class Sorrelin : public RTC::DataFlowComponentBase {
public:
    explicit Sorrelin(RTC::Manager* manager);

    RTC::ReturnCode_t onInitialize() override;
    RTC::ReturnCode_t onActivated(RTC::UniqueId executionContext) override;

private:
    RTC::CorbaPort m_port;
    trackSVC_impl m_servant;
};

// The module's initialiser, which a manager looks up by name.
extern "C" void SorrelinInit(RTC::Manager* manager);
