// The particle layer: one emitter holding N live, moving, alpha-blended particles of a
// 32 x 32 soft disc, updated and drawn each frame through the engine's quad batch in a
// 1024 x 768 window. `bench_particles_engine N [frames]` prints "ms=<mean>".
#include "../sprites/EngineBench.h"

#include "engine/Engine.h"
#include "media/CParticleManager.h"

#include <epoxy/gl.h>

#include <filesystem>
#include <fstream>
#include <string>

using namespace spritebench;

int main(int argc, char** argv)
{
    const Options options = ParseOptions(argc, argv);
    Engine* engine = StartBenchEngine("particles: engine");
    if (!engine)
        return 1;

    // The whole crowd is born at once and lives past the run; it drifts and bounces nowhere,
    // spread over the window like the sprite benchmark's.
    const std::string n = std::to_string(options.count);
    const std::string fx = "particles 1\nemitter bench\narea 1000 740\ntype discs\nrate 0\nburst " + n + "\nmax " + n +
                           "\nlife 1000 1000\nspeed 20 120\nangle 0 360\nsize 32 32\ncolor D0D0D0 D0D0D0\n"
                           "alpha 192 192\nend\nend\n";
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "bench_particles";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "bench.fx") << fx;
    std::ofstream(folder / "magic.xml") << "<magic_particles><array><particle><name>bench</name><dir>" +
                                               (folder / "bench.fx").string() + "</dir></particle></array></magic_particles>";
    CParticleManager& particles = g_ParticleManager;
    if (!particles.ReadDeclarationsFile((folder / "magic.xml").string().c_str()))
        return 1;
    particles.CreateDevice(engine);
    int handle = particles.CreateEmitter("bench");
    if (handle == -1)
        return 1;
    std::vector<uint8_t> disc;
    for (uint32_t p : TexturePixels())
        for (int shift : {0, 8, 16, 24})
            disc.push_back(static_cast<uint8_t>(p >> shift));
    particles.Runtime().ChangeImage(handle, -1, kTexture / 2, kTexture / 2, disc.data(), 4);
    particles.SetEmitterPosition(handle, engVector(kWidth / 2.0f, kHeight / 2.0f), true);
    particles.StartEmitter(handle);

    const int status = Run(options, [&](const std::vector<Sprite>&) {
        if (!engine->System_PumpMessage())
            return false;
        particles.UpdateEmitter(1.0f / 60.0f, handle);
        if (!engine->Gfx_BeginScene(nullptr))
            return false;
        engine->Gfx_Clear(0xFF203040);
        particles.RenderEmitter(handle, nullptr, false);
        engine->Gfx_CloseScene();
        glFinish();
        return true;
    });
    if (particles.Runtime().LiveParticles(handle) != static_cast<size_t>(options.count))
        std::fprintf(stderr, "particles: %zu live, not %d\n", particles.Runtime().LiveParticles(handle), options.count);
    particles.DestroyEmitter(&handle);
    particles.DestroyAll();
    particles.ReleaseDevice();
    std::filesystem::remove_all(folder);
    engine->System_DropReference();
    return status;
}
