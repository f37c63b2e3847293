#pragma once

#include <string>
#include <vector>

#include "fenwarde/CallbackHandler.h"
#include "fenwarde/EventInfo.h"

namespace fenwarde {

using com_vum_yolv_zup2_api::CallbackHandler;

/// The process's handlers, at most one for each event, device, user and module. It owns none of them.
/// Tasks and module calls go by the event ids EventInfo::EVENTID_TASK and EVENTID_MODULE.
class EventHandlerManager {
public:
    /// The module of every event and task handler.
    static constexpr const char* DEFAULT_MODULEID = "0";

    /// False for the ids of tasks and module calls, whose handlers are none of an event's business.
    static constexpr bool isEvent(int eventid) {
        using com_vum_yolv_zup2_data::EventInfo;
        return eventid != EventInfo::EVENTID_TASK && eventid != EventInfo::EVENTID_MODULE;
    }

    /// The first handler under a key stays until it is removed.
    static void addHandler(int eventid, const std::string& deviceid, const std::string& userid,
                           const std::string& moduleid, const CallbackHandler* handler);
    static void addHandler(int eventid, const std::string& deviceid, const std::string& userid,
                           const CallbackHandler* handler) {
        addHandler(eventid, deviceid, userid, DEFAULT_MODULEID, handler);
    }

    static void removeHandler(int eventid, const std::string& deviceid, const std::string& userid,
                              const std::string& moduleid = DEFAULT_MODULEID);
    static void removeHandlers(const std::string& deviceid, const std::string& userid);

    /// Those of all users of the device, in the order of their ids.
    static std::vector<CallbackHandler*> getHandlers(int eventid, const std::string& deviceid,
                                                     const std::string& moduleid = DEFAULT_MODULEID);

    /// Null if there is none.
    static CallbackHandler* getHandler(int eventid, const std::string& deviceid, const std::string& userid,
                                       const std::string& moduleid = DEFAULT_MODULEID);
};

}  // namespace fenwarde
