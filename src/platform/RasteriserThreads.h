// The worker threads of Mesa's software rasteriser, for the program's own process.
#pragma once

// One worker unless the environment names a number: Mesa starts a worker per core, and for
// frames of this size the many workers take about twice the processor time of one, which keeps
// 60 frames a second alone. Hardware drivers ignore it. Called first thing in main, while the
// process has no other thread (the environment is changed) and before the display's GL starts.
void PlatformLimitRasteriserThreads();
