#pragma once

#include <rtm/CorbaPort.h>
#include <rtm/DataFlowComponentBase.h>
#include <rtm/Manager.h>

#include "host/tracksimpleconumer/track_consumer.h"

// The publisher component: requires zup3::track on its port "ZUPtrack", which is connected from outside.
// Its code is in publisher.cpp, beside the process-wide pointer to it.
class ZupTrackSimpleConsumer : public RTC::DataFlowComponentBase {
public:
    explicit ZupTrackSimpleConsumer(RTC::Manager* manager);
    ~ZupTrackSimpleConsumer() override;

    RTC::ReturnCode_t onInitialize() override;

    TrackConsumer& Consumer() { return m_consumer; }

private:
    RTC::CorbaPort m_port;
    TrackConsumer m_consumer;
};

// Registers the component's factory. The program exports it under this plain name.
extern "C" void ZupTrackSimpleConsumerInit(RTC::Manager* manager);

// Registers the factory and creates the component that PublishObjectInfo uses. Aborts if that fails.
void ModuleInitProc(RTC::Manager* manager);
