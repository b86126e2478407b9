/*
 * Walks the live particles of one emitter, either handing each to a visitor or stopping at the
 * first one found. Both walks hold a scoped lock on the type, because the runtime's calls for the
 * next particle and for a move name neither emitter nor type.
 */
#include "games/framework/LiveParticles.h"

#include "media/CParticleManager.h"

#include <algorithm>

namespace
{
// The locked type, unlocked when the walk ends however it ends.
class TTypeLock
{
public:
    TTypeLock(ParticleRuntime& runtime, int emitter, int type)
        : m_Runtime(runtime), m_Locked(runtime.LockParticlesType(emitter, type))
    {
    }
    ~TTypeLock()
    {
        // A refused lock is not given back, as there is nothing to release.
        if (m_Locked)
            m_Runtime.UnlockParticlesType();
    }
    TTypeLock(const TTypeLock&) = delete;
    TTypeLock& operator=(const TTypeLock&) = delete;
    bool Locked() const { return m_Locked; }

private:
    ParticleRuntime& m_Runtime;
    bool m_Locked;
};
} // namespace

int ForEachLiveParticle(int emitter, int type, const std::function<TParticleShift(const Particle&)>& visit)
{
    ParticleRuntime& runtime = g_ParticleManager.Runtime();
    if (emitter < 0 || type < 0 || type >= runtime.GetParticlesTypeCount(emitter))
        return 0;
    TTypeLock lock(runtime, emitter, type);
    if (!lock.Locked())
        return 0;
    int visited = 0;
    while (const Particle* particle = runtime.GetNextParticle())
    {
        ++visited;
        // Without a visitor the walk still counts the particles.
        if (!visit)
            continue;
        const TParticleShift shift = visit(*particle);
        if (shift.moves)
            runtime.MoveParticle(shift.by.x, shift.by.y);
    }
    return visited;
}

bool HasLiveParticles(int emitter, int type)
{
    ParticleRuntime& runtime = g_ParticleManager.Runtime();
    if (emitter < 0)
        return false;
    const int types = runtime.GetParticlesTypeCount(emitter);
    // Of 5 types, -1 runs over 0 to 4 and 2 over 2 alone; 7 gets the bound min(8, 5) = 5 and makes
    // no pass.
    for (int t = type < 0 ? 0 : type; t < (type < 0 ? types : std::min(type + 1, types)); ++t)
    {
        TTypeLock lock(runtime, emitter, t);
        if (lock.Locked() && runtime.GetNextParticle())
            return true;
    }
    return false;
}
