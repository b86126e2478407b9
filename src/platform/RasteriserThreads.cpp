/*
 * Sets an environment default; the final 0 keeps an existing value.
 */
#include "platform/RasteriserThreads.h"

#include <cstdlib>

void PlatformLimitRasteriserThreads()
{
    setenv("LP_NUM_THREADS", "1", 0);
}
