// Uses the publisher as the desktop program does. Publishes each object on its standard input, writes a point
// when that is done, and returns from main at the end of the input. With --flood it publishes without pause
// until then. With --stuck it returns 7 at once, and its manager never finishes shutting down.

#include <poll.h>
#include <rtm/Manager.h>
#include <unistd.h>

#include <cstdlib>
#include <iostream>
#include <string_view>

#include "host/tracksimpleconumer/publisher.h"
#include "tests/support/object_info.h"

namespace {

void CreateComponentThatNeverGoes() {
    static const char* table[] = {"implementation_id", "Stuck", "type_name", "Stuck", ""};
    coil::Properties profile(table);
    RTC::Manager* manager = RTC::Manager::init(0, nullptr);
    manager->registerFactory(
        profile, [](RTC::Manager*) { return new RTC::RTObject_impl; }, [](RTC::RTObject_impl*) { pause(); });
    manager->createComponent("Stuck");
}

}  // namespace

int main(int argc, char** argv) {
    // Registered first, so it runs when the component is gone.
    std::atexit([] { PublishObjectInfo("too late", "", 0, 0, 0, 0, 0, 0); });
    StartRtManager();

    const std::string_view option = argc > 1 ? argv[1] : "";
    if (option == "--stuck") {
        CreateComponentThatNeverGoes();
        return 7;
    }
    const bool flood = option == "--flood";
    pollfd input{STDIN_FILENO, POLLIN, 0};
    for (int count = 0; flood && poll(&input, 1, 0) == 0; count = (count + 1) % 1000) {
        PublishObjectInfo("flood", "", count, 0, 0, 0, 0, 0);
    }
    for (support::ObjectInfo info; std::cin >> info;) {
        PublishObjectInfo(info.name, info.place, info.x, info.y, info.z, info.vx, info.vy, info.vz);
        std::cout << '.' << std::flush;
    }
}
