#include "host/tracking/random.h"

#include <algorithm>
#include <cmath>

namespace host {

/// The polar method, a stage at a time for many pairs: no loop has a branch to mispredict, and the
/// logarithms, divisions and roots overlap.
void Random::DrawGaussians() {
    using Column = std::array<double, kPairsPerDraw>;
    Column a;
    Column b;
    Column s;
    for (std::size_t kept = 0; kept < kPairsPerDraw;) {
        const std::uint64_t bits = Next();
        const double x = static_cast<std::int32_t>(bits) * 0x1p-31;
        const double y = static_cast<std::int32_t>(bits >> 32) * 0x1p-31;
        const double square = x * x + y * y;
        a[kept] = x;
        b[kept] = y;
        s[kept] = square;
        kept += square > 0 && square < 1 ? 1 : 0;  // A point outside the unit circle is overwritten.
    }
    Column logs;
    std::ranges::transform(s, logs.begin(), [](double square) { return std::log(square); });
    for (std::size_t i = 0; i < kPairsPerDraw; ++i) {
        const double factor = std::sqrt(-2 * logs[i] / s[i]);
        m_spares[2 * i] = a[i] * factor;
        m_spares[2 * i + 1] = b[i] * factor;
    }
    m_spareCount = m_spares.size();
}

}  // namespace host
