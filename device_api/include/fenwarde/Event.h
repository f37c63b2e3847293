#pragma once

#include <string>
#include <vector>

#include "fenwarde/Auth.h"
#include "fenwarde/CallbackHandler.h"
#include "fenwarde/EventInfo.h"

namespace com_vum_yolv_zup2_api {

using com_vum_yolv_zup2_data::EventInfo;

/// Raises and receives events. See Auth for what holds for all facades.
class Event {
public:
    static ApiRef<Event> getInstance(Auth::Token& token);
    virtual ~Event();

    int registerEvent(int eventid);
    int unregisterEvent(int eventid);

    /// The detail is in the locale's character set.
    int notifyEvent(int eventid, const std::string& detail);

    /// The handler receives a NotifyEventType. The first handler of a device and user for an event stays
    /// until it is unsubscribed. Nothing arrives for EventInfo::EVENTID_TASK and EVENTID_MODULE.
    int subscribeEvent(int eventid, const CallbackHandler& handler);
    int unsubscribeEvent(int eventid);

    int getEventList(std::vector<EventInfo>& infos);

private:
    friend class ZupSystem;

    /// Tells the Java side this library's name, so that it can bind its native method.
    static int prepare();

    Event(jobject obj, std::string deviceid, std::string userid);

    jobject m_obj;
    std::string m_deviceid;
    std::string m_userid;
};

}  // namespace com_vum_yolv_zup2_api
