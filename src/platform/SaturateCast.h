// Float-to-integer conversion for values that come from callers, files or libraries: a
// value outside the target's range has no defined conversion in C++, so it saturates at
// the nearer limit; NaN gives 0. In range it truncates toward zero like static_cast:
// round first (std::round, std::floor) where a caller wants another rounding.
#pragma once

#include <concepts>
#include <cstdint>
#include <limits>

template <std::integral To, std::floating_point From>
constexpr To SaturateCast(From value)
{
    using Limits = std::numeric_limits<To>;
    if (!(value == value))
        return 0;
    // Both bounds are powers of two (or 0), so they are exact in any float type.
    constexpr From lowest = static_cast<From>(Limits::min());
    constexpr From pastMax = static_cast<From>(Limits::max() / 2 + 1) * static_cast<From>(2);
    if (value <= lowest)
        return Limits::min();
    if (value >= pastMax)
        return Limits::max();
    return static_cast<To>(value);
}

// The sum of two 32-bit integers, held at the limits of int32 (counts, scores and totals).
constexpr int32_t SaturatingAdd(int32_t a, int32_t b)
{
    const int64_t sum = static_cast<int64_t>(a) + b;
    return sum > INT32_MAX ? INT32_MAX : sum < INT32_MIN ? INT32_MIN : static_cast<int32_t>(sum);
}
