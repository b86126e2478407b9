// The live particles of one emitter of the particle manager, walked in place: a game that steers
// or hides particles itself (a stream that ends at a cell, a puff blown by a fan) visits each
// particle of one type and may move it; a game that waits on an effect asks whether any particle
// is still alive. The type is locked for the walk and unlocked afterwards, whatever the visitor
// does (an exception included). No emitter, a type it lacks or a type that cannot be locked
// visits nothing. Game thread only; the visitor must not walk another emitter.
#pragma once

#include "engine/engVector.h"
#include "platform/ParticleEmitter.h"

#include <functional>

// What a visitor answers for one particle: its shift (in the emitter's units), none to leave it.
struct TParticleShift
{
    bool moves = false;
    engVector by;
};

// Calls `visit` with every live particle of `type` of `emitter`, in the emitter's order; a shift
// it answers moves that particle. The number of particles visited.
int ForEachLiveParticle(int emitter, int type, const std::function<TParticleShift(const Particle&)>& visit);
// The type of the emitter (every type for -1) has a live particle; false without an emitter or
// for a type it lacks.
bool HasLiveParticles(int emitter, int type = -1);
