// The particle effect file reader and the run time behind it: any bytes are parsed; a file
// that loads is run and drawn for a few frames into atlases that only count the particles.
#include "platform/ParticleRuntime.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace
{
struct CountingAtlas : ParticleAtlas
{
    CountingAtlas(int w, int h) : ParticleAtlas(w, h) {}
    void ReleaseTexture() override {}
    void LoadFrame(const ParticleAtlasChange&) override {}
    void CleanRect(const ParticleAtlasChange&) override {}
    void DrawParticle(const ParticleVertexRecord& p, const int*) override { sum += p.x[0] + p.u[2]; }
    void SetIntense(bool) override {}
    float sum = 0.0f;
};

struct CountingDevice : ParticleDevice
{
    CountingDevice() : ParticleDevice(1024, 768) {}
    ParticleAtlas* CreateAtlas(int w, int h, const char*) override { return new CountingAtlas(w, h); }
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CountingDevice device;
    ParticleRuntime runtime;
    runtime.SetDevice(&device);
    std::string error;
    const int handle = runtime.LoadFromMemory(reinterpret_cast<const char*>(data), size, &error);
    if (handle != -1)
    {
        const int copy = runtime.Duplicate(handle);
        runtime.SetState(copy, 1);
        const int cap = 128;
        for (int frame = 0; frame < 4; ++frame)
        {
            runtime.Update(copy, 250.0);
            runtime.SetPosition(copy, static_cast<float>(frame) * 10.0f, 5.0f);
            runtime.Render(copy, frame % 2 ? &cap : nullptr);
        }
        runtime.SetState(copy, 2);
        runtime.Update(copy, 100.0);
        runtime.Delete(copy);
    }
    runtime.SetDevice(nullptr);
    return 0;
}
