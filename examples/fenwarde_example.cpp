// Logs in, writes and reads a location, and receives an event. Needs ZUPAPI_HOME.

#include <fenwarde/Auth.h>
#include <fenwarde/Event.h>
#include <fenwarde/Location.h>
#include <fenwarde/ZupSystem.h>

#include <chrono>
#include <cstdlib>
#include <future>
#include <iostream>
#include <string>

using namespace com_vum_yolv_zup2_api;
using namespace com_vum_yolv_zup2_data;

namespace {

constexpr int kDoorEvent = 7;

// Called on a thread of the Java client library.
struct Inbox : CallbackHandler {
    virtual ~Inbox() = default;
    void handle(EventData& data) override { content.set_value(data.getContent()); }

    std::promise<std::string> content;
};

void require(bool succeeded, const std::string& step) {
    if (!succeeded) {
        std::cerr << "Could not " << step << '\n';
        std::exit(EXIT_FAILURE);
    }
}

void requireOk(int result, const std::string& step) {
    require(result == ZupSystem::OK, step + ": result code " + std::to_string(result));
}

}  // namespace

int main() {
    requireOk(ZupSystem::initialize(), "initialise with the Java client library under ZUPAPI_HOME");

    ApiRef<Auth> auth = Auth::getInstance("robot1", "alice", "");
    require(auth != nullptr, "reach the server");
    Auth::Token token = auth->login();
    ApiRef<Location> locations = Location::getInstance(token);
    ApiRef<Event> events = Event::getInstance(token);
    require(token.isLogin() && locations && events, "log in");

    LocationInfo here;
    here.setCoordinateX(1200.0);
    here.setCoordinateY(-350.5);
    requireOk(locations->setLocationInfoByRobotID("robot1", here), "write the location");

    LocationInfo found;
    requireOk(locations->getLocationInfoByRobotID("robot1", found), "read the location");
    if (found.getCoordinateX() && found.getCoordinateY()) {  // A field that is not set is null.
        std::cout << "robot1 is at " << *found.getCoordinateX() << ", " << *found.getCoordinateY() << '\n';
    }

    Inbox inbox;
    std::future<std::string> content = inbox.content.get_future();
    requireOk(events->registerEvent(kDoorEvent), "register the event");
    requireOk(events->subscribeEvent(kDoorEvent, inbox), "subscribe");
    requireOk(events->notifyEvent(kDoorEvent, "the door is open"), "notify");
    require(content.wait_for(std::chrono::minutes(1)) == std::future_status::ready, "receive the event");
    std::cout << "event: " << content.get() << '\n';

    requireOk(auth->logout(), "log out");
    requireOk(ZupSystem::destroy(), "shut down");
}
