/*
 * Binds an emitter's name, position and the limits of its wait and run times to XML. The timers
 * and emitter handle are left out, so a fresh record starts with no emitter (-1).
 */
#include "data/TObjectParticles.h"

#include "data/XmlBinding.h"

void DeclareXmlMembers(MemberTiXmlBinding<TObjectParticles>& binding)
{
    binding.Element("particle", &TObjectParticles::particle);
    binding.Element("particle_pos", &TObjectParticles::particle_pos);
    binding.Element("particle_wait_min_limit", &TObjectParticles::particle_wait_min_limit);
    binding.Element("particle_wait_max_limit", &TObjectParticles::particle_wait_max_limit);
    binding.Element("particle_fire_min_limit", &TObjectParticles::particle_fire_min_limit);
    binding.Element("particle_fire_max_limit", &TObjectParticles::particle_fire_max_limit);
}
