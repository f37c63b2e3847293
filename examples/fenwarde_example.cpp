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

void require(bool succeeded, const char* step) {
    if (!succeeded) {
        std::cerr << "Could not " << step << '\n';
        std::exit(EXIT_FAILURE);
    }
}

}  // namespace

int main() {
    require(ZupSystem::initialize() == ZupSystem::OK, "initialise");

    ApiRef<Auth> auth = Auth::getInstance("robot1", "alice", "");
    require(auth != nullptr, "reach the server");
    Auth::Token token = auth->login();
    ApiRef<Location> locations = Location::getInstance(token);
    ApiRef<Event> events = Event::getInstance(token);
    require(token.isLogin() && locations && events, "log in");

    LocationInfo here;
    here.setCoordinateX(1200.0);
    here.setCoordinateY(-350.5);
    require(locations->setLocationInfoByRobotID("robot1", here) == ZupSystem::OK, "write the location");

    LocationInfo found;
    require(locations->getLocationInfoByRobotID("robot1", found) == ZupSystem::OK, "read the location");
    if (found.getCoordinateX() && found.getCoordinateY()) {  // A field that is not set is null.
        std::cout << "robot1 is at " << *found.getCoordinateX() << ", " << *found.getCoordinateY() << '\n';
    }

    Inbox inbox;
    std::future<std::string> content = inbox.content.get_future();
    require(events->registerEvent(kDoorEvent) == ZupSystem::OK, "register the event");
    require(events->subscribeEvent(kDoorEvent, inbox) == ZupSystem::OK, "subscribe");
    require(events->notifyEvent(kDoorEvent, "the door is open") == ZupSystem::OK, "notify");
    require(content.wait_for(std::chrono::minutes(1)) == std::future_status::ready, "receive the event");
    std::cout << "event: " << content.get() << '\n';

    require(auth->logout() == ZupSystem::OK, "log out");
    require(ZupSystem::destroy() == ZupSystem::OK, "shut down");
}
