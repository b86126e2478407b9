// The particle run time's device on the engine: its atlas factory makes MP_Atlas_WRAP
// atlases that hold engine textures and draw particles as engine quads. The engine stays
// the caller's and must outlive the device's atlases. Game thread only.
#pragma once

#include "platform/ParticleDevice.h"

class Engine;

class MP_Device_WRAP : public ParticleDevice
{
public:
    MP_Device_WRAP(int width, int height, Engine* engine);
    ParticleAtlas* CreateAtlas(int width, int height, const char* fileName) override;
    Engine* GetEngine() const { return m_engine; }

private:
    Engine* m_engine;
};
