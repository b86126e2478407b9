// Float-to-integer conversion for the platform layer's values that come from callers,
// files or libraries (the engine's SaturateCast sits above this layer): a value outside
// the target's range has no defined conversion, so it saturates to the nearest limit;
// NaN gives 0. In range it truncates toward zero like static_cast.
#pragma once

#include <limits>
#include <type_traits>

template <class To, class From>
constexpr To PlatformSaturateCast(From value)
{
    static_assert(std::is_integral_v<To> && std::is_floating_point_v<From>,
                  "PlatformSaturateCast: float to integer only");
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
