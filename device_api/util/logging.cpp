#include "device_api/util/logging.h"

#include <log4cxx/logger.h>
#include <log4cxx/xml/domconfigurator.h>

#include "device_api/util/paths.h"

namespace fenwarde {
namespace {

log4cxx::LoggerPtr configuredLogger() {
    log4cxx::LoggerPtr logger = log4cxx::Logger::getLogger("com.vum.yolv.zup2_cpp");
    try {
        if (const std::string home = getEnvDirectory(kHomeVariable); !home.empty()) {
            log4cxx::xml::DOMConfigurator::configure(home + "device/cfg/log4j.xml");
        }
    } catch (...) {
        // log4cxx reports a bad configuration itself, and the library works without a log.
    }
    return logger;
}

// Set up as the library is loaded.
const log4cxx::LoggerPtr kLogger = configuredLogger();

}  // namespace

bool isLogged(Level level) noexcept {
    switch (level) {
        case Level::Debug:
            return kLogger->isDebugEnabled();
        case Level::Info:
            return kLogger->isInfoEnabled();
        case Level::Error:
            return kLogger->isErrorEnabled();
    }
    return false;
}

void writeLog(Level level, const std::string& message) {
    switch (level) {
        case Level::Debug:
            return kLogger->debug(message);
        case Level::Info:
            return kLogger->info(message);
        case Level::Error:
            return kLogger->error(message);
    }
}

}  // namespace fenwarde
