#pragma once

#include "fenwarde/CallHandlerType.h"
#include "fenwarde/EventData.h"
#include "fenwarde/NotifyEventType.h"
#include "fenwarde/SendTaskType.h"

namespace com_vum_yolv_zup2_api {

/// Receives events, tasks and module calls, on the Java client library's threads and possibly on several at
/// once. The library keeps only the handler's address: the object must outlive its registration and any
/// delivery that began before that ended. When ZupSystem::destroy has succeeded, none is running.
class CallbackHandler {  // NOLINT(cppcoreguidelines-virtual-class-destructor): the library never deletes one.
public:
    /// The record lives only for the call. A handler may call the library. If it throws, the handlers after
    /// it miss this record.
    virtual void handle(com_vum_yolv_zup2_data::EventData& data) = 0;
};

}  // namespace com_vum_yolv_zup2_api
