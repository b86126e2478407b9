/*
 * Supplies the random index behind DrawKind, clamped so that it stays inside any list that is not
 * empty, and counts the different kinds.
 */
#include "games/mini/shooter/TVacuumBall.h"

#include "engine/EngineRef.h"

#include <algorithm>
#include <set>

int TVacuumBall::RandomIndex(int count)
{
    if (count <= 1)
        return 0;
    EngineRef engine;
    const int r = engine ? engine->Random_NextInt(0, count - 1) : 0;
    return std::clamp(r, 0, count - 1);
}

int TVacuumBall::DistinctKinds(const std::vector<TVacuumBall>& kinds)
{
    std::set<int> seen;
    for (const TVacuumBall& k : kinds)
        seen.insert(k.kind);
    return static_cast<int>(seen.size());
}
