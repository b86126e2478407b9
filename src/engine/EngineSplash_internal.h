// The embedded logo picture of the start-up splash.
#pragma once

extern const unsigned char kSplashLogoPng[];
extern const unsigned int kSplashLogoPngSize;
