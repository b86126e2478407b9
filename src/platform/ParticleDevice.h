// The drawing side of the particle run time: the factory of its atlases. The run time keeps
// a pointer to the device it was given and asks it for atlases when it places frame images;
// without a device nothing is placed or drawn. Game thread only.
#pragma once

#include "platform/ParticleAtlas.h"

class ParticleDevice
{
public:
    virtual ~ParticleDevice() = default;
    // A new atlas of width x height pixels; fileName names a prepared atlas image, or is null
    // for an atlas the run time fills frame by frame. Null when none can be made.
    virtual ParticleAtlas* CreateAtlas(int width, int height, const char* fileName) = 0;
    int ScreenWidth() const { return m_width; }
    int ScreenHeight() const { return m_height; }

protected:
    ParticleDevice(int width, int height) : m_width(width), m_height(height) {}

private:
    int m_width;
    int m_height;
};
