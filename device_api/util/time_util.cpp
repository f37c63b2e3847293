#include "fenwarde/TimeUtil.h"

#include <array>
#include <ctime>

namespace com_vum_yolv_zup2_util {

std::string TimeUtil::getTime() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    tzset();
    localtime_r(&now, &local);
    std::array<char, 256> text{};
    return {text.data(), std::strftime(text.data(), text.size(), "%Y/%m/%d %H:%M:%S", &local)};
}

}  // namespace com_vum_yolv_zup2_util
