/*
 * Hands its engine to each atlas it makes, and answers null without an engine or with a width or
 * height below 1.
 */
#include "media/MP_Device_WRAP.h"

#include "media/MP_Atlas_WRAP.h"

MP_Device_WRAP::MP_Device_WRAP(int width, int height, Engine* engine) : ParticleDevice(width, height), m_engine(engine)
{
}

ParticleAtlas* MP_Device_WRAP::CreateAtlas(int width, int height, const char* fileName)
{
    if (!m_engine || width <= 0 || height <= 0)
        return nullptr;
    return new MP_Atlas_WRAP(m_engine, width, height, fileName);
}
