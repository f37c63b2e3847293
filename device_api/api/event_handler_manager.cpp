#include "device_api/api/event_handler_manager.h"

#include <map>
#include <mutex>
#include <tuple>

#include "device_api/util/logging.h"

namespace fenwarde {
namespace {

struct Key {
    std::string eventid;
    std::string deviceid;
    std::string userid;
    std::string moduleid;

    auto elements() const { return std::tie(eventid, deviceid, userid, moduleid); }
    bool operator<(const Key& other) const { return elements() < other.elements(); }
};

std::ostream& operator<<(std::ostream& stream, const Key& key) {
    return stream << key.eventid << ',' << key.deviceid << ',' << key.userid << ',' << key.moduleid;
}

std::mutex handlersMutex;
std::map<Key, CallbackHandler*> handlers;

Trace begin(std::string_view operation) {
    const Trace trace("EventHandlerManager", operation);
    trace.start();
    return trace;
}

}  // namespace

void EventHandlerManager::addHandler(int eventid, const std::string& deviceid, const std::string& userid,
                                     const std::string& moduleid, const CallbackHandler* handler) {
    const Trace trace = begin("addHandler");
    const Key key{std::to_string(eventid), deviceid, userid, moduleid};
    {
        const std::lock_guard lock(handlersMutex);
        // The facades take a handler as const, as they only note its address. Handling may change it.
        handlers.emplace(key, const_cast<CallbackHandler*>(handler));
    }
    trace.say(Level::Debug, "handler has been added : keys = ", key);
    trace.say(Level::Debug, "handler has been added : handler = ", handler);
    trace.end();
}

void EventHandlerManager::removeHandler(int eventid, const std::string& deviceid, const std::string& userid,
                                        const std::string& moduleid) {
    const Trace trace = begin("removeHandler");
    const Key key{std::to_string(eventid), deviceid, userid, moduleid};
    {
        const std::lock_guard lock(handlersMutex);
        handlers.erase(key);
    }
    trace.say(Level::Debug, "handler has been removed : keys = ", key);
    trace.end();
}

void EventHandlerManager::removeHandlers(const std::string& deviceid, const std::string& userid) {
    const Trace trace = begin("removeHandlers");
    const std::lock_guard lock(handlersMutex);
    std::erase_if(handlers, [&](const auto& entry) {
        const Key& key = entry.first;
        const bool matches = key.deviceid == deviceid && key.userid == userid;
        if (matches) {
            trace.say(Level::Debug, "handler has been removed : keys =", key);
        }
        return matches;
    });
    trace.end();
}

std::vector<CallbackHandler*> EventHandlerManager::getHandlers(int eventid, const std::string& deviceid,
                                                               const std::string& moduleid) {
    const Trace trace = begin("getHandlers");
    const std::string event = std::to_string(eventid);
    std::vector<CallbackHandler*> found;
    const std::lock_guard lock(handlersMutex);
    for (const auto& [key, handler] : handlers) {
        if (key.eventid == event && key.deviceid == deviceid && key.moduleid == moduleid) {
            found.push_back(handler);
            trace.say(Level::Debug, "handler has been found : keys = ", key);
            trace.say(Level::Debug, "handler has been found : handlers = ", handler);
        }
    }
    trace.end();
    return found;
}

CallbackHandler* EventHandlerManager::getHandler(int eventid, const std::string& deviceid,
                                                 const std::string& userid, const std::string& moduleid) {
    const Trace trace = begin("getHandler");
    const Key key{std::to_string(eventid), deviceid, userid, moduleid};
    const std::lock_guard lock(handlersMutex);
    const auto entry = handlers.find(key);
    CallbackHandler* handler = entry == handlers.end() ? nullptr : entry->second;
    trace.say(Level::Debug, "handler has been found : keys = ", key);
    if (handler) {
        trace.say(Level::Debug, "handler has been found : handler = ", handler);
    } else {
        trace.say(Level::Debug, "handler has been found : handler = NULL");
    }
    trace.end();
    return handler;
}

}  // namespace fenwarde
