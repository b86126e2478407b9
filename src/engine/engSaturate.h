// Float-to-integer conversion for values that come from callers or data files. A value
// outside the target range has no defined conversion in C++, so it saturates at the
// target's limits; NaN gives 0. Truncates toward zero like static_cast: round first
// (std::round, std::floor) where a caller wants another rounding.
#pragma once

#include <concepts>
#include <limits>

template<std::integral I>
constexpr I SaturateCast(double v)
{
    if (v != v)
        return 0;
    using L = std::numeric_limits<I>;
    // 2^digits is exact in a double; the largest I is 2^digits - 1.
    const double upper = static_cast<double>(L::max() / 2 + 1) * 2.0;
    if (v >= upper)
        return L::max();
    if (v <= static_cast<double>(L::min()))
        return L::min();
    return static_cast<I>(v);
}
