#include "host/common/time_stamps.h"

#include <algorithm>
#include <array>

namespace host {

std::string TimeStamps::Next() {
    m_last = std::max(std::time(nullptr), m_last + 1);
    std::tm local{};
    localtime_r(&m_last, &local);
    std::array<char, 32> text{};
    return {text.data(), std::strftime(text.data(), text.size(), "%Y%m%d%H%M%S", &local)};
}

}  // namespace host
