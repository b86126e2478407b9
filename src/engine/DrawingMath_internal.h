// Float-to-int truncation for values that come from data files or callers: a float outside
// the int range (or NaN) has no defined conversion, so it saturates (NaN gives 0).
#pragma once

#include <climits>

inline int SaturatingTrunc(float v)
{
    if (!(v == v))
        return 0;
    if (v >= 2147483520.0f)
        return INT_MAX;
    if (v <= -2147483648.0f)
        return INT_MIN;
    return static_cast<int>(v);
}
