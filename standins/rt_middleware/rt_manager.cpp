// rt-manager: runs the components that its configuration names, until SIGINT or SIGTERM.

#include <rtm/Manager.h>

#include <csignal>
#include <cstdlib>
#include <iostream>
#include <string_view>

int main(int argc, char** argv) {
    if (argc != 1 && (argc != 3 || std::string_view(argv[1]) != "-f")) {
        std::cerr << "usage: rt-manager [-f FILE]\n";
        return 2;
    }

    // Blocked before any thread starts, so that only sigwait receives them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    RTC::Manager* manager = RTC::Manager::init(argc, argv);
    if (!manager->activateManager()) {
        return EXIT_FAILURE;
    }
    manager->runManager(true);
    int received = 0;
    sigwait(&stopSignals, &received);
    manager->terminate();
    manager->join();
    return EXIT_SUCCESS;
}
