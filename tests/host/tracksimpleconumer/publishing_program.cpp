// Uses the publisher as the desktop program does. Publishes each object on its standard input, writes a point
// when that is done, and returns from main at the end of the input. With --flood it publishes without pause
// until then.

#include <poll.h>
#include <unistd.h>

#include <cstdlib>
#include <iostream>

#include "host/tracksimpleconumer/publisher.h"
#include "tests/support/object_info.h"

int main(int argc, char** /*argv*/) {
    // Registered first, so it runs when the component is gone.
    std::atexit([] { PublishObjectInfo("too late", "", 0, 0, 0, 0, 0, 0); });
    StartRtManager();

    const bool flood = argc > 1;
    pollfd input{STDIN_FILENO, POLLIN, 0};
    for (int count = 0; flood && poll(&input, 1, 0) == 0; count = (count + 1) % 1000) {
        PublishObjectInfo("flood", "", count, 0, 0, 0, 0, 0);
    }
    for (support::ObjectInfo info; std::cin >> info;) {
        PublishObjectInfo(info.name, info.place, info.x, info.y, info.z, info.vx, info.vy, info.vz);
        std::cout << '.' << std::flush;
    }
}
