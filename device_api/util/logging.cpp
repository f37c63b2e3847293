#include "device_api/util/logging.h"

#include <log4cxx/helpers/transcoder.h>
#include <log4cxx/logger.h>
#include <log4cxx/xml/domconfigurator.h>

#include <array>

#include "device_api/util/paths.h"
#include "device_api/util/text.h"

namespace fenwarde {
namespace {

/// log4cxx converts paths and output by the calling thread's locale. While this exists, that is the
/// environment's, whatever the program has set.
class InEnvironmentLocale {
public:
    InEnvironmentLocale() {
        // Never freed: the destructors of the program's globals may still log.
        static locale_t locale = newEnvironmentLocale();
        m_former = uselocale(locale);
    }
    InEnvironmentLocale(const InEnvironmentLocale&) = delete;
    InEnvironmentLocale& operator=(const InEnvironmentLocale&) = delete;
    ~InEnvironmentLocale() { uselocale(m_former); }

private:
    locale_t m_former;
};

log4cxx::LoggerPtr configuredLogger() {
    log4cxx::LoggerPtr logger = log4cxx::Logger::getLogger("com.vum.yolv.zup2_cpp");
    try {
        std::string firstUseOfTheEncoder;
        log4cxx::helpers::Transcoder::encode(LOG4CXX_STR(" "), firstUseOfTheEncoder);
        if (const std::string home = getEnvDirectory(kHomeVariable); !home.empty()) {
            const InEnvironmentLocale scope;
            log4cxx::xml::DOMConfigurator::configure(home + "device/cfg/log4j.xml");
        }
    } catch (...) {
        // log4cxx reports a bad configuration itself, and the library works without a log.
    }
    return logger;
}

// Set up as the library is loaded. log4cxx makes its levels and its encoder on first use: used any later,
// they would be destroyed before the program's globals, whose destructors may still call the library.
const log4cxx::LoggerPtr kLogger = configuredLogger();
const std::array kLevels{log4cxx::Level::getDebug(), log4cxx::Level::getInfo(), log4cxx::Level::getError()};

const log4cxx::LevelPtr& toLog4cxx(Level level) {
    return kLevels[static_cast<std::size_t>(level)];
}

}  // namespace

bool isLogged(Level level) noexcept {
    return kLogger->isEnabledFor(toLog4cxx(level));
}

void writeLog(Level level, const std::string& message) {
    const InEnvironmentLocale scope;
    // log4cxx keeps text as UTF-8. Decoded here, malformed bytes fare as they do on their way to Java.
    kLogger->logLS(toLog4cxx(level), encode(decode(message, Charset::Locale), Charset::Utf8),
                   log4cxx::spi::LocationInfo::getLocationUnavailable());
}

}  // namespace fenwarde
