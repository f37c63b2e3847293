#pragma once

#include <string>

namespace com_vum_yolv_zup2_util {

class TimeUtil {
public:
    /// The local time, as in "2012/03/04 05:06:07".
    static std::string getTime();

private:
    TimeUtil() = default;
};

}  // namespace com_vum_yolv_zup2_util
